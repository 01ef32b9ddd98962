// The easel (wetting the canvas with the water brush), its close-up, and the
// floor stain that the scraper takes off.
#include <gtest/gtest.h>

#include <algorithm>

#include "antique_room.h"

using antiquetest::Heard;
using antiquetest::Shop;
using antiquetest::shopRecord;
using antiquetest::view;
using game::G;

namespace {

float panelButtonAlpha() { return G().itemPanelHandler->itemButton->alpha; }
float menuButtonAlpha() { return G().backToOpeningButton->alpha; }
const eng::Obj& text() { return G().gameTextZone; }

// Slots 7 (water brush) and 8 (scraper) held.
eng::Json withBrushAndScraper(std::initializer_list<std::pair<const char*, eng::Json>> more = {}) {
  eng::Json r = shopRecord({{"item", {0, 0, 0, 0, 1, 0, 1, 1, 0}}, {"item_water_brush", 1}, {"item_sukureipa", 1}});
  for (const auto& [k, v] : more) r[k] = v;
  return r;
}

// The index of a child in its group.
long depth(const eng::Obj& o) {
  const auto& kids = o->parent()->children();
  return std::find(kids.begin(), kids.end(), o) - kids.begin();
}

// A view one zone away from the first view, entered anew by each test.
template <const char* Zone, const char* View>
class Room : public ::testing::Test {
 protected:
  void open(const eng::Json& r) {
    room = std::make_unique<antiquetest::Room>(r, std::initializer_list<std::pair<const char*, const char*>>{{Zone, View}});
  }
  Shop& shop() { return room->s; }
  void select(int slot) { room->select(slot); }
  std::unique_ptr<antiquetest::Room> room;
};

constexpr char kCanvasZone[] = "canvas", kCanvasView[] = "Antique_Canvas";
constexpr char kStainZone[] = "stain", kFloorView[] = "Antique_Floor";
using Canvas = Room<kCanvasZone, kCanvasView>;
using Floor = Room<kStainZone, kFloorView>;

// The canvas zone is turned by 6 degrees: its hit test follows the turn.
TEST_F(Canvas, TheTurnedCanvasTakesTouchesWithinItsTurnedOutline) {
  open(withBrushAndScraper());
  select(7);
  // Inside the upright rectangle, outside the turned one: nothing.
  shop().h.tap(152, 56);
  EXPECT_TRUE(shop().heard().empty());
  EXPECT_EQ(shop().obj("wetFirst"), nullptr);
  // Beyond the upright rectangle's right edge, inside the turned one: the wetting.
  shop().h.tap(352, 70);
  EXPECT_EQ(shop().heard(), (Heard{{1, "sound/hude2.wav"}}));
  EXPECT_TRUE(shop().obj("wetFirst"));
}

TEST_F(Canvas, NothingOrAnotherItemDoesNothing) {
  open(withBrushAndScraper());
  ASSERT_TRUE(shop().h.tapName("canvas"));
  select(8);
  ASSERT_TRUE(shop().h.tapName("canvas"));
  shop().h.advance(300);
  EXPECT_TRUE(shop().heard().empty());
  EXPECT_EQ(text()->alpha, 0);
  EXPECT_EQ(shop().obj("wetFirst"), nullptr);
  EXPECT_FALSE(shop().touchable("closeUp"));
}

TEST_F(Canvas, WettingRunsItsChainAndThawsAfterSevenSeconds) {
  open(withBrushAndScraper());
  select(7);
  ASSERT_TRUE(shop().h.tapName("canvas"));
  const auto& plays = shop().h.audio().plays;
  ASSERT_FALSE(plays.empty());
  EXPECT_EQ(plays.back().file, "sound/hude2.wav");
  EXPECT_EQ(plays.back().channel, 1);
  EXPECT_EQ(plays.back().repeats, 1);

  // Frozen: only the side zones go; the panel hides; the buttons are clear.
  EXPECT_FALSE(G().itemPanelHandler->isOpen());
  EXPECT_FALSE(shop().touchable("left"));
  EXPECT_FALSE(shop().touchable("right"));
  EXPECT_FALSE(shop().touchable("backArrow"));
  EXPECT_TRUE(shop().touchable("canvas"));
  EXPECT_FALSE(shop().touchable("closeUp"));
  EXPECT_FLOAT_EQ(panelButtonAlpha(), 0);

  // The wetting pictures lie directly above the base, the door picture above them.
  eng::Obj base = shop().obj("canvasBase"), first = shop().obj("wetFirst"), second = shop().obj("wetSecond");
  ASSERT_TRUE(base && first && second);
  EXPECT_EQ(depth(first), depth(base) + 1);
  EXPECT_EQ(depth(second), depth(base) + 2);
  EXPECT_GT(depth(shop().obj("doorNoLock")), depth(second));
  EXPECT_EQ(first->path, "img/antique/antique_canvas_mae.jpg");
  EXPECT_EQ(second->path, "img/antique/antique_canvas_ato.jpg");

  shop().h.advance(300);
  EXPECT_EQ(text()->text, "キャンバスを濡らした！");
  EXPECT_FLOAT_EQ(text()->x, 240 + 55);
  EXPECT_FLOAT_EQ(text()->alpha, 0.6f);
  shop().h.advance(1650);  // 1950 ms
  EXPECT_FLOAT_EQ(text()->alpha, 0.6f);
  shop().h.advance(400);  // 2350 ms: fading in 700 ms
  EXPECT_GT(text()->alpha, 0);
  EXPECT_LT(text()->alpha, 0.6f);
  shop().h.advance(200);  // 2550 ms: the first picture has come a quarter way (in-quad)
  EXPECT_NEAR(first->alpha, 0.26f, 0.03f);
  shop().h.advance(200);  // 2750 ms
  EXPECT_FLOAT_EQ(text()->alpha, 0);
  EXPECT_FLOAT_EQ(G().gameTextBack->alpha, 0);

  shop().h.advance(2300);  // 5050 ms: the first is in, the second fading
  EXPECT_FLOAT_EQ(first->alpha, 1);
  EXPECT_LT(second->alpha, 0.1f);
  shop().h.advance(900);  // 5950 ms
  EXPECT_NEAR(second->alpha, 0.47f, 0.03f);
  EXPECT_FALSE(shop().touchable("closeUp"));
  shop().h.advance(1100);  // 7050 ms: thawed
  EXPECT_FLOAT_EQ(second->alpha, 1);
  EXPECT_TRUE(shop().touchable("closeUp"));
  EXPECT_TRUE(shop().touchable("left"));
  EXPECT_TRUE(shop().touchable("right"));
  shop().h.advance(550);
  EXPECT_FLOAT_EQ(panelButtonAlpha(), 0.8f);
  EXPECT_FLOAT_EQ(menuButtonAlpha(), 0.8f);
  EXPECT_FLOAT_EQ(shop().get("backArrow")->alpha, 0.8f);

  // The close-up, and the record on file says wetted.
  shop().walk({{"closeUp", "Antique_Canvas_Up"}});
  EXPECT_EQ(shop().saved()["canvas"], 1);
  EXPECT_EQ(shop().saved()["item"][6], 1);  // the water brush stays
  EXPECT_TRUE(shop().byPath("img/antique/antique_canvas_up.jpg"));
  shop().walk({{"backArrow", "Antique_Canvas"}});
  EXPECT_EQ(shop().get("canvasBase")->path, "img/antique/antique_canvas_ato.jpg");
  EXPECT_TRUE(shop().touchable("closeUp"));
}

TEST_F(Canvas, ASecondWettingLaysItsPicturesUnderTheEarlierOnes) {
  open(withBrushAndScraper());
  select(7);
  ASSERT_TRUE(shop().h.tapName("canvas"));
  eng::Obj oldFirst = shop().obj("wetFirst");
  shop().h.advance(7600);
  select(7);
  ASSERT_TRUE(shop().h.tapName("canvas"));
  eng::Obj base = shop().obj("canvasBase");
  ASSERT_TRUE(base);
  std::vector<eng::Obj> wetting;
  for (const auto& c : base->parent()->children())
    if (c->name == "wetFirst" || c->name == "wetSecond") wetting.push_back(c);
  ASSERT_EQ(wetting.size(), 4u);
  EXPECT_EQ(depth(wetting[0]), depth(base) + 1);
  EXPECT_FLOAT_EQ(wetting[0]->alpha, 0);  // the new ones, still clear
  EXPECT_FLOAT_EQ(wetting[1]->alpha, 0);
  EXPECT_EQ(wetting[2], oldFirst);
  EXPECT_FLOAT_EQ(wetting[3]->alpha, 1);
}

// Leaving by the close-up during a later wetting: the view's chain ends with
// it, and the menu and panel buttons are back in the next view.
TEST_F(Canvas, LeavingDuringALaterWettingBringsTheButtonsBack) {
  open(withBrushAndScraper({{"canvas", 1}}));
  EXPECT_EQ(shop().get("canvasBase")->path, "img/antique/antique_canvas_ato.jpg");
  select(7);
  ASSERT_TRUE(shop().h.tapName("canvas"));
  shop().h.advance(1000);
  EXPECT_FLOAT_EQ(menuButtonAlpha(), 0);
  EXPECT_FLOAT_EQ(panelButtonAlpha(), 0);
  EXPECT_FLOAT_EQ(text()->alpha, 0.6f);
  shop().walk({{"closeUp", "Antique_Canvas_Up"}});
  EXPECT_FLOAT_EQ(menuButtonAlpha(), 0.8f);
  EXPECT_FLOAT_EQ(panelButtonAlpha(), 0.8f);
  EXPECT_TRUE(G().backToOpeningButton->visible);
  // Leaving the canvas fades its message in 500 ms, not by the wetting's timer.
  shop().h.advance(250);
  EXPECT_GT(text()->alpha, 0);
  shop().h.advance(300);
  EXPECT_FLOAT_EQ(text()->alpha, 0);
  shop().h.advance(8000);
  EXPECT_FLOAT_EQ(menuButtonAlpha(), 0.8f);
  EXPECT_FLOAT_EQ(panelButtonAlpha(), 0.8f);
  EXPECT_EQ(shop().h.currentName(), view("Antique_Canvas_Up"));
  EXPECT_TRUE(shop().touchable("panelButton"));
  shop().walk({{"backArrow", "Antique_Canvas"}});
  EXPECT_TRUE(shop().touchable("left"));
  EXPECT_EQ(shop().obj("wetFirst"), nullptr);
}

// The close-up shows no messages and leaves the bar to the canvas's own fade.
TEST_F(Canvas, LeavingTheCloseUpLeavesTheMessageBarAlone) {
  open(withBrushAndScraper({{"canvas", 1}}));
  select(7);
  ASSERT_TRUE(shop().h.tapName("canvas"));
  shop().h.advance(300);
  ASSERT_FLOAT_EQ(text()->alpha, 0.6f);
  shop().walk({{"closeUp", "Antique_Canvas_Up"}});  // the canvas fades it in 500 ms
  shop().h.advance(100);
  shop().walk({{"backArrow", "Antique_Canvas"}});
  shop().h.advance(420);
  EXPECT_FLOAT_EQ(text()->alpha, 0);
  EXPECT_FLOAT_EQ(G().gameTextBack->alpha, 0);
}

TEST(CanvasDoor, TheDoorPictureShowsOnceThePadlockIsOff) {
  const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
  for (const auto& [lastKey, shown] : cases) {
    Shop s(shopRecord({{"last_key", lastKey}}));
    s.enter();
    s.walk({{"canvasFoot", "Antique_Canvas"}});
    EXPECT_EQ(s.seen("doorNoLock"), shown) << lastKey;
    s.walk({{"left", "Antique_Left"}, {"backArrow", "Antique_Main"}, {"canvas", "Antique_Canvas"},
             {"right", "Antique_Right"}});
  }
}

TEST_F(Floor, LeavingFadesAShownMessageInHalfASecond) {
  open(withBrushAndScraper());
  ASSERT_TRUE(shop().h.tapName("stain"));
  shop().h.advance(300);
  EXPECT_FLOAT_EQ(text()->alpha, 0.6f);
  shop().walk({{"backArrow", "Antique_Main"}});
  shop().h.advance(250);
  EXPECT_GT(text()->alpha, 0);
  shop().h.advance(300);
  EXPECT_FLOAT_EQ(text()->alpha, 0);
  EXPECT_FLOAT_EQ(G().gameTextBack->alpha, 0);
}

TEST_F(Floor, TheStainIsHardUnlessScraped) {
  open(withBrushAndScraper());
  for (int slot : {0, 7}) {
    if (slot) select(slot);
    ASSERT_TRUE(shop().h.tapName("stain"));
    shop().h.advance(300);
    EXPECT_EQ(text()->text, "絵の具が固まっている・・・・");
    EXPECT_FLOAT_EQ(text()->x, 240 + 63);
    EXPECT_FLOAT_EQ(text()->alpha, 0.6f);
    EXPECT_TRUE(shop().heard().empty());
  }
  for (int w = 1; w <= 4; ++w) EXPECT_FALSE(shop().touchable("writing" + std::to_string(w)));
}

TEST_F(Floor, ScrapingUncoversTheFourWritings) {
  open(withBrushAndScraper());
  ASSERT_TRUE(shop().h.tapName("stain"));  // a message to fade
  select(8);
  ASSERT_TRUE(shop().h.tapName("stain"));
  EXPECT_EQ(shop().heard(), (Heard{{1, "sound/sukureipa.wav"}}));
  EXPECT_FALSE(shop().touchable("stain"));
  EXPECT_FALSE(shop().touchable("backArrow"));
  EXPECT_FALSE(G().itemPanelHandler->isOpen());
  EXPECT_FLOAT_EQ(panelButtonAlpha(), 0);
  eng::Obj base = shop().obj("floorBase"), half = shop().obj("scraping");
  ASSERT_TRUE(base && half);
  EXPECT_EQ(depth(half), depth(base) + 1);
  EXPECT_EQ(half->path, "img/antique/antique_floor_totyuu.jpg");
  shop().h.advance(320);
  EXPECT_FLOAT_EQ(text()->alpha, 0);

  shop().h.advance(350);  // 670 ms
  EXPECT_TRUE(shop().heard().empty());
  EXPECT_FALSE(shop().touchable("writing1"));
  shop().h.advance(50);  // 720 ms
  EXPECT_EQ(shop().heard(), (Heard{{1, "sound/sukureipa.wav"}}));
  EXPECT_EQ(half->path, "img/antique/antique_floor_after.jpg");
  EXPECT_EQ(depth(half), depth(base) + 1);
  shop().h.advance(520);
  EXPECT_FLOAT_EQ(panelButtonAlpha(), 0.8f);
  EXPECT_FLOAT_EQ(menuButtonAlpha(), 0.8f);
  EXPECT_FALSE(shop().touchable("stain"));

  const std::pair<const char*, float> writings[] = {{"赤でなにか書かれている・・・・", 55},
                                                    {"オレンジでなにか書かれている・・・・", 35},
                                                    {"青でなにか書かれている・・・・", 55},
                                                    {"白でなにか書かれている・・・・", 55}};
  eng::Obj previous;
  for (int w = 1; w <= 4; ++w) {
    eng::Obj zone = shop().h.engine().findTouchable("writing" + std::to_string(w));
    ASSERT_TRUE(zone) << w;
    if (previous) {
      EXPECT_GT(zone->x, previous->x);  // left to right
    }
    previous = zone;
    ASSERT_TRUE(shop().h.tapName("writing" + std::to_string(w)));
    shop().h.advance(300);
    EXPECT_EQ(text()->text, writings[w - 1].first);
    EXPECT_FLOAT_EQ(text()->x, 240 + writings[w - 1].second);
  }

  shop().walk({{"backArrow", "Antique_Main"}});
  EXPECT_EQ(shop().saved()["main_floor"], 1);
  EXPECT_EQ(shop().saved()["item"][7], 1);  // the scraper stays
  EXPECT_FALSE(shop().seen("stainPic"));
  shop().walk({{"stain", "Antique_Floor"}});
  EXPECT_EQ(shop().get("floorBase")->path, "img/antique/antique_floor_after.jpg");
  EXPECT_TRUE(shop().touchable("writing4"));
  EXPECT_FALSE(shop().touchable("stain"));
}

}  // namespace
