// The white patch on the wall behind the high door: a faint grid of letters
// and arrows. The cut memo, the ruler and the extended ruler can be held over
// it under the finger; nothing is recorded here.
#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"

namespace game::concreate {

namespace {

using stage::Box;
using stage::DragPicture;
using stage::Hold;

class left_door_ue_angou : public ConcreateView {
  static constexpr Box kPatch{0, 0, 480, 360};
  static constexpr float kMessageOffset = 80;

  // What the finger holds over the patch, by the item selected at the press.
  static const DragPicture* overlayFor(int slot) {
    static const DragPicture memo{.img = "img/concreate/item_memo_haru.png", .w = 282, .h = 97,
                                  .anchor = eng::Anchor::CenterRight, .name = "memoOverlay"};
    static const DragPicture ruler{.img = "img/concreate/item_monosasi_hakaru.png", .w = 266.5f, .h = 102,
                                   .anchor = eng::Anchor::CenterRight, .name = "rulerOverlay"};
    static const DragPicture longRuler{.img = "img/concreate/item_monosasi_nobasu_hakaru.png", .w = 480, .h = 70,
                                       .anchor = eng::Anchor::Center, .name = "longRulerOverlay"};
    switch (slot) {
      case kCutMemo: return &memo;
      case kRuler: return &ruler;
      case kLongRuler: return &longRuler;
      default: return nullptr;
    }
  }

  void build() override {
    fadeMessageOnExit = true;
    background("img/concreate/left_door_ue_angou.jpg");
    dragZone("patch", kPatch, [this](const eng::TouchEvent& press) -> Hold {
      if (const DragPicture* overlay = overlayFor(selected())) {
        fadeMessageOut(300);
        return dragOverlay(*overlay, press);
      }
      return {.ended = [this] { message("壁に白い所がある・・・", kMessageOffset); }};
    });
    backArrow(scene("left_door_ue"));
  }
};

}  // namespace

std::unique_ptr<eng::View> make_left_door_ue_angou() { return std::make_unique<left_door_ue_angou>(); }

}  // namespace game::concreate
