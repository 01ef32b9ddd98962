// The floor hatch (its build from the record, the fitting zone, the turned
// zones of the open hatch), the fitting's place (the fitting set, then
// screwed on) and the inside of the hatch lit by the match, whose patch of
// light is dragged over the dark and shows memo 2.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "asset_tree.h"
#include "tavern_support.h"

using namespace taverntest;
using game::G;

namespace {

eng::Json floorRecord(std::initializer_list<std::pair<const char*, eng::Json>> fields = {}) {
  eng::Json r = tavernRecord({{"game_joutai", 1},
                              {"woodbox_kanagu", 1},
                              {"item_driver", 1},
                              {"item_match", 1},
                              {"item", carrying({{kScrewdriver, 1}, {kMatch, 1}})}});
  for (const auto& [k, v] : fields) r[k] = v;
  return r;
}

const std::initializer_list<std::pair<const char*, const char*>> kToFloor = {{"right", "Tavern_Right"},
                                                                             {"floorHatch", "Tavern_Floor"}};

// ---- the floor hatch ----

// The build takes the first state that holds: back from inside, the hatch
// open; else the fitting as it lies on the shut hatch.
TEST(TavernFloor, TheBuildDrawsTheFirstStateThatHolds) {
  const struct {
    int iti, kanagu;
    bool open, loose, screwed;
  } cases[] = {
      {4, 3, true, false, false},  {4, 2, true, false, false}, {4, 0, true, false, false},
      {6, 2, false, true, false},  {6, 3, false, false, true}, {6, 0, false, false, false},
      {6, 1, false, false, false}, {5, 3, false, false, true}, {1, 2, false, true, false},
  };
  Tavern s(floorRecord());
  s.enter();
  s.heard();
  for (const auto& c : cases) {
    SCOPED_TRACE("iti_jouhou " + std::to_string(c.iti) + ", item_kanagu " + std::to_string(c.kanagu));
    auto record = std::make_shared<eng::Json>(floorRecord({{"iti_jouhou", c.iti}, {"item_kanagu", c.kanagu}}));
    s.h.engine().scenes.gotoScene(view("Tavern_Floor"), {.data = record});
    ASSERT_EQ(s.h.currentName(), view("Tavern_Floor"));
    EXPECT_EQ(s.seen("hatchOpen"), c.open);
    EXPECT_EQ(s.seen("fittingLoose"), c.loose);
    EXPECT_EQ(s.seen("fittingScrewed"), c.screwed);
    EXPECT_EQ(s.touchable("fitting"), !c.open);
    EXPECT_EQ(s.touchable("inside"), c.open);
    EXPECT_EQ(s.touchable("lid"), c.open);
    EXPECT_EQ((*record)["iti_jouhou"], kAtFloor);
    EXPECT_TRUE(s.heard().empty());  // an open hatch is drawn open, without a sound
  }
}

// Until the fitting is screwed on, its zone leads to the close-up; then it
// opens the hatch, and the lid shuts it again.
TEST(TavernFloor, TheFittingZoneLeadsToItsPlaceUntilItIsScrewedOn) {
  for (int kanagu : {0, 1, 2}) {
    SCOPED_TRACE(kanagu);
    Visit r(floorRecord({{"item_kanagu", kanagu}}), kToFloor);
    r.s.walk({{"fitting", "Tavern_Floor_Up"}, {"backArrow", "Tavern_Floor"}});
    EXPECT_EQ(r.s.saved()["iti_jouhou"], kAtFloor);
  }
  Visit r(floorRecord({{"item_kanagu", 3}}), kToFloor);
  EXPECT_TRUE(r.s.seen("fittingScrewed"));
  ASSERT_TRUE(r.tap("fitting"));
  EXPECT_EQ(r.s.h.currentName(), view("Tavern_Floor"));
  EXPECT_EQ(r.s.heard(), (Heard{{1, Tavern::file(r.s.snd().floor_open_sound)}}));
  EXPECT_TRUE(r.s.seen("hatchOpen"));
  EXPECT_FALSE(r.s.seen("fittingScrewed"));
  EXPECT_FALSE(r.s.touchable("fitting"));
  ASSERT_TRUE(r.tap("lid"));
  EXPECT_EQ(r.s.heard(), (Heard{{2, Tavern::file(r.s.snd().floor_close_sound)}}));
  EXPECT_FALSE(r.s.seen("hatchOpen"));
  EXPECT_TRUE(r.s.seen("fittingScrewed"));
  EXPECT_TRUE(r.s.touchable("fitting"));
  // Opened and left by the back arrow: the next visit finds it shut.
  ASSERT_TRUE(r.tap("fitting"));
  r.s.walk({{"backArrow", "Tavern_Right"}, {"floorHatch", "Tavern_Floor"}});
  EXPECT_FALSE(r.s.seen("hatchOpen"));
}

// The open hatch's zones are turned: each takes the touches on its turned
// rectangle, over the opening and over the raised lid, and none beside it.
TEST(TavernFloor, TheTurnedZonesHitTestAsTurnedRectangles) {
  Visit r(floorRecord({{"item_kanagu", 3}}), kToFloor);
  ASSERT_TRUE(r.tap("fitting"));
  r.s.heard();
  r.s.h.tap(350, 245);  // inside the inside zone's upright box, outside its turned one
  r.s.h.tap(140, 240);
  EXPECT_EQ(r.s.h.currentName(), view("Tavern_Floor"));
  EXPECT_TRUE(r.s.seen("hatchOpen"));
  EXPECT_TRUE(r.s.heard().empty());
  r.s.h.tap(221, 67);  // the lid's turned rectangle, right of its upright box
  EXPECT_EQ(r.s.heard(), (Heard{{2, Tavern::file(r.s.snd().floor_close_sound)}}));
  ASSERT_TRUE(r.tap("fitting"));
  r.s.h.tap(300, 75);  // the opening's turned rectangle, above its upright box
  EXPECT_EQ(r.s.h.currentName(), view("Tavern_Floor_Naka"));
}

// ---- the fitting's place ----

class FittingPlace : public Visit {
 public:
  explicit FittingPlace(const eng::Json& r)
      : Visit(r, {{"right", "Tavern_Right"}, {"floorHatch", "Tavern_Floor"}, {"fitting", "Tavern_Floor_Up"}}) {}
};

eng::Json withFitting() {
  return floorRecord({{"item_kanagu", 1}, {"item", carrying({{kScrewdriver, 1}, {kMatch, 1}, {kFitting, 1}})}});
}

// Nothing or any other item on the place or the loose fitting: nothing at all.
TEST(TavernFloorUp, OnlyTheFittingAndThenTheScrewdriverDoAnything) {
  FittingPlace f(withFitting());
  ASSERT_TRUE(f.tap("place"));
  f.select(kMatch);
  ASSERT_TRUE(f.tap("place"));
  f.select(kScrewdriver);
  ASSERT_TRUE(f.tap("place"));
  EXPECT_TRUE(f.s.heard().empty());
  EXPECT_TRUE(f.s.touchable("place"));
  EXPECT_FALSE(f.s.seen("looseFitting"));

  FittingPlace loose(floorRecord({{"item_kanagu", 2}}));
  EXPECT_FALSE(loose.s.touchable("place"));
  ASSERT_TRUE(loose.tap("looseFitting"));
  loose.select(kMatch);
  ASSERT_TRUE(loose.tap("looseFitting"));
  EXPECT_TRUE(loose.s.heard().empty());
  EXPECT_FALSE(loose.s.seen("screwedFitting"));
  loose.s.walk({{"backArrow", "Tavern_Floor"}});
  EXPECT_EQ(loose.s.saved()["item_kanagu"], 2);
}

TEST(TavernFloorUp, TheFittingIsSetLooseThenScrewedOnAndTheHatchOpens) {
  FittingPlace f(withFitting());
  f.select(kFitting);
  ASSERT_TRUE(f.tap("place"));
  EXPECT_EQ(f.s.heard(), (Heard{{1, Tavern::file(f.s.snd().kanagu_oku_sound)}}));
  EXPECT_FALSE(f.s.touchable("place"));
  EXPECT_TRUE(f.s.seen("looseFitting"));
  // Used up: the panel shows again without it, nothing selected.
  auto& panel = *G().itemPanelHandler;
  EXPECT_TRUE(panel.isOpen());
  EXPECT_EQ(panel.getSelectItem(), 0);
  EXPECT_FALSE(f.s.touchable("item" + std::to_string(kFitting)));
  EXPECT_TRUE(f.s.touchable("item" + std::to_string(kScrewdriver)));
  f.s.walk({{"backArrow", "Tavern_Floor"}});
  EXPECT_EQ(f.s.saved()["item_kanagu"], 2);
  EXPECT_EQ(f.s.saved()["item"][kFitting - 1], 0);
  EXPECT_TRUE(f.s.seen("fittingLoose"));
  f.s.walk({{"fitting", "Tavern_Floor_Up"}});  // loose, it leads here again
  EXPECT_TRUE(f.s.seen("looseFitting"));
  EXPECT_FALSE(f.s.touchable("place"));

  f.select(kScrewdriver);
  ASSERT_TRUE(f.tap("looseFitting"));
  EXPECT_EQ(f.s.heard(), (Heard{{2, Tavern::file(f.s.snd().neji_sound)}}));
  EXPECT_TRUE(f.s.seen("screwedFitting"));
  EXPECT_FALSE(f.s.seen("looseFitting"));
  EXPECT_FALSE(panel.isOpen());
  EXPECT_FLOAT_EQ(f.s.get("backArrow")->alpha, 0);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0);
  EXPECT_FLOAT_EQ(panel.itemButton->alpha, 0);
  f.s.h.advance(950);
  EXPECT_EQ(f.s.h.currentName(), view("Tavern_Floor_Up"));
  f.s.h.advance(100);
  EXPECT_EQ(f.s.h.currentName(), view("Tavern_Floor"));
  EXPECT_EQ(f.s.saved()["item_kanagu"], 3);
  EXPECT_EQ(f.s.saved()["item"][kScrewdriver - 1], 1);  // not used up
  EXPECT_TRUE(f.s.seen("fittingScrewed"));
  f.s.h.advance(550);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(panel.itemButton->alpha, 0.8f);
  f.s.heard();
  ASSERT_TRUE(f.tap("fitting"));
  EXPECT_TRUE(f.s.seen("hatchOpen"));
  EXPECT_EQ(f.s.heard(), (Heard{{1, Tavern::file(f.s.snd().floor_open_sound)}}));
}

