// The bag's lock: a left and a right button that open it for one sequence of
// seven presses, made within one visit.
#include <array>

#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {

using stage::Box;
using stage::Hold;

class Antique_Bag_Switch : public AntiqueView {
  static constexpr Box kLeftButton{130, 160, 80, 66};
  static constexpr Box kRightButton{270, 160, 80, 66};
  static constexpr Box kOpened{180, 20, 120, 110};
  static constexpr int kBackAfterMs = 1000;

  enum Press { kRight = 0, kLeft = 1 };
  // The progress after a press, by the progress before it; a wrong press
  // starts again from nothing (it does not count as a first press).
  static constexpr int kSolved = 7;
  static constexpr std::array<std::array<int, 2>, 7> kNext{{
      // right, left
      {1, 0},
      {2, 0},
      {0, 3},
      {0, 4},
      {5, 0},
      {6, 0},
      {0, kSolved},
  }};

  int progress = 0;
  stage::Rotation leftClick{1, 4}, rightClick{5, 9};
  eng::Obj opened;

  void build() override {
    background("img/antique/antique_bag_switch.jpg");
    auto leftPic = pic("buttonLeftPic", "img/antique/antique_bag_button_left.jpg", kLeftButton);
    auto rightPic = pic("buttonRightPic", "img/antique/antique_bag_button_right.jpg", kRightButton);
    opened = pic("opened", "img/antique/antique_bag_switch_open.jpg", kOpened, false);
    pressZone("buttonLeft", kLeftButton, [this, leftPic](const eng::TouchEvent&) {
      return press(kLeft, leftClick, leftPic);
    });
    pressZone("buttonRight", kRightButton, [this, rightPic](const eng::TouchEvent&) {
      return press(kRight, rightClick, rightPic);
    });
    backArrow(scene("Antique_Bag"));
  }

  Hold press(Press p, stage::Rotation& click, const eng::Obj& picture) {
    click.play(snd().switch_3_sound);
    Hold held = hideWhileHeld(picture);
    progress = kNext[progress][p];
    if (progress == kSolved) solved();
    return held;
  }

  void solved() {
    game::play(snd().bag_key_open_sound, 11);
    rec()["bag_key"] = 1;
    freeze();
    showIf(opened, true);
    thawAndGo(kBackAfterMs, scene("Antique_Bag"));
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Bag_Switch() { return std::make_unique<Antique_Bag_Switch>(); }

}  // namespace game::antique
