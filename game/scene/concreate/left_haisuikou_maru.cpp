// The circle painted beside the drain (place 4 of the circle lock), seen
// closer: the rulers at 1.1, the extended one stretched in length only.
#include "scene/concreate/circleCloseUp.h"
#include "scene/concreate/views.h"

namespace game::concreate {

std::unique_ptr<eng::View> make_left_haisuikou_maru() {
  return makeCircleCloseUp({.picture = "img/concreate/left_haisuikou_maru.jpg",
                            .parent = "left_haisuikou",
                            .rulerW = 293.2f,
                            .rulerH = 112.2f,
                            .longW = 528,
                            .longH = 63.6f,
                            .showsMessages = true});
}

}  // namespace game::concreate
