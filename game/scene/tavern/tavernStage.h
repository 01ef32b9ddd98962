// What the tavern's views share: their table, their scene names, the item
// list that the first view hands to the panel, the item slots and the view
// numbers of `iti_jouhou`.
#pragma once

#include <string>

#include "getItemPanelGroup.h"
#include "stage/stageView.h"
#include "stage/viewTable.h"

namespace game::tavern {

// The tavern's views, by the names they are registered with.
const stage::ViewTable& views();
// The scene name of a tavern view ("Tavern_Door" -> "scene.tavern.Tavern_Door").
std::string scene(const std::string& view);

// The fourteen items, in slot order, with their places on the strip.
const ItemList& tavernItems();

// Item slots.
enum Slot : int {
  kOpener = 1,        // bottle opener
  kDice = 2,
  kScrewdriver = 3,
  kFitting = 4,       // metal fitting
  kHandle = 5,        // 2 while it carries the dice
  kMemo1 = 6,
  kMatch = 7,
  kCoin = 8,
  kMemo2 = 9,
  kCombinedMemo = 10,
  kBoardGame = 11,
  kKeyBit = 12,
  kOpenerKey = 13,    // the bottle opener with the key bit in its hole
  kDoorKey = 14,
};

// `item` slot 5 while the handle carries the dice in its socket.
constexpr int kHandleWithDice = 2;

// `iti_jouhou`: the last of nine views built, each writing its number as the
// last step of its build.
enum Place : int {
  kAtMain = 1,
  kAtWoodboxSitaUp = 2,
  kAtWoodboxSita = 3,
  kAtFloorNaka = 4,
  kAtFloor = 5,
  kAtRight = 6,
  kAtBankHikidasi = 7,
  kAtBank = 8,
  kAtLeft = 9,
};

// A tavern view: the stage's record and conventions, and pictures placed at
// their rectangle under a name of their own.
class TavernView : public stage::StageView {
 public:
  TavernView() : StageView(stage::tavern()) {}

 protected:
  eng::Obj pic(const char* name, const std::string& path, const stage::Box& at, bool shown = true);
  // The view's number in `iti_jouhou`, the last step of its build.
  void builtAt(Place p) { rec()["iti_jouhou"] = static_cast<int>(p); }
};

}  // namespace game::tavern