// ---- inside the hatch ----

class Inside : public Visit {
 public:
  explicit Inside(const eng::Json& r = floorRecord({{"item_kanagu", 3}}))
      : Visit(r, {assettree::assetDir().string()},
             {{"right", "Tavern_Right"}, {"floorHatch", "Tavern_Floor"}, {"fitting", "Tavern_Floor"},
              {"inside", "Tavern_Floor_Naka"}}) {}
  eng::Obj layer() { return s.obj("lightLayer"); }
  const eng::Mask& mask() { return *layer()->mask; }
  // The match struck, and the light on.
  void strike() {
    select(kMatch);
    ASSERT_TRUE(tap("dark"));
    s.h.advance(700);
    ASSERT_TRUE(layer()->mask);
    s.heard();
  }
  void drag(float x0, float y0, float x1, float y1) {
    s.h.press(x0, y0);
    s.h.move(x1, y1);
    s.h.release(x1, y1);
  }
  // How much of memo 2 shows at its centre.
  float memoShows() {
    float x, y;
    gametest::GameHarness::centreOf(s.obj("memo2"), x, y);
    return s.get("memo2")->maskCoverage(x, y);
  }
};

TEST(TavernFloorNaka, InTheDarkEveryTapSaysSoAndTheSelectionStays) {
  REQUIRE_BUILT_ASSETS();
  Inside in;
  EXPECT_EQ(in.s.saved()["iti_jouhou"], kAtFloor);  // the hatch view's, saved as it was left
  for (int selected : {0, 0, static_cast<int>(kScrewdriver)}) {
    if (selected) in.select(selected);
    G().gameTextZone->text.clear();
    ASSERT_TRUE(in.tap("dark"));
    EXPECT_EQ(G().gameTextZone->text, "暗くて何も見えない・・・・・・");
    EXPECT_FLOAT_EQ(G().gameTextZone->x, 240 + 70);
    EXPECT_FLOAT_EQ(G().gameTextZone->y, 20);
    EXPECT_TRUE(in.s.heard().empty());
  }
  EXPECT_EQ(G().itemPanelHandler->getSelectItem(), kScrewdriver);
  EXPECT_FALSE(in.s.seen("lit"));
  EXPECT_FALSE(in.layer()->mask);
  in.s.h.advance(300);
  in.s.walk({{"backArrow", "Tavern_Floor"}});
  EXPECT_EQ(in.s.saved()["iti_jouhou"], kAtFloorNaka);  // written when the inside was left
  EXPECT_TRUE(in.s.seen("hatchOpen"));
  in.s.h.advance(550);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0);  // leaving faded the message out
}

