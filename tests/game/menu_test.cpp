// The in-game menu under the menu button: opening and closing, the road back
// to the title, and the message boards.
#include <gtest/gtest.h>

#include "config.h"
#include "lib/setAd.h"
#include "shell_fixture.h"

namespace gametest {
namespace {

using game::G;
using Board = game::ViewMenu::Board;

// Each test here starts inside the test stage with the menu closed. SetUp runs the shell's own
// setup first, since enterStage needs what it builds.
class MenuTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    enterStage();
  }
  bool tapMenuButton() { return h.tapName("backToOpeningButton"); }
  // Whether the menu's buttons can be tapped right now.
  bool menuShown() { return static_cast<bool>(h.engine().findTouchable("menuReturn")); }
  // The ad views are told apart only by their place in webAdView: 0 the banner, 1 the icon, 2 the
  // multi icon. Reordering that list would silently swap what the tests check.
  eng::Web banner() { return G().webAdView.at(0); }
  eng::Web icon() { return G().webAdView.at(1); }
  eng::Web multiIcon() { return G().webAdView.at(2); }
  // An ad counts as hidden when its top is negative, that is, parked above the screen; the view
  // itself still exists.
  bool shown(const eng::Web& ad) { return ad->top >= 0; }
};

TEST_F(MenuTest, TheMenuButtonOpensAndClosesTheMenu) {
  ASSERT_TRUE(tapMenuButton());
  EXPECT_TRUE(G().isViewMunu);
  EXPECT_EQ(playsOn("sound/CLICKS026.wav", 29), 1);
  ASSERT_TRUE(menu().g);
  // The slide is over within 200 ms, so the exact position and alpha can be checked from here on.
  h.advance(200);
  EXPECT_FLOAT_EQ(menu().g->x, 0);
  EXPECT_FLOAT_EQ(menu().g->y, 120);
  EXPECT_FLOAT_EQ(menu().g->alpha, 1);
  // Just below the menu button: return button, then board button.
  float x, y;
  GameHarness::centreOf(h.engine().findTouchable("menuReturn"), x, y);
  // The menu group stands at y 120 and its buttons are 55 units apart: 120 + 27.5 = 147.5 for the
  // first centre, and 55 more gives 202.5 for the second.
  EXPECT_FLOAT_EQ(y, 147.5f);
  GameHarness::centreOf(h.engine().findTouchable("menuBoard"), x, y);
  EXPECT_FLOAT_EQ(y, 202.5f);
  EXPECT_EQ(G().white_back->alpha, 0);

  ASSERT_TRUE(tapMenuButton());
  // The flag falls with the tap itself, while the group goes only once the slide out is over.
  EXPECT_FALSE(G().isViewMunu);
  EXPECT_EQ(playsOn("sound/CLICKS026.wav", 29), 2);
  h.advance(200);
  EXPECT_FALSE(menu().g);
  EXPECT_FALSE(menuShown());
}

// Taps on the menu button at these moments (ms after the first): the flag and
// the screen must agree once the slides are over.
struct TapRun {
  const char* name;
  // Each gap is waited out before its own tap, so it counts from the tap before: {0, 300, 40} taps
  // at 0, 300 and 340 ms.
  std::vector<int> gaps;
  bool open;
};
// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const TapRun& r, std::ostream* os) { *os << r.name; }

class MenuTaps : public MenuTest, public ::testing::WithParamInterface<TapRun> {};

TEST_P(MenuTaps, FlagMatchesTheScreen) {
  // Every tap must turn the flag over, even in the middle of a slide, so an odd number of taps
  // ends open and an even number closed.
  for (int gap : GetParam().gaps) {
    h.advance(gap);
    ASSERT_TRUE(tapMenuButton());
  }
  h.advance(500);
  EXPECT_EQ(G().isViewMunu, GetParam().open);
  EXPECT_EQ(menuShown(), GetParam().open);
  if (GetParam().open) {
    // A slide cut short could leave the menu tappable but part way, so its resting place is
    // checked too.
    EXPECT_FLOAT_EQ(menu().g->y, 120);
    EXPECT_FLOAT_EQ(menu().g->alpha, 1);
  }
}

