// The close-up overlay: one picture shown large over a grey cover that takes
// every touch, until the player taps the picture.
#pragma once

#include <string>

#include "engine/engine.h"

namespace game {

// Builds and shows the overlay on top of everything; it removes itself.
eng::Obj standAloneItem(const std::string& path, float w, float h);

}  // namespace game
