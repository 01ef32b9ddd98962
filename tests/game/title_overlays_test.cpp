// The title's help overlay with its page slider and arrows, the other-apps
// overlay and the exit alert.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "lib/otherAppGroupManager.h"
#include "title_support.h"

using titletest::Title;

namespace {

struct HelpTitle : Title {
  HelpTitle() {
    toIdle();
    EXPECT_TRUE(h.tapName("help"));
  }
  float pageX(int k) { return get("viewGroup00" + std::to_string(k - 1))->x; }
  // The page whose group stands at x 0 once every slide is over.
  int shownPage() {
    at(now() + 400);
    for (int k = 1; k <= 4; ++k)
      if (pageX(k) == 0) return k;
    return 0;
  }
  void swipe(float dx, eng::Phase end = eng::Phase::Ended) {
    h.press(240, 160);
    h.move(240 + dx / 2, 160);
    h.engine().touch(end, 240 + dx, 160);
  }
};

}  // namespace

TEST(TitleHelp, OpensOnPageOneAboveEverything) {
  HelpTitle t;
  ASSERT_TRUE(t.view()->helpGroup);
  EXPECT_EQ(t.view()->group->children().back(), t.view()->helpGroup);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_FLOAT_EQ(t.pageX(k), (k - 1) * 480.f);
    EXPECT_FLOAT_EQ(t.get("viewGroup00" + std::to_string(k - 1))->y, -10);
  }
  // The dim cover keeps every touch from the title screen.
  t.h.tap(450, 260);
  EXPECT_TRUE(t.h.alerts().shown.empty());
  EXPECT_EQ(t.shownPage(), 1);
}

// Page 2: the two small button pictures lie in the blanks before "ボタン",
// not on the word, however wide the font draws the blanks, and the four lines
// end inside the back picture's dashed frame (10 units in from its edge).
TEST(TitleHelp, PageTwoLaysItsPicturesBesideTheWordsAndItsLinesInsideTheFrame) {
  struct Blanks : eng::TextMetrics {
    float blank = 0;
    float width(const std::string& s, float size) override {
      return s.find_first_not_of(' ') == std::string::npos ? blank : eng::TextMetrics::width(s, size);
    }
  };
  // Top-left corners in the page.
  auto left = [](const eng::Obj& o) { return o->x + o->boxLeft(); };
  auto top = [](const eng::Obj& o) { return o->y + o->boxTop(); };
  for (float blank : {15.7f, 17.5f, 40.f}) {
    Title t;
    t.toIdle();
    auto m = std::make_unique<Blanks>();
    m->blank = blank;
    t.h.engine().svc.text = std::move(m);
    ASSERT_TRUE(t.h.tapName("help"));
    const eng::Obj page = t.obj("viewGroup001");
    ASSERT_TRUE(page);
    eng::Obj text, back;
    std::vector<eng::Obj> pictures;
    for (const auto& c : page->children()) {
      if (c->kind == eng::Kind::Text) text = c;
      if (c->path == "img/back_003.png") back = c;
      if (c->path == "img/panelButton_001_4848.png" || c->path == "img/modoru_4848.png") pictures.push_back(c);
    }
    ASSERT_TRUE(text && back);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(text->text.substr(0, 5), "     ");
    EXPECT_FLOAT_EQ(left(text), 120);
    EXPECT_FLOAT_EQ(top(text), 173);
    const float wordLeft = left(text) + blank;
    for (size_t i = 0; i < 2; ++i) {
      const eng::Obj& p = pictures[i];
      EXPECT_LE(left(p) + p->width, wordLeft) << "on the word, blank " << blank;
      EXPECT_FLOAT_EQ(top(p), i == 0 ? 172 : 210);
      // Lines 1 and 3, where the blanks are.
      const float line = top(text) + (i == 0 ? 0 : 2) * text->lineHeight;
      EXPECT_LT(std::abs(top(p) + p->height / 2 - (line + text->lineHeight / 2)), 4) << "beside its line";
    }
    if (blank >= 28) {
      EXPECT_FLOAT_EQ(left(pictures[0]), 120 + (blank - 24) / 2) << "centred in a wide blank";
    }
    const float frameBottom = top(back) + back->height - 10;
    EXPECT_GT(text->lineHeight, 0);
    EXPECT_LE(top(text) + 4 * text->lineHeight, frameBottom);
  }
}