// The match: at once its sound and the freeze; 650 ms later the thaw and the
// light at the centre at half scale; the match stays in the panel.
TEST(TavernFloorNaka, TheMatchLightsThePatchAfter650Ms) {
  REQUIRE_BUILT_ASSETS();
  Inside in;
  G().gameTextZone->alpha = 0.6f;
  in.select(kMatch);
  ASSERT_TRUE(in.tap("dark"));
  const double struck = in.s.now();
  EXPECT_EQ(in.s.heard(), (Heard{{1, Tavern::file(in.s.snd().match_sound)}}));
  EXPECT_FLOAT_EQ(in.s.get("backArrow")->alpha, 0);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0);
  EXPECT_FALSE(G().itemPanelHandler->isOpen());
  EXPECT_FALSE(in.s.touchable("dark"));
  in.s.since(struck, 300);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0);
  // The frames on either side of 650 ms: dark on the last one before it, lit
  // on the first one after.
  in.s.since(struck, 650 - 1000.0 / 30);
  ASSERT_LT(in.s.now(), struck + 650);
  EXPECT_FALSE(in.s.seen("lit")) << "lit " << in.s.now() - struck << " ms after the match";
  in.s.since(struck, 650);
  ASSERT_LT(in.s.now(), struck + 650 + 1000.0 / 30);
  EXPECT_TRUE(in.s.seen("lit")) << "still dark " << in.s.now() - struck << " ms after the match";
  EXPECT_TRUE(in.s.seen("memo2"));
  ASSERT_TRUE(in.layer()->mask);
  EXPECT_EQ(in.mask(), (eng::Mask{.path = "img/tavern/circlemask.png", .width = 240, .height = 240, .x = 240,
                                  .y = 160, .xScale = 0.5f, .yScale = 0.5f, .rotation = 0}));
  EXPECT_TRUE(in.s.touchable("light"));
  EXPECT_FALSE(in.s.touchable("dark"));
  in.s.h.advance(500);
  EXPECT_FLOAT_EQ(in.s.get("backArrow")->alpha, 0.8f);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButton->alpha, 0.8f);
  EXPECT_FALSE(G().itemPanelHandler->isOpen());  // the panel stays shut
  in.s.walk({{"backArrow", "Tavern_Floor"}});
  EXPECT_EQ(in.s.saved()["item"][kMatch - 1], 1);
}

