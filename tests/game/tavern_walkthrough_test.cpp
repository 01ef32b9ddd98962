// The tavern played from a first launch to its exit, as a new player would:
// every item taken, every puzzle solved in its own view, walking from view to
// view. Every tap lands where the layout tables put the zone, the panel's item
// or the close-up. The save file is checked each time a view with something
// to keep has been left. A second run takes the shortest road to
// the door: the bank opened, the upper drawer's code, the door key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asset_tree.h"
#include "layout_player.h"
#include "layout_tavern.h"
#include "layout_title.h"
#include "stage/itemPage.h"
#include "tavern_support.h"

using namespace taverntest;

namespace {

class Walkthrough : public layout::Player<Tavern> {
 public:
  // The light in the hatch decides by its mask picture where a touch lands,
  // so the pictures are the built ones.
  Walkthrough()
      : layout::Player<Tavern>(tavernlayout::kPanel, Tavern::EmptyFolder{},
                               Tavern::AssetsAt{assettree::assetDir().string()}) {}

  // Every zone of the tavern is touched where its view's table (or the open
  // page's) puts it, as a player who sees the pictures would touch it: the
  // rectangles, not the names, decide whether the tavern lets the player out.
  const layout::Table& table() {
    if (const int slot = game::stage::openPageSlot()) return tavernlayout::pageOf(slot);
    const std::string shown = h.currentName();
    return tavernlayout::of(shown.substr(shown.rfind('.') + 1));
  }
  void tap(const std::string& zone, int times = 1) { at(table(), zone, times); }
  void press(const std::string& zone) { Player::press(table(), zone); }
  void release(const std::string& zone) { lift(table(), zone); }
  // Zone after zone, each leading to the view named.
  void go(std::initializer_list<std::pair<const char*, const char*>> steps) {
    for (const auto& [zone, to] : steps) {
      into(table(), zone, to);
      if (testing::Test::HasFatalFailure()) return;
    }
  }
  void use(int slot, const std::string& zone) {
    select(slot);
    tap(zone);
  }
  // A pickup's close-up, looked at and dismissed.
  void take(const std::string& zone) {
    SCOPED_TRACE("after a tap on " + zone);
    tap(zone);
    dismissCloseUp();
  }
  void isAt(const std::string& name) { ASSERT_EQ(h.currentName(), view(name)); }
  void closePage() { Player::closePage(table()); }

  // The title of a first launch: the tavern chosen, in without a question.
  void intoTheTavern() {
    s.t.toIdle();
    at(titlelayout::kTitle, "stageTavern");
    enterByDoor("Tavern_Main");
    EXPECT_TRUE(h.alerts().shown.empty());
  }

  // The screwdriver on the little shelf of the right wall.
  void screwdriver() {
    go({{"right", "Tavern_Right"}, {"wall", "Tavern_Wall"}});
    take("driver");
    go({{"backArrow", "Tavern_Right"}});
    savedHas({{"game_joutai", 1}, {"item_driver", 1}});
    slotsAre({{kScrewdriver, 1}});
  }

  // The poker chips' three stacks (green 1, red 3, blue 5) set the wooden
  // box's dials: red 3, blue 5, green 1. The machine comes out of the box.
  void woodenBox() {
    go({{"backArrow", "Tavern_Main"}, {"left", "Tavern_Left"}, {"pokerChips", "Tavern_Pokerchip"},
        {"backArrow", "Tavern_Left"}, {"shelf", "Tavern_Left_Shelf"}, {"lock", "Tavern_Woodbox_Key"}});
    tap("dial1", 3);
    tap("dial2", 5);
    tap("dial3", 1);
    h.advance(600);
    isAt("Tavern_Left_Shelf");
    savedHas({{"woodbox_key", 1}});
    tap("open");
    tap("openBoxFull");
    tap("setDown");
    go({{"backArrow", "Tavern_Left"}});
    savedHas({{"slot", 1}});
  }

  // Under the box: the fitting unscrewed, the box pushed aside, memo 1 and
  // the carved switch code.
  void underTheBox() {
    go({{"shelf", "Tavern_Left_Shelf"}, {"underBox", "Tavern_Woodbox_Sita"}});
    use(kScrewdriver, "fitting");
    h.advance(1000);
    dismissCloseUp();
    h.advance(600);
    tap("move");
    take("memo");
    go({{"closeLook", "Tavern_Woodbox_Sita_Up"}, {"backArrow", "Tavern_Woodbox_Sita"},
        {"backArrow", "Tavern_Left_Shelf"}});
    savedHas({{"woodbox_kanagu", 1}, {"item_kanagu", 1}, {"item_memo1", 1}});
    slotsAre({{kFitting, 1}, {kMemo1, 1}});
  }

