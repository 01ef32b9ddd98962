// Through the extended telescope, down the drain: weight 3 in the water, the
// ring on its top standing up.
#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"

namespace game::concreate {

namespace {

class left_haisuikou_omori3_up : public ConcreateView {
  void build() override {
    fadeMessageOnExit = true;  // reached from the drain, which shows messages
    background("img/concreate/left_haisuikou_nozoku.jpg");
    backArrow(scene("left_haisuikou"));
  }
};

}  // namespace

std::unique_ptr<eng::View> make_left_haisuikou_omori3_up() { return std::make_unique<left_haisuikou_omori3_up>(); }

}  // namespace game::concreate
