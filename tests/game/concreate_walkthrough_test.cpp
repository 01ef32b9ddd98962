// The abandoned building played from a first launch to its exit, as a new
// player would: every item taken, every puzzle solved in its own view, walking
// from view to view, with the clues read where they are. Every tap lands where
// the layout tables put the zone, the panel's item or the close-up, so that
// where things are, not their names, decides whether the player escapes. The
// save file is checked each time a view with something to keep is left.
#include <gtest/gtest.h>

#include <string>

#include "concreate_support.h"
#include "layout_concreate.h"
#include "layout_player.h"
#include "layout_title.h"
#include "script_run.h"

using concreatetest::Building;
using concreatetest::view;
using game::G;
using namespace game::concreate;  // item slots
using namespace concreatelayout;

namespace {

class Walkthrough : public layout::Player<Building> {
 public:
  Walkthrough() : layout::Player<Building>(kPanel, Building::EmptyFolder{}) {}

  void closePage() {
    h.advance(400);
    Player::closePage(kPage);
  }
  // Up the ladder from the hub or the left wall.
  void climb(const layout::Table& from) {
    at(from, "highDoor");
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
  w.at(titlelayout::kTitle, "stageAbandoned");
  w.enterByDoor("main");
  EXPECT_TRUE(h.alerts().shown.empty());
  EXPECT_EQ((*h.readSave("gameSelect"))["game"], 3);

  // The big box's lower part: weight 1 in the right drawer, the left one locked.
  w.into(kMain, "rightWall", "right");
  w.into(kRight, "lowerPart", "right_bigbox_sita");
  w.at(kLowerPart, "rightDrawer");
  w.at(kLowerPart, "weight1");
  w.dismissCloseUp();
  w.at(kLowerPart, "leftDrawer");
  EXPECT_EQ(G().gameTextZone->text, "鍵が掛かっている・・・");
  // The gap below: the telescope in front, the memo out of reach at the back.
  w.into(kLowerPart, "toGap", "right_bigbox_sita_sita");
  w.at(kGap, "telescope");
  w.dismissCloseUp();
  w.at(kGap, "memo");
  EXPECT_EQ(G().gameTextZone->text, "奥に何かあるが、手が届かない・・・");
  w.into(kGap, "backArrow", "right_bigbox_sita");
  w.savedHas({{"game_joutai", 1}, {"item_omori1", 1}, {"item_bouennkyou", 1}, {"item_memo", 0}});
  w.slotsAre({{kWeight1, 1}, {kTelescope, 1}});

  // Weight 1's page: the small key out of its compartment. The telescope extended.
  w.page(kWeight1);
  w.at(kPage, "toBack");
  w.at(kPage, "lidOpen");
  w.at(kPage, "compartment");
  w.dismissCloseUp();
  w.closePage();
  w.page(kTelescope);
  w.at(kPage, "telescopeZone");
  w.closePage();

  // The small key turns in the left drawer: weight 2.
  w.use(kSmallKey, kLowerPart, "leftDrawer");
  w.at(kLowerPart, "leftDrawer");
  w.at(kLowerPart, "weight2");
  w.dismissCloseUp();
  w.into(kLowerPart, "backArrow", "right");
  w.savedHas({{"bigbox_sita_key", 1}, {"item_omori2", 1}});
  w.slotsAre({{kSmallKey, 1}, {kWeight2, 1}, {kTelescope, 0}, {kLongTelescope, 1}});

  // Weight 2 hung on the string holds the high door open.
  w.into(kRight, "string", "right_himo");
  w.use(kWeight2, kStringView, "string");
  h.advance(200);
  w.into(kStringView, "backArrow", "right");
  w.savedHas({{"himo_omori", 1}});
  w.slotsAre({{kWeight2, 0}});

  // From the floor, through the extended telescope: 2 5 8 under the open door.
  w.into(kRight, "backArrow", "main");
  w.into(kMain, "highDoor", "left_door");
  w.select(kLongTelescope);
  w.into(kLeftDoor, "door", "left_door_bouennkyou");
  w.into(kPeek, "backArrow", "left_door");
  w.into(kLeftDoor, "backArrow", "left");
  w.into(kLeft, "backArrow", "main");

  // The number lock: 2, 5, 8, and back in the big box, the lid opens on the ladder.
  w.into(kMain, "rightWall", "right");
  w.into(kRight, "bigBox", "right_bigbox");
  w.press(kBigBox, "lid");  // locked: it rattles
  w.lift(kBigBox, "lid");
  w.into(kBigBox, "lock", "right_bigbox_key");
  w.at(kNumberLock, "wheel1", 2);
  w.at(kNumberLock, "wheel2", 5);
  w.at(kNumberLock, "wheel3", 8);
  h.advance(900);
  ASSERT_EQ(h.currentName(), view("right_bigbox"));
  w.savedHas({{"bigbox_key", 1}});
  w.at(kBigBox, "lid");
  w.at(kBigBox, "ladder");
  w.dismissCloseUp();
  w.into(kBigBox, "backArrow", "right");
  w.savedHas({{"item_hasigo", 1}});
  w.slotsAre({{kLadder, 1}});

  // The ladder against the left wall, and up to the held-open door: the scissors.
  w.into(kRight, "backArrow", "main");
  w.into(kMain, "leftWall", "left");
  w.use(kLadder, kLeft, "ladderPlace");
  w.climb(kLeft);
  w.at(kDoorUe, "scissors");
  w.dismissCloseUp();
  w.into(kDoorUe, "backArrow", "left");
  w.savedHas({{"hasigo", 1}, {"item_hasami", 1}});
  w.slotsAre({{kLadder, 0}, {kScissors, 1}});

  // The scissors cut the weighted string: weight 2 back and the string in hand.
  w.into(kLeft, "backArrow", "main");
  w.into(kMain, "string", "right_himo");
  w.use(kScissors, kStringView, "string");
  h.advance(1200);
  w.dismissCloseUp();
  w.into(kStringView, "backArrow", "main");
  w.savedHas({{"himo_omori", 2}, {"item_himo", 1}});
  w.slotsAre({{kWeight2, 1}, {kString, 1}});

  // Up again: the door has fallen shut and the ruler lies on its top.
  w.climb(kMain);
  w.at(kDoorUe, "ruler");
  w.dismissCloseUp();
  w.into(kDoorUe, "backArrow", "main");
  w.savedHas({{"item_monosasi", 1}});

  // The ruler extended reaches the memo in the gap; the memo opened and cut.
  w.page(kRuler);
  w.at(kPage, "rulerZone");
  w.closePage();
  w.into(kMain, "rightWall", "right");
  w.into(kRight, "lowerPart", "right_bigbox_sita");
  w.into(kLowerPart, "toGap", "right_bigbox_sita_sita");
  w.use(kLongRuler, kGap, "memo");
  w.dismissCloseUp();
  w.into(kGap, "backArrow", "right_bigbox_sita");
  w.savedHas({{"item_memo", 1}});
  w.slotsAre({{kMemo, 1}, {kLongRuler, 1}});
  w.page(kMemo);
  w.at(kPage, "memoZone");
  w.select(kScissors);
  w.at(kPage, "memoZone");
  h.advance(1600);
  w.closePage();

  // The cut memo over the white patch shows H, right arrow, L.
  w.into(kLowerPart, "backArrow", "right");
  w.into(kRight, "backArrow", "main");
  w.climb(kMain);
  w.at(kDoorUe, "doorHandle");
  w.into(kDoorUe, "patch", "left_door_ue_angou");
  w.select(kCutMemo);
  h.press(kDragX, kDragY);
  EXPECT_TRUE(s.seen("memoOverlay"));
  h.release(kDragX, kDragY);
  w.into(kPatch, "backArrow", "left_door_ue");
  w.into(kDoorUe, "backArrow", "left");
  w.slotsAre({{kOpenedMemo, 0}, {kCutMemo, 1}});

  // The drain: the grating aside, weight 3 fished out with the string.
  w.into(kLeft, "drain", "left_haisuikou");
  w.at(kDrain, "grating");
  w.use(kString, kDrain, "weight3");
  w.dismissCloseUp();
  w.into(kDrain, "backArrow", "left");
  w.into(kLeft, "backArrow", "main");
  w.savedHas({{"item_omori3", 1}});
  w.slotsAre({{kWeight3, 1}});

  // The bank's letter lock: H, right arrow, L.
  w.into(kMain, "rightWall", "right");
  w.into(kRight, "bank", "right_bank");
  w.into(kBank, "lock", "right_bank_key");
  for (const char* k : {"keyH", "keyRight", "keyL"}) w.at(kBankKey, k);
  h.advance(900);
  ASSERT_EQ(h.currentName(), view("right_bank"));
  w.savedHas({{"bank_key", 1}});

  // Open, the circle lock in the drawer: sizes 0.4, 1.0, 0.8, 0.6; weight 4 inside.
  w.at(kBank, "handle");
  w.into(kBank, "balance", "right_bank_tennbinn");
  w.into(kBalance, "circleLock", "right_bank_maru");
  w.at(kCircleLock, "circle1", 4);
  w.at(kCircleLock, "circle2", 1);
  w.at(kCircleLock, "circle3", 2);
  w.at(kCircleLock, "circle4", 3);
  h.advance(1500);
  ASSERT_EQ(h.currentName(), view("right_bank"));
  w.savedHas({{"bank_maru", 1}});
  w.at(kBank, "drawer");
  w.at(kBank, "weight4");
  w.dismissCloseUp();

  // The small key back inside weight 1, then heavy to light: 3, 1, 4, 2.
  w.page(kWeight1);
  w.at(kPage, "toBack");
  w.at(kPage, "lidOpen");
  w.select(kSmallKey);
  w.at(kPage, "compartment");
  w.closePage();
  w.at(kBank, "drawerClose");
  w.into(kBank, "balance", "right_bank_tennbinn");
  const int order[] = {kWeight3, kWeight1, kWeight4, kWeight2};
  for (int space = 1; space <= 4; ++space) w.use(order[space - 1], kBalance, "space" + std::to_string(space));
  h.advance(3000);
  w.at(kBalance, "exitKey");
  w.dismissCloseUp();
  w.into(kBalance, "backArrow", "right_bank");
  w.savedHas({{"bank_down", 1}, {"item_last_key", 1}, {"put_space1", 3}, {"put_space2", 1}, {"put_space3", 4},
              {"put_space4", 2}});
  w.slotsAre({{kExitKey, 1}, {kSmallKey, 0}, {kWeight1, 0}, {kWeight2, 0}, {kWeight3, 0}, {kWeight4, 0}});

  // The exit door: the exit key, then out.
  w.into(kBank, "backArrow", "right");
  w.into(kRight, "backArrow", "main");
  w.into(kMain, "exitDoor", "door");
  w.select(kExitKey);
  w.press(kDoor, "lockedDoor");  // unlocked at the press
  w.lift(kDoor, "lockedDoor");
  w.at(kDoor, "openDoor");
  for (int i = 0; i < 400 && h.currentName() != "scene.Opening"; ++i) h.engine().tick();
  ASSERT_EQ(h.currentName(), "scene.Opening");
  s.t.rebuilt();

  // The end: the record at its defaults, the building cleared, its mark on the title, no question.
  EXPECT_EQ(s.saved(), game::initSaveDataT::concreateDefaults());
  EXPECT_EQ(s.selectFile()["concreate_clear"], 1);
  s.t.toIdle();
  EXPECT_TRUE(s.seen("clearAbandoned"));
  w.at(titlelayout::kTitle, "stageAbandoned");
  w.at(titlelayout::kTitle, "door");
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
