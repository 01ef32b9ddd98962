// The circle painted low inside the bank door (place 3 of the circle lock),
// seen at the base size.
#include "scene/concreate/circleCloseUp.h"
#include "scene/concreate/views.h"

namespace game::concreate {

std::unique_ptr<eng::View> make_right_bank_open_maru() {
  return makeCircleCloseUp({.picture = "img/concreate/right_bank_open_maru.jpg",
                            .parent = "right_bank",
                            .rulerW = 266.5f,
                            .rulerH = 102,
                            .longW = 480,
                            .longH = 70});
}

}  // namespace game::concreate
