// The title screen and the shell's overlays as they must look and answer:
// the title with its door sequence, help pages and other apps; the menu;
// the close-up. Each a table, in the states it shows.
#pragma once

#include "layout_check.h"

namespace titlelayout {

// The title scene's view, its overlays included.
extern const layout::Table kTitle;
// The in-game menu's group.
extern const layout::Table kMenu;
// The close-up over a view; its states name the picture shown.
extern const layout::Table kCloseUp;

}  // namespace titlelayout