// Dragged from the centre to the Part's points, the light stretches along
// the line from the centre and turns to face along it.
TEST(TavernFloorNaka, TheLightsScalesAndTurnFollowItsPlace) {
  REQUIRE_BUILT_ASSETS();
  const struct {
    float x, y, xScale, yScale, rotation;
  } cases[] = {
      {480, 160, 1.33205f, 0.66641f, 0},
      {240, 0, 1.05470f, 0.61094f, -90},
      {0, 0, 1.5f, 0.7f, -146.3099f},
      {240, 320, 1.05470f, 0.61094f, 90},
      {720, 160, 2.16410f, 0.83282f, 0},  // past the edge: nothing holds it
  };
  Inside in;
  in.strike();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    in.drag(240, 160, c.x, c.y);  // pressed on the light's centre: no offset
    EXPECT_NEAR(in.mask().x, c.x, 1e-3);
    EXPECT_NEAR(in.mask().y, c.y, 1e-3);
    EXPECT_NEAR(in.mask().xScale, c.xScale, 1e-4);
    EXPECT_NEAR(in.mask().yScale, c.yScale, 1e-4);
    EXPECT_NEAR(in.mask().rotation, c.rotation, 1e-3);
    // Back to the centre, by a press on the screen's middle wherever the light is.
    in.drag(240, 160, 480 - c.x, 320 - c.y);
    EXPECT_NEAR(in.mask().x, 240, 1e-3);
    EXPECT_NEAR(in.mask().xScale, 0.5f, 1e-5);
    EXPECT_NEAR(in.mask().rotation, 0, 1e-5);
  }
}

