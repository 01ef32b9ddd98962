// The antique shop's layout: one table per view, from the stage's layout
// tables (game/scene/antique/README.md), in the states the view shows.
#pragma once

#include "layout_check.h"

namespace antiquelayout {

extern const layout::Table kMain;
extern const layout::Table kLeft;
extern const layout::Table kRight;
extern const layout::Table kWall;
extern const layout::Table kCanvas;
extern const layout::Table kCanvasUp;
extern const layout::Table kFloor;
extern const layout::Table kDoor;
extern const layout::Table kDoorSita;
extern const layout::Table kDoorKey;
extern const layout::Table kBook;
extern const layout::Table kBag;
extern const layout::Table kBagSwitch;
extern const layout::Table kBoots;
extern const layout::Table kSideDesk;
extern const layout::Table kClock;
extern const layout::Table kClockUp;
extern const layout::Table kDesk;
extern const layout::Table kDeskColor;
extern const layout::Table kDeskLeftUp;
extern const layout::Table kPage;
// The item panel as the shop fills it.
extern const layout::Table kPanel;

}  // namespace antiquelayout
