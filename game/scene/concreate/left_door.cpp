// The high door seen from the floor: out of reach. Held open by the string,
// its underside shows writing too small to read without the extended
// telescope.
#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"

namespace game::concreate {

namespace {

using stage::Box;

class left_door : public ConcreateView {
  static constexpr Box kRulerOnTop{165, 10.5f, 74, 21};
  static constexpr Box kDoor{150, 80, 180, 170};
  static constexpr float kTooSmallOffset = 50, kOutOfReachOffset = 72;

  void build() override {
    fadeMessageOnExit = true;
    const bool open = num("himo_omori") == kStringHeld;
    background(open ? "img/concreate/left_door_open.jpg" : "img/concreate/left_door.jpg");
    pic("rulerOnTop", "img/concreate/item_monosasi_gamen.jpg", kRulerOnTop, !open && num("item_monosasi") != 1);

    zone("door", kDoor, [this, open] {
      if (!open) {
        message("高くて手が届かない・・・", kOutOfReachOffset);
      } else if (selected() == kLongTelescope) {
        go(scene("left_door_bouennkyou"));
      } else {
        message("何か書かれているようだが、\n            良く見えない・・・", kTooSmallOffset);
      }
    });
    backArrow(cameFrom(scene("main")) ? scene("main") : scene("left"));
  }
};

}  // namespace

std::unique_ptr<eng::View> make_left_door() { return std::make_unique<left_door>(); }

}  // namespace game::concreate
