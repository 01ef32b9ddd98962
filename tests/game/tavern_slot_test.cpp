// The reel machine on the shelf: the pull, the reels' close-up with its coin
// slot and switches, the key bit's fall, and the handle's base.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tavern_support.h"
#include "viewMenu.h"

using taverntest::Heard;
using taverntest::carrying;
using taverntest::Room;
using taverntest::tavernRecord;
using taverntest::view;
using game::G;
using namespace game::tavern;  // the item slots

namespace {

// Entry r - 1 belongs to reel r. The list is checked against the slotResult pictures left by
// stopping the reels and against the result pictures built once slot_start is 3, so both sets have
// to agree.
const std::vector<std::string> kFixedResult = {"img/tavern/slot_chelly.png", "img/tavern/slot_plum.png",
                                               "img/tavern/slot_replay.png", "img/tavern/slot_replay.png",
                                               "img/tavern/slot_orange.png"};

// The machine on the shelf, the game in the state given.
eng::Json machineRecord(std::initializer_list<std::pair<const char*, eng::Json>> fields = {}) {
  // The two base fields go in first and the caller's fields are written over them, so a test can
  // replace a base value by naming the same key.
  eng::Json r = tavernRecord({{"woodbox_key", 1}, {"slot", 1}});
  for (const auto& [k, v] : fields) r[k] = v;
  return r;
}

// Counts from the start of the room's life, so a test has to take the number before a step and
// compare the difference.
int writesOf(Room& t, const std::string& file) {
  return static_cast<int>(std::count(t.h.writes().begin(), t.h.writes().end(), file));
}

// ---- the pull ----

TEST(Pull, WithoutACoinTheHandleDoesNotGiveAndNothingChanges) {
  Room t(machineRecord({{"slot_neji", 1}}));
  t.at("Tavern_Slot");
  // The whole live record is kept, so that a change to a field the test does not name would show
  // as well.
  const eng::Json before = t.live();
  ASSERT_TRUE(t.h.pressName("handle"));
  EXPECT_EQ(t.heard(), (Heard{{2, t.file(t.snd().handle_hiku_sound)}}));
  EXPECT_TRUE(t.seen("handleStuck"));
  EXPECT_FALSE(t.seen("handleRest"));
  // The handle is still held here: a move is enough to let it spring back, before the release
  // comes.
  t.h.move(396, 96);
  EXPECT_FALSE(t.seen("handleStuck"));
  EXPECT_TRUE(t.seen("handleRest"));
  t.h.release(396, 96);
  EXPECT_EQ(t.live(), before);
  EXPECT_EQ(t.shown(), view("Tavern_Slot"));
  // The handle's sound goes round channels 1 to 5.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(t.tap("handle"));
  Heard want;
  // heard() hands over what was played since it was last called, so the first press on channel 2
  // is not in this list. Five more taps continue from there: 3, 4, 5, then round to 1 and 2.
  for (int ch : {3, 4, 5, 1, 2}) want.push_back({ch, t.file(t.snd().handle_hiku_sound)});
  EXPECT_EQ(t.heard(), want);
  EXPECT_FALSE(t.seen("handleStuck"));
}

TEST(Pull, WithTheHandleOffThereIsNothingToPullAndACoinStaysIn) {
  // item_handle 1 is a handle in the panel, 2 one in the bank lock. In both cases the machine has
  // none, and only its base can be touched.
  for (int handle : {1, 2}) {
    SCOPED_TRACE(handle);
    Room t(machineRecord({{"item_handle", handle}, {"slot_neji", 1}, {"coin_tounyuu", 1}}));
    t.at("Tavern_Slot");
    EXPECT_FALSE(t.seen("handleRest"));
    EXPECT_FALSE(t.touchable("handle"));
    EXPECT_TRUE(t.touchable("handleBase"));
    t.walk({{"backArrow", "Tavern_Left_Shelf"}});
    // Read from the saved record after leaving: the coin is neither used up nor given back by the
    // missing handle.
    EXPECT_EQ(t.saved()["coin_tounyuu"], 1);
  }
}

// The pull with the coin in, loose screw or tight, up to the close-up.
TEST(Pull, WithTheCoinSpinsTheSmallReelsUnderACoverAndCrossFadesToTheCloseUpFrozen) {
  // The pull must not depend on the screw: slot_neji 0 is tight, 1 is loose, and a handle that
  // sits on the machine works with both.
  for (int neji : {0, 1}) {
    SCOPED_TRACE(neji);
    Room t(machineRecord({{"coin_tounyuu", 1}, {"item_coin", 2}, {"slot_neji", neji}}));
    t.at("Tavern_Slot");
    ASSERT_TRUE(t.h.pressName("handle"));
    EXPECT_EQ(t.heard(), (Heard{{2, t.file(t.snd().handle_hiku_sound)}}));
    // The coin is used up and the game started by the press itself. The release further down only
    // puts the handle picture back.
    EXPECT_EQ(t.field("coin_tounyuu"), 0);
    EXPECT_EQ(t.field("slot_start"), 1);
    EXPECT_TRUE(t.seen("handlePulled"));
    EXPECT_FALSE(t.seen("handleRest"));
    // The menu button, the panel button and the back arrow vanish at once, without a fade, so no
    // time is advanced before these checks.
    EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0);
    EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButton->alpha, 0);
    EXPECT_FLOAT_EQ(t.get("backArrow")->alpha, 0);
    t.h.release(396, 96);
    EXPECT_TRUE(t.seen("handleRest"));
    EXPECT_FALSE(t.seen("handlePulled"));

