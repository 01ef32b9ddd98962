// The right wall: a junction to the string, the bank, the big box and its
// lower part. The string hangs free, pulled down by weight 2, or cut.
#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"

namespace game::concreate {

namespace {

using stage::Box;

class right : public ConcreateView {
  static constexpr Box kWeightedStringPic{48.5f, 0, 138.5f, 176.5f};
  static constexpr Box kFreeStringPic{60, 0, 66, 89};
  static constexpr Box kBoxLock{304, 170, 21, 19};
  static constexpr Box kStringZone{50, -50, 90, 140};
  // With weight 2 on it the string reaches lower: the zone moves down over it.
  static constexpr Box kStringZoneLow{50, 70, 90, 140};
  static constexpr Box kBigBox{190, 80, 190, 160};
  static constexpr Box kBank{100, 160, 130, 150};
  static constexpr Box kLowerPart{240, 200, 150, 80, -5};

  void build() override {
    const int string = num("himo_omori");
    background("img/concreate/right.jpg");
    pic("stringWeighted", "img/concreate/right_omori.jpg", kWeightedStringPic, string == kStringHeld);
    pic("stringFree", "img/concreate/right_himodayo.jpg", kFreeStringPic, string == kStringFree);
    pic("boxLock", "img/concreate/right_key.jpg", kBoxLock, num("bigbox_key") != 1);

    zoneTo("string", string == kStringHeld ? kStringZoneLow : kStringZone, scene("right_himo"));
    zoneTo("bigBox", kBigBox, scene("right_bigbox"));
    zoneTo("bank", kBank, scene("right_bank"));
    zoneTo("lowerPart", kLowerPart, scene("right_bigbox_sita"));
    backArrow(scene("main"));
  }
};

}  // namespace

std::unique_ptr<eng::View> make_right() { return std::make_unique<right>(); }

}  // namespace game::concreate
