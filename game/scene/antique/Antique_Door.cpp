// The exit door. Until the bolt at its foot is drawn the knob only rattles;
// once it is, the knob opens the door and the stage is cleared.
#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {

using stage::Box;

class Antique_Door : public AntiqueView {
  static constexpr Box kDoorAjar{128, 6, 226, 288};
  static constexpr Box kFootPicture{232, 208, 126, 62};
  static constexpr Box kKnob{278, 100, 60, 100};
  static constexpr Box kFoot{236, 210, 124, 58};

  // The locked knob's two sounds, each on its own rotation.
  stage::Rotation lockedClick{1, 5};
  stage::Rotation knobClick{6, 9};

  void build() override {
    const int lastKey = num("last_key");
    background("img/antique/antique_door.jpg");
    eng::Obj ajar = pic("doorAjar", "img/antique/antique_door_tyotto.jpg", kDoorAjar, false);
    pic("footNoLock", "img/antique/antique_door_key_nasi.jpg", kFootPicture, lastKey == kPadlockOff);
    pic("footBolt", "img/antique/antique_door_kannnuki.jpg", kFootPicture, lastKey == kBoltDrawn);

    eng::Obj locked = lockZone(
        "knob", kKnob,
        {.ajar = ajar, .rattle = {{snd().door_locked_sound, &lockedClick}, {snd().door_1_sound, &knobClick}}});
    eng::Obj open = zone("knob", kKnob, [this, ajar] {
      showIf(ajar, true);
      stageClear();
    });
    showIf(locked, lastKey != kBoltDrawn);
    showIf(open, lastKey == kBoltDrawn);
    zoneTo("foot", kFoot, scene("Antique_Door_Sita"));
    backArrow(scene("Antique_Left"));
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Door() { return std::make_unique<Antique_Door>(); }

}  // namespace game::antique
