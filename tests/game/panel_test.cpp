// The item panel as a player meets it: the strip's layout for each stage,
// selecting and opening items, and the calls the views and viewers make.
#include <gtest/gtest.h>

#include <set>

#include "shell_fixture.h"

namespace gametest {
namespace {

using game::G;

// The tavern's slots with one carried item on each place (6 and 9 the two memos).
const std::vector<int> kOnePerPlace = {1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 0, 0, 1};

game::ItemList listOf(const std::vector<int>& places) {
  game::ItemList l;
  for (int p : places) l.entries.push_back({p, "img/item.png"});
  return l;
}

struct LayoutCase {
  const char* stage;
  std::vector<int> places;
  std::string size;
  float extraWidth;
  float backWidth;
  float step, offset;  // centre x = step * frameNum - offset
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.stage; }

class PanelLayout : public ShellTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PanelLayout, ItemsSitOnTheirPlaces) {
  const LayoutCase& c = GetParam();
  record = std::make_shared<eng::Json>(eng::Json{{"item", std::vector<int>(c.places.size(), 1)}});
  h.engine().scenes.gotoScene(kTestView, {.data = record});
  G().piLink = kTestViewer;
  panel().newPanel({"img/back.png", "img/frame.png", c.extraWidth}, listOf(c.places), record, c.size);

  // Closed: the strip below the screen, no item shown.
  ASSERT_TRUE(panel().strip());
  EXPECT_FLOAT_EQ(panel().strip()->y, 10);
  EXPECT_FLOAT_EQ(panel().strip()->x, 55);
  EXPECT_FLOAT_EQ(panel().group()->y, 320);
  const eng::Obj back = panel().strip()->children().front();
  EXPECT_FLOAT_EQ(back->width, c.backWidth);
  EXPECT_FLOAT_EQ(back->height, 48);
  for (size_t i = 0; i < c.places.size(); ++i) {
    const eng::Obj& b = panel().itemButtons()[i];
    EXPECT_EQ(b->alpha, 0);
    EXPECT_FLOAT_EQ(b->x, c.step * static_cast<float>(c.places[i]) - c.offset) << c.stage << " slot " << i + 1;
    EXPECT_FLOAT_EQ(b->y, 27);
    EXPECT_FLOAT_EQ(b->width, 48);
  }

  // The panel button (bottom left, 55 square) opens the strip over the bottom 48 units.
  float bx, by;
  GameHarness::centreOf(panel().itemButton, bx, by);
  EXPECT_FLOAT_EQ(bx, 27.5f);
  EXPECT_FLOAT_EQ(by, 320 - 27.5f);
  panel().itemButton->alpha = 0.8f;
  ASSERT_TRUE(h.tapName("panelButton"));
  h.advance(1000);
  EXPECT_TRUE(panel().isOpen());
  EXPECT_FLOAT_EQ(panel().strip()->y, -48);
  for (const auto& b : panel().itemButtons()) EXPECT_EQ(b->alpha, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, PanelLayout,
    ::testing::Values(LayoutCase{"antique", {1, 2, 3, 4, 5, 6, 7, 8, 3, 6}, "", 10, 387, 47, 20},
                      LayoutCase{"tavern", {1, 2, 3, 5, 6, 4, 7, 8, 5, 4, 9, 9, 1, 10}, "big", 0, 425, 42, 17.5f},
                      LayoutCase{"abandoned", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 11, 3, 4}, "big", 0, 425,
                                 35, 14}),
    [](const auto& info) { return std::string(info.param.stage); });

TEST_F(ShellTest, PanelButtonOpensAndClosesWithItsSoundsAndFadesTheMessage) {
  enterStage(std::vector<int>(14, 0));
  ASSERT_TRUE(h.tapName("panelButton"));
  EXPECT_EQ(playsOn("sound/sha01.wav", 31), 1);
  h.advance(1000);
  EXPECT_FLOAT_EQ(panel().strip()->y, -48);
  for (const auto& b : panel().itemButtons()) EXPECT_EQ(b->alpha, 0);  // an empty strip

  G().gameTextZone->alpha = 0.6f;
  G().gameTextBack->alpha = 0.6f;
  ASSERT_TRUE(h.tapName("panelButton"));
  EXPECT_EQ(playsOn("sound/sha01.wav", 32), 1);
  h.advance(400);
  EXPECT_FALSE(panel().isOpen());
  EXPECT_EQ(G().gameTextZone->alpha, 0);
  EXPECT_EQ(G().gameTextBack->alpha, 0);
  h.advance(1000);
  EXPECT_FLOAT_EQ(panel().strip()->y, 10);
}

TEST_F(ShellTest, FirstTapSelectsSecondOpensThePage) {
  std::vector<int> items(14, 0);
  items[2] = 1;  // the screwdriver
  items[4] = 2;  // a value of 2 shows like 1
  enterStage(items);
  panel().view();
  h.advance(1000);
  EXPECT_EQ(panel().itemButtons()[4]->alpha, 1);
  EXPECT_EQ(panel().itemButtons()[0]->alpha, 0);
  EXPECT_FALSE(h.tapName("item1"));  // not carried: nothing to tap

  G().gameTextZone->alpha = 0.6f;
  G().gameTextBack->alpha = 0.6f;
  G().itemText->alpha = 0.8f;
  ASSERT_TRUE(h.tapName("item3"));
  EXPECT_EQ(panel().getSelectItem(), 3);
  EXPECT_EQ(playsOn("sound/walkman_switch_osu.wav", 29), 1);
  EXPECT_FLOAT_EQ(panel().frame()->x, panel().itemX(3));
  EXPECT_FLOAT_EQ(panel().frame()->alpha, 0.8f);
  EXPECT_TRUE(viewerLog().opened.empty());
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0.6f);  // selecting leaves the message