// A gap of 40 ms lands inside a slide and 300 ms after its end. The case names become test names,
// so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Runs, MenuTaps,
                         ::testing::Values(TapRun{"reopenDuringSlideOut", {0, 300, 40}, true},
                                           TapRun{"reopenAtOnce", {0, 300, 0}, true},
                                           TapRun{"closeDuringSlideIn", {0, 40}, false},
                                           TapRun{"fourQuickTaps", {0, 40, 40, 40}, false},
                                           TapRun{"threeQuickTaps", {0, 40, 40}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, NoOnTheReturnAlertChangesNothing) {
  tapMenuButton();
  h.advance(200);
  ASSERT_TRUE(h.tapName("menuReturn"));
  ASSERT_TRUE(h.alerts().current());
  EXPECT_EQ(h.alerts().current()->title, "");
  EXPECT_EQ(h.alerts().current()->message, "MENUに戻りますか？(オートセーブ)");
  EXPECT_EQ(h.alerts().current()->buttons, (std::vector<std::string>{"YES", "NO"}));
  // Buttons are pressed by their place in the list counted from 1, so 2 is NO and 1 is YES.
  ASSERT_TRUE(h.alerts().press(2));
  // The road back takes no more than 1100 ms after YES, so 2000 ms would bring out a scene change
  // started by mistake.
  h.advance(2000);
  EXPECT_EQ(h.currentName(), kTestView);
  EXPECT_TRUE(G().isViewMunu);
  EXPECT_TRUE(menuShown());
  EXPECT_TRUE(panel().group());
}

TEST_F(MenuTest, YesLeadsBackToTheTitleOnce) {
  int openings = 0;
  // A bare view registered under the title's scene name counts how often the scene is built.
  h.engine().scenes.registerView("scene.Opening", [&openings] {
    ++openings;
    return std::make_unique<eng::View>();
  });
  // The panel lets go of its group on the way back, so this handle is kept to see that the group
  // was really removed.
  eng::Obj panelGroup = panel().group();
  tapMenuButton();
  h.advance(200);
  ASSERT_TRUE(h.tapName("menuReturn"));
  ASSERT_TRUE(h.alerts().press(1));
  // No time has passed since YES: the ads must go with the press, not with the scene change.
  EXPECT_FALSE(shown(banner()));
  EXPECT_FALSE(shown(icon()));

  // Whatever is tapped meanwhile, the road runs once.
  EXPECT_TRUE(h.tapName("menuReturn"));
  EXPECT_FALSE(h.alerts().isOpen());
  h.tap(27, 92);  // the menu button
  h.advance(300);
  EXPECT_GT(G().white_back->alpha, 0);
  // These taps go by coordinates, so whatever lies on top receives them. They fall on the return
  // button, the board button and the panel button.
  h.tap(27, 147);
  h.tap(27, 202);
  h.tap(27, 300);  // the panel button, under the white cover
  EXPECT_FALSE(h.alerts().isOpen());
  EXPECT_FALSE(panel().isOpen());
  EXPECT_EQ(h.currentName(), kTestView);

  // Together with the 300 ms above this makes 1100 ms since YES.
  h.advance(800);
  EXPECT_EQ(h.currentName(), "scene.Opening");
  EXPECT_EQ(openings, 1);
  EXPECT_TRUE(panelGroup->removed());
  EXPECT_FALSE(panel().group());
  EXPECT_EQ(G().backToOpeningButton->alpha, 0);
  EXPECT_EQ(G().adScene, "opening");
  EXPECT_FALSE(G().isViewMunu);
  EXPECT_FALSE(menu().g);
  // A second road started by one of the taps would have built the title again by now.
  h.advance(3000);
  EXPECT_EQ(openings, 1);
}

TEST_F(MenuTest, TheRoadBackEntersTheRealTitle) {
  tapMenuButton();
  h.advance(200);
  ASSERT_TRUE(h.tapName("menuReturn"));
  ASSERT_TRUE(h.alerts().press(1));
  h.advance(1100);
  EXPECT_EQ(h.currentName(), "scene.Opening");
  EXPECT_FALSE(panel().group());
}

TEST_F(MenuTest, TheBoardButtonShowsClosesAndShowsTheBoardList) {
  tapMenuButton();
  h.advance(200);
  ASSERT_TRUE(h.tapName("menuBoard"));
  EXPECT_EQ(menu().boardState(), Board::Buttons);
  ASSERT_TRUE(h.engine().findTouchable("bbsTavern"));
  float x, y;
  GameHarness::centreOf(h.engine().findTouchable("bbsTavern"), x, y);
  EXPECT_FLOAT_EQ(x, 240);
  EXPECT_FLOAT_EQ(y, 160);

  // The list's cover takes the touches of the panel and the menu button.
  h.tap(27, 300);
  EXPECT_FALSE(panel().isOpen());
  h.tap(27, 92);
  EXPECT_TRUE(G().isViewMunu);

  // The menu's own buttons stay reachable while the cover is up, so the board button can close the
  // list it opened.
  ASSERT_TRUE(h.tapName("menuBoard"));
  EXPECT_EQ(menu().boardState(), Board::Closed);
  EXPECT_FALSE(h.engine().findTouchable("bbsTavern"));
  ASSERT_TRUE(h.tapName("menuBoard"));
  EXPECT_EQ(menu().boardState(), Board::Buttons);
  EXPECT_TRUE(h.engine().findTouchable("bbsAtelier"));
}

TEST_F(MenuTest, ChoosingABoardShowsItsPageAndTheBanner) {
  game::showIconAd();  // as in a stage
  tapMenuButton();
  h.advance(200);
  h.tapName("menuBoard");
  ASSERT_TRUE(h.tapName("bbsTavern"));
  EXPECT_EQ(menu().boardState(), Board::Web);
  EXPECT_FALSE(h.engine().findTouchable("bbsTavern"));
  eng::Web board = h.web().byName("bbsWeb");
  ASSERT_TRUE(board);
  EXPECT_EQ(board->url, game::config::settings().bbsAddress(2));
  // 70 + 410 reaches the right edge at 480. The menu's column on the left and the bottom 50 of the
  // 320 units stay free.
  EXPECT_FLOAT_EQ(board->left, 70);
  EXPECT_FLOAT_EQ(board->top, 0);
  EXPECT_FLOAT_EQ(board->width, 410);
  EXPECT_FLOAT_EQ(board->height, 270);
  EXPECT_EQ(G().adScene, "bbs");
  EXPECT_TRUE(shown(banner()));
  EXPECT_FALSE(shown(multiIcon()));
  EXPECT_TRUE(shown(icon()));
  // Pages of the board load inside it.
  ASSERT_TRUE(h.web().sendRequest("bbsWeb", "https://bbs.example/thread/2"));
  EXPECT_EQ(board->url, "https://bbs.example/thread/2");
  EXPECT_TRUE(h.links().opened.empty());
  // Nothing but web pages and the game's own pages: no file of the machine, no script.
  for (const char* away : {"html/../../../etc/passwd", "/etc/passwd", "file:///etc/passwd", "javascript:history.back()",
                           "data:text/html;base64,PGI+eDwvYj4=", "intent://x#Intent;end"}) {
    // The request is delivered even when the load is refused, so the refusal shows in the
    // unchanged address and the warning. Taking the warnings empties them, so each round sees just
    // its own.
    ASSERT_TRUE(h.web().sendRequest("bbsWeb", away));
    EXPECT_EQ(board->url, "https://bbs.example/thread/2") << away;
    EXPECT_EQ(h.takeWarnings(), std::vector<std::string>{"web: refused to load \"" + std::string(away) + "\" in bbsWeb"});
  }
  EXPECT_TRUE(h.links().opened.empty());

  // From a board's page one tap closes everything; it does not step back to the list.
  ASSERT_TRUE(h.tapName("menuBoard"));
  EXPECT_EQ(menu().boardState(), Board::Closed);
  EXPECT_TRUE(board->removed);
  EXPECT_FALSE(h.engine().findTouchable("boardCover"));
  EXPECT_EQ(G().adScene, "inGame");
  EXPECT_FALSE(shown(banner()));
  EXPECT_FALSE(shown(multiIcon()));
  EXPECT_TRUE(shown(icon()));
}

TEST_F(MenuTest, YesWhileABoardIsShownRemovesItAtOnce) {
  tapMenuButton();
  h.advance(200);
  h.tapName("menuBoard");
  h.tapName("bbsAbandoned");
  eng::Web board = h.web().byName("bbsWeb");
  ASSERT_TRUE(board);
  EXPECT_EQ(board->url, game::config::settings().bbsAddress(3));
  ASSERT_TRUE(h.tapName("menuReturn"));
  // The checks below run without advancing the clock, so the page must be gone before the white
  // cover has begun to fade in.
  ASSERT_TRUE(h.alerts().press(1));
  EXPECT_TRUE(board->removed);
  EXPECT_EQ(menu().boardState(), Board::Closed);
  EXPECT_FALSE(shown(banner()));
  h.advance(1100);
  EXPECT_EQ(h.currentName(), "scene.Opening");
  EXPECT_EQ(G().adScene, "opening");
}

TEST_F(MenuTest, YesWithTheBoardListShownLeavesItUnderTheWhiteCover) {
  tapMenuButton();
  h.advance(200);
  h.tapName("menuBoard");
  eng::Obj list = h.engine().findTouchable("bbsTavern");
  ASSERT_TRUE(list);
  ASSERT_TRUE(h.tapName("menuReturn"));
  ASSERT_TRUE(h.alerts().press(1));
  // State and screen part here: the state is Closed at once, but the list's objects stay until the
  // scene changes.
  EXPECT_EQ(menu().boardState(), Board::Closed);
  h.advance(500);
  EXPECT_FALSE(list->removed());
  EXPECT_GT(G().white_back->alpha, 0);
  // This is the centre of the tavern's board button, so a tap that got through the cover would
  // open its page.
  h.tap(240, 160);  // the cover takes it
  EXPECT_FALSE(h.web().byName("bbsWeb"));
  h.advance(600);
  EXPECT_EQ(h.currentName(), "scene.Opening");
  EXPECT_TRUE(list->removed());
  EXPECT_EQ(G().adScene, "opening");
}

// hide and allHide take an open board with them.
struct Closer {
  const char* name;
  // Picks the call under test: allHide when true, hide when false.
  bool all;
  // Whether a board's page is open when the call comes, or just the list of boards.
  bool web;
};
void PrintTo(const Closer& c, std::ostream* os) { *os << c.name; }
class MenuCloser : public MenuTest, public ::testing::WithParamInterface<Closer> {};

TEST_P(MenuCloser, ClosesTheBoard) {
  tapMenuButton();
  h.advance(200);
  h.tapName("menuBoard");
  if (GetParam().web) h.tapName("bbsAtelier");
  eng::Web board = h.web().byName("bbsWeb");
  // With just the list shown there is no web view and the handle is null, which is why it is
  // tested again before use below.
  ASSERT_EQ(static_cast<bool>(board), GetParam().web);

  if (GetParam().all)
    menu().allHide();
  else
    menu().hide();
  EXPECT_EQ(menu().boardState(), Board::Closed);
  EXPECT_FALSE(G().isViewMunu);
  EXPECT_FALSE(h.web().byName("bbsWeb"));
  if (board) {
    EXPECT_TRUE(board->removed);
  }
  EXPECT_FALSE(h.engine().findTouchable("bbsAtelier"));
  EXPECT_FALSE(h.engine().findTouchable("boardCover"));
  // Only opening a page moves the ad scene to "bbs" and shows the banner, so only then is there
  // something to restore.
  if (GetParam().web) {
    EXPECT_EQ(G().adScene, "inGame");
    EXPECT_FALSE(shown(banner()));
  }
  // allHide drops the group and the menu button without a slide; after hide the group is looked at
  // only once 200 ms have passed.
  if (GetParam().all) {
    EXPECT_FALSE(menu().g);
    EXPECT_EQ(G().backToOpeningButton->alpha, 0);
  }
  h.advance(200);
  EXPECT_FALSE(menu().g);
  EXPECT_FALSE(menuShown());

  // The menu opens again with no board.
  G().backToOpeningButton->alpha = 0.8f;
  // allHide left the menu button at alpha 0, so it had to be made visible again to take this tap.
  tapMenuButton();
  h.advance(200);
  EXPECT_TRUE(menuShown());
  EXPECT_EQ(menu().boardState(), Board::Closed);
}

INSTANTIATE_TEST_SUITE_P(Ways, MenuCloser,
                         ::testing::Values(Closer{"hideList", false, false}, Closer{"hideBoard", false, true},
                                           Closer{"allHideList", true, false}, Closer{"allHideBoard", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gametest
