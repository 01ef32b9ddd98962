// A debug overlay (memory, frame rate, clock lines). The game never starts it.
#pragma once

#include <vector>

#include "engine/engine.h"

namespace game::debugTimer {

// Frame-rate lines: three white text lines at x 10 and y, y + 20, y + 40,
// updated every frame while the group lives.
eng::Obj createFps(float top);
// Every group that createFps made.
const std::vector<eng::Obj>& fpsGroups();

// The whole overlay: a dim box, the frame-rate lines at y 20 and the time and
// count lines, refreshed every 100 ms.
eng::Obj getDebugGroup();

}  // namespace game::debugTimer
