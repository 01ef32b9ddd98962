// The left wall: the exit door and the boots.
#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {

using stage::Box;

class Antique_Left : public AntiqueView {
  static constexpr Box kDoorPicture{288, 222, 84, 48};
  static constexpr Box kDoor{222, 18, 136, 244};
  static constexpr Box kBoots{68, 178, 104, 92};

  // Only 2 and 3 in last_key add a picture. At 0 and 1 the background shows alone, so from here an
  // opened padlock looks the same as a shut one.
  void build() override {
    const int lastKey = num("last_key");
    background("img/antique/antique_left.jpg");
    pic("doorNoLock", "img/antique/antique_left_key_nasi.jpg", kDoorPicture, lastKey == kPadlockOff);
    pic("doorBolt", "img/antique/antique_left_kannnuki.jpg", kDoorPicture, lastKey == kBoltDrawn);

    // Leads to the door whatever the lock's state; Antique_Door itself decides what the knob does.
    zoneTo("door", kDoor, scene("Antique_Door"));
    zoneTo("boots", kBoots, scene("Antique_Boots"));
    backArrow(scene("Antique_Main"));
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Left() { return std::make_unique<Antique_Left>(); }

}  // namespace game::antique
