// The front of the tavern with the exit door: the stage's first view. It
// draws from afar what the player changed on the shelf and the wall.
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;

class Tavern_Main : public TavernView {
  // State pictures, at their own rectangle.
  static constexpr Box kMachinePicture{111, 113, 38, 26.5f};
  static constexpr Box kMachineHandlePicture{138, 113, 12.5f, 17.5f};
  static constexpr Box kFittingPicture{86, 131, 18, 10.5f};
  static constexpr Box kScrewdriverPicture{374, 104, 13.5f, 6};
  // Zones.
  static constexpr Box kRight{320, 50, 180, 210};
  static constexpr Box kDoor{190, 40, 110, 180};
  static constexpr Box kLeft{0, 90, 180, 120};

  void build() override {
    const bool machineOut = num("slot") != 0;
    const int handle = num("item_handle");
    background("img/tavern/tavern_main.jpg");
    pic("slotPic", "img/tavern/tavern_main_slot.jpg", kMachinePicture, machineOut);
    pic("slotHandlePic", "img/tavern/tavern_main_slot_handle.jpg", kMachineHandlePicture,
        machineOut && handle != 1 && handle != 2);
    pic("fittingPic", "img/tavern/tavern_main_kanagu.jpg", kFittingPicture, num("woodbox_kanagu") != 1);
    pic("driverPic", "img/tavern/tavern_main_driver.jpg", kScrewdriverPicture, num("item_driver") == 0);

    zoneTo("right", kRight, scene("Tavern_Right"));
    zoneTo("door", kDoor, scene("Tavern_Door"));
    zoneTo("left", kLeft, scene("Tavern_Left"));

    builtAt(kAtMain);
    stageEntry(tavernItems());
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Main() { return std::make_unique<Tavern_Main>(); }

}  // namespace game::tavern
