// The pair of page-turning arrow buttons of the help overlay.
#pragma once

#include "engine/display.h"

namespace game {

struct ArrowGroup {
  eng::Obj group;
  eng::Obj leftButton, rightButton;
};

// Every event a button reports (press, each move, release, cancel) goes to
// its handler; both buttons also swallow taps.
ArrowGroup getArrowGroup(eng::TouchHandler left, eng::TouchHandler right);

}  // namespace game
