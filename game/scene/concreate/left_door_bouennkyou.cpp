// Through the extended telescope: the underside of the held-open high door.
#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"

namespace game::concreate {

namespace {

class left_door_bouennkyou : public ConcreateView {
  void build() override {
    background("img/concreate/left_door_nozoku.jpg");
    backArrow(scene("left_door"));
  }
};

}  // namespace

std::unique_ptr<eng::View> make_left_door_bouennkyou() { return std::make_unique<left_door_bouennkyou>(); }

}  // namespace game::concreate