  ASSERT_TRUE(h.tapName("item3"));
  EXPECT_EQ(viewerLog().opened, std::vector<int>{3});
  EXPECT_EQ(playsOn("sound/sha00.wav", 29), 1);
  EXPECT_EQ(G().itemText->alpha, 0);
  h.advance(400);
  EXPECT_EQ(G().gameTextZone->alpha, 0);
  EXPECT_EQ(G().gameTextBack->alpha, 0);
  EXPECT_EQ(panel().getSelectItem(), 3);

  // Once more, with the page still open: opens anew, silently.
  ASSERT_TRUE(h.tapName("item3"));
  EXPECT_EQ(viewerLog().opened, (std::vector<int>{3, 3}));
  EXPECT_EQ(playsOn("sound/sha00.wav", 29), 1);
}

TEST_F(ShellTest, MessageBarStaysWhenItsTagIsNotTheScenes) {
  enterStage();
  panel().view();
  G().gameTextZone->type = "";
  G().gameTextZone->alpha = 0.6f;
  G().itemText->alpha = 0.8f;
  ASSERT_TRUE(h.tapName("item2"));
  ASSERT_TRUE(h.tapName("item2"));
  h.advance(400);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0.6f);
  EXPECT_FLOAT_EQ(G().itemText->alpha, 0.8f);
}

TEST_F(ShellTest, SecondItemWhileAPageIsOpenKeepsThePage) {
  enterStage(kOnePerPlace);
  panel().view();
  h.advance(1000);
  ASSERT_TRUE(h.tapName("item6"));
  ASSERT_TRUE(h.tapName("item6"));
  ASSERT_TRUE(G().pickUpImgGroup);
  EXPECT_EQ(openPage()->name, "page6");

  ASSERT_TRUE(h.tapName("item9"));  // the strip stays usable under the page
  EXPECT_EQ(panel().getSelectItem(), 9);
  EXPECT_EQ(openPage()->name, "page6");
  EXPECT_FALSE(openPage()->removed());
  EXPECT_FALSE(panel().hit(6));
  EXPECT_TRUE(panel().hit(9));

  // Selecting again re-arms the opening sound.
  ASSERT_TRUE(h.tapName("item9"));
  EXPECT_EQ(openPage()->name, "page9");
  EXPECT_EQ(playsOn("sound/sha00.wav", 29), 2);
}