  // The handle unscrewed off the machine.
  void handleOff() {
    go({{"machine", "Tavern_Slot"}, {"handleBase", "Tavern_Slot_Handle_Nemoto"}});
    use(kScrewdriver, "loosen");
    take("take");
    go({{"backArrow", "Tavern_Slot"}, {"backArrow", "Tavern_Left_Shelf"}, {"backArrow", "Tavern_Left"}});
    savedHas({{"slot_neji", 1}, {"item_handle", 1}, {"item_handle_hajime", 1}});
    slotsAre({{kHandle, 1}});
  }

  // The small box's switch lock (2 1 2 4 3 3 4) and the bottle opener in it.
  void smallBox() {
    go({{"backArrow", "Tavern_Main"}, {"right", "Tavern_Right"}, {"wall", "Tavern_Wall"},
        {"miniBox", "Tavern_Minibox"}, {"lock", "Tavern_Minibox_Key"}});
    for (int sw : {2, 1, 2, 4, 3, 3, 4}) tap("switch" + std::to_string(sw));
    h.advance(850);
    isAt("Tavern_Minibox");
    savedHas({{"minibox_key", 1}});
    tap("lid");
    take("opener");
    go({{"backArrow", "Tavern_Wall"}, {"backArrow", "Tavern_Right"}, {"backArrow", "Tavern_Main"}});
    savedHas({{"item_sennnuki", 1}});
    slotsAre({{kOpener, 1}});
  }

  // The bottle uncapped with the opener and poured: the dice in the glass.
  void bottle() {
    go({{"left", "Tavern_Left"}, {"bottleShelf", "Tavern_Alcohol"}});
    tap("bottle");
    use(kOpener, "cap");
    tap("pour");
    h.advance(1600);
    take("dice");
    h.advance(1500);
    go({{"backArrow", "Tavern_Left"}});
    savedHas({{"bottle", 1}, {"bottle_alcohol", 1}, {"item_saikoro", 1}});
    slotsAre({{kDice, 1}});
  }

  // The bank's lock: the dice laid in, the handle set over it and screwed
  // in; the lever then opens the door.
  void bankOpened() {
    go({{"bank", "Tavern_Bank"}, {"lock", "Tavern_Bank_Key"}});
    use(kDice, "socket");
    use(kHandle, "socket");
    use(kScrewdriver, "handle");
    go({{"backArrow", "Tavern_Bank"}});
    savedHas({{"bank_key", 2}, {"item_saikoro", 2}, {"item_handle", 2}});
    slotsAre({{kDice, 0}, {kHandle, 0}});
    tap("lever");
    h.advance(1200);
    h.advance(550);
    EXPECT_TRUE(s.touchable("drawers"));
  }

  // The upper drawer's code, 5 4 1 5 6 2 (the board's red squares), and the
  // door key in it.
  void upperDrawer() {
    go({{"keypad", "Tavern_Bank_Hikidasi_Key"}});
    for (int b : {5, 4, 1, 5, 6, 2}) tap("button" + std::to_string(b));
    h.advance(1000);
    isAt("Tavern_Bank_Hikidasi");
    savedHas({{"bank_hikidasi_ue", 1}});
    tap("upperDrawer");
    take("key");
    go({{"backArrow", "Tavern_Bank"}});
    savedHas({{"item_key", 1}});
    slotsAre({{kDoorKey, 1}});
  }

  // The door key in the exit door's lock, the door opened: the tavern is
  // cleared and the title comes back with its clear mark.
  void exitDoor() {
    select(kDoorKey);
    press("lockedKnob");
    h.release(145, 230);
    tap("openKnob");
    h.advance(8500);
  }

  void clearedState() {
    EXPECT_EQ(h.currentName(), "scene.Opening");
    EXPECT_EQ(s.selectFile()["tavern_clear"], 1);
    EXPECT_EQ(s.saved(), game::initSaveDataT::tavernDefaults());
    h.advance(3100);
    const eng::Obj mark = s.obj("clearTavern");
    ASSERT_TRUE(mark) << "no clear mark on the title";
    EXPECT_FLOAT_EQ(mark->alpha, 0.8f);
    // Back into the tavern: a new game, without the continue question.
    at(titlelayout::kTitle, "door");
    EXPECT_FALSE(h.alerts().isOpen());
  }

