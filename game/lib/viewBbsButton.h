// The message-board buttons of the menu: a dim cover over the screen and one
// button per stage, each handing its board's address to the caller.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "globals.h"

namespace game {

// The dim 480 x 320 cover under the board list and under a shown board,
// with its top-left corner at (left, top) in its parent; it takes every touch.
eng::Obj boardCover(float left, float top);

// Builds the buttons for a menu shown at menuPlace; choose gets the chosen
// board's address (from the configuration). The caller puts the group into the menu.
eng::Obj viewBbsButton(Point menuPlace, std::function<void(const std::string& url)> choose);

}  // namespace game
