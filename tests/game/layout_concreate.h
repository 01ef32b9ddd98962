// The abandoned building's layout: one table per view, in the states the
// view shows, with the rectangles the stage's design gives them (the stage's
// layout tables, game/scene/concreate/README.md, where it names no other).
#pragma once

#include "layout_check.h"

namespace concreatelayout {

// The place finger presses are held at on the drag views (the white patch
// and the circle close-ups), and where their overlays are drawn then.
inline constexpr float kDragX = 300, kDragY = 150;

extern const layout::Table kMain;
extern const layout::Table kDoor;
extern const layout::Table kRight;
extern const layout::Table kStringView;
extern const layout::Table kLeft;
extern const layout::Table kLeftDoor;
extern const layout::Table kPeek;
extern const layout::Table kDoorUe;
extern const layout::Table kPatch;
extern const layout::Table kDrain;
extern const layout::Table kDrainPeek;
extern const layout::Table kBankCircle;
extern const layout::Table kBigBoxCircle;
extern const layout::Table kDrainCircle;
extern const layout::Table kBank;
extern const layout::Table kBankKey;
extern const layout::Table kCircleLock;
extern const layout::Table kBalance;
extern const layout::Table kBigBox;
extern const layout::Table kNumberLock;
extern const layout::Table kLowerPart;
extern const layout::Table kGap;
// The item viewer's pages; a state names the page's slot and what shows on it.
extern const layout::Table kPage;
// The viewer text that weight 4's mark shows over its page.
extern const layout::Table kPageText;
// The item panel as the building fills it.
extern const layout::Table kPanel;
// The close-up of a pickup; a state names the picture's file.
extern const layout::Table kCloseUp;

}  // namespace concreatelayout
