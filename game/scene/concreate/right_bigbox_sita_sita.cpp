// The gap under the big box: the telescope lies in front, the memo far at
// the back, out of reach of the hand; only the extended ruler gets it out.
#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"

namespace game::concreate {

namespace {

using stage::Box;

class right_bigbox_sita_sita : public ConcreateView {
  static constexpr Box kMemoPic{188.5f, 104.5f, 118, 60};
  // Over all of the memo but a strip along its top edge.
  static constexpr Box kTelescopePic{185, 109, 194, 81};
  static constexpr float kOutOfReachOffset = 25;

  eng::Obj memo, telescope;

  void build() override {
    fadeMessageOnExit = true;
    background("img/concreate/right_bigbox_sita_sita.jpg");
    memo = button("memo", "img/concreate/item_memo_gamen.jpg", kMemoPic, [this] { reachForMemo(); });
    showIf(memo, num("item_memo") != 1);
    telescope = button("telescope", "img/concreate/item_bouennkyou_gamen.jpg", kTelescopePic, [this] {
      pickUp({.slot = kTelescope, .flag = "item_bouennkyou", .closeUp = "img/concreate/item_bouennkyou.png"},
             {telescope});
    });
    showIf(telescope, num("item_bouennkyou") != 1);
    backArrow(scene("right_bigbox_sita"));
  }

  void reachForMemo() {
    if (use(kLongRuler) != stage::Use::Fits) {
      message("奥に何かあるが、手が届かない・・・", kOutOfReachOffset);
      return;
    }
    fadeMessageOut(300);
    pickUp({.slot = kMemo, .flag = "item_memo", .closeUp = "img/concreate/item_memo.png"}, {memo});
  }
};

}  // namespace

std::unique_ptr<eng::View> make_right_bigbox_sita_sita() { return std::make_unique<right_bigbox_sita_sita>(); }

}  // namespace game::concreate