// The light moves by the finger's displacement: the offset of the press is
// kept through the drag, and the lift places it without stretching it anew.
// A press outside the patch drags it too.
TEST(TavernFloorNaka, ADragKeepsItsOffset) {
  REQUIRE_BUILT_ASSETS();
  Inside in;
  in.strike();
  in.s.h.press(260, 170);
  EXPECT_FLOAT_EQ(in.mask().x, 240);  // the press does not move it
  in.s.h.move(300, 100);
  EXPECT_FLOAT_EQ(in.mask().x, 280);
  EXPECT_FLOAT_EQ(in.mask().y, 90);
  const eng::Mask afterMove = in.mask();
  in.s.h.release(310, 95);
  EXPECT_FLOAT_EQ(in.mask().x, 290);
  EXPECT_FLOAT_EQ(in.mask().y, 85);
  EXPECT_FLOAT_EQ(in.mask().xScale, afterMove.xScale);
  EXPECT_FLOAT_EQ(in.mask().rotation, afterMove.rotation);

  in.drag(420, 250, 400, 260);  // in the dark, far from the patch
  EXPECT_FLOAT_EQ(in.mask().x, 270);
  EXPECT_FLOAT_EQ(in.mask().y, 95);
  EXPECT_TRUE(in.s.heard().empty());
}

// Memo 2 is seen, and taken, only within the light; a press on it does not
// move the light; once taken it never shows again.
TEST(TavernFloorNaka, MemoTwoIsTakenOnlyWhereTheLightShowsIt) {
  REQUIRE_BUILT_ASSETS();
  Inside in;
  in.strike();
  EXPECT_LT(in.memoShows(), 0.01f);
  ASSERT_TRUE(in.tap("memo2"));  // its centre lies in the dark: the light takes the touch
  EXPECT_TRUE(in.s.heard().empty());
  EXPECT_FALSE(in.closeUp());

  in.drag(240, 160, 129, 195);  // the light onto the memo
  EXPECT_GT(in.memoShows(), 0.99f);
  const eng::Mask before = in.mask();
  eng::Obj memo = in.s.get("memo2");
  float mx, my;
  gametest::GameHarness::centreOf(memo, mx, my);
  in.s.h.press(mx, my);
  in.s.h.move(mx + 60, my);
  EXPECT_EQ(in.mask(), before);  // the memo's own touch
  in.s.h.release(mx + 60, my);
  EXPECT_FALSE(in.closeUp());  // lifted off it
  ASSERT_TRUE(in.tap("memo2"));
  EXPECT_EQ(in.s.heard(), (Heard{{30, Tavern::file(in.s.snd().item_get_sound)}}));
  ASSERT_TRUE(in.closeUp());
  EXPECT_EQ(in.s.get("closeUp")->path, "img/tavern/item_memo2.png");
  EXPECT_FLOAT_EQ(in.s.get("closeUp")->width, 200);
  EXPECT_FLOAT_EQ(in.s.get("closeUp")->height, 200);
  in.dismissCloseUp();
  EXPECT_FALSE(in.s.seen("memo2"));
  in.s.walk({{"backArrow", "Tavern_Floor"}});
  EXPECT_EQ(in.s.saved()["item_memo2"], 1);
  EXPECT_EQ(in.s.saved()["item"][kMemo2 - 1], 1);

  // Every visit starts dark; lit again, the memo is gone.
  in.s.walk({{"inside", "Tavern_Floor_Naka"}});
  EXPECT_FALSE(in.s.seen("lit"));
  EXPECT_FALSE(in.layer()->mask);
  EXPECT_TRUE(in.s.touchable("dark"));
  EXPECT_FALSE(in.s.touchable("light"));
  in.strike();
  EXPECT_FALSE(in.s.seen("memo2"));
  EXPECT_FLOAT_EQ(in.mask().x, 240);
}

// Lit, then left and entered again: dark, and the hatch view open between.
TEST(TavernFloorNaka, EveryVisitStartsDark) {
  REQUIRE_BUILT_ASSETS();
  Inside in;
  in.strike();
  in.drag(240, 160, 300, 100);
  in.s.walk({{"backArrow", "Tavern_Floor"}});
  EXPECT_TRUE(in.s.seen("hatchOpen"));
  EXPECT_EQ(in.s.saved()["iti_jouhou"], kAtFloorNaka);
  in.s.walk({{"inside", "Tavern_Floor_Naka"}});
  EXPECT_EQ(in.s.saved()["iti_jouhou"], kAtFloor);
  EXPECT_FALSE(in.layer()->mask);
  EXPECT_FALSE(in.s.seen("lit"));
  EXPECT_FALSE(in.s.seen("memo2"));
  EXPECT_TRUE(in.s.touchable("dark"));
}

}  // namespace
