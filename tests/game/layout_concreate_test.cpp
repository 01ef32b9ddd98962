// The abandoned building as it must look and answer: one table per view,
// walked view by view in each state as a player reaches it, the item
// viewer's pages, the panel as the building fills it, and the close-ups of
// its pickups.
#include "layout_concreate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "concreate_support.h"
#include "globals.h"
#include "layout_walk.h"

using namespace layout;
using namespace concreatelayout;
using concreatetest::Building;
using concreatetest::buildingRecord;
using namespace game::concreate;  // the item slots

namespace {

using CVisit = Visit<Building>;
using CStep = Step<Building>;

// One tap on an item where the strip shows it.
Act onStrip(int slot) { return tap(kPanel, ("item" + std::to_string(slot)).c_str()); }
// The qualified name picks the layout function that takes a table, and this form binds it to
// kPanel so that steps can write panelButton() alone. One act serves both directions: in the
// panel's own walk it leads from "closed" to "found" and later from "selected" back to "closed".
Act panelButton() { return layout::panelButton(kPanel); }
// The finger down and up at the place the drag views' tables draw their overlays for.
Act pressToDrag() {
  // Nothing is pressed when this function is called; it only builds the act, and the press happens
  // when a step runs it. The finger then stays down, so the step's state is the one with the
  // overlay under the finger. A visit that goes on afterwards has to run liftDrag() before it taps
  // anything else.
  return [](stagetest::Play& s) { s.h.press(kDragX, kDragY); };
}
// Releases at the very point where pressToDrag() went down, so the pair moves the finger nowhere.
// In the memo visit it comes before the tap on the back arrow, because that tap needs the finger
// to be up.
Act liftDrag() {
  return [](stagetest::Play& s) { s.h.release(kDragX, kDragY); };
}
// Up the ladder from the hub or the left wall, and the buttons faded in at the top.
Act climb(const Table& from) { return all({tap(from, "highDoor"), wait(1300)}); }
// Serves as the last member of a step, where it says which object the step's table is held
// against. It reads the global on every call instead of keeping a pointer, so it gives the text
// object of the moment. The harness argument is there for the signature and is not used.
eng::Obj viewerText(gametest::GameHarness&) { return game::G().itemText; }
// The close-up of a pickup, once it stands.
CStep closeUp(Act act, const char* picture) {
  // The wait of 100 belongs to the act, so the close-up is looked at only after that time has
  // passed. The picture's name doubles as the state in kCloseUp, and the check is held against the
  // object named "closeUpGroup" instead of the visit's own view. The close-up stays up afterwards:
  // a visit that continues has to use dismissCloseUp in its next step.
  return {all({act, wait(100)}), picture, &kCloseUp, named("closeUpGroup")};
}
// Another view's table, reached by this step.
CStep into(Act act, const char* state, const Table& t) { return {act, state, &t}; }

// Builds the saved game a visit starts from. The fields are save keys with their values, the
// second list holds item slots that are already carried. Both may be left out: rec() is the
// building's plain record with nothing in hand, while rec({{"hasigo", 1}}, {kScissors}) sets one
// key and carries one item.
eng::Json rec(std::initializer_list<std::pair<const char*, eng::Json>> fields = {},
              std::initializer_list<int> carried = {}) {
  eng::Json r = buildingRecord(fields);
  // This replaces the whole item list, after the fields have been applied. An "item" entry among
  // the fields would therefore be lost; carried items have to come through the second argument.
  r["item"] = concreatetest::carrying(carried);
  return r;
}

// A way is a chain of pairs: the zone to tap and the name of the view that must then be showing.
// Here a tap on "rightWall" has to end in the view "right". The longer ways below are built from
// the shorter ones, and objects at this level are initialised from top to bottom, so a way must
// stay below the one it extends.
const Way kToRight = {{"rightWall", "right"}};
const Way kToLeft = {{"leftWall", "left"}};
const Way kToBank = to(kToRight, {{"bank", "right_bank"}});
// The second name is again "right_bank" because the handle opens the door without leaving the
// view. It works only with a record that has bank_key at 1; with a plain record the handle just
// rattles and the zones behind the door cannot be reached. Every visit that takes this way sets
// that key.
const Way kToOpenBank = to(kToBank, {{"handle", "right_bank"}});
// Ends at the box with its lid still shut. Visits that need the inside add the pair {"lid",
// "right_bigbox"} themselves and set bigbox_key to 1, since a tap on the lid of a locked box does
// not open it.
const Way kToBigBox = to(kToRight, {{"bigBox", "right_bigbox"}});
const Way kToLowerPart = to(kToRight, {{"lowerPart", "right_bigbox_sita"}});
// Stops at the drain before the grating is touched, so the first state of a visit here shows the
// grating in place.
const Way kToDrain = to(kToLeft, {{"drain", "left_haisuikou"}});

// The ruler, then in a new game the extended ruler (both lie at one place
// in the strip), held over a view that lays them under the finger.
std::vector<CVisit> rulersOver(const char* view, const eng::Json& record, const Way& way, const Table& t,
                               std::vector<CStep> first = {}) {
  // Two visits come out of each call, one for each form of the ruler, both with the same way and
  // the same table. The table therefore needs the three states "idle", "ruler" and "longRuler".
  std::vector<CVisit> out;
  for (int slot : {kRuler, kLongRuler}) {
    // A fresh copy for each form. If the loop changed one shared record, the second visit would
    // carry both rulers instead of the extended one alone.
    eng::Json r = record;
    // Slots count from 1 and the list from 0, hence the minus one: slot 5 would sit at index 4.
    // The other items of the given record stay as they are.
    r["item"][slot - 1] = 1;
    // Copied, not moved, because the second pass needs the same opening steps again. The list is
    // empty for views that the way alone can reach; the white patch uses it for the climb and the
    // taps on the door.
    std::vector<CStep> steps = first;
    // A step with a null act does nothing and only checks the state. It fixes how the view looks
    // before the ruler appears, so an overlay that was there from the start would be noticed.
    steps.push_back({nullptr, "idle"});
    // The item is selected before the finger goes down, since the press shows the overlay of
    // whatever is selected at that time. The finger is still down when the state is checked; the
    // table has its overlay at kDragX, kDragY for this reason.
    steps.push_back({all({select(slot), pressToDrag()}), slot == kRuler ? "ruler" : "longRuler"});
    // With the finger up the overlay has to be gone again, so the state must match the one from
    // before the press.
    steps.push_back({liftDrag(), "idle"});
    out.push_back({view, r, way, &t, steps});
  }
  return out;
}

// Each entry gives a view's name, the record to start from, the way there, the table and the
// steps; a last member, where given, picks another object to check, as for the item pages and the
// panel. The views at the top of the ladder have an empty way, or one that stops at the left wall,
// and climb in their first step. The list is built when the test calls this, by which time the
// ways above and the tables from their own file are initialised.
std::vector<CVisit> visits() {
  // put_spaceN holds the number of the weight that lies on space N. Here weights 3, 1 and 4 lie on
  // spaces 1 to 3 and space 4 is empty, so weight 2 on space 4 is the one move left before the
  // sinking starts.
  const eng::Json spaced = rec({{"bank_key", 1}, {"put_space1", 3}, {"put_space2", 1}, {"put_space3", 4}});
  // The same arrangement, completed with weight 2 on space 4 and with bank_down already set. The
  // visits that use it load the lowered state directly instead of playing through the sinking.
  const eng::Json bankDown = rec({{"bank_key", 1},
                                  {"bank_maru", 1},
                                  {"bank_down", 1},
                                  {"put_space1", 3},
                                  {"put_space2", 1},
                                  {"put_space3", 4},
                                  {"put_space4", 2}});
  // A copy, because bankDown itself is still needed unchanged further down.
  eng::Json keyTaken = bankDown;
  // Marks the exit key as picked up without putting it in the carried list, which is enough for
  // the bank to show "loweredNoKey" and the balance "keyTaken".
  keyTaken["item_last_key"] = 1;
  // Steps in a visit build on each other, so their order matters, and waits add up: "climb2" is
  // checked 450 ms after "climb1". A step that names its own table uses it for that step only; the
  // next one without a table is held against the visit's again. On the balance, a state reads left
  // pan, v, right pan, with 0 for an empty one: from "1v3" a tap on the loaded left pan gives
  // "0v3", and weight 4 selected and put there gives "4v3".
  std::vector<CVisit> v = {
      // ---- the hub and the exit door ----
      {"main", rec(), {}, &kMain, {{nullptr, "start"}}},
      {"main", rec({{"himo_omori", 1}, {"hasigo", 1}, {"bigbox_key", 1}}), {}, &kMain, {{nullptr, "held"}}},
      {"main",
       rec({{"himo_omori", 2}, {"hasigo", 1}, {"bigbox_key", 1}}),
       {},
       &kMain,
       {{nullptr, "cut"}, {tap(kMain, "highDoor"), "climb1"}, {wait(450), "climb2"}}},
      {"door",
       rec({}, {kSmallKey, kExitKey}),
       {{"exitDoor", "door"}},
       &kDoor,
       {{nullptr, "locked"},
        {all({press(kDoor, "lockedDoor"), wait(300)}), "knobHeld"},
        {all({lift(kDoor, "lockedDoor"), select(kSmallKey), press(kDoor, "lockedDoor"), wait(300)}), "wrongKey"},
        {all({lift(kDoor, "lockedDoor"), select(kExitKey), press(kDoor, "lockedDoor")}), "unlocked"},
        {lift(kDoor, "lockedDoor"), "unlocked"}}},
      {"door",
       rec({{"last_door", 1}}),
       {{"exitDoor", "door"}},
       &kDoor,
       {{nullptr, "open"}, {all({tap(kDoor, "openDoor"), wait(100)}), "opening"}, {wait(5200), "cleared"}}},

      // ---- the right wall and the string ----
      {"right", rec(), kToRight, &kRight, {{nullptr, "free"}}},
      {"right", rec({{"himo_omori", 1}, {"bigbox_key", 1}}), kToRight, &kRight, {{nullptr, "held"}}},
      {"right", rec({{"himo_omori", 2}}), kToRight, &kRight, {{nullptr, "cut"}}},
      {"right_himo",
       rec({}, {kWeight2, kScissors}),
       to(kToRight, {{"string", "right_himo"}}),
       &kStringView,
       {{nullptr, "free"},
        {press(kStringView, "string"), "pulled"},
        {all({lift(kStringView, "string"), select(kWeight2), tap(kStringView, "string")}), "hanging"},
        {wait(150), "held"},
        {tap(kStringView, "string"), "free"},
        {all({select(kScissors), press(kStringView, "string")}), "cuttingFree"},
        {all({lift(kStringView, "string"), wait(1050)}), "snippedFree"},
        {wait(200), "cutFree"},
        closeUp(wait(900), "item_himo"),
        {all({dismissCloseUp, wait(600)}), "cutDone"}}},
      {"right_himo",
       rec({{"himo_omori", 1}}, {kScissors}),
       to(kToRight, {{"string", "right_himo"}}),
       &kStringView,
       {{nullptr, "held"},
        {all({select(kScissors), press(kStringView, "string")}), "cuttingHeld"},
        {all({lift(kStringView, "string"), wait(250)}), "cutHeld"},
        closeUp(wait(700), "item_himo")}},
      {"right_himo", rec({{"himo_omori", 2}}), to(kToRight, {{"string", "right_himo"}}), &kStringView, {{nullptr, "cut"}}},

      // ---- the left wall, the high door from the floor and through the telescope ----
      {"left", rec({}, {kLadder}), kToLeft, &kLeft, {{nullptr, "start"}}},
      {"left",
       rec({{"himo_omori", 1}}, {kLadder}),
       kToLeft,
       &kLeft,
       {{nullptr, "held"}, {all({select(kLadder), tap(kLeft, "ladderPlace")}), "ladderSet"}}},
      {"left",
       rec({{"hasigo", 1}, {"himo_omori", 1}}),
       kToLeft,
       &kLeft,
       {{nullptr, "ladder"}, {tap(kLeft, "highDoor"), "climb1"}, {wait(450), "climb2"}}},
      {"left_door",
       rec(),
       to(kToLeft, {{"highDoor", "left_door"}}),
       &kLeftDoor,
       {{nullptr, "closed"}, {all({tap(kLeftDoor, "door"), wait(300)}), "outOfReach"}}},
      {"left_door", rec({{"item_monosasi", 1}}), to(kToLeft, {{"highDoor", "left_door"}}), &kLeftDoor,
       {{nullptr, "closedEmpty"}}},
      {"left_door",
       rec({{"himo_omori", 1}}, {kLongTelescope}),
       to(kToLeft, {{"highDoor", "left_door"}}),
       &kLeftDoor,
       {{nullptr, "open"},
        {all({tap(kLeftDoor, "door"), wait(300)}), "tooSmall"},
        into(all({select(kLongTelescope), tap(kLeftDoor, "door")}), "", kPeek)}},

      // ---- the high door from the ladder and the white patch ----
      {"left_door_ue",
       rec({{"hasigo", 1}}),
       {},
       &kDoorUe,
       {{climb(kMain), "closed"},
        {tap(kDoorUe, "doorHandle"), "openByHand"},
        {tap(kDoorUe, "doorLeaf"), "closed"},
        closeUp(tap(kDoorUe, "ruler"), "item_monosasi"),
        {dismissCloseUp, "closedEmpty"},
        {tap(kDoorUe, "doorHandle"), "openByHand"},
        // The open strip covers all of the scissors zone but its top 2 units.
        {panelButton(), "openByHand"},
        {panelButton(), "openByHand"},
        closeUp(tap(kDoorUe, "scissors"), "item_hasami"),
        {dismissCloseUp, "openByHandEmpty"}}},
      {"left_door_ue",
       rec({{"hasigo", 1}, {"himo_omori", 1}}),
       {},
       &kDoorUe,
       {{climb(kMain), "held"},
        {press(kDoorUe, "doorLeafHeld"), "nudged"},
        {lift(kDoorUe, "doorLeafHeld"), "held"},
        // Back from the white patch the string still holds the door open.
        into(tap(kDoorUe, "patch"), "idle", kPatch),
        {tap(kPatch, "backArrow"), "held"}}},
      {"left_door_ue",
       rec({{"hasigo", 1}, {"himo_omori", 1}, {"item_monosasi", 1}, {"item_hasami", 1}}),
       kToLeft,
       &kDoorUe,
       {{climb(kLeft), "heldEmpty"}, {press(kDoorUe, "doorLeafHeld"), "nudgedEmpty"}}},
      {"left_door_ue_angou",
       rec({{"hasigo", 1}}, {kCutMemo}),
       {},
       &kPatch,
       {{climb(kMain), "closed", &kDoorUe},
        {all({tap(kDoorUe, "doorHandle"), tap(kDoorUe, "patch")}), "idle"},
        {all({tap(kPatch, "patch"), wait(300)}), "message"},
        {all({select(kCutMemo), pressToDrag()}), "memo"},
        // Back through the open door: it is still open.
        into(all({liftDrag(), tap(kPatch, "backArrow")}), "openByHand", kDoorUe)}},
      // ---- the drain, its peek and its circle ----
      {"left_haisuikou",
       rec({}, {kString, kLongTelescope}),
       kToDrain,
       &kDrain,
       {{nullptr, "inPlace"},
        {tap(kDrain, "grating"), "aside"},
        {all({tap(kDrain, "weight3"), wait(300)}), "fallen"},
        {tap(kDrain, "gratingAside"), "back"},
        {tap(kDrain, "grating"), "aside"},
        into(all({select(kLongTelescope), tap(kDrain, "weight3")}), "", kDrainPeek),
        {tap(kDrainPeek, "backArrow"), "asideAtBuild"},
        closeUp(all({select(kString), tap(kDrain, "weight3")}), "item_omori3"),
        {dismissCloseUp, "emptyAsideAtBuild"}}},
      {"left_haisuikou",
       rec({{"item_omori3", 1}}),
       kToDrain,
       &kDrain,
       {{nullptr, "empty"}, {tap(kDrain, "grating"), "emptyAside"}}},

      // ---- the bank, its letter lock, its circle lock, the balance ----
      {"right_bank",
       rec(),
       kToBank,
       &kBank,
       {{nullptr, "closed"}, {press(kBank, "handle"), "rattle"}, {lift(kBank, "handle"), "closed"}}},
      {"right_bank",
       rec({{"bank_key", 1}, {"bank_maru", 1}, {"put_space1", 2}, {"put_space2", 4}, {"put_space4", 1}}),
       kToBank,
       &kBank,
       {{nullptr, "unlocked"},
        {tap(kBank, "handle"), "open"},
        {tap(kBank, "drawer"), "drawerOut"},
        closeUp(tap(kBank, "weight4"), "item_omori4"),
        {dismissCloseUp, "drawerEmpty"},
        {tap(kBank, "doorClose"), "closedAgain"},
        {all({tap(kBank, "handle"), tap(kBank, "balance"), tap(kBalance, "backArrow")}), "openAtBuild"}}},
      {"right_bank", bankDown, kToBank, &kBank, {{nullptr, "unlocked"}, {tap(kBank, "handle"), "lowered"}}},
      {"right_bank", keyTaken, kToBank, &kBank, {{tap(kBank, "handle"), "loweredNoKey"}}},
      {"right_bank_key",
       rec(),
       to(kToBank, {{"lock", "right_bank_key"}}),
       &kBankKey,
       {{nullptr, "idle"},
        {press(kBankKey, "keyA"), "held"},
        {all({lift(kBankKey, "keyA"), tap(kBankKey, "keyB")}), "typed"},
        {tap(kBankKey, "keyC"), "wrong"},
        {wait(850), "idle"},
        {all({tap(kBankKey, "keyH"), tap(kBankKey, "keyRight"), tap(kBankKey, "keyL")}), "opening"},
        into(wait(850), "unlocked", kBank)}},
      {"right_bank_maru",
       rec({{"bank_key", 1}}),
       to(kToOpenBank, {{"drawer", "right_bank_maru"}}),
       &kCircleLock,
       {{nullptr, "idle"},
        {all({times(1, kCircleLock, "circle1"), times(2, kCircleLock, "circle2"), times(3, kCircleLock, "circle3"),
              times(4, kCircleLock, "circle4")}),
         "stepped"},
        {all({times(3, kCircleLock, "circle1"), times(3, kCircleLock, "circle2"), times(3, kCircleLock, "circle3"),
              times(3, kCircleLock, "circle4")}),
         "solving"},
        {wait(650), "vanished"},
        into(wait(900), "openBare", kBank)}},
      {"right_bank_maru",
       keyTaken,
       to(kToOpenBank, {{"balance", "right_bank_tennbinn"}, {"circleLock", "right_bank_maru"}}),
       &kCircleLock,
       {{nullptr, "solvedAtBuild"}, into(tap(kCircleLock, "backArrow"), "keyTaken", kBalance)}},
      // Each weight on each pan in each of its forms: the small key out of
      // weight 1 (weights 1 and 4 balance), then inside it.
      {"right_bank_tennbinn",
       rec({{"bank_key", 1}}, {kWeight1, kWeight2, kWeight3, kSmallKey, kWeight4}),
       to(kToOpenBank, {{"balance", "right_bank_tennbinn"}}),
       &kBalance,
       {{nullptr, "empty"},
        {all({select(kWeight1), tap(kBalance, "panLeft")}), "1v0"},
        {all({select(kWeight3), tap(kBalance, "panRight")}), "1v3"},
        {tap(kBalance, "panLeft"), "0v3"},
        {all({select(kWeight4), tap(kBalance, "panLeft")}), "4v3"},
        {tap(kBalance, "panRight"), "4v0"},
        {all({select(kWeight1), tap(kBalance, "panRight")}), "4v1"},
        {tap(kBalance, "panLeft"), "0v1"},
        {all({select(kWeight2), tap(kBalance, "panLeft")}), "2v1"},
        {tap(kBalance, "panRight"), "2v0"},
        {all({select(kWeight4), tap(kBalance, "panRight")}), "2v4"},
        {tap(kBalance, "panLeft"), "0v4"},
        {all({select(kWeight3), tap(kBalance, "panLeft")}), "3v4"},
        {tap(kBalance, "panRight"), "3v0"},
        {all({select(kWeight2), tap(kBalance, "panRight")}), "3v2"},
        {tap(kBalance, "panLeft"), "0v2"},
        {all({select(kWeight1), tap(kBalance, "panLeft")}), "1v2"},
        {tap(kBalance, "panRight"), "1v0"},
        {all({select(kWeight4), tap(kBalance, "panRight")}), "1v4"},
        {all({tap(kBalance, "panRight"), tap(kBalance, "panLeft"), select(kWeight3), tap(kBalance, "panLeft"),
              select(kWeight1), tap(kBalance, "panRight")}),
         "3v1"},
        {all({tap(kBalance, "panLeft"), tap(kBalance, "panRight")}), "empty"},
        {all({select(kWeight3), tap(kBalance, "space1"), select(kWeight2), tap(kBalance, "space4")}), "spaces"}}},
      {"right_bank_tennbinn",
       rec({{"bank_key", 1}}, {kWeight1, kWeight4}),
       to(kToOpenBank, {{"balance", "right_bank_tennbinn"}}),
       &kBalance,
       {{all({select(kWeight1), tap(kBalance, "panLeft"), select(kWeight4), tap(kBalance, "panRight")}), "1v4in"},
        {all({tap(kBalance, "panLeft"), tap(kBalance, "panRight"), select(kWeight4), tap(kBalance, "panLeft"),
              select(kWeight1), tap(kBalance, "panRight")}),
         "4v1in"}}},
      {"right_bank_tennbinn",
       [&] {
         // The record is worked out in a lambda that is called on the spot, since the shared one
         // is const and an entry of this list has room for an expression only.
         eng::Json r = spaced;
         // Puts weight 2 in hand, the one that spaced leaves off the spaces. Placing it on space 4
         // completes 3, 1, 4, 2; the visit then expects "halfSunk" after 1500 ms and "sunk" 1800
         // ms later, 3300 ms in all.
         r["item"][kWeight2 - 1] = 1;
         return r;
       }(),
       to(kToOpenBank, {{"balance", "right_bank_tennbinn"}}),
       &kBalance,
       {{all({select(kWeight2), tap(kBalance, "space4")}), "sinking"},
        {wait(1500), "halfSunk"},
        {wait(1800), "sunk"},
        closeUp(tap(kBalance, "exitKey"), "item_last_key"),
        {dismissCloseUp, "keyTaken"}}},
      {"right_bank_tennbinn",
       [&] {
         // Again a changed copy, so that the bank's own visit keeps bank_maru at 1.
         eng::Json r = bankDown;
         // Combines bank_down at 1 with bank_maru at 0, which no other record here does. The
         // balance has to come up solved from bank_down and the weights even though bank_maru is
         // clear.
         r["bank_maru"] = 0;
         return r;
       }(),
       to(kToOpenBank, {{"balance", "right_bank_tennbinn"}}),
       &kBalance,
       {{nullptr, "solvedAtBuild"}}},

      // ---- the big box, its number lock, its lower part and the gap ----
      {"right_bigbox",
       rec(),
       kToBigBox,
       &kBigBox,
       {{nullptr, "locked"},
        {press(kBigBox, "lid"), "rattle"},
        {lift(kBigBox, "lid"), "locked"},
        into(tap(kBigBox, "lock"), "zero", kNumberLock),
        into(all({times(2, kNumberLock, "wheel1"), times(5, kNumberLock, "wheel2"), times(7, kNumberLock, "wheel3")}),
             "stepped", kNumberLock),
        into(tap(kNumberLock, "wheel3"), "solving", kNumberLock),
        {wait(1000), "unlocked"}}},
      {"right_bigbox",
       rec({{"bigbox_key", 1}}),
       kToBigBox,
       &kBigBox,
       {{nullptr, "unlocked"},
        {tap(kBigBox, "lid"), "open"},
        {tap(kBigBox, "lidClose"), "shutAgain"},
        {tap(kBigBox, "lid"), "open"},
        closeUp(tap(kBigBox, "ladder"), "item_hasigo"),
        {dismissCloseUp, "openEmpty"}}},
      {"right_bigbox",
       rec({{"bigbox_key", 1}}),
       to(kToBigBox, {{"lid", "right_bigbox"}, {"circle", "right_bigbox_maru"}}),
       &kBigBox,
       {{tap(kBigBoxCircle, "backArrow"), "openAtBuild"}, {tap(kBigBox, "lidClose"), "shutFromOpen"}}},
      {"right_bigbox",
       rec({{"bigbox_key", 1}, {"item_hasigo", 1}}),
       to(kToBigBox, {{"lid", "right_bigbox"}, {"circle", "right_bigbox_maru"}}),
       &kBigBox,
       {{tap(kBigBoxCircle, "backArrow"), "openAtBuildEmpty"}}},
      {"right_bigbox_sita",
       rec({}, {kSmallKey}),
       kToLowerPart,
       &kLowerPart,
       {{nullptr, "shut"},
        {all({press(kLowerPart, "leftDrawer"), wait(300)}), "rattle"},
        {all({lift(kLowerPart, "leftDrawer"), tap(kLowerPart, "rightDrawer")}), "rightOpen"},
        closeUp(tap(kLowerPart, "weight1"), "item_omori1"),
        {dismissCloseUp, "rightOpenEmpty"},
        {tap(kLowerPart, "rightDrawerFront"), "shutAgain"},
        // The small key turns in the lock; the drawer stays shut until the next tap.
        {all({select(kSmallKey), tap(kLowerPart, "leftDrawer")}), "shutAgain"},
        {tap(kLowerPart, "leftDrawer"), "leftOpen"},
        closeUp(tap(kLowerPart, "weight2"), "item_omori2"),
        {dismissCloseUp, "leftOpenEmpty"},
        {tap(kLowerPart, "rightDrawer"), "bothOpenEmpty"}}},
      {"right_bigbox_sita",
       rec({{"bigbox_sita_key", 1}, {"item_bouennkyou", 1}}),
       kToLowerPart,
       &kLowerPart,
       {{nullptr, "gone"},
        {tap(kLowerPart, "leftDrawer"), "goneLeftOpen"},
        {tap(kLowerPart, "rightDrawer"), "goneBothOpen"}}},
      {"right_bigbox_sita_sita",
       rec({}, {kLongRuler}),
       to(kToLowerPart, {{"toGap", "right_bigbox_sita_sita"}}),
       &kGap,
       {{nullptr, "both"},
        closeUp(tap(kGap, "telescope"), "item_bouennkyou"),
        {dismissCloseUp, "memoOnly"},
        {all({tap(kGap, "memo"), wait(300)}), "memoMessage"},
        closeUp(all({select(kLongRuler), tap(kGap, "memo")}), "item_memo"),
        {dismissCloseUp, "empty"}}},

      // ---- the item pages, each opened by the second tap on its item in the panel ----
      {"item pages",
       rec({}, {kWeight1, kWeight2, kLadder, kTelescope, kMemo, kScissors, kString, kWeight3, kRuler, kWeight4,
                kExitKey}),
       {},
       &kPage,
       {{page(kWeight1), "1"},
        {tap(kPage, "toBack"), "1back"},
        {tap(kPage, "lidOpen"), "1open"},
        closeUp(tap(kPage, "compartment"), "item_key_b"),
        {dismissCloseUp, "1taken"},
        {all({select(kSmallKey), tap(kPage, "compartment")}), "1open"},
        {tap(kPage, "lidClose"), "1back"},
        {tap(kPage, "toFront"), "1"},
        {page(kWeight2), "2"},
        {press(kPage, "hookButton"), "2pressed"},
        {all({lift(kPage, "hookButton"), tap(kPage, "toBack")}), "2back"},
        {page(kLadder), "3"},
        {page(kScissors), "6"},
        {page(kString), "7"},
        {page(kWeight3), "8"},
        {page(kExitKey), "12"},
        {page(kWeight4), "11"},
        {tap(kPage, "toBack"), "11back"},
        {all({press(kPage, "notEqualMark"), wait(300)}), "mark", &kPageText, viewerText},
        {lift(kPage, "notEqualMark"), "11back"},
        {page(kTelescope), "4"},
        {tap(kPage, "telescopeZone"), "4extended"},
        // The extended telescope stands selected: one more tap opens its page.
        {onStrip(kLongTelescope), "13"},
        {tap(kPage, "telescopeZone"), "13back"},
        {tap(kPage, "telescopeZone"), "13front"},
        {page(kRuler), "10"},
        {tap(kPage, "rulerZone"), "10long"},
        {tap(kPage, "rulerZone"), "10folded"},
        {page(kMemo), "5"},
        {tap(kPage, "memoZone"), "5opened"},
        {all({select(kScissors), tap(kPage, "memoZone")}), "5cutting"},
        {wait(1600), "5cut"},
        {page(kCutMemo), "16"}},
       shownPage},
      {"item pages",
       rec({}, {kSmallKey, kLongRuler, kOpenedMemo, kScissors}),
       {},
       &kPage,
       {{page(kSmallKey), "9"},
        {page(kLongRuler), "14"},
        {tap(kPage, "rulerZone"), "14folded"},
        {tap(kPage, "rulerZone"), "14long"},
        {page(kOpenedMemo), "15"},
        {all({select(kScissors), tap(kPage, "memoZone")}), "15cutting"},
        {wait(1600), "15cut"}},
       shownPage},

      // ---- the item panel ----
      {"the item panel",
       rec({}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
       {},
       &kPanel,
       {{nullptr, "closed"}, {panelButton(), "found"}, {onStrip(kExitKey), "selected"}, {panelButton(), "closed"}},
       itemPanel},
      {"the item panel, the other forms",
       rec({}, {kScissors, kLongTelescope, kLongRuler, kOpenedMemo}),
       {},
       &kPanel,
       {{panelButton(), "forms"}},
       itemPanel},
      {"the item panel, the cut memo", rec({}, {kCutMemo}), {}, &kPanel, {{panelButton(), "cutMemo"}}, itemPanel},
  };
  // Four calls with two visits each add eight to the list. Only the white patch passes opening
  // steps, because it is reached by the ladder and through the opened door; the other three are
  // reached by their ways, with the keys those ways need set in the record. The elements of a
  // braced list are const, so the visits are copied into v.
  for (const auto& more :
       {rulersOver("left_door_ue_angou", rec({{"hasigo", 1}}), {}, kPatch,
                   {{all({climb(kMain), tap(kDoorUe, "doorHandle"), tap(kDoorUe, "patch")}), "idle"}}),
        rulersOver("left_haisuikou_maru", rec(), to(kToDrain, {{"circle", "left_haisuikou_maru"}}), kDrainCircle),
        rulersOver("right_bank_open_maru", rec({{"bank_key", 1}}),
                   to(kToOpenBank, {{"circle", "right_bank_open_maru"}}), kBankCircle),
        rulersOver("right_bigbox_maru", rec({{"bigbox_key", 1}}),
                   to(kToBigBox, {{"lid", "right_bigbox"}, {"circle", "right_bigbox_maru"}}), kBigBoxCircle)})
    v.insert(v.end(), more.begin(), more.end());
  // Each weight on each space, shown by the open bank and by the balance.
  const int squares[4][4] = {{1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2}, {4, 1, 2, 3}};
  // Each row is the one above moved on by one place, so every column also holds all four weights.
  // Space 2, for example, gets 2, 3, 4 and 1 over the four passes. Four records thus cover all
  // sixteen pairs of weight and space. No row is 3, 1, 4, 2, the order that starts the sinking, so
  // the balance stays in its ordinary state.
  for (int i = 0; i < 4; ++i) {
    // bank_key is needed for kToOpenBank, which opens the door by its handle. The other keys stay
    // at their plain values, so only the weights differ from pass to pass.
    eng::Json r = rec({{"bank_key", 1}});
    // The space counts from 1 as in the save key, the column from 0. With i = 2 and sp = 2,
    // put_space2 becomes squares[2][1], which is 4.
    for (int sp = 1; sp <= 4; ++sp) r["put_space" + std::to_string(sp)] = squares[i][sp - 1];
    // Gives "square1" to "square4". Both kBank and kBalance need a state under each of these
    // names, so a change to a row of squares has to be followed in both tables.
    const std::string state = "square" + std::to_string(i + 1);
    // The way has already opened the door, so the null act checks the bank as it stands on
    // arrival, with the weights seen from there.
    v.push_back({"right_bank", r, kToOpenBank, &kBank, {{nullptr, state}}});
    // The same record again, one view deeper. If the two views drew a weight on different spaces,
    // one of the two tables would no longer match.
    v.push_back({"right_bank_tennbinn",
                 r,
                 to(kToOpenBank, {{"balance", "right_bank_tennbinn"}}),
                 &kBalance,
                 {{nullptr, state}}});
  }
  return v;
}

// One test covers the whole building. Visits are told apart by their view's name, and several
// share one, so the state's name is what tells a reader which of them is meant.
TEST(ConcreateLayout, EveryViewInEachStateShowsAndAnswersWhereItsTableSays) {
  // Checks the entry to the building on its own, with the plain record and against the hub's
  // table, before the long walk begins.
  checkEntry<Building>(buildingRecord(), kMain);
  // The second argument leaves 100 ms to spare over the logo's 5500. If the logo ever stays
  // longer, this number has to grow with it, or the first states would be checked while it is
  // still up.
  walk(visits(), 5600);  // the logo is gone 5500 ms after the build
}

}  // namespace
