// What the antique shop's views share: their table, their scene names and
// the item list that the first view hands to the panel.
#pragma once

#include <string>

#include "getItemPanelGroup.h"
#include "stage/viewTable.h"

namespace game::antique {

// The shop's views, by the names they are registered with.
const stage::ViewTable& views();
// The scene name of an antique view ("Antique_Main" -> "scene.antique.Antique_Main").
std::string scene(const std::string& view);

// The nine items, in slot order, with their places on the strip.
const ItemList& antiqueItems();

// Item slots.
enum Slot : int {
  kWindingKey = 1,
  kMemo = 2,
  kBagBook = 3,
  kBrush = 4,
  kSideTableKey = 5,
  kDeskBook = 6,
  kWaterBrush = 7,
  kScraper = 8,
  kSmallKey = 9,
};

// `last_key`: how far the exit door's lock has come.
enum LastKey : int { kPadlockShut = 0, kPadlockOpened = 1, kPadlockOff = 2, kBoltDrawn = 3 };

}  // namespace game::antique

#include "stage/stageView.h"

namespace game::antique {

// An antique view: the stage's record and conventions.
class AntiqueView : public stage::StageView {
 public:
  AntiqueView() : StageView(stage::antique()) {}
};

}  // namespace game::antique
