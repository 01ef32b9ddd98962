// The screen that the title's overlays lie on, and the parts both overlays
// share: the dim cover under them and the close button over them.
#pragma once

#include <string>

#include "engine/display.h"

namespace game {

struct OverlayOwner {
  eng::Obj helpGroup;      // the open help overlay, if any
  eng::Obj otherAppGroup;  // the open other-apps overlay, if any
};

// Full-screen dim rectangle that swallows every touch and tap.
eng::Obj newDimCover(const eng::Obj& parent);

// The overlay's close button: clicks on `pressChannel` at the press and, on
// release, removes the overlay held in `slot` and clears it.
eng::Obj newOverlayClose(const std::string& name, int pressChannel, eng::Obj& slot, const eng::Obj& parent);

}  // namespace game
