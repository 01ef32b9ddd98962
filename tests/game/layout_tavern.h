// The tavern's layout: one table per view and per item page, rows bottom to
// top, each rectangle as the view's Part puts it or, where it gives none, the
// stage's layout tables (game/scene/tavern/README.md), in the states the view
// shows. The layout test holds every view to them; the walkthrough taps where
// they put the zones.
#pragma once

#include <string>

#include "layout_check.h"

namespace tavernlayout {

extern const layout::Table kMain;
extern const layout::Table kLeft;
extern const layout::Table kRight;
extern const layout::Table kPokerchip;
extern const layout::Table kDoor;
extern const layout::Table kAlcohol;
extern const layout::Table kFloor;
extern const layout::Table kFloorUp;
extern const layout::Table kFloorNaka;
extern const layout::Table kWall;
extern const layout::Table kMinibox;
extern const layout::Table kMiniboxKey;
extern const layout::Table kLeftShelf;
extern const layout::Table kWoodboxKey;
extern const layout::Table kWoodboxSita;
extern const layout::Table kWoodboxSitaUp;
extern const layout::Table kSlot;
extern const layout::Table kSlotHandleNemoto;
extern const layout::Table kSlotUp;
extern const layout::Table kBank;
extern const layout::Table kBankHikidasi;
extern const layout::Table kBankHikidasiKey;
extern const layout::Table kBankKey;
// The item panel as the tavern fills it.
extern const layout::Table kPanel;

// A view's table by the view's name ("Tavern_Wall").
const layout::Table& of(const std::string& view);
// An item's page by its slot (the dice's on its first face).
const layout::Table& pageOf(int slot);
// The dice's page on one of its five faces.
layout::Table dicePage(int face);

}  // namespace tavernlayout
