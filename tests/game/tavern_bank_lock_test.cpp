// The bank lock: the dice laid in and taken back, the handle set, taken out,
// screwed in and out; what the record holds once the view is left; the
// pictures, sounds and the panel on the way; the unscrewing's freeze.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tavern_support.h"

using namespace taverntest;
using game::G;

namespace {

// Records the lock is found in.
eng::Json lockRecord(int bankKey, int handle, int dice, std::initializer_list<std::pair<int, int>> slots) {
  return tavernRecord({{"game_joutai", 1},
                       {"item_driver", 1},
                       {"item_handle_hajime", 1},
                       {"bank_key", bankKey},
                       {"item_handle", handle},
                       {"item_saikoro", dice},
                       {"item", carrying(slots)}});
}
// The lock empty, the dice and the plain handle in the panel.
eng::Json emptyLock(int bankKey = 0) {
  return lockRecord(bankKey, 1, 1, {{kDice, 1}, {kScrewdriver, 1}, {kHandle, 1}});
}
// The lock empty, the handle carrying the dice.
eng::Json handleWithDice(int bankKey = 0) {
  return lockRecord(bankKey, 1, 1, {{kScrewdriver, 1}, {kHandle, kHandleWithDice}});
}
// The handle screwed in over the dice (2, 5) or without it (1, 3).
eng::Json screwed(int bankKey) {
  const bool dice = bankKey == 2 || bankKey == 5;
  if (dice) return lockRecord(bankKey, 2, 2, {{kScrewdriver, 1}});
  return lockRecord(bankKey, 2, 1, {{kDice, 1}, {kScrewdriver, 1}});
}

void toLock(Tavern& s) {
  s.enter();
  s.walk({{"left", "Tavern_Left"}, {"bank", "Tavern_Bank"}});
  s.walk({{s.touchable("lock") ? "lock" : "lockAjar", "Tavern_Bank_Key"}});
}

// The panel's selection for the next tap: a slot, or none (the panel shut).
void choose(Tavern& s, int slot) {
  if (slot != 0) {
    s.select(slot);
  } else if (G().itemPanelHandler->isOpen()) {
    ASSERT_TRUE(s.h.tapName("panelButton"));
    s.h.advance(400);
  }
  ASSERT_EQ(G().itemPanelHandler->getSelectItem(), slot);
}

constexpr int kNothing = 0;
constexpr const char* kLeave = "leave";  // out to the cabinet and back into the lock

struct Act {
  const char* zone;
  int selected = kNothing;
  float x = -1, y = -1;  // where to tap, when not the zone's centre
};

void play(Tavern& s, const Act& a) {
  if (std::string(a.zone) == kLeave) {
    s.walk({{"backArrow", "Tavern_Bank"}});
    s.walk({{s.touchable("lock") ? "lock" : "lockAjar", "Tavern_Bank_Key"}});
    return;
  }
  choose(s, a.selected);
  if (a.x >= 0) {
    ASSERT_TRUE(s.touchable(a.zone)) << a.zone;
    s.h.tap(a.x, a.y);
  } else {
    ASSERT_TRUE(s.h.tapName(a.zone)) << a.zone;
  }
  s.h.advance(1100);  // an unscrewing is over
}

// From a start, taps with an item selected (or none), and the record once
// the view is left.
TEST(TavernBankLock, TransitionsAndTheRecordAfterTheExit) {
  struct Case {
    const char* what;
    eng::Json start;
    std::vector<Act> acts;
    int bankKey, handle, dice, diceSlot, handleSlot;
  };
  const Act diceIn{"socket", kDice}, handleIn{"socket", kHandle}, screwIn{"handle", kScrewdriver},
      unscrew{"screwedHandle", kScrewdriver}, leave{kLeave};
  const Case cases[] = {
      {"dice laid in, handle set over it, screwed", emptyLock(), {diceIn, handleIn, screwIn}, 2, 2, 2, 0, 0},
      {"handle carrying the dice set and screwed", handleWithDice(), {handleIn, screwIn}, 2, 2, 2, 0, 0},
      {"plain handle set and screwed", emptyLock(), {handleIn, screwIn}, 1, 2, 1, 1, 0},
      {"handle carrying the dice set and taken out: the dice stays, then comes back", handleWithDice(),
       {handleIn, {"handle", kNothing}}, 0, 1, 1, 1, 1},
      {"handle taken out by the surround with the screwdriver", emptyLock(),
       {diceIn, handleIn, {"surround", kScrewdriver, 140, 60}}, 0, 1, 1, 1, 1},
      {"handle taken out with the dice selected", emptyLock(), {handleIn, {"handle", kDice}}, 0, 1, 1, 1, 1},
      {"dice laid in, handle set, left: the handle carries the dice", emptyLock(), {diceIn, handleIn}, 0, 1, 1, 0,
       2},
      {"dice laid in and left", emptyLock(), {diceIn}, 0, 1, 1, 1, 1},
      {"dice laid in and taken back", emptyLock(), {diceIn, {"socket", kNothing}}, 0, 1, 1, 1, 1},
      {"dice taken back with the screwdriver selected", emptyLock(), {diceIn, {"socket", kScrewdriver}}, 0, 1, 1,
       1, 1},
      {"an empty socket and nothing fitting", emptyLock(), {{"socket", kNothing}, {"socket", kScrewdriver}}, 0, 1,
       1, 1, 1},
      {"unscrewed over the dice", screwed(2), {unscrew}, 0, 1, 1, 1, 1},
      {"unscrewed over the dice, door opened", screwed(5), {unscrew}, 4, 1, 1, 1, 1},
      {"unscrewed without the dice", screwed(1), {unscrew}, 0, 1, 1, 1, 1},
      {"unscrewed without the dice, door opened", screwed(3), {unscrew}, 4, 1, 1, 1, 1},
      {"screwed: nothing selected does nothing", screwed(2), {{"screwedHandle", kNothing}}, 2, 2, 2, 0, 0},
      {"screwed: the dice does nothing", screwed(1), {{"screwedHandle", kDice}}, 1, 2, 1, 1, 0},
      {"door opened: plain handle screwed", emptyLock(4), {handleIn, screwIn}, 3, 2, 1, 1, 0},
      {"door opened: screwed over the dice", emptyLock(4), {diceIn, handleIn, screwIn}, 5, 2, 2, 0, 0},
      {"door opened: handle carrying the dice screwed", handleWithDice(4), {handleIn, screwIn}, 5, 2, 2, 0, 0},
      {"unscrewed and screwed again over the loose dice", screwed(2), {unscrew, handleIn, screwIn}, 2, 2, 2, 0, 0},
      {"unscrewed, dice taken back, plain handle screwed", screwed(5),
       {unscrew, {"socket", kNothing}, handleIn, screwIn}, 3, 2, 1, 1, 0},
      {"a handle given back is given back once", handleWithDice(), {handleIn, leave, leave}, 0, 1, 1, 0, 2},
      {"the handle that carried the dice away screwed in on the next visit", emptyLock(),
       {diceIn, handleIn, leave, handleIn, screwIn}, 2, 2, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tavern s(c.start);
    toLock(s);
    for (const Act& a : c.acts) {
      play(s, a);
      if (testing::Test::HasFatalFailure()) return;
    }
    s.walk({{"backArrow", "Tavern_Bank"}});
    const eng::Json saved = s.saved();
    EXPECT_EQ(saved["bank_key"], c.bankKey);
    EXPECT_EQ(saved["item_handle"], c.handle);
    EXPECT_EQ(saved["item_saikoro"], c.dice);
    EXPECT_EQ(saved["item"][kDice - 1], c.diceSlot);
    EXPECT_EQ(saved["item"][kHandle - 1], c.handleSlot);
    EXPECT_EQ(saved["item"][kScrewdriver - 1], 1);  // never used up
  }
}

// The lock as built: the handle screwed in for 1, 2, 3 and 5, the bare
// socket for 0 and 4, never a dice, a set handle or the screw.
TEST(TavernBankLock, BuiltByTheLockState) {
  for (int key = 0; key <= 5; ++key) {
    SCOPED_TRACE(key);
    const bool in = key != 0 && key != 4;
    Tavern s(in ? screwed(key) : emptyLock(key));
    toLock(s);
    EXPECT_EQ(static_cast<bool>(s.byPath("img/tavern/tavern_bank_key_handle.jpg")), in);
    for (const char* p : {"handleSetPic", "dicePic", "unscrewPic"}) EXPECT_FALSE(s.seen(p)) << p;
    EXPECT_EQ(s.touchable("socket"), !in);
    EXPECT_EQ(s.touchable("screwedHandle"), in);
    EXPECT_FALSE(s.touchable("handle"));
    EXPECT_FALSE(s.touchable("surround"));
  }
}

// One visit through every effect: what shows, what sounds, and the panel
// shown again after every change of the dice or the handle.
TEST(TavernBankLock, PicturesSoundsAndThePanelOnTheWay) {
  Tavern s(emptyLock());
  toLock(s);
  auto& panel = *G().itemPanelHandler;
  const std::string dice = Tavern::file(s.snd().saikoro_bank_sound), set = Tavern::file(s.snd().handle_soutyaku_sound),
                    screw = Tavern::file(s.snd().neji_sound);
  auto panelShownAgain = [&] {
    EXPECT_TRUE(panel.isOpen());
    EXPECT_EQ(panel.getSelectItem(), 0);
  };

  s.select(kDice);
  ASSERT_TRUE(s.h.tapName("socket"));
  EXPECT_EQ(s.heard(), (Heard{{3, dice}}));
  EXPECT_TRUE(s.seen("dicePic"));
  panelShownAgain();
  EXPECT_FLOAT_EQ(panel.itemButtons()[kDice - 1]->alpha, 0);

  ASSERT_TRUE(s.h.tapName("socket"));  // nothing selected: taken back
  EXPECT_EQ(s.heard(), (Heard{{2, dice}}));
  EXPECT_FALSE(s.seen("dicePic"));
  panelShownAgain();
  EXPECT_FLOAT_EQ(panel.itemButtons()[kDice - 1]->alpha, 1);

  s.select(kDice);
  ASSERT_TRUE(s.h.tapName("socket"));
  s.select(kHandle);
  ASSERT_TRUE(s.h.tapName("socket"));
  EXPECT_EQ(s.heard(), (Heard{{1, set}}));
  EXPECT_TRUE(s.byPath("img/tavern/tavern_bank_key_handle.jpg"));
  EXPECT_TRUE(s.seen("handleSetPic"));
  EXPECT_FALSE(s.seen("dicePic"));
  EXPECT_FALSE(s.touchable("socket"));
  EXPECT_TRUE(s.touchable("handle"));
  EXPECT_TRUE(s.touchable("surround"));
  panelShownAgain();
  EXPECT_FLOAT_EQ(panel.itemButtons()[kHandle - 1]->alpha, 0);

  ASSERT_TRUE(s.h.tapName("handle"));  // nothing selected: taken out, the dice stays
  EXPECT_EQ(s.heard(), (Heard{{5, set}}));
  EXPECT_FALSE(s.byPath("img/tavern/tavern_bank_key_handle.jpg"));
  EXPECT_FALSE(s.seen("handleSetPic"));
  EXPECT_TRUE(s.seen("dicePic"));
  EXPECT_TRUE(s.touchable("socket"));
  EXPECT_FALSE(s.touchable("handle"));
  EXPECT_FALSE(s.touchable("surround"));
  panelShownAgain();

  s.select(kHandle);
  ASSERT_TRUE(s.h.tapName("socket"));
  s.h.tap(140, 60);  // the surround, away from the handle above it
  EXPECT_EQ(s.heard(), (Heard{{1, set}, {8, set}}));
  EXPECT_TRUE(s.seen("dicePic"));

  s.select(kHandle);
  ASSERT_TRUE(s.h.tapName("socket"));
  s.select(kScrewdriver);
  ASSERT_TRUE(s.h.tapName("handle"));
  EXPECT_EQ(s.heard(), (Heard{{4, screw}}));
  EXPECT_FALSE(panel.isOpen());  // hidden; the screwdriver stays in it
  EXPECT_FALSE(s.seen("handleSetPic"));
  EXPECT_FALSE(s.seen("dicePic"));
  EXPECT_TRUE(s.byPath("img/tavern/tavern_bank_key_handle.jpg"));
  for (const char* z : {"socket", "handle", "surround"}) EXPECT_FALSE(s.touchable(z)) << z;
  EXPECT_TRUE(s.touchable("screwedHandle"));
  s.walk({{"backArrow", "Tavern_Bank"}});
  EXPECT_EQ(s.saved()["bank_key"], 2);
  EXPECT_EQ(s.saved()["item"][kScrewdriver - 1], 1);
}

// The unscrewing: a second under a freeze that leaves the panel open, the
// screw drawn raised over the dice, then the bare socket with the dice loose.
TEST(TavernBankLock, UnscrewingFreezesAllButThePanel) {
  Tavern s(lockRecord(5, 2, 2, {{kScrewdriver, 1}, {kMatch, 1}}));
  toLock(s);
  auto& panel = *G().itemPanelHandler;
  s.select(kScrewdriver);
  ASSERT_TRUE(s.h.tapName("screwedHandle"));
  const std::string set = Tavern::file(s.snd().handle_soutyaku_sound);
  EXPECT_EQ(s.heard(), (Heard{{6, Tavern::file(s.snd().neji_sound)}}));
  EXPECT_TRUE(s.seen("unscrewPic"));
  EXPECT_TRUE(s.seen("dicePic"));  // under the raised screw
  EXPECT_TRUE(s.byPath("img/tavern/tavern_bank_key_handle.jpg"));
  for (const char* z : {"screwedHandle", "socket", "backArrow", "panelButton", "backToOpeningButton"})
    EXPECT_FALSE(s.touchable(z)) << z;
  EXPECT_TRUE(panel.isOpen());
  // The panel stays usable: an item can be selected.
  ASSERT_TRUE(s.h.tapName("item" + std::to_string(kMatch)));
  EXPECT_EQ(panel.getSelectItem(), kMatch);
  s.heard();

  s.h.advance(950);
  EXPECT_TRUE(s.seen("unscrewPic"));
  EXPECT_TRUE(s.heard().empty());
  s.h.advance(100);
  EXPECT_EQ(s.heard(), (Heard{{7, set}}));
  EXPECT_FALSE(s.seen("unscrewPic"));
  EXPECT_TRUE(s.seen("dicePic"));
  EXPECT_FALSE(s.byPath("img/tavern/tavern_bank_key_handle.jpg"));
  EXPECT_TRUE(s.touchable("socket"));
  EXPECT_TRUE(panel.isOpen());  // shown anew with the handle in it
  EXPECT_EQ(panel.getSelectItem(), 0);
  EXPECT_FLOAT_EQ(panel.itemButtons()[kHandle - 1]->alpha, 1);
  s.h.advance(500);
  EXPECT_FLOAT_EQ(s.get("backArrow")->alpha, 0.8f);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(panel.itemButton->alpha, 0.8f);
  EXPECT_EQ(s.h.currentName(), view("Tavern_Bank_Key"));
}

// The app ended in the middle of the unscrewing: the dice loose in the
// socket goes back to the panel as leaving would give it.
TEST(TavernBankLock, TheAppEndedWhileUnscrewing) {
  Tavern s(screwed(2));
  toLock(s);
  s.select(kScrewdriver);
  ASSERT_TRUE(s.h.tapName("screwedHandle"));
  s.h.advance(300);
  s.h.engine().scenes.quit();
  const eng::Json saved = s.saved();
  EXPECT_EQ(saved["bank_key"], 0);
  EXPECT_EQ(saved["item_saikoro"], 1);
  EXPECT_EQ(saved["item"][kDice - 1], 1);
  EXPECT_EQ(saved["item"][kHandle - 1], 1);
}

// The dice carried off inside the handle is no longer counted in the lock:
// once taken out of the handle on its page, the plain handle screwed in and
// out draws no dice, and screwing it again leaves the lever refusing.
TEST(TavernBankLock, TheDiceCarriedOffInTheHandleLeavesTheLock) {
  Tavern s(emptyLock());
  toLock(s);
  s.select(kDice);
  ASSERT_TRUE(s.h.tapName("socket"));
  s.select(kHandle);
  ASSERT_TRUE(s.h.tapName("socket"));
  s.walk({{"backArrow", "Tavern_Bank"}});
  EXPECT_EQ(s.saved()["item_saikoro"], 1);
  EXPECT_EQ(s.saved()["item"][kHandle - 1], kHandleWithDice);

  // The dice out of the handle's socket on the handle's page.
  s.openPage(kHandle);
  ASSERT_TRUE(s.h.tapName("yajirusi"));
  ASSERT_TRUE(s.h.tapName("handleSocket"));
  ASSERT_TRUE(s.h.tapName("socketUp"));
  ASSERT_TRUE(s.h.tapName("pageClose"));
  s.heard();

  s.walk({{"lock", "Tavern_Bank_Key"}});
  s.select(kHandle);
  ASSERT_TRUE(s.h.tapName("socket"));
  s.select(kScrewdriver);
  ASSERT_TRUE(s.h.tapName("handle"));
  s.select(kScrewdriver);
  ASSERT_TRUE(s.h.tapName("screwedHandle"));
  s.h.advance(1100);
  EXPECT_FALSE(s.seen("dicePic"));
  s.select(kHandle);
  ASSERT_TRUE(s.h.tapName("socket"));
  s.select(kScrewdriver);
  ASSERT_TRUE(s.h.tapName("handle"));
  s.walk({{"backArrow", "Tavern_Bank"}});
  const eng::Json saved = s.saved();
  EXPECT_EQ(saved["bank_key"], 1);
  EXPECT_EQ(saved["item_saikoro"], 1);
  EXPECT_EQ(saved["item"][kDice - 1], 1);  // still in the panel
  s.heard();
  ASSERT_TRUE(s.h.pressName("lever"));
  EXPECT_EQ(G().gameTextZone->text.find("開かない"), 21u);
}

}  // namespace
