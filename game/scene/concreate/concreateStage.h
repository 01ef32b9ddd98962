// What the abandoned building's views share: their table, their scene names,
// the item list that the hub hands to the panel, the item slots and the
// ladder climb.
#pragma once

#include <array>
#include <string>

#include "getItemPanelGroup.h"
#include "stage/viewTable.h"

namespace game::concreate {

// The abandoned building's views, by the names they are registered with.
const stage::ViewTable& views();
// The scene name of one of its views ("door" -> "scene.concreate.door").
std::string scene(const std::string& view);

// The sixteen items, in slot order, with their places on the strip.
const ItemList& concreateItems();

// Item slots. Three things come in several forms, each form a slot of its
// own on one strip place: the telescope, the ruler and the memo.
enum Slot : int {
  kWeight1 = 1,
  kWeight2 = 2,
  kLadder = 3,
  kTelescope = 4,
  kMemo = 5,
  kScissors = 6,
  kString = 7,
  kWeight3 = 8,
  kSmallKey = 9,  // 0 while it lies in weight 1's compartment
  kRuler = 10,
  kWeight4 = 11,
  kExitKey = 12,
  kLongTelescope = 13,
  kLongRuler = 14,
  kOpenedMemo = 15,
  kCutMemo = 16,
};

// `himo_omori`: the string on the right wall.
enum String : int { kStringFree = 0, kStringHeld = 1, kStringCut = 2 };

}  // namespace game::concreate

#include "stage/stageView.h"

namespace game::concreate {

// An abandoned-building view: the stage's record and conventions.
class ConcreateView : public stage::StageView {
 public:
  ConcreateView() : StageView(stage::concreate()) {}

 protected:
  // Up the ladder to the high door (the hub's and the left wall's high-door
  // zones once the ladder stands): frozen, two pictures of the climb, then
  // the view from the ladder, the menu and panel buttons fading in as it comes.
  void ladderClimb();
  // The high door seen from the hub and the left wall: once the ladder
  // stands it is climbed to, before that it is seen from the floor.
  eng::Obj highDoorZone(const stage::Box& box);
};

}  // namespace game::concreate

namespace game::concreate {

// The lock rattles of the bank, the big box and its lower part share these
// channels, clear of those views' fixed ones (2 to 6 and 30): a rattle's
// counter steps on from 11 and wraps from 15 back to 11, however often the
// player rattles in one visit.
inline constexpr int kRattleFirstChannel = 11;
inline constexpr int kRattleLastChannel = 15;
inline stage::Rotation rattleRotation() { return stage::Rotation(kRattleFirstChannel, kRattleLastChannel); }

// A picture of a table of them and its place.
struct Placed {
  const char* path;
  stage::Box at;
};

// The balance spaces' fields, `put_space1` to `put_space4` (from the left),
// each holding the code (1 to 4) of the weight on it, or 0.
std::string spaceField(int space);
// The item slot of the weight with that code.
int weightSlot(int code);

// The H to L mark as the bank and the balance print it: black texts "H", "→"
// and "L" (markH, markArrow, markL), each a box placed by its top-left corner.
void markHToL(const eng::Obj& parent, const std::array<stage::Box, 3>& at, float fontSize, float alpha);

}  // namespace game::concreate