    // The small reels turn, each after its own delay.
    const eng::Obj machine = t.obj("slotMachine");
    ASSERT_TRUE(machine);
    // Collects the heights of the children whose names begin with "reel", in child order. The
    // comparison by index below needs that order to stay the same between two calls.
    auto heights = [&machine] {
      std::vector<float> ys;
      for (const auto& p : machine->children())
        if (p->name.rfind("reel", 0) == 0) ys.push_back(p->y);
      return ys;
    };
    const std::vector<float> atPress = heights();
    ASSERT_EQ(atPress.size(), 25u);
    // Long enough for the reel with the longest delay to have started, since not one of the 25
    // symbols may still be at its first height.
    t.h.advance(355);
    const std::vector<float> later = heights();
    for (size_t i = 0; i < later.size(); ++i) EXPECT_NE(later[i], atPress[i]) << "symbol " << i;

    // Every touch and tap anywhere is swallowed meanwhile.
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{{230, 120}, {360, 180}, {27, 207}, {27, 292}, {215, 180}})
      t.h.tap(x, y);
    EXPECT_TRUE(t.heard().empty());
    EXPECT_EQ(t.shown(), view("Tavern_Slot"));
    EXPECT_FALSE(G().itemPanelHandler->isOpen());

    // 355 + 935 = 1290 ms, with the machine view still up. The next 20 ms take the clock to 1310,
    // so the change of view is pinned between those two times.
    t.h.advance(935);  // 1290 ms after the press
    EXPECT_EQ(t.shown(), view("Tavern_Slot"));
    t.h.advance(20);
    EXPECT_EQ(t.shown(), view("Tavern_Slot_Up"));
    EXPECT_TRUE(t.h.engine().scenes.transitioning());  // cross-fading
    // The change of view has already saved the spent coin and the running game, so a game loaded
    // from this record finds the reels turning and no coin to pull with again.
    EXPECT_EQ(t.saved()["slot_start"], 1);
    EXPECT_EQ(t.saved()["coin_tounyuu"], 0);
    // The fade is still running 150 ms after the check at 1310 and over 100 ms later, which puts
    // its end between 1460 and 1560 ms after the press.
    t.h.advance(150);
    EXPECT_TRUE(t.h.engine().scenes.transitioning());
    t.h.advance(100);
    EXPECT_FALSE(t.h.engine().scenes.transitioning());

    // No cover is left: a press on a switch reaches the close-up and stops its reel.
    EXPECT_FALSE(t.obj("pullCover"));
    ASSERT_TRUE(t.h.tapName("switch2"));
    // Channel 5 is the second of the switch's three channels, 4 to 6, because the number moves on
    // before the sound plays.
    EXPECT_EQ(t.heard(), (Heard{{5, t.file(t.snd().switch_1_sound)}}));
    ASSERT_TRUE(t.obj("slotResult2"));
    // Still frozen: no way back, no menu, no panel.
    EXPECT_FALSE(t.touchable("backArrow"));
    // The freeze begun by the pull outlasts the cross-fade and the first stopped reel. It ends
    // only in the machine view, when the key bit falls.
    EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0);
    EXPECT_FALSE(t.touchable("panelButton"));
  }
}

// ---- the reels' close-up ----

class CloseUp : public Room {
 public:
  // Goes straight to the close-up without a pull. A record with slot_start 1 therefore gives
  // turning reels but not the freeze that a pull brings.
  explicit CloseUp(const eng::Json& r) : Room(r) { at("Tavern_Slot_Up"); }
  // Gives five entries, reel 1 first. A reel without a visible result picture gives an empty
  // string, so a partly stopped machine can be told from a finished one.
  std::vector<std::string> results() {
    std::vector<std::string> out;
    for (int r = 1; r <= 5; ++r) {
      eng::Obj o = obj("slotResult" + std::to_string(r));
      out.push_back(o && o->visibleInTree() ? o->path : "");
    }
    return out;
  }
  // A single strip out of sight is enough for false.
  bool stripsSeen() {
    for (int r = 1; r <= 5; ++r)
      if (!seen("reel" + std::to_string(r))) return false;
    return true;
  }
};

