// The abandoned building played from a first launch to its exit, as a new
// player would: every item taken, every puzzle solved in its own view, walking
// from view to view through the zones, with the clues read where they are.
// The save file is checked each time a view with something to keep is left.
#include <gtest/gtest.h>

#include <string>

#include "concreate_support.h"
#include "script_run.h"

using concreatetest::Building;
using concreatetest::view;
using game::G;
using namespace game::concreate;  // item slots

namespace {

class Walkthrough : public stagetest::Walkthrough<Building> {
 public:
  Walkthrough() : stagetest::Walkthrough<Building>(Building::EmptyFolder{}) {}

  // An item page: open it, work its zones, close it.
  void onPage(int slot, std::initializer_list<const char*> zones) {
    s.openPage(slot);
    for (const char* z : zones) tap(z);
  }
  void closePage() {
    h.advance(400);
    tap("pageClose");
  }
  // Up the ladder from the hub or the left wall.
  void climb() {
    tap("highDoor");
    h.advance(1300);
    ASSERT_EQ(h.currentName(), view("left_door_ue"));
  }
};

TEST(ConcreateWalkthrough, ANewPlayerEscapesTheBuilding) {
  Walkthrough w;
  Building& s = w.s;
  auto& h = w.h;

  // The title of a first launch, into the building without a question.
  s.t.toIdle();
  w.tap("stageAbandoned");
  s.enter();
  EXPECT_TRUE(h.alerts().shown.empty());
  EXPECT_EQ((*h.readSave("gameSelect"))["game"], 3);

  // The big box's lower part: weight 1 in the right drawer, the left one locked.
  s.walk({{"rightWall", "right"}, {"lowerPart", "right_bigbox_sita"}});
  w.tap("rightDrawer");
  w.tap("weight1");
  w.dismissCloseUp();
  w.tap("leftDrawer");
  EXPECT_EQ(G().gameTextZone->text, "鍵が掛かっている・・・");
  // The gap below: the telescope in front, the memo out of reach at the back.
  s.walk({{"toGap", "right_bigbox_sita_sita"}});
  w.tap("telescope");
  w.dismissCloseUp();
  w.tap("memo");
  EXPECT_EQ(G().gameTextZone->text, "奥に何かあるが、手が届かない・・・");
  s.walk({{"backArrow", "right_bigbox_sita"}});
  w.savedHas({{"game_joutai", 1}, {"item_omori1", 1}, {"item_bouennkyou", 1}, {"item_memo", 0}});
  w.slotsAre({{kWeight1, 1}, {kTelescope, 1}});

  // Weight 1's page: the small key out of its compartment. The telescope extended.
  w.onPage(kWeight1, {"toBack", "lidOpen", "compartment"});
  w.dismissCloseUp();
  w.closePage();
  w.onPage(kTelescope, {"telescopeZone"});
  w.closePage();

  // The small key turns in the left drawer: weight 2.
  w.use(kSmallKey, "leftDrawer");
  w.tap("leftDrawer");
  w.tap("weight2");
  w.dismissCloseUp();
  s.walk({{"backArrow", "right"}});
  w.savedHas({{"bigbox_sita_key", 1}, {"item_omori2", 1}});
  w.slotsAre({{kSmallKey, 1}, {kWeight2, 1}, {kTelescope, 0}, {kLongTelescope, 1}});

  // Weight 2 hung on the string holds the high door open.
  s.walk({{"string", "right_himo"}});
  s.select(kWeight2);
  w.tap("string");
  h.advance(200);
  s.walk({{"backArrow", "right"}});
  w.savedHas({{"himo_omori", 1}});
  w.slotsAre({{kWeight2, 0}});

  // From the floor, through the extended telescope: 2 5 8 under the open door.
  s.walk({{"backArrow", "main"}, {"highDoor", "left_door"}});
  s.select(kLongTelescope);
  s.walk({{"door", "left_door_bouennkyou"}, {"backArrow", "left_door"}, {"backArrow", "left"}, {"backArrow", "main"}});

  // The number lock: 2, 5, 8, and back in the big box, the lid opens on the ladder.
  s.walk({{"rightWall", "right"}, {"bigBox", "right_bigbox"}});
  ASSERT_TRUE(h.pressName("lid"));  // locked: it rattles
  ASSERT_TRUE(h.releaseName("lid"));
  s.walk({{"lock", "right_bigbox_key"}});
  w.tap("wheel1", 2);
  w.tap("wheel2", 5);
  w.tap("wheel3", 8);
  h.advance(900);
  ASSERT_EQ(h.currentName(), view("right_bigbox"));
  w.savedHas({{"bigbox_key", 1}});
  w.tap("lid");
  w.tap("ladder");
  w.dismissCloseUp();
  s.walk({{"backArrow", "right"}});
  w.savedHas({{"item_hasigo", 1}});
  w.slotsAre({{kLadder, 1}});

  // The ladder against the left wall, and up to the held-open door: the scissors.
  s.walk({{"backArrow", "main"}, {"leftWall", "left"}});
  w.use(kLadder, "ladderPlace");
  w.climb();
  w.tap("scissors");
  w.dismissCloseUp();
  s.walk({{"backArrow", "left"}});
  w.savedHas({{"hasigo", 1}, {"item_hasami", 1}});
  w.slotsAre({{kLadder, 0}, {kScissors, 1}});

  // The scissors cut the weighted string: weight 2 back and the string in hand.
  s.walk({{"backArrow", "main"}, {"string", "right_himo"}});
  s.select(kScissors);
  w.tap("string");
  h.advance(1200);
  w.dismissCloseUp();
  s.walk({{"backArrow", "main"}});
  w.savedHas({{"himo_omori", 2}, {"item_himo", 1}});
  w.slotsAre({{kWeight2, 1}, {kString, 1}});

  // Up again: the door has fallen shut and the ruler lies on its top.
  w.climb();
  w.tap("ruler");
  w.dismissCloseUp();
  s.walk({{"backArrow", "main"}});
  w.savedHas({{"item_monosasi", 1}});

  // The ruler extended reaches the memo in the gap; the memo opened and cut.
  w.onPage(kRuler, {"rulerZone"});
  w.closePage();
  s.walk({{"rightWall", "right"}, {"lowerPart", "right_bigbox_sita"}, {"toGap", "right_bigbox_sita_sita"}});
  w.use(kLongRuler, "memo");
  w.dismissCloseUp();
  s.walk({{"backArrow", "right_bigbox_sita"}});
  w.savedHas({{"item_memo", 1}});
  w.slotsAre({{kMemo, 1}, {kLongRuler, 1}});
  w.onPage(kMemo, {"memoZone"});
  s.select(kScissors);
  w.tap("memoZone");
  h.advance(1600);
  w.closePage();

  // The cut memo over the white patch shows H, right arrow, L.
  s.walk({{"backArrow", "right"}, {"backArrow", "main"}});
  w.climb();
  w.tap("doorHandle");
  s.walk({{"patch", "left_door_ue_angou"}});
  s.select(kCutMemo);
  ASSERT_TRUE(h.pressName("patch"));
  EXPECT_TRUE(s.seen("memoOverlay"));
  ASSERT_TRUE(h.releaseName("patch"));
  s.walk({{"backArrow", "left_door_ue"}, {"backArrow", "left"}});
  w.slotsAre({{kOpenedMemo, 0}, {kCutMemo, 1}});

  // The drain: the grating aside, weight 3 fished out with the string.
  s.walk({{"drain", "left_haisuikou"}});
  w.tap("grating");
  w.use(kString, "weight3");
  w.dismissCloseUp();
  s.walk({{"backArrow", "left"}, {"backArrow", "main"}});
  w.savedHas({{"item_omori3", 1}});
  w.slotsAre({{kWeight3, 1}});

  // The bank's letter lock: H, right arrow, L.
  s.walk({{"rightWall", "right"}, {"bank", "right_bank"}, {"lock", "right_bank_key"}});
  for (const char* k : {"keyH", "keyRight", "keyL"}) w.tap(k);
  h.advance(900);
  ASSERT_EQ(h.currentName(), view("right_bank"));
  w.savedHas({{"bank_key", 1}});

  // Open, the circle lock in the drawer: sizes 0.4, 1.0, 0.8, 0.6; weight 4 inside.
  w.tap("handle");
  s.walk({{"balance", "right_bank_tennbinn"}, {"circleLock", "right_bank_maru"}});
  w.tap("circle1", 4);
  w.tap("circle2", 1);
  w.tap("circle3", 2);
  w.tap("circle4", 3);
  h.advance(1500);
  ASSERT_EQ(h.currentName(), view("right_bank"));
  w.savedHas({{"bank_maru", 1}});
  w.tap("drawer");
  w.tap("weight4");
  w.dismissCloseUp();

  // The small key back inside weight 1, then heavy to light: 3, 1, 4, 2.
  w.onPage(kWeight1, {"toBack", "lidOpen"});
  s.select(kSmallKey);
  w.tap("compartment");
  w.closePage();
  w.tap("drawerClose");
  s.walk({{"balance", "right_bank_tennbinn"}});
  const int order[] = {kWeight3, kWeight1, kWeight4, kWeight2};
  for (int space = 1; space <= 4; ++space) w.use(order[space - 1], "space" + std::to_string(space));
  h.advance(3000);
  w.tap("exitKey");
  w.dismissCloseUp();
  s.walk({{"backArrow", "right_bank"}});
  w.savedHas({{"bank_down", 1}, {"item_last_key", 1}, {"put_space1", 3}, {"put_space2", 1}, {"put_space3", 4},
              {"put_space4", 2}});
  w.slotsAre({{kExitKey, 1}, {kSmallKey, 0}, {kWeight1, 0}, {kWeight2, 0}, {kWeight3, 0}, {kWeight4, 0}});

  // The exit door: the exit key, then out.
  s.walk({{"backArrow", "right"}, {"backArrow", "main"}, {"exitDoor", "door"}});
  s.select(kExitKey);
  ASSERT_TRUE(h.pressName("lockedDoor"));
  ASSERT_TRUE(h.releaseName("openDoor"));
  w.tap("openDoor");
  for (int i = 0; i < 400 && h.currentName() != "scene.Opening"; ++i) h.engine().tick();
  ASSERT_EQ(h.currentName(), "scene.Opening");
  s.t.rebuilt();

  // The end: the record at its defaults, the building cleared, its mark on the title, no question.
  EXPECT_EQ(s.saved(), game::initSaveDataT::concreateDefaults());
  EXPECT_EQ(s.selectFile()["concreate_clear"], 1);
  s.t.toIdle();
  EXPECT_TRUE(s.seen("clearAbandoned"));
  w.tap("stageAbandoned");
  w.tap("door");
  EXPECT_FALSE(h.alerts().isOpen());
  for (int i = 0; i < 400 && h.currentName() != view("main"); ++i) h.engine().tick();
  EXPECT_EQ(h.currentName(), view("main"));  // a new game
}

// The same escape as a driver script, replayed in-process from a first launch.
TEST(ConcreateScript, EscapeFromAFirstLaunch) {
  gametest::GameHarness h;
  std::string dump;
  ASSERT_NO_FATAL_FAILURE(gametest::runScriptFile(h, "concreate_escape.txt", dump));
  EXPECT_EQ(h.currentName(), "scene.Opening");
  const eng::Json select = *h.readSave("gameSelect");
  EXPECT_EQ(select["game"], 3);
  EXPECT_EQ(select["concreate_clear"], 1);
  EXPECT_EQ(*h.readSave("concreateData"), game::initSaveDataT::concreateDefaults());
  const size_t mark = dump.find("image clearAbandoned ");
  ASSERT_NE(mark, std::string::npos) << dump;
  const std::string line = dump.substr(mark, dump.find('\n', mark) - mark);
  EXPECT_NE(line.find(" alpha=0.8 "), std::string::npos) << line;
}

}  // namespace
