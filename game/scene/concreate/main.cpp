// The abandoned building's first view. The stage is not built yet: this
// stand-in keeps its record and leaves by the menu.
#include "scene/standInFirstView.h"

namespace game {

std::unique_ptr<eng::View> makeConcreateMain() {
  return std::make_unique<StandInFirstView>("concreateData", "Abandoned", nullptr);
}

}  // namespace game
