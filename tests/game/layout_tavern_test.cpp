// The tavern held to its tables: every view in each of its states, and the
// item pages, each reached as a player reaches it (a game on a record, in
// through the title's door, zone by zone to the view, then what the player
// does there).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asset_tree.h"
#include "layout_tavern.h"
#include "layout_walk.h"
#include "tavern_support.h"

using namespace layout;
using namespace tavernlayout;
using taverntest::carrying;
using taverntest::tavernRecord;
using namespace game::tavern;  // the item slots

namespace {

// The tavern with its built pictures: the hatch's light is a picture mask,
// whose alpha decides where a touch lands.
struct Pictured : taverntest::Tavern {
  // Hands the base class the record and the built asset directory as it is on disk, so the
  // pictures are read from there. That is why both tests below call REQUIRE_BUILT_ASSETS before
  // they make a Pictured.
  explicit Pictured(const eng::Json& r) : Tavern(r, AssetsAt{assettree::assetDir().string()}) {}
};
using Visit = layout::Visit<Pictured>;

// A way is a list of steps from the front view, each naming the zone to tap and the view that must
// be showing afterwards. A step may name the view it started in, as the hatch's "fitting" does,
// when the tap changes the view's state and not the view. An empty way stays at the front.
const Way kToLeft = {{"left", "Tavern_Left"}};
const Way kToRight = {{"right", "Tavern_Right"}};
// to() joins further steps to a way already built: this one is "left" and then "shelf". The
// constants are initialised from top to bottom, so a way has to stand below the one it extends.
const Way kToShelf = to(kToLeft, {{"shelf", "Tavern_Left_Shelf"}});
// Passes through the zone "machine", so it is for records with the machine on the shelf; every
// visit that uses it builds its record with onShelf().
const Way kToMachine = to(kToShelf, {{"machine", "Tavern_Slot"}});
// Reaches the bank from the left side, whatever the state of its door. The visits inside the bank
// add "door", which opens it and stays in Tavern_Bank, before "drawers".
const Way kToBank = to(kToLeft, {{"bank", "Tavern_Bank"}});
// Also the start of the ways to the small box and its lock, which add "miniBox" and then "lock".
const Way kToWall = to(kToRight, {{"wall", "Tavern_Wall"}});
// What follows depends on item_kanagu in the record. At 1 or 2 the zone "fitting" leads to
// Tavern_Floor_Up; at 3 it opens the hatch and stays in Tavern_Floor, and then "inside" can be
// reached. A visit's way and its record therefore have to be changed together.
const Way kToFloor = to(kToRight, {{"floorHatch", "Tavern_Floor"}});

// Shortens the many records below. Called with no fields it gives the record on which most views
// show their first state; a visit names just the fields that its state depends on.
eng::Json rec(std::initializer_list<std::pair<const char*, eng::Json>> fields = {}) { return tavernRecord(fields); }
// The machine on the shelf.
eng::Json onShelf(std::initializer_list<std::pair<const char*, eng::Json>> more = {}) {
  // The two fields go together: the wooden box's lock is solved and the machine is out of the box.
  eng::Json r = rec({{"woodbox_key", 1}, {"slot", 1}});
  // The caller's fields go in after the base ones, so a field named in both takes the caller's
  // value. onShelf({{"slot_start", 3}}) keeps woodbox_key and slot at 1 and adds slot_start.
  for (const auto& [k, v] : more) r[k] = v;
  return r;
}
// The bank's door unlocked, the lock as given.
eng::Json bankOpened(int key, std::initializer_list<std::pair<const char*, eng::Json>> more = {}) {
  // The handle's field follows from the lock's: bankOpened(4) sets item_handle to 1, the bank
  // without its handle ("ajarNoHandle"), and bankOpened(5) sets it to 2, the bank with the handle
  // on it ("ajar"). Tying them here keeps a visit from pairing a lock with the wrong handle.
  eng::Json r = rec({{"bank_key", key}, {"item_handle", key == 4 ? 1 : 2}});
  // As in onShelf(), these go in last, so a visit can add the drawers' fields or replace one of
  // the two above.
  for (const auto& [k, v] : more) r[k] = v;
  return r;
}

// Each entry gives the view, the record, the way there, the table and the steps. A step is an act
// and the table state that must hold after it; a null act checks the view as it was reached. The
// steps of one visit run on in the same game, so their order matters: a press left held for
// "rattle" is let go by the lift that opens the next step. A state that needs another record needs
// a visit of its own. The list is built when the test calls for it, by which time the extern
// tables have been constructed.
std::vector<Visit> views() {
  // A press held for one check still counts in the lock's sequence. On the small box's lock switch
  // 2 is pressed for "held", so the whole order is 2, 1, 2, 4, 3, 3, 4; on the drawers' keypad it
  // is 5, 8, 4, 7, 3. Waits add up across steps too: inside the floor, "told" is checked after 300
  // and the next step waits 300 more before it selects the match. An act names the table its zone
  // is in, which need not be the visit's own: "backAside" taps kWoodboxSitaUp's arrow on its way
  // back to kWoodboxSita.
  return {
      // The front and the sides.
      {"Tavern_Main", rec(), {}, &kMain, {{nullptr, "new"}}},
      {"Tavern_Main", onShelf(), {}, &kMain, {{nullptr, "machine"}}},
      {"Tavern_Main", onShelf({{"item_handle", 1}}), {}, &kMain, {{nullptr, "handleAway"}}},
      {"Tavern_Main", rec({{"woodbox_kanagu", 1}, {"item_driver", 1}}), {}, &kMain, {{nullptr, "taken"}}},
      {"Tavern_Left", rec(), kToLeft, &kLeft, {{nullptr, "new"}}},
      {"Tavern_Left", onShelf(), kToLeft, &kLeft, {{nullptr, "machine"}}},
      {"Tavern_Left", rec({{"slot", 1}, {"item_handle", 2}, {"bank_key", 2}, {"bottle", 1}, {"woodbox_kanagu", 1}}),
       kToLeft, &kLeft, {{nullptr, "bankShutHandle"}}},
      {"Tavern_Left", rec({{"slot", 1}, {"item_handle", 2}, {"bank_key", 5}, {"bottle", 1}, {"woodbox_kanagu", 1}}),
       kToLeft, &kLeft, {{nullptr, "bankOpenHandle"}}},
      {"Tavern_Left", rec({{"slot", 1}, {"item_handle", 1}, {"bank_key", 4}, {"bottle", 1}, {"woodbox_kanagu", 1}}),
       kToLeft, &kLeft, {{nullptr, "bankOpenEmpty"}}},
      {"Tavern_Left", rec({{"item_handle", 2}, {"bank_key", 5}}), kToLeft, &kLeft, {{nullptr, "noMachine"}}},
      {"Tavern_Right", rec(), kToRight, &kRight, {{nullptr, "new"}}},
      {"Tavern_Right", rec({{"item_driver", 1}}), kToRight, &kRight, {{nullptr, "taken"}}},
      {"Tavern_Pokerchip", rec(), to(kToLeft, {{"pokerChips", "Tavern_Pokerchip"}}), &kPokerchip,
       {{nullptr, "chips"}, {all({tap(kPokerchip, "chips"), wait(300)}), "told"}}},

      // The exit door.
      {"Tavern_Door",
       rec({{"item", carrying({{kOpenerKey, 1}})}}),
       {{"door", "Tavern_Door"}},
       &kDoor,
       {{nullptr, "locked"},
        {all({press(kDoor, "lockedKnob"), wait(300)}), "rattle"},
        {all({lift(kDoor, "lockedKnob"), select(kOpenerKey), press(kDoor, "lockedKnob"), wait(300)}),
         "wrongKey"}}},
      {"Tavern_Door",
       rec({{"last_key", 1}}),
       {{"door", "Tavern_Door"}},
       &kDoor,
       {{nullptr, "unlocked"}, {tap(kDoor, "openKnob"), "opening"}, {wait(900 + 3 * 600 + 1500 + 500), "opened"}}},

      // The bottle shelf.
      {"Tavern_Alcohol",
       rec({{"item", carrying({{kOpener, 1}})}}),
       to(kToLeft, {{"bottleShelf", "Tavern_Alcohol"}}),
       &kAlcohol,
       {{nullptr, "shelf"},
        {tap(kAlcohol, "bottle"), "bottleUp"},
        {tap(kAlcohol, "close"), "shelf"},
        {tap(kAlcohol, "glass"), "glassUp"},
        {all({tap(kAlcohol, "close"), tap(kAlcohol, "bottle"), select(kOpener), tap(kAlcohol, "cap")}), "uncappedUp"},
        {tap(kAlcohol, "pour"), "pouring"},
        {wait(1500), "diceShows"},
        {wait(1500 + 500), "poured"}}},
      {"Tavern_Alcohol", rec({{"bottle", 1}}), to(kToLeft, {{"bottleShelf", "Tavern_Alcohol"}}), &kAlcohol,
       {{nullptr, "uncapped"}, {tap(kAlcohol, "bottle"), "uncappedUp"}}},
      {"Tavern_Alcohol", rec({{"bottle", 1}, {"bottle_alcohol", 1}, {"item_saikoro", 1}}),
       to(kToLeft, {{"bottleShelf", "Tavern_Alcohol"}}), &kAlcohol, {{nullptr, "diceTaken"}}},

      // The floor hatch, the fitting's place and the inside.
      {"Tavern_Floor", rec({{"item_kanagu", 1}}), kToFloor, &kFloor, {{nullptr, "shut"}}},
      {"Tavern_Floor", rec({{"item_kanagu", 2}}), kToFloor, &kFloor, {{nullptr, "loose"}}},
      {"Tavern_Floor", rec({{"item_kanagu", 3}}), kToFloor, &kFloor,
       {{nullptr, "screwed"}, {tap(kFloor, "fitting"), "open"}, {tap(kFloor, "lid"), "screwed"}}},
      {"Tavern_Floor", rec({{"item_kanagu", 3}}),
       to(kToFloor, {{"fitting", "Tavern_Floor"}, {"inside", "Tavern_Floor_Naka"}, {"backArrow", "Tavern_Floor"}}),
       &kFloor, {{nullptr, "open"}}},
      {"Tavern_Floor_Up",
       rec({{"item_kanagu", 1}, {"item", carrying({{kFitting, 1}, {kScrewdriver, 1}})}}),
       to(kToFloor, {{"fitting", "Tavern_Floor_Up"}}),
       &kFloorUp,
       {{nullptr, "empty"},
        {all({select(kFitting), tap(kFloorUp, "place")}), "set"},
        {all({select(kScrewdriver), tap(kFloorUp, "looseFitting")}), "screwed"}}},
      {"Tavern_Floor_Up", rec({{"item_kanagu", 2}}), to(kToFloor, {{"fitting", "Tavern_Floor_Up"}}), &kFloorUp,
       {{nullptr, "set"}}},
      {"Tavern_Floor_Naka",
       rec({{"item_kanagu", 3}, {"item", carrying({{kMatch, 1}})}}),
       to(kToFloor, {{"fitting", "Tavern_Floor"}, {"inside", "Tavern_Floor_Naka"}}),
       &kFloorNaka,
       {{nullptr, "dark"},
        {all({tap(kFloorNaka, "dark"), wait(300)}), "told"},
        {all({wait(300), select(kMatch), tap(kFloorNaka, "dark")}), "striking"},
        // The light moved from the middle onto memo 2.
        {all({wait(650 + 500), [](stagetest::Play& s) {
                 // A drag has no zone to name, so it is sent as raw touches. It starts at the
                 // middle of the 480 by 320 screen, where the light stands once the wait of 650 +
                 // 500 has passed; before that the view is still in "striking".
                 s.h.press(240, 160);
                 // Takes the light 111 units to the left and 35 along y, onto memo 2. If the
                 // memo's place in kFloorNaka changes, this point has to follow it, here and in
                 // the release.
                 s.h.move(129, 195);
                 // Let go at the point of the last move, so the release shifts the light no
                 // further. The wait of 100 after it comes before "lit" is checked. The
                 // "memoTaken" visit makes no drag, so its light is checked where it first
                 // appears.
                 s.h.release(129, 195);
               },
               wait(100)}),
         "lit"}}},
      {"Tavern_Floor_Naka",
       rec({{"item_kanagu", 3}, {"item_memo2", 1}, {"item", carrying({{kMatch, 1}})}}),
       to(kToFloor, {{"fitting", "Tavern_Floor"}, {"inside", "Tavern_Floor_Naka"}}),
       &kFloorNaka,
       {{all({select(kMatch), tap(kFloorNaka, "dark"), wait(650 + 500 + 100)}), "memoTaken"}}},

      // The wall, the small box and its lock.
      {"Tavern_Wall",
       rec({{"item", carrying({{kDoorKey, 1}})}}),
       kToWall,
       &kWall,
       {{nullptr, "new"},
        {press(kWall, "drawer"), "rattle"},
        {all({lift(kWall, "drawer"), select(kDoorKey), press(kWall, "drawer"), wait(300)}),
         "wrongKey"}}},
      {"Tavern_Wall", rec({{"item_driver", 1}, {"wall_key", 1}}), kToWall, &kWall,
       {{nullptr, "driverTaken"},
        {all({press(kWall, "drawer"), lift(kWall, "drawer")}), "open"}}},
      {"Tavern_Wall", rec({{"item_driver", 1}, {"wall_key", 1}, {"item_sugoroku", 1}}), kToWall, &kWall,
       {{all({press(kWall, "drawer"), lift(kWall, "drawer")}), "openEmpty"},
        {tap(kWall, "close"), "driverTaken"}}},
      {"Tavern_Minibox", rec(), to(kToWall, {{"miniBox", "Tavern_Minibox"}}), &kMinibox,
       {{nullptr, "locked"}, {press(kMinibox, "lid"), "rattle"}}},
      {"Tavern_Minibox", rec({{"minibox_key", 1}}), to(kToWall, {{"miniBox", "Tavern_Minibox"}}), &kMinibox,
       {{nullptr, "unlocked"},
        {all({press(kMinibox, "lid"), lift(kMinibox, "lid")}), "open"},
        {tap(kMinibox, "close"), "unlocked"}}},
      {"Tavern_Minibox", rec({{"minibox_key", 1}, {"item_sennnuki", 1}}), to(kToWall, {{"miniBox", "Tavern_Minibox"}}),
       &kMinibox, {{all({press(kMinibox, "lid"), lift(kMinibox, "lid")}), "openEmpty"}}},
      {"Tavern_Minibox_Key",
       rec(),
       to(kToWall, {{"miniBox", "Tavern_Minibox"}, {"lock", "Tavern_Minibox_Key"}}),
       &kMiniboxKey,
       {{nullptr, "idle"},
        {press(kMiniboxKey, "switch2"), "held"},
        {all({lift(kMiniboxKey, "switch2"), tap(kMiniboxKey, "switch1"), tap(kMiniboxKey, "switch2"), tap(kMiniboxKey, "switch4"),
               times(2, kMiniboxKey, "switch3"), press(kMiniboxKey, "switch4")}),
         "solved"}}},

      // The shelf and the wooden box.
      {"Tavern_Left_Shelf", rec(), kToShelf, &kLeftShelf, {{nullptr, "locked"}}},
      {"Tavern_Left_Shelf",
       rec({{"woodbox_key", 1}}),
       kToShelf,
       &kLeftShelf,
       {{nullptr, "unlocked"},
        {tap(kLeftShelf, "open"), "openFull"},
        {tap(kLeftShelf, "openBoxFull"), "heldOut"},
        {tap(kLeftShelf, "setDown"), "setDown"}}},
      {"Tavern_Left_Shelf", onShelf({{"item_memo1", 1}, {"woodbox_kanagu", 1}}), kToShelf, &kLeftShelf,
       {{nullptr, "machine"}}},
      {"Tavern_Left_Shelf",
       onShelf({{"item_memo1", 1}, {"woodbox_kanagu", 1}, {"slot_start", 3}, {"item_handle", 1}}),
       kToShelf, &kLeftShelf, {{nullptr, "played"}}},
      {"Tavern_Woodbox_Key", rec(), to(kToShelf, {{"lock", "Tavern_Woodbox_Key"}}), &kWoodboxKey,
       {{nullptr, "fitting"}, {all({tap(kWoodboxKey, "dial1"), wait(100)}), "stepped"}}},
      {"Tavern_Woodbox_Key",
       rec({{"woodbox_kanagu", 1}}),
       to(kToShelf, {{"lock", "Tavern_Woodbox_Key"}}),
       &kWoodboxKey,
       {{nullptr, "freed"},
        {all({times(5, kWoodboxKey, "dial2"), tap(kWoodboxKey, "dial3"), times(3, kWoodboxKey, "dial1"), wait(100)}),
         "solved"}}},
      {"Tavern_Woodbox_Sita",
       rec({{"item", carrying({{kScrewdriver, 1}})}}),
       to(kToShelf, {{"underBox", "Tavern_Woodbox_Sita"}}),
       &kWoodboxSita,
       {{nullptr, "fittingOn"},
        {all({tap(kWoodboxSita, "stuckMemo"), wait(300)}), "stuck"},
        {all({wait(300), select(kScrewdriver), tap(kWoodboxSita, "fitting")}), "freeing"},
        {all({wait(700), dismissCloseUp, wait(600)}), "freed"},
        {tap(kWoodboxSita, "move"), "movedAside"}}},
      {"Tavern_Woodbox_Sita",
       rec({{"woodbox_kanagu", 1}}),
       to(kToShelf, {{"underBox", "Tavern_Woodbox_Sita"}}),
       &kWoodboxSita,
       {{all({tap(kWoodboxSita, "move"), tap(kWoodboxSita, "closeLook"), tap(kWoodboxSitaUp, "backArrow")}),
         "backAside"}}},
      {"Tavern_Woodbox_Sita_Up", rec({{"woodbox_kanagu", 1}}),
       to(kToShelf, {{"underBox", "Tavern_Woodbox_Sita"}, {"move", "Tavern_Woodbox_Sita"},
                     {"closeLook", "Tavern_Woodbox_Sita_Up"}}),
       &kWoodboxSitaUp, {{nullptr, ""}}},

      // The reel machine.
      {"Tavern_Slot", onShelf(), kToMachine, &kSlot, {{nullptr, "atRest"}, {press(kSlot, "handle"), "stuck"}}},
      {"Tavern_Slot", onShelf({{"item_handle", 1}}), kToMachine, &kSlot, {{nullptr, "handleOff"}}},
      {"Tavern_Slot", onShelf({{"slot_start", 2}}), kToMachine, &kSlot,
       {{nullptr, "falling"}, {wait(1000 + 500), "keyBit"}}},
      {"Tavern_Slot", onShelf({{"slot_start", 3}, {"item_key_kakera", 1}}), kToMachine, &kSlot,
       {{nullptr, "played"}}},
      {"Tavern_Slot_Handle_Nemoto",
       onShelf({{"item", carrying({{kScrewdriver, 1}})}}),
       to(kToMachine, {{"handleBase", "Tavern_Slot_Handle_Nemoto"}}),
       &kSlotHandleNemoto,
       {{nullptr, "tight"},
        {all({select(kScrewdriver), tap(kSlotHandleNemoto, "loosen")}), "loosened"},
        {all({tap(kSlotHandleNemoto, "take"), dismissCloseUp}), "takenOff"}}},
      {"Tavern_Slot_Handle_Nemoto",
       onShelf({{"slot_neji", 1}, {"item_handle", 1}, {"item_handle_hajime", 1},
                {"item", carrying({{kScrewdriver, 1}, {kHandle, 1}})}}),
       to(kToMachine, {{"handleBase", "Tavern_Slot_Handle_Nemoto"}}),
       &kSlotHandleNemoto,
       {{nullptr, "off"},
        {all({select(kHandle), tap(kSlotHandleNemoto, "set")}), "setOn"},
        {all({select(kScrewdriver), tap(kSlotHandleNemoto, "looseHandle")}), "tightened"}}},
      {"Tavern_Slot_Handle_Nemoto", onShelf({{"slot_neji", 1}}),
       to(kToMachine, {{"handleBase", "Tavern_Slot_Handle_Nemoto"}}), &kSlotHandleNemoto, {{nullptr, "loose"}}},
      {"Tavern_Slot_Handle_Nemoto",
       onShelf({{"slot_neji", 1}, {"item_handle", 1}, {"item_handle_hajime", 1},
                {"item", carrying({{kHandle, kHandleWithDice}})}}),
       to(kToMachine, {{"handleBase", "Tavern_Slot_Handle_Nemoto"}}),
       &kSlotHandleNemoto,
       {{all({select(kHandle), tap(kSlotHandleNemoto, "set"), wait(300)}), "diceInTheWay"}}},
      {"Tavern_Slot_Up",
       onShelf({{"item_coin", 1}, {"item", carrying({{kCoin, 1}})}}),
       to(kToMachine, {{"reels", "Tavern_Slot_Up"}}),
       &kSlotUp,
       {{nullptr, "atRest"}, {all({select(kCoin), tap(kSlotUp, "coinSlot")}), "coinIn"}}},
      {"Tavern_Slot_Up",
       onShelf({{"slot_start", 1}}),
       to(kToMachine, {{"reels", "Tavern_Slot_Up"}}),
       &kSlotUp,
       {{nullptr, "turning"},
        {all({wait(400), tap(kSlotUp, "switch1"), tap(kSlotUp, "switch2"), tap(kSlotUp, "switch3"),
               tap(kSlotUp, "switch4"), tap(kSlotUp, "switch5")}),
         "stopped"}}},
      {"Tavern_Slot_Up", onShelf({{"slot_start", 3}}), to(kToMachine, {{"reels", "Tavern_Slot_Up"}}), &kSlotUp,
       {{nullptr, "result"}}},

      // The bank, its drawers, their keypad and its lock.
      {"Tavern_Bank", rec(), kToBank, &kBank, {{nullptr, "locked"}}},
      {"Tavern_Bank", rec({{"bank_key", 1}, {"item_handle", 2}}), kToBank, &kBank,
       {{nullptr, "refusing"}, {all({press(kBank, "lever"), wait(300)}), "leverHeld"}}},
      {"Tavern_Bank",
       rec({{"bank_key", 2}, {"item_handle", 2}}),
       kToBank,
       &kBank,
       {{nullptr, "working"}, {tap(kBank, "lever"), "pulled"}, {wait(700 + 500 + 500 + 100), "wideOpen"}}},
      {"Tavern_Bank", bankOpened(5), kToBank, &kBank, {{nullptr, "ajar"}}},
      {"Tavern_Bank",
       bankOpened(4, {{"item_match", 1}, {"bank_hikidasi_sita", 1}}),
       kToBank,
       &kBank,
       {{nullptr, "ajarNoHandle"}, {tap(kBank, "door"), "wideOpenTaken"}, {tap(kBank, "shut"), "shutAgain"}}},
      {"Tavern_Bank", bankOpened(5),
       to(kToBank, {{"door", "Tavern_Bank"}, {"drawers", "Tavern_Bank_Hikidasi"}, {"backArrow", "Tavern_Bank"}}),
       &kBank, {{nullptr, "backFromDrawers"}}},
      {"Tavern_Bank_Hikidasi", bankOpened(5),
       to(kToBank, {{"door", "Tavern_Bank"}, {"drawers", "Tavern_Bank_Hikidasi"}}), &kBankHikidasi,
       {{nullptr, "locked"}}},
      {"Tavern_Bank_Hikidasi", bankOpened(5, {{"bank_hikidasi_sita", 1}}),
       to(kToBank, {{"door", "Tavern_Bank"}, {"drawers", "Tavern_Bank_Hikidasi"}}), &kBankHikidasi,
       {{nullptr, "lowerOpen"}}},
      {"Tavern_Bank_Hikidasi",
       bankOpened(5, {{"bank_hikidasi_ue", 1}}),
       to(kToBank, {{"door", "Tavern_Bank"}, {"drawers", "Tavern_Bank_Hikidasi"}}),
       &kBankHikidasi,
       {{nullptr, "upperUnlocked"}, {tap(kBankHikidasi, "upperDrawer"), "upperOpen"}}},
      {"Tavern_Bank_Hikidasi",
       bankOpened(5, {{"bank_hikidasi_ue", 1}, {"bank_hikidasi_sita", 1}}),
       to(kToBank, {{"door", "Tavern_Bank"}, {"drawers", "Tavern_Bank_Hikidasi"}}),
       &kBankHikidasi,
       {{tap(kBankHikidasi, "upperDrawer"), "bothOpen"}}},
      {"Tavern_Bank_Hikidasi_Key",
       bankOpened(5),
       to(kToBank, {{"door", "Tavern_Bank"}, {"drawers", "Tavern_Bank_Hikidasi"},
                    {"keypad", "Tavern_Bank_Hikidasi_Key"}}),
       &kBankHikidasiKey,
       {{nullptr, "locked"},
        {press(kBankHikidasiKey, "button5"), "held"},
        {all({lift(kBankHikidasiKey, "button5"), tap(kBankHikidasiKey, "button8"),
               tap(kBankHikidasiKey, "button4"), tap(kBankHikidasiKey, "button7"), tap(kBankHikidasiKey, "button3")}),
         "opened"}}},
      {"Tavern_Bank_Hikidasi_Key",
       bankOpened(5, {{"bank_hikidasi_sita", 1}}),
       to(kToBank, {{"door", "Tavern_Bank"}, {"drawers", "Tavern_Bank_Hikidasi"},
                    {"keypad", "Tavern_Bank_Hikidasi_Key"}}),
       &kBankHikidasiKey,
       {{nullptr, "lowerOpen"}}},
      {"Tavern_Bank_Key",
       rec({{"item_saikoro", 1}, {"item", carrying({{kDice, 1}, {kHandle, 1}, {kScrewdriver, 1}})}}),
       to(kToBank, {{"lock", "Tavern_Bank_Key"}}),
       &kBankKey,
       {{nullptr, "empty"},
        {all({select(kDice), tap(kBankKey, "socket")}), "diceLoose"},
        {all({select(kHandle), tap(kBankKey, "socket")}), "handleSet"},
        {all({select(kScrewdriver), tap(kBankKey, "handle")}), "screwed"},
        {all({select(kScrewdriver), tap(kBankKey, "screwedHandle")}), "unscrewing"},
        {wait(1000 + 500), "afterUnscrew"}}},
  };
}

// Holds the entry to the front view first, then every visit of views(). A new view or state is
// covered by adding a visit there; the test itself stays as it is.
TEST(TavernLayout, EveryViewInEachStateShowsAndAnswersWhereItsTableSays) {
  // Has to come first: the games made below load their pictures from the built assets.
  REQUIRE_BUILT_ASSETS();
  // The way in gets a check of its own on a new record, because the visits check their tables only
  // once they have arrived at their view.
  checkEntry<Pictured>(rec(), kMain);
  walk<Pictured>(views(), 5600);
}

// Each page as the panel opens it, and its close-ups, held to its table.
std::vector<Visit> pages() {
  // Fills in what the page visits share: a record that carries the given items, an empty way,
  // since the panel is opened from the front view, and shownPage as the last field. The pairs in
  // slots are an item's slot and the value it is carried with.
  auto visit = [](const char* name, std::initializer_list<std::pair<int, int>> slots, const Table& table,
                  std::vector<Step<Pictured>> steps) {
    // The name is just a label here, where in views() it is the view's own name. The visit keeps
    // the table's address and is walked after pages() has returned, so a caller must pass a table
    // that outlives this call and never a temporary.
    return Visit{name, rec({{"item", carrying(slots)}}), {}, &table, std::move(steps), shownPage};
  };
  // pageOf() returns references, so the visits can point at its tables directly; binding them to
  // names copies nothing.
  const Table &kOpenerPage = pageOf(kOpener), &kHandlePage = pageOf(kHandle), &kBoardPage = pageOf(kBoardGame);
  const Table &kMemo1Page = pageOf(kMemo1), &kMemo2Page = pageOf(kMemo2);
  // Static because dicePage() returns its table by value while the visits keep addresses: a local
  // vector would be gone before the walk. It also lets the dice's step below use the vector
  // without capturing it. The page for a face is at the face's number less one.
  static const std::vector<Table> kDicePages = {dicePage(1), dicePage(2), dicePage(3), dicePage(4), dicePage(5)};
  // The items whose page is checked in a single state, with nothing on it to tap. A page that
  // gains a close-up or a second state needs a visit of its own instead, like those below.
  static const std::vector<int> kPlain = {kScrewdriver, kFitting,    kMatch,     kCoin,
                                          kCombinedMemo, kKeyBit, kOpenerKey, kDoorKey};

  std::vector<Visit> out;
  // One visit for each item, with nothing else carried, so that a page is checked apart from the
  // others.
  for (int slot : kPlain) out.push_back(visit("a plain page", {{slot, 1}}, pageOf(slot), {{page(slot), ""}}));
  // The key bit is carried too, for the last step, which uses it on the hole. The step before has
  // gone back to "front" through "under_b", so the last one must tap "hole" again before "holeUp"
  // is there to be tapped.
  out.push_back(visit("the bottle opener", {{kOpener, 1}, {kKeyBit, 1}}, kOpenerPage,
                      {{page(kOpener), "front"},
                       {tap(kOpenerPage, "hole"), "holeUp"},
                       {tap(kOpenerPage, "under_b"), "front"},
                       {all({tap(kOpenerPage, "hole"), select(kKeyBit), tap(kOpenerPage, "holeUp")}), "keyIn"}}));
  // Each face has its own table, and a visit holds one table, so the five faces take five visits.
  // Face 3, for example, is held to kDicePages[2].
  for (int face = 1; face <= 5; ++face)
    out.push_back(visit("the dice", {{kDice, 1}}, kDicePages[static_cast<size_t>(face - 1)],
                        {{all({page(kDice), [face](stagetest::Play& s) {
                                  // The page opens on face 1 and each tap turns it to the next, so
                                  // a face takes one tap fewer than its number: none for face 1,
                                  // and for face 3 two, at i = 1 and i = 2. The taps all use the
                                  // first page's table, which relies on "diceFace" lying in the
                                  // same place on every face. The face is captured by value
                                  // because the step runs after the loop has ended.
                                  for (int i = 1; i < face; ++i) tap(kDicePages[0], "diceFace")(s);
                                }}),
                          ""}}));
  // Goes round the page once: front, back, socket, then the dice into the socket and back again.
  // The pull is held for a check in three of these states, and the first two times the next step
  // lifts it before tapping anything else. The dice is carried from the start but selected only at
  // the socket, so the back is seen both without it ("back") and with it ("backDice").
  out.push_back(visit("the handle", {{kHandle, 1}, {kDice, 1}}, kHandlePage,
                      {{page(kHandle), "front"},
                       {press(kHandlePage, "pull"), "frontPulled"},
                       {all({lift(kHandlePage, "pull"), tap(kHandlePage, "yajirusi")}),
                        "back"},
                       {press(kHandlePage, "pull"), "backPulled"},
                       {all({lift(kHandlePage, "pull"), tap(kHandlePage, "handleSocket")}),
                        "socket"},
                       {all({select(kDice), tap(kHandlePage, "socketUp")}), "socketDice"},
                       {tap(kHandlePage, "under_b"), "backDice"},
                       {press(kHandlePage, "pull"), "backDicePulled"}}));
  // The socket tapped with nothing selected, which brings up the message. It is a separate visit
  // because the one above leaves the dice in the socket. The taps are one act, so the states on
  // the way, checked above already, are not checked again.
  out.push_back(visit("the handle", {{kHandle, 1}}, kHandlePage,
                      {{all({page(kHandle), tap(kHandlePage, "yajirusi"), tap(kHandlePage, "handleSocket"),
                              tap(kHandlePage, "socketUp")}),
                        "told"}}));
  // Each memo is carried alone and checked once, as its page opens.
  out.push_back(visit("memo 1", {{kMemo1, 1}}, kMemo1Page, {{page(kMemo1), ""}}));
  out.push_back(visit("memo 2", {{kMemo2, 1}}, kMemo2Page, {{page(kMemo2), ""}}));
  // "under_b" goes back one level and not to the start: from the board it returns to the open box,
  // so the last state is "open" and not "closed".
  out.push_back(visit("the board-game box", {{kBoardGame, 1}}, kBoardPage,
                      {{page(kBoardGame), "closed"},
                       {tap(kBoardPage, "boardBox"), "open"},
                       {tap(kBoardPage, "board"), "board"},
                       {tap(kBoardPage, "under_b"), "open"}}));
  return out;
}

// The item panel as the tavern fills it: every item at its place.
std::vector<Visit> panel() {
  // Both visits below start with this act, which opens the panel by its button.
  const Act open = panelButton(kPanel);
  // The items are split between two records, nine in the first and four in the second, each with
  // its own state in kPanel. An item moved from one record to the other therefore has to move
  // between the table's states as well. Selecting is checked once, on the first record. itemPanel
  // stands where the page visits have shownPage.
  return {
      {"the item panel, early",
       rec({{"item", carrying({{kOpener, 1}, {kDice, 1}, {kScrewdriver, 1}, {kFitting, 1}, {kHandle, 1},
                               {kMemo1, 1}, {kMatch, 1}, {kCoin, 1}, {kDoorKey, 1}})}}),
       {},
       &kPanel,
       {{open, "first"}, {tap(kPanel, "item14"), "selected"}},
       itemPanel},
      {"the item panel, later",
       rec({{"item", carrying({{kOpenerKey, 1}, {kMemo2, 1}, {kCombinedMemo, 1}, {kBoardGame, 1}})}}),
       {},
       &kPanel,
       {{open, "later"}},
       itemPanel},
  };
}

// The two lists run apart because they look at different things: pages() at one item's page at a
// time, panel() at the whole list of items.
TEST(TavernLayout, EveryItemPageAndThePanelInEachStateShowAndAnswerWhereTheirTablesSay) {
  REQUIRE_BUILT_ASSETS();
  // The visits are walked after pages() has returned, which is why the tables they point to have
  // to be static or come from pageOf() by reference.
  walk<Pictured>(pages(), 5600);
  walk<Pictured>(panel(), 5600);
}

}  // namespace