TEST(CloseUp, TheFiveReelsEndOnTheSameResultWhateverTheOrderThenLeadBackOnce) {
  // The last two orders press some switches again: in 2, 2, 4, 1, 1, 5, 3 the second 2 and the
  // second 1 meet reels that already stand. They must neither change a result nor count as another
  // stopped reel.
  const std::vector<std::vector<int>> orders = {
      {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, {3, 1, 5, 2, 4}, {2, 2, 4, 1, 1, 5, 3}, {4, 4, 4, 4, 3, 2, 1, 5}};
  for (const auto& order : orders) {
    SCOPED_TRACE(testing::PrintToString(order));
    CloseUp c(machineRecord({{"slot_start", 1}}));
    EXPECT_FALSE(c.touchable("backArrow"));
    c.h.advance(400);  // every reel turns
    for (size_t i = 0; i < order.size(); ++i) {
      ASSERT_TRUE(c.tap("switch" + std::to_string(order[i])));
      // The uneven step makes every stop catch its reel at a different point of the turn. The
      // picture must still be the fixed one.
      c.h.advance(37);  // any moment
    }
    EXPECT_EQ(c.results(), kFixedResult);
    for (int r = 1; r <= 5; ++r) {
      const eng::Obj res = c.get("slotResult" + std::to_string(r));
      // Place and size are checked too, as a reel stopped in mid-turn could show the right picture
      // at the wrong height.
      EXPECT_FLOAT_EQ(res->y, 95);
      EXPECT_FLOAT_EQ(res->width, 50);
    }
    EXPECT_EQ(c.field("slot_start"), 2);
    // Taken after the last stop but before the way back, so that the difference below counts just
    // the saves made from here on.
    const int writes = writesOf(c, "tavernData");
    // The switches still click after the last stop, and stop nothing more.
    ASSERT_TRUE(c.tap("switch1"));
    // Far beyond the half second of the way back, so a second one started by the extra click would
    // have run and added a write.
    c.h.advance(2000);
    EXPECT_EQ(c.shown(), view("Tavern_Slot"));
    EXPECT_EQ(writesOf(c, "tavernData"), writes + 1);  // one change of view: all-stopped ran once
    // Leaving the close-up saves 2, and only then does the building of the machine view raise the
    // live field to 3. The saved record stays one step behind until the next save.
    EXPECT_EQ(c.saved()["slot_start"], 2);
    EXPECT_EQ(c.field("slot_start"), 3);
  }
}

TEST(CloseUp, TheLastStopLeadsBackHalfASecondLater) {
  CloseUp c(machineRecord({{"slot_start", 1}}));
  c.h.advance(400);
  for (int r = 1; r <= 4; ++r) ASSERT_TRUE(c.tap("switch" + std::to_string(r)));
  // Four stopped reels are not enough: the game moves on with the fifth.
  EXPECT_EQ(c.field("slot_start"), 1);
  ASSERT_TRUE(c.tap("switch5"));
  EXPECT_EQ(c.field("slot_start"), 2);
  // 490 ms is just short of the way back and 510 just past it, which brackets the half second
  // within 20 ms.
  c.h.advance(490);
  EXPECT_EQ(c.shown(), view("Tavern_Slot_Up"));
  c.h.advance(20);
  EXPECT_EQ(c.shown(), view("Tavern_Slot"));
  EXPECT_FALSE(c.h.engine().scenes.transitioning());  // no cross-fade this way
}

TEST(CloseUp, EverySwitchClicksOnItsOwnChannelsInEveryState) {
  // The three states are reels at rest, reels turning and the finished game. The click belongs to
  // the press and does not depend on them.
  for (int game : {0, 1, 3}) {
    SCOPED_TRACE(game);
    CloseUp c(machineRecord({{"slot_start", game}}));
    Heard want;
    for (int round = 0; round < 4; ++round)
      for (int s = 1; s <= 5; ++s) {
        ASSERT_TRUE(c.h.pressName("switch" + std::to_string(s)));
        EXPECT_TRUE(c.get("switch" + std::to_string(s))->pressed);
        // With the pointer off the switch the release does not count as a tap, so even in the
        // turning game no reel stops and all four rounds run in the same state.
        c.h.release(0, 0);  // lifted off the switch: no stop
        static const int first[] = {1, 4, 7, 11, 14};
        // Each switch has three channels of its own and moves on before playing. Switch 4 starts
        // from 11, so its four rounds sound on 12, 13, 11 and 12. Channel 10 belongs to no switch.
        want.push_back({first[s - 1] + (round + 1) % 3, c.file(c.snd().switch_1_sound)});
      }
    EXPECT_EQ(c.heard(), want);
  }
}

TEST(CloseUp, AtRestAReleasedSwitchStopsNothing) {
  CloseUp c(machineRecord());
  // A full tap, press and release on the switch, as would stop a turning reel. With slot_start 0
  // the release has nothing to stop.
  ASSERT_TRUE(c.tap("switch3"));
  EXPECT_EQ(c.results(), std::vector<std::string>(5, ""));
  EXPECT_TRUE(c.stripsSeen());
  EXPECT_EQ(c.field("slot_start"), 0);
}

TEST(CloseUp, ShowsTheStripsAtRestOrTheFixedResultByTheGame) {
  struct Case {
    int game;
    bool strips, fixed;
  };
  // 0 is the game not yet played, 3 the finished one. The turning state between them has tests of
  // its own, since there the back arrow is missing.
  for (const Case k : {Case{0, true, false}, Case{3, false, true}}) {
    SCOPED_TRACE(k.game);
    CloseUp c(machineRecord({{"slot_start", k.game}}));
    EXPECT_EQ(c.stripsSeen(), k.strips);
    for (int r = 1; r <= 5; ++r) {
      const eng::Obj res = c.obj("result" + std::to_string(r));
      // The fixed pictures must be absent from the view at rest, not merely hidden under the
      // strips.
      EXPECT_EQ(res != nullptr, k.fixed);
      if (res) {
        EXPECT_EQ(res->path, kFixedResult[static_cast<size_t>(r - 1)]);
      }
    }
    EXPECT_TRUE(c.seen("slotFront"));
    EXPECT_FALSE(c.seen("slotStart"));
    EXPECT_FALSE(c.touchable("slotStart"));
    EXPECT_FALSE(c.touchable("slotGuard"));
    EXPECT_TRUE(c.touchable("backArrow"));
    // At rest the reels stand still, the middle row on a replay.
    const float y = c.get("reel1")->y;
    c.h.advance(1000);
    EXPECT_FLOAT_EQ(c.get("reel1")->y, y);
    c.walk({{"backArrow", "Tavern_Slot"}});
  }
}

TEST(CloseUp, ReelsLeftTurningTurnAgainOnTheNextVisitWithNoWayBack) {
  // slot_start 1 comes from the record alone: no coin is in and no handle is pulled, as when a
  // game is loaded again with its reels turning.
  CloseUp c(machineRecord({{"slot_start", 1}}));
  EXPECT_FALSE(c.touchable("backArrow"));
  EXPECT_FALSE(c.touchable("slotGuard"));  // the switches reach their reels
  c.h.advance(400);
  EXPECT_TRUE(c.stripsSeen());
  // Not frozen: the menu button and the panel are there.
  EXPECT_TRUE(c.touchable("panelButton"));
}

// The way back from the stopped reels is no ordinary change of view: a panel
// opened and a menu called up meanwhile stay as they are in the machine view.
TEST(CloseUp, TheWayBackFromTheStoppedReelsLeavesThePanelAndTheMenuAsTheyAre) {
  // The reels turn from the record and not from a pull, because after a pull the freeze would keep
  // the panel and the menu out of reach.
  CloseUp c(machineRecord({{"slot_start", 1}, {"item", carrying({{kScrewdriver, 1}})}}));
  c.h.advance(400);
  for (int r = 1; r <= 4; ++r) ASSERT_TRUE(c.tap("switch" + std::to_string(r)));
  // Done before the last stop, so that the panel is open with a selection when the half second
  // begins.
  c.select(kScrewdriver);
  ASSERT_TRUE(c.tap("switch5"));
  ASSERT_EQ(c.field("slot_start"), 2);
  ASSERT_TRUE(c.tap("backToOpeningButton"));  // the menu, in the half second before the way back
  ASSERT_TRUE(G().viewGroup->g);
  c.h.advance(100);
  ASSERT_EQ(c.shown(), view("Tavern_Slot_Up"));
  // 100 + 410 = 510 ms after the last stop, just past the way back.
  c.h.advance(410);
  ASSERT_EQ(c.shown(), view("Tavern_Slot"));
  c.h.advance(500);  // any slide would be over by now
  EXPECT_TRUE(G().itemPanelHandler->isOpen());
  EXPECT_EQ(G().itemPanelHandler->getSelectItem(), kScrewdriver);
  EXPECT_TRUE(c.touchable("item3"));
  ASSERT_TRUE(G().viewGroup->g);
  // An ordinary change of view would take the menu away, so its group must still exist and be
  // fully opaque.
  EXPECT_FALSE(G().viewGroup->g->removed());
  EXPECT_FLOAT_EQ(G().viewGroup->g->alpha, 1);
}

TEST(CloseUp, TheCoinGoesInOnlyWithTheCoinSelectedAndOnce) {
  // item_coin 1 is a coin being carried. The first tap below has nothing selected and the second
  // the wrong item, and neither may use the coin up.
  CloseUp c(machineRecord({{"item_coin", 1}, {"item", carrying({{kCoin, 1}, {kScrewdriver, 1}})}}));
  ASSERT_TRUE(c.tap("coinSlot"));
  c.select(kScrewdriver);
  ASSERT_TRUE(c.tap("coinSlot"));
  EXPECT_TRUE(c.heard().empty());
  EXPECT_EQ(c.field("coin_tounyuu"), 0);

  c.select(kCoin);
  ASSERT_TRUE(c.tap("coinSlot"));
  EXPECT_EQ(c.heard(), (Heard{{17, c.file(c.snd().coin_sound)}}));
  // Four things change together: the machine holds the coin, item_coin goes to 2 for spent, the
  // panel slot is emptied and the coin slot stops taking touches. If one were left out, the coin
  // could be used twice or be lost.
  EXPECT_EQ(c.field("coin_tounyuu"), 1);
  EXPECT_EQ(c.field("item_coin"), 2);
  EXPECT_EQ(c.slot(kCoin), 0);
  EXPECT_FALSE(c.touchable("coinSlot"));
  // The panel shows again, without the coin and with nothing selected.
  EXPECT_TRUE(G().itemPanelHandler->isOpen());
  EXPECT_EQ(G().itemPanelHandler->getSelectItem(), 0);
  // Gives the panel time to finish its movement, so that the missing item is not just one that has
  // yet to slide in.
  c.h.advance(500);
  EXPECT_FALSE(c.touchable("item8"));
  // With the coin in and no pull the reels stand still.
  EXPECT_EQ(c.field("slot_start"), 0);
  // The coin lives only in the live record until the view is left. Leaving saves it, and both
  // fields are read back from there.
  c.walk({{"backArrow", "Tavern_Slot"}});
  EXPECT_EQ(c.saved()["coin_tounyuu"], 1);
  EXPECT_EQ(c.saved()["item_coin"], 2);
}

TEST(CloseUp, LeavingSavesAndThenTakesTheMachineAway) {
  CloseUp c(machineRecord({{"slot_start", 1}}));
  c.h.advance(300);
  // Held by the test, so that the machine can still be asked whether it was removed once its scene
  // is gone.
  const eng::Obj machine = c.obj("slotMachine");
  ASSERT_TRUE(machine);
  G().viewGroup->hide();
  c.h.engine().scenes.gotoScene("scene.Opening");  // the menu's way to the title, reels turning
  EXPECT_TRUE(machine->removed());
  // Leaving in mid-turn saves 1 and not 2, so the reels turn again at the next visit.
  EXPECT_EQ(c.saved()["slot_start"], 1);
}

// ---- the key bit ----

TEST(KeyBit, FallsIntoTheTrayASecondAfterTheReelsStopAndTheFreezeEnds) {
  Room t(machineRecord({{"coin_tounyuu", 1}, {"item_coin", 2}}));
  t.at("Tavern_Slot");
  ASSERT_TRUE(t.tap("handle"));
  // Past the change of view and the end of the cross-fade, so the switches can be pressed.
  t.h.advance(1600);
  ASSERT_EQ(t.shown(), view("Tavern_Slot_Up"));
  for (int r = 1; r <= 5; ++r) ASSERT_TRUE(t.tap("switch" + std::to_string(r)));
  // Throws away the sounds of the handle and the switches. The fall must later be the one sound in
  // the list.
  t.heard();
  t.h.advance(510);
  ASSERT_EQ(t.shown(), view("Tavern_Slot"));
  // Building the machine view with slot_start 2 moves it on to 3. It does not wait for the key bit
  // to fall.
  EXPECT_EQ(t.field("slot_start"), 3);  // at the build
  EXPECT_EQ(t.saved()["slot_start"], 2);
  EXPECT_FALSE(t.obj("slotMachine"));
  for (int r = 1; r <= 5; ++r)
    EXPECT_EQ(t.get("result" + std::to_string(r))->path, kFixedResult[static_cast<size_t>(r - 1)]);
  EXPECT_FALSE(t.seen("keyBitPic"));
  for (const char* z : {"handleBase", "handle", "keyBit", "reels", "backArrow", "panelButton"})
    EXPECT_FALSE(t.touchable(z)) << z;

  // 510 + 980 = 1490 ms after the last stop, still silent. At 1510 the sound has come, which is
  // about a second after the view was built at 500.
  t.h.advance(980);
  EXPECT_TRUE(t.heard().empty());
  t.h.advance(20);
  EXPECT_EQ(t.heard(), (Heard{{6, t.file(t.snd().slot_fall_sound)}}));
  EXPECT_TRUE(t.seen("keyBitPic"));
  // Picture, sound and touch zones come back in the same moment. The three buttons need another
  // half second to fade in to 0.8.
  for (const char* z : {"handleBase", "handle", "keyBit", "reels"}) EXPECT_TRUE(t.touchable(z)) << z;
  t.h.advance(510);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(t.get("backArrow")->alpha, 0.8f);

  // Entered again with the key bit in the tray: there at once, no sound.
  t.walk({{"reels", "Tavern_Slot_Up"}});
  // Only 2 is moved on to 3, so a visit to the close-up and back does not start the wait or the
  // fall again.
  EXPECT_EQ(t.field("slot_start"), 3);
  t.walk({{"backArrow", "Tavern_Slot"}});
  EXPECT_TRUE(t.seen("keyBitPic"));
  EXPECT_TRUE(t.heard().empty());

  // Taken, the tray stays empty.
  ASSERT_TRUE(t.tap("keyBit"));
  EXPECT_EQ(t.heard(), (Heard{{30, t.file(t.snd().item_get_sound)}}));
  EXPECT_EQ(t.get("closeUp")->path, "img/tavern/item_key_kakera_b.png");
  // Two records of one pickup: item_key_kakera empties the tray for good, while the panel slot
  // holds the item itself.
  EXPECT_EQ(t.field("item_key_kakera"), 1);
  EXPECT_EQ(t.slot(kKeyBit), 1);
  t.dismissCloseUp();
  t.walk({{"backArrow", "Tavern_Left_Shelf"}});
  EXPECT_TRUE(t.seen("resultPic"));
  t.walk({{"machine", "Tavern_Slot"}});
  EXPECT_FALSE(t.seen("keyBitPic"));
  EXPECT_FALSE(t.touchable("keyBit"));
}

TEST(KeyBit, TheMachineViewShowsTheGameByTheRecord) {
  struct Case {
    int game, kakera;
    bool machine, fixed, keyBit;
  };
  // The key bit needs both a finished game and item_key_kakera 0. A game still turning, slot_start
  // 1, shows the machine here and no result, as at rest.
  const Case cases[] = {{0, 0, true, false, false}, {1, 0, true, false, false}, {3, 0, false, true, true},
                        {3, 1, false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot_start " << c.game << " kakera " << c.kakera);
    Room t(machineRecord({{"slot_start", c.game}, {"item_key_kakera", c.kakera}}));
    t.at("Tavern_Slot");
    EXPECT_EQ(t.obj("slotMachine") != nullptr, c.machine);
    EXPECT_EQ(t.obj("result1") != nullptr, c.fixed);
    EXPECT_EQ(t.seen("keyBitPic"), c.keyBit);
    EXPECT_EQ(t.touchable("keyBit"), c.keyBit);
    EXPECT_TRUE(t.heard().empty());
    EXPECT_FALSE(t.touchable("slotStart"));
    // The front with its window over the backing.
    EXPECT_TRUE(t.obj("backing"));
    // Building the view leaves 0, 1 and 3 as they are.
    EXPECT_EQ(t.field("slot_start"), c.game);
  }
}

// ---- the handle's base ----

class HandleBase : public Room {
 public:
  explicit HandleBase(const eng::Json& r) : Room(r) { at("Tavern_Slot_Handle_Nemoto"); }
  // Tells the background by its picture path. The width of 480 marks a second background, since
  // the second child may also be some other, narrower picture.
  std::string base() {
    const auto& kids = viewGroup()->children();
    // A changed background lies directly above the first.
    return kids.size() > 1 && kids[1]->width == 480 ? kids[1]->path : kids[0]->path;
  }
  // Lists which of the four zones can be touched now. This shows the state of the base: "set"
  // alone means no handle, "loosen" alone a tight screw.
  std::vector<std::string> zones() { return reachable({"take", "loosen", "set", "looseHandle"}); }
  // One step of the player: loosen, tighten (screwdriver on the loosen or the
  // loose-handle zone), take (take zone), set (handle), back (loose handle, nothing selected).
  void act(const std::string& a) {
    // Both steps need the screwdriver selected, and the zone decides between them. An ASSERT that
    // fails in here leaves act() only, and the test that called it runs on.
    if (a == "loosen" || a == "tighten") {
      select(kScrewdriver);
      ASSERT_TRUE(tap(a == "loosen" ? "loosen" : "looseHandle")) << a;
    } else if (a == "set") {
      select(kHandle);
      ASSERT_TRUE(tap("set")) << a;
    } else if (a == "take") {
      // Above the loose handle, which lies over the middle of the take zone.
      ASSERT_TRUE(touchable("take")) << a;
      // Tapped by position, because a tap on the zone's middle would land on the loose handle and
      // be a "back" instead.
      h.tap(250, 40);
    } else if (a == "back") {
      // With the screwdriver still selected the same tap would tighten the screw, so the panel is
      // called first to drop the selection.
      if (G().itemPanelHandler->getSelectItem() != 0) G().itemPanelHandler->view();
      ASSERT_TRUE(tap("looseHandle")) << a;
    }
    // The first take brings up the item's close-up, which has to go before the next step can reach
    // the base.
    if (obj("closeUp")) dismissCloseUp();
  }
};

// The background for item_handle 0, the handle on the machine, whether its screw is tight or
// loose.
const char* const kOn = "img/tavern/tavern_slot_handle_nemoto.jpg";
// The background for item_handle 1 and 2, where the handle is in the panel or in the bank lock.
const char* const kOff = "img/tavern/tavern_slot_handle_nemoto_nasi.jpg";

TEST(HandleBase, MovesBetweenItsStatesAsThePlayerWorksIt) {
  struct Case {
    const char* what;
    // The state before the steps: the screw (0 tight, 1 loose), where the handle is, and what
    // panel slot 5 holds.
    int neji, handle, slot5;
    std::vector<std::string> steps;
    // After the steps:
    int wantNeji, wantHandle, wantSlot5;
    const char* wantBase;
    std::vector<std::string> wantZones;
    bool screw, looseHandle;
    Heard heard;  // the steps' own sounds, the panel's clicks aside
  };
  // The last chain passes through every state: set puts the handle on (item_handle 0, slot 5
  // empty), tighten makes slot_neji 0, loosen makes it 1 again, take gives item_handle 1 and slot
  // 5 back. Its sounds come on channels 3, 1, 4 and 5, one for each kind of step.
  const Case cases[] = {
      {"loosen", 0, 0, 0, {"loosen"}, 1, 0, 0, kOn, {"take"}, false, false, {{4, "sound/kachi12.wav"}}},
      {"loosen, take off", 0, 0, 0, {"loosen", "take"}, 1, 1, 1, kOff, {"set"}, false, false,
       {{4, "sound/kachi12.wav"}, {30, "sound/item03.wav"}}},
      {"set back on", 1, 1, 1, {"set"}, 1, 0, 0, kOn, {"take", "looseHandle"}, false, true,
       {{3, "sound/kkj3750.wav"}}},
      {"set, tighten", 1, 1, 1, {"set", "tighten"}, 0, 0, 0, kOn, {"loosen"}, true, false,
       {{3, "sound/kkj3750.wav"}, {1, "sound/kachi12.wav"}}},
      {"set, take back", 1, 1, 1, {"set", "back"}, 1, 1, 1, kOff, {"set"}, false, false,
       {{3, "sound/kkj3750.wav"}, {2, "sound/kkj3750.wav"}}},
      {"set, take off round it", 1, 1, 1, {"set", "take"}, 1, 1, 1, kOff, {"set"}, false, false,
       {{3, "sound/kkj3750.wav"}, {5, "sound/kkj3750.wav"}}},
      {"set, tighten, loosen, take", 1, 1, 1, {"set", "tighten", "loosen", "take"}, 1, 1, 1, kOff, {"set"}, false,
       false, {{3, "sound/kkj3750.wav"}, {1, "sound/kachi12.wav"}, {4, "sound/kachi12.wav"}, {5, "sound/kkj3750.wav"}}},
      {"in the bank lock", 1, 2, 0, {}, 1, 2, 0, kOff, {"set"}, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The handle was taken once before, unless the case takes it off the machine first.
    const int hajime = c.handle == 0 ? 0 : 1;
    // A handle in the bank lock is screwed in there.
    HandleBase b(machineRecord({{"slot_neji", c.neji},
                                {"item_handle", c.handle},
                                {"bank_key", c.handle == 2 ? 1 : 0},
                                {"item_handle_hajime", hajime},
                                {"item", carrying({{kScrewdriver, 1}, {kHandle, c.slot5}})}}));
    Heard heard;
    for (const std::string& s : c.steps) {
      b.act(s);
      // Read after each step, so that the sounds gather in the order of the steps.
      for (const auto& p : b.heard())
        if (p.first != 29 && p.first != 31 && p.first != 32) heard.push_back(p);  // the panel's own
    }
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(b.field("slot_neji"), c.wantNeji);
    EXPECT_EQ(b.field("item_handle"), c.wantHandle);
    EXPECT_EQ(b.slot(kHandle), c.wantSlot5);
    EXPECT_EQ(b.base(), c.wantBase);
    EXPECT_EQ(b.zones(), c.wantZones);
    EXPECT_EQ(b.seen("screwTight"), c.screw);
    EXPECT_EQ(b.seen("looseHandlePic"), c.looseHandle);
    // Leaving keeps what was done, but for a handle left set on and loose.
    b.walk({{"backArrow", "Tavern_Slot"}});
    const bool loose = c.looseHandle;
    // In "set back on" the live item_handle is 0, yet 1 is saved and slot 5 holds the handle
    // again: a handle without its screw tightened does not stay on. The loosened screw is kept.
    EXPECT_EQ(b.saved()["item_handle"], loose ? 1 : c.wantHandle);
    // The saved list counts from 0 and the item slots from 1, hence the - 1.
    EXPECT_EQ(b.saved()["item"][kHandle - 1], loose ? 1 : c.wantSlot5);
    EXPECT_EQ(b.saved()["slot_neji"], c.wantNeji);
  }
}

TEST(HandleBase, OnlyTheFirstTakeIsAPickupWithTheCloseUp) {
  // item_handle_hajime is not set, so this take is the first. It plays the pickup sound on channel
  // 30, where later ones use the base's own sound on channel 5.
  HandleBase b(machineRecord({{"slot_neji", 1}, {"item", carrying({{kScrewdriver, 1}})}}));
  EXPECT_EQ(b.base(), kOn);
  ASSERT_TRUE(b.tap("take"));
  EXPECT_EQ(b.heard(), (Heard{{30, b.file(b.snd().item_get_sound)}}));
  ASSERT_TRUE(b.obj("closeUp"));
  EXPECT_EQ(b.get("closeUp")->path, "img/tavern/item_handle_omote_b.png");
  EXPECT_FLOAT_EQ(b.get("closeUp")->width, 200);
  EXPECT_EQ(b.field("item_handle_hajime"), 1);
  EXPECT_EQ(b.field("item_handle"), 1);
  // The close-up stands in for the panel at the first take. Later takes open the panel instead, as
  // checked below.
  EXPECT_FALSE(G().itemPanelHandler->isOpen());
  b.dismissCloseUp();

  b.act("set");
  // Drops the sound of setting the handle on, so that only the take is heard next.
  b.heard();
  b.act("take");
  EXPECT_EQ(b.heard(), (Heard{{5, b.file(b.snd().handle_soutyaku_sound)}}));
  EXPECT_FALSE(b.obj("closeUp"));
  EXPECT_TRUE(G().itemPanelHandler->isOpen());  // with the handle in it
  b.h.advance(500);
  EXPECT_TRUE(b.touchable("item5"));
}

TEST(HandleBase, TheHandleCarryingTheDiceWillNotGoOn) {
  // The value 2 in the handle's slot is the handle with the dice on it. With 1 in its place the
  // same tap would set it on.
  HandleBase b(machineRecord({{"slot_neji", 1}, {"item_handle", 1}, {"item_handle_hajime", 1},
                              {"item", carrying({{kHandle, 2}})}}));
  const eng::Json before = b.live();
  b.select(kHandle);
  ASSERT_TRUE(b.tap("set"));
  EXPECT_TRUE(b.heard().empty());
  EXPECT_EQ(G().gameTextZone->text, "サイコロが邪魔で嵌めることが出来ない");
  EXPECT_FLOAT_EQ(G().gameTextZone->x, 240 + 10);
  EXPECT_FLOAT_EQ(G().gameTextZone->y, 20);
  // A refused handle changes nothing in the record, and the "set" zone stays open for another try.
  EXPECT_EQ(b.live(), before);
  EXPECT_EQ(b.base(), kOff);
  EXPECT_EQ(b.zones(), (std::vector<std::string>{"set"}));
  // Leaving fades the message out.
  b.h.advance(300);
  b.walk({{"backArrow", "Tavern_Slot"}});
  b.h.advance(510);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0);
}

TEST(HandleBase, AHandleLeftLooseGoesBackToThePanelAndTheNextVisitShowsNoHandle) {
  HandleBase b(machineRecord({{"slot_neji", 1}, {"item_handle", 1}, {"item_handle_hajime", 1},
                              {"item", carrying({{kHandle, 1}})}}));
  b.act("set");
  // While the handle sits loose the live record counts it as on the machine. Leaving the view
  // turns that back.
  EXPECT_EQ(b.field("item_handle"), 0);
  b.walk({{"backArrow", "Tavern_Slot"}});
  EXPECT_EQ(b.field("item_handle"), 1);
  EXPECT_EQ(b.slot(kHandle), 1);
  EXPECT_EQ(b.field("slot_neji"), 1);
  // The change back is made before the machine view is built, so the machine already shows no
  // handle to pull.
  EXPECT_FALSE(b.seen("handleRest"));
  EXPECT_FALSE(b.touchable("handle"));
  b.walk({{"handleBase", "Tavern_Slot_Handle_Nemoto"}});
  EXPECT_EQ(b.base(), kOff);
  EXPECT_EQ(b.zones(), (std::vector<std::string>{"set"}));
  // A later visit that leaves without setting it touches nothing.
  b.walk({{"backArrow", "Tavern_Slot"}});
  EXPECT_EQ(b.saved()["item_handle"], 1);
}

TEST(HandleBase, TheAppEndingWithTheHandleLooseSavesItInThePanel) {
  HandleBase b(machineRecord({{"slot_neji", 1}, {"item_handle", 1}, {"item_handle_hajime", 1},
                              {"item", carrying({{kHandle, 1}})}}));
  b.act("set");
  // Ends the app without any change of view, so the loose handle has to be put back by the save at
  // the end as well.
  b.h.engine().scenes.quit();
  EXPECT_EQ(b.saved()["item_handle"], 1);
  EXPECT_EQ(b.saved()["item"][kHandle - 1], 1);
  EXPECT_EQ(b.saved()["slot_neji"], 1);
}

TEST(HandleBase, ASelectionAZoneDoesNotNameDoesNothing) {
  HandleBase b(machineRecord({{"item", carrying({{kScrewdriver, 1}, {kCoin, 1}})}}));
  // Nothing is selected at the first tap and the coin at the second. The zone answers to the
  // screwdriver alone, so the screw stays tight and no sound is made.
  ASSERT_TRUE(b.tap("loosen"));
  b.select(kCoin);
  ASSERT_TRUE(b.tap("loosen"));
  EXPECT_TRUE(b.heard().empty());
  EXPECT_EQ(b.field("slot_neji"), 0);
  EXPECT_TRUE(b.seen("screwTight"));
  EXPECT_EQ(b.zones(), (std::vector<std::string>{"loosen"}));
}

}  // namespace