TEST(TitleHelp, SwipesLongerThan40Turn) {
  struct Row {
    float dx;
    int page;
  };
  HelpTitle t;
  for (Row r : {Row{-40, 1}, Row{40, 1}, Row{-41, 2}, Row{-100, 3}, Row{-60, 4}, Row{-200, 4}, Row{41, 3},
                Row{0, 3}, Row{120, 2}, Row{100, 1}, Row{100, 1}}) {
    t.swipe(r.dx);
    EXPECT_EQ(t.shownPage(), r.page) << "swipe " << r.dx;
  }
}

TEST(TitleHelp, PagesFollowTheFinger) {
  HelpTitle t;
  t.swipe(-100);
  t.at(t.now() + 400);
  t.h.press(300, 160);
  t.h.move(270, 160);
  EXPECT_FLOAT_EQ(t.pageX(2), -30);
  EXPECT_FLOAT_EQ(t.pageX(1), -510);
  EXPECT_FLOAT_EQ(t.pageX(3), 450);
  EXPECT_FLOAT_EQ(t.pageX(4), 1440);  // further pages stay where they were laid
  t.h.release(270, 160);
  EXPECT_EQ(t.shownPage(), 2);
}

TEST(TitleHelp, AMoveStopsARunningTurn) {
  HelpTitle t;
  t.swipe(-100);
  t.at(t.now() + 100);
  const float x2 = t.pageX(2);
  ASSERT_GT(x2, 0);
  t.h.press(200, 100);
  t.h.move(210, 100);
  t.at(t.now() + 200);
  EXPECT_FLOAT_EQ(t.pageX(2), x2 + 10);  // the slide stopped where it stood
  t.h.release(210, 100);
  EXPECT_EQ(t.shownPage(), 2);
}

TEST(TitleHelp, ACancelledLongSwipeStillTurns) {
  HelpTitle t;
  t.swipe(-80, eng::Phase::Cancelled);
  EXPECT_EQ(t.shownPage(), 2);
}

TEST(TitleHelp, ArrowsClickAtEveryEventAndTurnOnRelease) {
  HelpTitle t;
  size_t played = t.h.audio().plays.size();
  // On page 1 the left arrow only clicks.
  ASSERT_TRUE(t.h.tapName("arrowLeftButton"));
  EXPECT_EQ(t.channelsOf("sound/CLICKS026.wav", played), (std::vector<int>{27, 27}));
  EXPECT_EQ(t.shownPage(), 1);
  played = t.h.audio().plays.size();
  t.h.pressName("arrowRightButton");
  t.h.move(400, 125);
  t.h.move(405, 135);
  t.h.release(405, 135);
  EXPECT_EQ(t.channelsOf("sound/CLICKS026.wav", played), (std::vector<int>{28, 28, 28, 28}));
  EXPECT_EQ(t.shownPage(), 2);
  // Swipes and arrows move through the same pages.
  t.swipe(-60);
  EXPECT_EQ(t.shownPage(), 3);
  t.h.tapName("arrowRightButton");
  EXPECT_EQ(t.shownPage(), 4);
  t.h.tapName("arrowRightButton");
  EXPECT_EQ(t.shownPage(), 4);
  t.h.tapName("arrowLeftButton");
  EXPECT_EQ(t.shownPage(), 3);
  // An arrow held and lifted off it does not turn.
  t.h.pressName("arrowLeftButton");
  t.h.release(240, 300);
  EXPECT_EQ(t.shownPage(), 3);
}