TEST_F(ShellTest, HigherSlotOnASharedPlaceTakesTheTap) {
  enterStage();
  panel().view();
  h.advance(1000);
  // Slots 1 and 13 share place 1.
  ASSERT_TRUE(h.tapName("item13"));
  EXPECT_EQ(panel().getSelectItem(), 13);
  float x, y;
  GameHarness::centreOf(panel().itemButtons()[0], x, y);
  h.tap(x, y);
  EXPECT_EQ(viewerLog().opened, std::vector<int>{13});
}

TEST_F(ShellTest, SelectingAnItemWhereTheFrameAlreadyStandsOpensItsPageAtOnce) {
  enterStage();
  // Slots 1 and 13 share place 1; the lower one preselected, the higher one on top.
  panel().view(1);
  h.advance(1000);
  G().gameTextZone->alpha = 0.6f;
  G().gameTextBack->alpha = 0.6f;
  ASSERT_TRUE(h.tapName("item13"));
  EXPECT_EQ(panel().getSelectItem(), 13);
  EXPECT_EQ(viewerLog().opened, std::vector<int>{13});
  EXPECT_EQ(playsOn("sound/walkman_switch_osu.wav", 29), 1);
  EXPECT_EQ(playsOn("sound/sha00.wav", 29), 0);
  EXPECT_FALSE(panel().hit(1));
  EXPECT_TRUE(panel().hit(13));
  h.advance(400);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0.6f);  // the message stays
  EXPECT_FLOAT_EQ(G().gameTextBack->alpha, 0.6f);

  // The next tap opens it anew; the selecting tap re-armed the opening sound.
  ASSERT_TRUE(h.tapName("item13"));
  EXPECT_EQ(viewerLog().opened, (std::vector<int>{13, 13}));
  EXPECT_EQ(playsOn("sound/sha00.wav", 29), 1);
}

TEST_F(ShellTest, ViewWithAPreselectedSlotKeepsThePageAndOpensOnTheNextTap) {
  enterStage(kOnePerPlace);
  panel().view();
  h.advance(1000);
  ASSERT_TRUE(h.tapName("item6"));
  ASSERT_TRUE(h.tapName("item6"));
  // The viewer combines two memos into slot 10 and shows it preselected.
  (*record)["item"][5] = 0;
  (*record)["item"][8] = 0;
  (*record)["item"][9] = 1;
  panel().view(10);
  h.advance(1000);
  EXPECT_EQ(openPage()->name, "page6");
  EXPECT_EQ(panel().getSelectItem(), 10);
  EXPECT_FLOAT_EQ(panel().frame()->x, panel().itemX(10));
  EXPECT_FLOAT_EQ(panel().frame()->alpha, 0.8f);
  EXPECT_EQ(panel().itemButtons()[5]->alpha, 0);

  ASSERT_TRUE(h.tapName("item10"));
  EXPECT_EQ(openPage()->name, "page10");
  EXPECT_EQ(playsOn("sound/sha00.wav", 29), 1);  // a page was open already
}

TEST_F(ShellTest, HideClosesThePageAndClearsTheSelection) {
  enterStage();
  panel().view();
  h.advance(1000);
  ASSERT_TRUE(h.tapName("item5"));
  ASSERT_TRUE(h.tapName("item5"));
  h.advance(400);
  eng::Obj page = G().pickUpImgGroup;
  G().gameTextZone->alpha = 0.6f;
  G().itemText->alpha = 0.8f;
  const size_t sounds = h.audio().plays.size();

  panel().hide();
  EXPECT_EQ(panel().getSelectItem(), 0);
  EXPECT_FALSE(panel().isOpen());
  EXPECT_TRUE(page->removed());
  EXPECT_FALSE(G().pickUpImgGroup);
  EXPECT_EQ(G().itemText->alpha, 0);
  EXPECT_EQ(panel().frame()->alpha, 0);
  EXPECT_FLOAT_EQ(panel().frame()->x, -1000);
  EXPECT_EQ(h.audio().plays.size(), sounds);
  h.advance(1000);
  EXPECT_FLOAT_EQ(panel().strip()->y, 10);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0.6f);  // a view's hide leaves the message
  EXPECT_EQ(panel().itemButtons()[4]->alpha, 1);

  // Back up, nothing selected: the first tap selects again.
  panel().view();
  h.advance(1000);
  ASSERT_TRUE(h.tapName("item5"));
  EXPECT_EQ(viewerLog().opened, std::vector<int>{5});
}

