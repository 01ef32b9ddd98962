// The three painted circles seen close: the bank door's, the big box's and
// the drain's. The ruler or the extended ruler goes under the finger over
// the circle, drawn at the view's own zoom, so that a circle measures the
// same whatever its size on the screen; nothing is recorded.
#pragma once

#include <memory>

#include "engine/scene.h"

namespace game::concreate {

struct CircleCloseUp {
  const char* picture;      // full screen
  const char* parent;       // the view it is entered from, and its back arrow's
  float rulerW, rulerH;     // the ruler (slot 10), held by the middle of its right edge
  float longW, longH;       // the extended ruler (slot 14), held by its middle
  bool showsMessages = false;  // reached from a view that shows messages: the bar fades as it goes
};

std::unique_ptr<eng::View> makeCircleCloseUp(const CircleCloseUp& view);

}  // namespace game::concreate
