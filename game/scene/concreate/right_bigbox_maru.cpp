// The circle on the big box's inner back wall (place 2 of the circle lock),
// seen from farther off: the rulers at 0.8.
#include "scene/concreate/circleCloseUp.h"
#include "scene/concreate/views.h"

namespace game::concreate {

std::unique_ptr<eng::View> make_right_bigbox_maru() {
  return makeCircleCloseUp({.picture = "img/concreate/right_bigbox_maru.jpg",
                            .parent = "right_bigbox",
                            .rulerW = 213.2f,
                            .rulerH = 81.6f,
                            .longW = 384,
                            .longH = 56});
}

}  // namespace game::concreate
