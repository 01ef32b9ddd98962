// The tavern's right side: the wall with the small box and the floor hatch.
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;

class Tavern_Right : public TavernView {
  static constexpr Box kScrewdriverPicture{168, 78, 22.5f, 12};
  static constexpr Box kWall{70, 0, 170, 170};
  static constexpr Box kFloorHatch{130, 260, 120, 80};

  void build() override {
    background("img/tavern/tavern_right.jpg");
    pic("driverPic", "img/tavern/tavern_right_driver.jpg", kScrewdriverPicture, num("item_driver") == 0);

    zoneTo("wall", kWall, scene("Tavern_Wall"));
    zoneTo("floorHatch", kFloorHatch, scene("Tavern_Floor"));
    backArrow(scene("Tavern_Main"));
    builtAt(kAtRight);
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Right() { return std::make_unique<Tavern_Right>(); }

}  // namespace game::tavern
