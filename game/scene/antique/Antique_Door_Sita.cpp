// The door's foot: the padlock on the bolt, then the bolt itself.
#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {

using stage::Box;

class Antique_Door_Sita : public AntiqueView {
  static constexpr Box kPadlockPicture{280, 110, 112, 160};
  static constexpr Box kBoltDrawnPicture{60, 96, 380, 108};
  static constexpr Box kPadlock{286, 150, 100, 116};
  static constexpr Box kBolt{60, 96, 380, 108};
  static constexpr int kBoltToDoorMs = 700;

  // last_key picks one stage. At 0 the padlock leads to its letter wheels, at 1 it can be taken
  // off, at 2 the bolt can be drawn, and at 3 only the back arrow is left to tap.
  void build() override {
    const int lastKey = num("last_key");
    background("img/antique/antique_door_sita.jpg");
    pic("padlockPic", "img/antique/antique_door_sita_key.jpg", kPadlockPicture, lastKey == kPadlockShut);
    eng::Obj opened =
        pic("padlockOpenPic", "img/antique/antique_door_sita_key_open.jpg", kPadlockPicture, lastKey == kPadlockOpened);
    eng::Obj drawn = pic("boltDrawn", "img/antique/antique_door_sita_open.jpg", kBoltDrawnPicture, lastKey == kBoltDrawn);

    eng::Obj padlock = zoneTo("padlock", kPadlock, scene("Antique_Door_Key"));
    // Made before takeOff, whose handler captures it in order to show it.
    eng::Obj bolt = zone("bolt", kBolt, [this, drawn] { drawBolt(drawn); });
    // The takeOff handler has to hide its own zone, but that handle doesn't exist yet while the
    // lambda is being made. The shared weak handle is filled in just after, and being weak it
    // doesn't make the zone keep itself alive.
    auto self = std::make_shared<eng::WeakObj>();
    eng::Obj takeOff = zone("padlockOpen", kPadlock, [this, opened, bolt, self] {
      game::play(snd().bag_key_open_sound, 6);
      showIf(opened, false);
      showIf(self->lock(), false);
      showIf(bolt, true);
      rec()["last_key"] = kPadlockOff;
    });
    *self = takeOff;
    showIf(padlock, lastKey == kPadlockShut);
    showIf(takeOff, lastKey == kPadlockOpened);
    showIf(bolt, lastKey == kPadlockOff);
    backArrow(scene("Antique_Door"));
  }

  void drawBolt(const eng::Obj& drawn) {
    game::play(snd().kannnuki_sound, 1);
    // The door view reads this when it is built and then puts the opening knob in place of the
    // locked one, so it must be set before the move there.
    rec()["last_key"] = kBoltDrawn;
    freeze();
    showIf(drawn, true);
    thawAndGo(kBoltToDoorMs, scene("Antique_Door"));
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Door_Sita() { return std::make_unique<Antique_Door_Sita>(); }

}  // namespace game::antique