TEST_F(ShellTest, ASlideIsCutShortByTheNextCall) {
  enterStage();
  panel().view();
  h.advance(100);
  const float midway = panel().strip()->y;
  EXPECT_LT(midway, 10);
  EXPECT_GT(midway, -48);
  panel().hide();
  h.advance(2000);
  EXPECT_FLOAT_EQ(panel().strip()->y, 10);
}

TEST_F(ShellTest, DeleteThenNewBuildsAFreshClosedDisplay) {
  enterStage();
  panel().view();
  h.advance(1000);
  ASSERT_TRUE(h.tapName("item2"));
  ASSERT_TRUE(h.tapName("item2"));
  eng::Obj oldGroup = panel().group();
  eng::Obj page = G().pickUpImgGroup;

  panel().deletePanel();
  EXPECT_TRUE(oldGroup->removed());
  EXPECT_TRUE(page->removed());
  EXPECT_FALSE(G().pickUpImgGroup);
  EXPECT_FALSE(panel().isOpen());
  EXPECT_FALSE(panel().group());
  EXPECT_FALSE(h.tapName("panelButton"));

  // The viewer module is loaded once per run: a later fill keeps pickUpImgGroup.
  eng::Obj marker = eng::newGroup();
  G().pickUpImgGroup = marker;
  panel().newPanel({"img/back.png", "img/frame.png", 0}, tavernList(), record, "big");
  EXPECT_EQ(G().pickUpImgGroup, marker);
  EXPECT_EQ(viewerLog().built, 2);
  G().pickUpImgGroup = nullptr;

  EXPECT_FALSE(panel().isOpen());
  EXPECT_FLOAT_EQ(panel().strip()->y, 10);
  for (const auto& b : panel().itemButtons()) EXPECT_EQ(b->alpha, 0);
  panel().itemButton->alpha = 0.8f;
  ASSERT_TRUE(h.tapName("panelButton"));
  h.advance(1000);
  ASSERT_TRUE(h.tapName("item2"));
  ASSERT_TRUE(h.tapName("item2"));
  EXPECT_EQ(playsOn("sound/sha00.wav", 29), 2);  // the first opening sounds again
}

TEST_F(ShellTest, TheFirstLoadOfAViewerForgetsTheItemPage) {
  eng::Obj stale = eng::newGroup();
  G().pickUpImgGroup = stale;
  enterStage();
  EXPECT_FALSE(G().pickUpImgGroup);
  EXPECT_EQ(viewerLog().built, 1);
}

TEST_F(ShellTest, StripSwallowsTouchesAndTaps) {
  enterStage(std::vector<int>(14, 0));
  panel().view();
  h.advance(1000);
  int reached = 0;
  auto below = eng::newRect(480, 320, {0, 0, 0}, 0, h.engine().scenes.current()->group);
  below->setAnchor(eng::Anchor::TopLeft);
  below->onTouch = [&](const eng::TouchEvent&) { return ++reached, true; };
  below->onTap = [&](const eng::TapEvent&) { return ++reached, true; };
  h.tap(200, 300);  // on the strip
  EXPECT_EQ(reached, 0);
  h.tap(200, 100);
  EXPECT_EQ(reached, 3);  // press, release and tap
}

}  // namespace
}  // namespace gametest

namespace gametest {

// A page's viewer text still fading in is put out for good when the panel hides.
TEST_F(ShellTest, HideStopsTheViewerTextMidFade) {
  enterStage();
  panel().view();
  eng::tween(game::G().itemText, {.alpha = 0.8f}, {.time = 250});
  h.advance(100);
  panel().hide();
  EXPECT_FLOAT_EQ(game::G().itemText->alpha, 0);
  h.advance(400);
  EXPECT_FLOAT_EQ(game::G().itemText->alpha, 0);
}

}  // namespace gametest
