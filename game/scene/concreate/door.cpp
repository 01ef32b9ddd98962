// The exit door. Locked, its lever only rattles; the exit key unlocks it for
// good (the key stays in the panel), and then the lever opens it: the clear.
#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"

namespace game::concreate {

namespace {

using stage::Box;

class Door : public ConcreateView {
  static constexpr Box kKnobPulled{148, 166, 47.5f, 61.5f};
  static constexpr Box kDoor{130, 150, 80, 80};  // the lever, locked and open alike

  // The lever's pull and its spring back, each on its own rotation.
  stage::Rotation knobPull{1, 5};
  stage::Rotation knobBack{6, 10};

  void build() override {
    fadeMessageOnExit = true;
    background("img/concreate/door.jpg");
    eng::Obj pulled = pic("knobPulled", "img/concreate/door_hiku.jpg", kKnobPulled, false);

    auto locked = std::make_shared<eng::WeakObj>();
    auto open = std::make_shared<eng::WeakObj>();
    *locked = lockZone("lockedDoor", kDoor,
                       {.key = kExitKey,
                        .unlocked =
                            [this, locked, open] {
                              rec()["last_door"] = 1;
                              showIf(locked->lock(), false);
                              showIf(open->lock(), true);
                            },
                        .wrongKey = kSmallKey,
                        .wrongKeyOffset = 80,
                        .ajar = pulled,
                        .rattle = {{snd().con_door_knob_sound, &knobPull}},
                        .onLift = {snd().con_door_knob_modosu_sound, &knobBack},
                        .message = "鍵が掛かっている・・・",
                        .messageOffset = 90});
    *open = zone("openDoor", kDoor, [this, pulled] {
      knobPull.play(snd().con_door_knob_sound);
      showIf(pulled, true);
      stageClear();
    });
    const bool unlocked = num("last_door") == 1;
    showIf(locked->lock(), !unlocked);
    showIf(open->lock(), unlocked);
    backArrow(scene("main"));
  }
};

}  // namespace

std::unique_ptr<eng::View> make_door() { return std::make_unique<Door>(); }

}  // namespace game::concreate