  // The match on the compartment's floor.
  void match() {
    take("match");
    go({{"backArrow", "Tavern_Left"}});
    savedHas({{"bank_key", 5}, {"item_match", 1}});
    slotsAre({{kMatch, 1}});
  }

  // The floor hatch: the fitting set and screwed on, the hatch opened, the
  // inside lit with the match and the light moved onto memo 2.
  void floorHatch() {
    go({{"backArrow", "Tavern_Main"}, {"right", "Tavern_Right"}, {"floorHatch", "Tavern_Floor"},
        {"fitting", "Tavern_Floor_Up"}});
    use(kFitting, "place");
    use(kScrewdriver, "looseFitting");
    h.advance(1050);
    isAt("Tavern_Floor");
    h.advance(550);
    savedHas({{"item_kanagu", 3}});
    slotsAre({{kFitting, 0}});
    tap("fitting");
    go({{"inside", "Tavern_Floor_Naka"}});
    use(kMatch, "dark");
    h.advance(1200);
    h.press(240, 160);
    h.move(129, 195);
    h.release(129, 195);
    take("memo2");
    go({{"backArrow", "Tavern_Floor"}, {"backArrow", "Tavern_Right"}});
    savedHas({{"item_memo2", 1}});
    slotsAre({{kMemo2, 1}});
  }

  // The two memos joined: the lower drawer's code.
  void memos() {
    page(kMemo1);
    select(kMemo2);
    tap("memo");
    closePage();
  }

  // The lower drawer's code, 8 4 7 3: the drawer opens with its sound, the coin.
  void lowerDrawer() {
    go({{"backArrow", "Tavern_Main"}, {"left", "Tavern_Left"}, {"bank", "Tavern_Bank"}, {"door", "Tavern_Bank"},
        {"drawers", "Tavern_Bank_Hikidasi"}, {"keypad", "Tavern_Bank_Hikidasi_Key"}});
    slotsAre({{kMemo1, 0}, {kMemo2, 0}, {kCombinedMemo, 1}});
    for (int b : {8, 4, 7, 3}) tap("button" + std::to_string(b));
    h.advance(1000);
    isAt("Tavern_Bank_Hikidasi");
    const stagetest::Heard heard = s.heard();
    ASSERT_FALSE(heard.empty()) << "the lower drawer opened without a sound";
    EXPECT_EQ(heard.back(), (std::pair<int, std::string>{2, Tavern::file(s.snd().bank_hikidasi_sound)}));
    take("coin");
    go({{"backArrow", "Tavern_Bank"}});
    savedHas({{"bank_hikidasi_sita", 1}, {"bank_hikidasi_sound", 2}, {"item_coin", 1}});
    slotsAre({{kCoin, 1}});
  }

  // The handle unscrewed from the bank's lock, for the machine; the dice
  // left loose in the socket comes back when the lock is left.
  void handleFromTheBank() {
    go({{"shut", "Tavern_Bank"}, {"lockAjar", "Tavern_Bank_Key"}});
    use(kScrewdriver, "screwedHandle");
    h.advance(1000);
    h.advance(550);
    go({{"backArrow", "Tavern_Bank"}});
    savedHas({{"bank_key", 4}, {"item_handle", 1}, {"item_saikoro", 1}});
    slotsAre({{kHandle, 1}, {kDice, 1}});
  }

  // The handle back on the machine, the coin in its slot, the pull and the
  // five reels stopped: the key bit drops into the tray.
  void reelGame() {
    go({{"backArrow", "Tavern_Left"}, {"shelf", "Tavern_Left_Shelf"}, {"machine", "Tavern_Slot"},
        {"handleBase", "Tavern_Slot_Handle_Nemoto"}});
    use(kHandle, "set");
    use(kScrewdriver, "looseHandle");
    go({{"backArrow", "Tavern_Slot"}, {"reels", "Tavern_Slot_Up"}});
    savedHas({{"item_handle", 0}, {"slot_neji", 0}});
    use(kCoin, "coinSlot");
    go({{"backArrow", "Tavern_Slot"}});
    savedHas({{"coin_tounyuu", 1}, {"item_coin", 2}});
    press("handle");
    h.release(396, 96);
    h.advance(1600);
    isAt("Tavern_Slot_Up");
    h.advance(400);
    for (int r = 1; r <= 5; ++r) tap("switch" + std::to_string(r));
    h.advance(510);
    isAt("Tavern_Slot");
    h.advance(1000);
    h.advance(510);
    take("keyBit");
    go({{"backArrow", "Tavern_Left_Shelf"}, {"backArrow", "Tavern_Left"}});
    savedHas({{"slot_start", 3}, {"item_key_kakera", 1}});
    slotsAre({{kKeyBit, 1}});
  }

