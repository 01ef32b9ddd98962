// The tavern's exit door. The door key opens its lock at the press on the
// knob; the next tap on the knob opens the door and clears the stage.
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;

class Tavern_Door : public TavernView {
  static constexpr Box kDoorAjar{96.5f, 0, 285, 320};
  static constexpr Box kKnob{105, 190, 80, 80};

  stage::Rotation lockedClick{4, 9};  // the first press of a visit plays on 5

  void build() override {
    fadeMessageOnExit = true;
    const bool unlocked = num("last_key") == 1;
    background("img/tavern/tavern_door.jpg");
    eng::Obj ajar = pic("doorAjar", "img/tavern/tavern_door_hiku.jpg", kDoorAjar, false);

    // The two knobs lie at one place; the lock swaps them.
    struct Knobs {
      eng::WeakObj locked, open;
    };
    auto knobs = std::make_shared<Knobs>();
    eng::Obj locked = lockZone("lockedKnob", kKnob,
                               {.key = kDoorKey,
                                .unlocked =
                                    [this, knobs] {
                                      rec()["last_key"] = 1;
                                      showIf(knobs->locked.lock(), false);
                                      showIf(knobs->open.lock(), true);
                                    },
                                .wrongKey = kOpenerKey,
                                .wrongKeyOffset = 70,
                                .ajar = ajar,
                                .rattle = {{snd().door_locked_sound, &lockedClick}},
                                .message = "鍵が掛かっている・・・",
                                .messageOffset = 90});
    eng::Obj openKnob = zone("openKnob", kKnob, [this, ajar, knobs] {
      showIf(knobs->open.lock(), false);
      showIf(ajar, true);
      stageClear();
    });
    knobs->locked = locked;
    knobs->open = openKnob;
    showIf(locked, !unlocked);
    showIf(openKnob, unlocked);
    backArrow(scene("Tavern_Main"));
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Door() { return std::make_unique<Tavern_Door>(); }

}  // namespace game::tavern
