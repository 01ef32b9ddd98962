/*
 * Shows one full-screen picture and, while either ruler is the selected item, hangs that ruler
 * under the pressing finger. The constructor turns the caller's sizes into two drag pictures, and
 * build() picks between them at each press.
 */
#include "scene/concreate/circleCloseUp.h"

#include "scene/concreate/concreateStage.h"

namespace game::concreate {

namespace {

using stage::Box;
using stage::DragPicture;
using stage::Hold;

class CircleView : public ConcreateView {
 public:
  explicit CircleView(const CircleCloseUp& v)
      : v_(v),
        ruler_{.img = "img/concreate/item_monosasi_hakaru.png", .w = v.rulerW, .h = v.rulerH,
               .anchor = eng::Anchor::CenterRight},
        longRuler_{.img = "img/concreate/item_monosasi_nobasu_hakaru.png", .w = v.longW, .h = v.longH,
                   .anchor = eng::Anchor::Center} {}

 private:
  static constexpr Box kWhole{0, 0, 480, 360};

  void build() override {
    fadeMessageOnExit = v_.showsMessages;
    background(v_.picture);
    dragZone("circleView", kWhole, [this](const eng::TouchEvent& press) -> Hold {
      const int held = selected();
      if (held != kRuler && held != kLongRuler) return {};
      if (v_.showsMessages) fadeMessageOut(300);
      Hold hold = dragOverlay(held == kRuler ? ruler_ : longRuler_, press);
      // The name goes to the group's last child, the overlay just added, so nothing may be added
      // in between.
      group->children().back()->name = held == kRuler ? "rulerOverlay" : "longRulerOverlay";
      return hold;
    });
    backArrow(scene(v_.parent));
  }

  // The copy holds bare char pointers: picture and parent must outlive the view, as string
  // literals do.
  CircleCloseUp v_;
  DragPicture ruler_, longRuler_;
};

}  // namespace

std::unique_ptr<eng::View> makeCircleCloseUp(const CircleCloseUp& view) { return std::make_unique<CircleView>(view); }

}  // namespace game::concreate