  // The key bit fitted into the opener's hole: a key.
  void openerKey() {
    page(kOpener);
    tap("hole");
    select(kKeyBit);
    tap("holeUp");
    h.advance(850);
    closePage();
  }

  // The wall drawer unlocked with it: the board-game box.
  void wallDrawer() {
    go({{"backArrow", "Tavern_Main"}, {"right", "Tavern_Right"}, {"wall", "Tavern_Wall"}});
    slotsAre({{kOpener, 0}, {kKeyBit, 0}, {kOpenerKey, 1}});
    select(kOpenerKey);
    press("drawer");
    release("drawer");
    press("drawer");
    h.release(240, 190);
    take("boardGame");
    go({{"backArrow", "Tavern_Right"}});
    savedHas({{"wall_key", 1}, {"item_sugoroku", 1}});
    slotsAre({{kBoardGame, 1}});
  }

  // The board in the box: six red squares, the upper drawer's code.
  void board() {
    page(kBoardGame);
    tap("boardBox");
    tap("board");
    tap("under_b");
    closePage();
  }

  void toTheUpperDrawer() {
    go({{"backArrow", "Tavern_Main"}, {"left", "Tavern_Left"}, {"bank", "Tavern_Bank"}, {"door", "Tavern_Bank"},
        {"drawers", "Tavern_Bank_Hikidasi"}});
  }
  void toTheDrawers() { go({{"drawers", "Tavern_Bank_Hikidasi"}}); }
  void toTheExitDoor() {
    go({{"backArrow", "Tavern_Left"}, {"backArrow", "Tavern_Main"}, {"door", "Tavern_Door"}});
  }
  void shortestRoadLeftTheRest() { savedHas({{"item_match", 0}, {"bank_hikidasi_sita", 0}, {"item_coin", 0}}); }

  // Plays the steps in their order and stops at the first that fails, saying which.
  using Step = void (Walkthrough::*)();
  void play(std::initializer_list<std::pair<const char*, Step>> steps) {
    for (const auto& [name, step] : steps) {
      (this->*step)();
      if (testing::Test::HasFatalFailure()) {
        ADD_FAILURE() << "the walkthrough stopped at its step \"" << name << "\"";
        return;
      }
    }
  }
};

#define STEP(name) {#name, &Walkthrough::name}

TEST(TavernWalkthrough, ANewPlayerEscapesTheTavern) {
  REQUIRE_BUILT_ASSETS();
  Walkthrough w;
  w.play({STEP(intoTheTavern), STEP(screwdriver), STEP(woodenBox), STEP(underTheBox), STEP(handleOff),
          STEP(smallBox), STEP(bottle), STEP(bankOpened), STEP(match), STEP(floorHatch), STEP(memos),
          STEP(lowerDrawer), STEP(handleFromTheBank), STEP(reelGame), STEP(openerKey), STEP(wallDrawer), STEP(board),
          STEP(toTheUpperDrawer), STEP(upperDrawer), STEP(toTheExitDoor), STEP(exitDoor), STEP(clearedState)});
}

TEST(TavernWalkthrough, TheShortestRoadOpensTheBankAndTheUpperDrawerOnly) {
  REQUIRE_BUILT_ASSETS();
  Walkthrough w;
  w.play({STEP(intoTheTavern), STEP(screwdriver), STEP(woodenBox), STEP(underTheBox), STEP(handleOff),
          STEP(smallBox), STEP(bottle), STEP(bankOpened), STEP(toTheDrawers), STEP(upperDrawer),
          STEP(shortestRoadLeftTheRest), STEP(toTheExitDoor), STEP(exitDoor), STEP(clearedState)});
}

#undef STEP

}  // namespace