TEST(TitleHelp, CloseRemovesTheOverlayAndTheTitleAnswersAtOnce) {
  HelpTitle t;
  eng::Obj overlay = t.view()->helpGroup;
  const size_t played = t.h.audio().plays.size();
  ASSERT_TRUE(t.h.pressName("pekeButton"));
  EXPECT_EQ(t.channelsOf("sound/CLICKS026.wav", played), std::vector<int>{26});
  t.h.release(414, 34);
  EXPECT_TRUE(overlay->removed());
  EXPECT_FALSE(t.view()->helpGroup);
  ASSERT_TRUE(t.h.tapName("exit"));
  EXPECT_EQ(t.h.alerts().shown.size(), 1u);
  // It opens again on page 1.
  t.h.alerts().press(2);
  ASSERT_TRUE(t.h.tapName("help"));
  EXPECT_EQ(t.shownPage(), 1);
}

TEST(TitleOtherApps, IconsOpenTheirStorePages) {
  Title t;
  t.toIdle();
  ASSERT_TRUE(t.h.tapName("otherApps"));
  ASSERT_TRUE(t.view()->otherAppGroup);
  const auto& apps = game::otherAppGroupManager::apps();
  ASSERT_EQ(apps.size(), 12u);
  for (int i = 1; i <= 12; ++i) {
    const size_t played = t.h.audio().plays.size();
    ASSERT_TRUE(t.h.tapName("otherApp" + std::to_string(i)));
    EXPECT_EQ(t.h.links().opened.back(), "market://details?id=" + apps[static_cast<size_t>(i - 1)].package);
    EXPECT_EQ(t.channelsOf("sound/CLICKS026.wav", played), std::vector<int>{29});
  }
  EXPECT_EQ(t.h.links().opened.size(), 12u);
  EXPECT_TRUE(t.view()->otherAppGroup);  // still open
  // Captions, the back picture and the dim cover do nothing; a badge lets
  // the tap through to its icon.
  t.h.tap(100, 70);
  t.h.tap(240, 290);
  EXPECT_EQ(t.h.links().opened.size(), 12u);
  t.h.tap(71, 25);
  EXPECT_EQ(t.h.links().opened.back(), "market://details?id=" + apps[0].package);
}

TEST(TitleOtherApps, CloseRemovesTheOverlay) {
  Title t;
  t.toIdle();
  ASSERT_TRUE(t.h.tapName("otherApps"));
  const size_t played = t.h.audio().plays.size();
  ASSERT_TRUE(t.h.tapName("pekeButton"));
  EXPECT_EQ(t.channelsOf("sound/CLICKS026.wav", played), std::vector<int>{29});
  EXPECT_FALSE(t.view()->otherAppGroup);
  EXPECT_FALSE(t.obj("otherApp1"));
  ASSERT_TRUE(t.h.tapName("help"));
  EXPECT_TRUE(t.view()->helpGroup);
}

TEST(TitleExit, YesEndsTheAppCancelChangesNothing) {
  Title t;
  t.toIdle();
  t.h.tapName("stageAbandoned");
  const size_t played = t.h.audio().plays.size();
  ASSERT_TRUE(t.h.tapName("exit"));
  EXPECT_EQ(t.channelsOf("sound/CLICKS026.wav", played), std::vector<int>{29});
  auto& alerts = t.h.alerts();
  ASSERT_EQ(alerts.shown.size(), 1u);
  EXPECT_EQ(alerts.shown[0].title, "EXIT");
  EXPECT_EQ(alerts.shown[0].message, "ゲームを終了します");
  EXPECT_EQ(alerts.shown[0].buttons, (std::vector<std::string>{"YES", "CANCEL"}));
  alerts.press(2);
  EXPECT_FALSE(t.h.device().exitRequested);
  EXPECT_EQ(t.h.currentName(), "scene.Opening");
  t.h.tapName("exit");
  alerts.press(1);
  EXPECT_TRUE(t.h.device().exitRequested);
  // The choice was never saved.
  EXPECT_EQ((*t.h.readSave("gameSelect"))["game"], 1);
}
