// The high door from the top of the ladder. It hangs from its top and swings
// up and out: shut, the ruler lies along its top edge; open, the scissors lie
// on the sill and the white patch shows on the wall behind. While weight 2
// hangs on the string the door is held open: a press only nudges it.
#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"

namespace game::concreate {

namespace {

using stage::Box;
using stage::Hold;

class left_door_ue : public ConcreateView {
  static constexpr Box kDoorNudged{0, 0, 390.5f, 169};
  static constexpr Box kRulerNudged{125.5f, 0, 146, 34.5f};
  static constexpr Box kRulerPicture{140, 8.5f, 108, 24.5f};
  static constexpr Box kScissorsPicture{216, 277, 90.5f, 33};
  static constexpr Box kRulerZone{150, 0, 100, 70};
  static constexpr Box kScissorsZone{210, 270, 100, 50};
  static constexpr Box kPatch{190, 170, 100, 100};
  static constexpr Box kDoorHandle{190, 240, 100, 100};
  static constexpr Box kDoorLeaf{100, 10, 280, 130};
  static constexpr const char* kShut = "img/concreate/left_door_ue.jpg";
  static constexpr const char* kOpen = "img/concreate/left_door_ue_open.jpg";

  enum class Door { Closed, OpenByHand, HeldOpen };

  stage::Rotation stringRotation{6, 10}, doorRotation{11, 15};
  eng::Obj door, rulerPicture, rulerZone, scissorsPicture, scissorsZone, patch, handle, leaf;

  void build() override {
    const bool held = num("himo_omori") == kStringHeld;
    // The patch is reached only through the open door, so the way back finds it open.
    const Door state = held ? Door::HeldOpen : cameFrom(scene("left_door_ue_angou")) ? Door::OpenByHand : Door::Closed;
    const bool open = state != Door::Closed;

    door = background(open ? kOpen : kShut);
    eng::Obj doorNudged = pic("doorNudged", "img/concreate/left_door_ue_tyotto.jpg", kDoorNudged, false);
    eng::Obj rulerNudged = pic("rulerNudged", "img/concreate/item_monosasi_tyotto.jpg", kRulerNudged, false);
    rulerPicture = pic("rulerPic", "img/concreate/item_monosasi_gamen2.jpg", kRulerPicture, !open && rulerOnTop());
    rulerZone = pickupZone("ruler", kRulerZone,
                           {.slot = kRuler, .flag = "item_monosasi", .closeUp = "img/concreate/item_monosasi.png"},
                           rulerPicture);
    scissorsPicture =
        pic("scissorsPic", "img/concreate/item_hasami_gamen.jpg", kScissorsPicture, open && scissorsOnSill());
    scissorsZone = pickupZone("scissors", kScissorsZone,
                              {.slot = kScissors, .flag = "item_hasami", .closeUp = "img/concreate/item_hasami.png"},
                              scissorsPicture);
    patch = zoneTo("patch", kPatch, scene("left_door_ue_angou"));
    handle = zone("doorHandle", kDoorHandle, [this] { openDoor(); });
    leaf = zone("doorLeaf", kDoorLeaf, [this] { closeDoor(); });
    eng::Obj leafHeld = pressZone("doorLeafHeld", kDoorLeaf, [this, doorNudged, rulerNudged](const eng::TouchEvent&) {
      stringRotation.play(snd().himo_sound);
      doorRotation.play(snd().con_bank_open_sound);
      return showWhileHeld({doorNudged, rulerOnTop() ? rulerNudged : nullptr});
    });
    showIf(rulerZone, !open && rulerOnTop());
    showIf(scissorsZone, open && scissorsOnSill());
    showIf(patch, open);
    showIf(handle, state == Door::Closed);
    showIf(leaf, state == Door::OpenByHand);
    showIf(leafHeld, state == Door::HeldOpen);
    backArrow(cameFrom(scene("main")) ? scene("main") : scene("left"));
  }

  bool rulerOnTop() const { return num("item_monosasi") == 0; }
  bool scissorsOnSill() const { return num("item_hasami") == 0; }

  void openDoor() {
    game::play(snd().con_bank_open_sound, 2);
    door->path = kOpen;
    for (const eng::Obj& o : {handle, rulerPicture, rulerZone}) showIf(o, false);
    showIf(patch, true);
    showIf(leaf, true);
    showIf(scissorsPicture, scissorsOnSill());
    showIf(scissorsZone, scissorsOnSill());
  }

  void closeDoor() {
    game::play(snd().con_bank_close_sound, 3);
    door->path = kShut;
    for (const eng::Obj& o : {leaf, patch, scissorsPicture, scissorsZone}) showIf(o, false);
    showIf(handle, true);
    showIf(rulerPicture, rulerOnTop());
    showIf(rulerZone, rulerOnTop());
  }
};

}  // namespace

std::unique_ptr<eng::View> make_left_door_ue() { return std::make_unique<left_door_ue>(); }

}  // namespace game::concreate
