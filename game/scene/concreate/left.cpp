// The left wall: the high door up under the ceiling, the drain at the foot of
// the wall, and the place where the ladder goes. Once the ladder stands, the
// high door is climbed to.
#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"

namespace game::concreate {

namespace {

using stage::Box;

class left : public ConcreateView {
  static constexpr Box kHighDoorOpen{236, 0, 133, 37.5f};
  static constexpr Box kHighDoor{230, 0, 160, 80};
  static constexpr Box kDrain{80, 220, 140, 100};
  static constexpr Box kLadderPlace{220, 100, 230, 200};

  eng::Obj ladderPlace;

  void build() override {
    background(num("hasigo") == 1 ? "img/concreate/left_hasigo.jpg" : "img/concreate/left.jpg");
    pic("highDoorOpen", "img/concreate/left_open.jpg", kHighDoorOpen, num("himo_omori") == kStringHeld);

    highDoorZone(kHighDoor);
    zoneTo("drain", kDrain, scene("left_haisuikou"));
    ladderPlace = zone("ladderPlace", kLadderPlace, [this] {
      if (selected() == kLadder) setLadderUp();
    });
    showIf(ladderPlace, num("hasigo") != 1);
    backArrow(scene("main"));
  }

  void setLadderUp() {
    game::play(snd().hasigo_sound, 3);
    changeBackground("img/concreate/left_hasigo.jpg");  // under the open high door
    showIf(ladderPlace, false);
    rec()["hasigo"] = 1;
    useUp(kLadder, false);
  }
};

}  // namespace

std::unique_ptr<eng::View> make_left() { return std::make_unique<left>(); }

}  // namespace game::concreate
