// The drain at the foot of the left wall: weight 3 lies in it under a long
// grating. Moved aside, the grating lets the string fish the weight out or the
// extended telescope look down at it; in place, it leaves the painted circle
// beside the drain free.
#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"

namespace game::concreate {

namespace {

using stage::Box;

class left_haisuikou : public ConcreateView {
  static constexpr Box kWeightInPlace{201.5f, 164.5f, 61, 57};
  static constexpr Box kWeightAside{204.5f, 160.5f, 61.5f, 58.5f};
  static constexpr Box kGrating{156, 0, 130, 310, 22};
  static constexpr Box kGratingAside{330, 30, 140, 310, 37};
  static constexpr Box kWeightZone{186, 146, 80, 80};
  static constexpr Box kCircle{330, 80, 90, 90};
  static constexpr float kFallenOffset = 50;
  static constexpr const char* kInPlace = "img/concreate/left_haisuikou.jpg";
  static constexpr const char* kAside = "img/concreate/left_haisuikou_move.jpg";

  eng::Obj weightInPlace, weightAside, grating, gratingAside, weight3, circle;

  void build() override {
    fadeMessageOnExit = true;
    // Back from the peek at the weight the grating is still aside; every other way in finds it in place.
    const bool aside = cameFrom(scene("left_haisuikou_omori3_up"));
    background(aside ? kAside : kInPlace);
    weightInPlace = pic("weightInPlace", "img/concreate/item_omori3_gamen.jpg", kWeightInPlace, false);
    weightAside = pic("weightAside", "img/concreate/item_omori3_gamen2.jpg", kWeightAside, false);

    grating = zone("grating", kGrating, [this] { moveGrating(true); });
    gratingAside = zone("gratingAside", kGratingAside, [this] { moveGrating(false); });
    weight3 = zone("weight3", kWeightZone, [this] { reachWeight(); });
    circle = zoneTo("circle", kCircle, scene("left_haisuikou_maru"));
    showGrating(aside);
    backArrow(scene("left"));
  }

  bool weightInDrain() const { return num("item_omori3") == 0; }

  void showGrating(bool aside) {
    showIf(grating, !aside);
    showIf(circle, !aside);
    showIf(gratingAside, aside);
    showIf(weightInPlace, !aside && weightInDrain());
    showIf(weightAside, aside && weightInDrain());
    showIf(weight3, aside && weightInDrain());
  }

  void moveGrating(bool aside) {
    game::play(snd().haisuikou_sound, aside ? 2 : 3);
    fadeMessageOut(300);
    changeBackground(aside ? kAside : kInPlace);
    showGrating(aside);
  }

  void reachWeight() {
    switch (selected()) {
      case kLongTelescope:
        fadeMessageOut(300);
        go(scene("left_haisuikou_omori3_up"));
        break;
      case kString:
        fadeMessageOut(300);
        pickUp({.slot = kWeight3, .flag = "item_omori3", .closeUp = "img/concreate/item_omori3.png"},
               {weight3, weightAside});
        break;
      default:
        message("おもりが下に落ちている・・・", kFallenOffset);
        break;
    }
  }
};

}  // namespace

std::unique_ptr<eng::View> make_left_haisuikou() { return std::make_unique<left_haisuikou>(); }

}  // namespace game::concreate
