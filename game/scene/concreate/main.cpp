// The hub, facing the exit door: the stage's first view. The walls run off
// to both sides, the high door up on the left, the string across the ceiling.
#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"

namespace game::concreate {

namespace {

using stage::Box;

class Main : public ConcreateView {
  // State pictures, at their own rectangle.
  static constexpr Box kLadderPic{0, 162.5f, 150, 124};
  static constexpr Box kStringStub{318.5f, 0, 51.5f, 173};
  static constexpr Box kBoxLock{428.3f, 206, 12.5f, 17};
  // Zones, bottom to top: the string zone owns its overlap with the right wall.
  static constexpr Box kExitDoor{195, 115, 100, 140};
  static constexpr Box kLeftWall{0, 170, 170, 110};
  static constexpr Box kRightWall{320, 170, 160, 120};
  static constexpr Box kHighDoor{70, 20, 100, 100};
  static constexpr Box kStringZone{300, 10, 60, 165};

  void build() override {
    const int string = num("himo_omori");
    background(string == kStringHeld ? "img/concreate/main_open.jpg" : "img/concreate/main.jpg");
    pic("ladderPic", "img/concreate/main_hasigo.jpg", kLadderPic, num("hasigo") != 0);
    pic("stringCut", "img/concreate/main_rope_cut.jpg", kStringStub, string == kStringCut);
    pic("boxLock", "img/concreate/main_key.jpg", kBoxLock, num("bigbox_key") != 1);

    zoneTo("exitDoor", kExitDoor, scene("door"));
    zoneTo("leftWall", kLeftWall, scene("left"));
    zoneTo("rightWall", kRightWall, scene("right"));
    highDoorZone(kHighDoor);
    zoneTo("string", kStringZone, scene("right_himo"));

    const bool fromTitle = enteredFromTitle();
    stageEntry(concreateItems());
    if (fromTitle) rec()["game_start"] = 1;
  }
};

}  // namespace

std::unique_ptr<eng::View> make_main() { return std::make_unique<Main>(); }

}  // namespace game::concreate
