// The string down the right wall, from its pulley to a loop. Its press does
// what the string's state and the selected item say: a pull by hand, weight 2
// hung on the loop or taken back, or a cut with the scissors that gives the
// string (and weight 2 back, if it hung there).
#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"

namespace game::concreate {

namespace {

using stage::Box;
using stage::Hold;

class right_himo : public ConcreateView {
  static constexpr Box kPulled{0, 0, 277.5f, 320};
  static constexpr Box kWeightOnWay{195.5f, 182.5f, 110, 85.5f};
  static constexpr Box kWeightHanging{208, 250, 116, 69.5f};
  static constexpr Box kCutting{219, 139.5f, 164, 180.5f};
  static constexpr Box kCutStringPic{202.5f, 0, 154, 320};
  static constexpr Box kStringZone{170, 50, 110, 270, -5};
  static constexpr int kHangMs = 100;          // the weight on its way to the loop
  static constexpr int kFreeCutMs = 1000;      // the free string held pulled before the scissors
  static constexpr int kSnipMs = 200;          // scissors on the string -> the cut string
  static constexpr int kFreeStringMs = 1000;   // cut string -> the string in hand
  static constexpr int kWeightedStringMs = 800;
  static inline const stage::Pickup kStringInHand{
      .slot = kString, .flag = "item_himo", .closeUp = "img/concreate/item_himo.png", .thaw = true};

  stage::Rotation stringRotation{6, 10};
  eng::Obj pulled, weightOnWay, weightHanging, cutting, stringCut, stringZone;

  void build() override {
    const int string = num("himo_omori");
    background("img/concreate/right_himo.jpg");
    pulled = pic("pulled", "img/concreate/right_himo_hiku.jpg", kPulled, string == kStringHeld);
    weightOnWay = pic("weightOnWay", "img/concreate/right_himo_omori_totyuu.jpg", kWeightOnWay, false);
    weightHanging = pic("weightHanging", "img/concreate/right_himo_omori.jpg", kWeightHanging, string == kStringHeld);
    cutting = pic("cutting", "img/concreate/right_himo_cut_totyuu.jpg", kCutting, false);
    stringCut = pic("stringCut", "img/concreate/right_himo_cut.jpg", kCutStringPic, string == kStringCut);

    stringZone = pressZone("string", kStringZone, [this](const eng::TouchEvent&) { return pressString(); });
    showIf(stringZone, string != kStringCut);
    backArrow(cameFrom(scene("main")) ? scene("main") : scene("right"));
  }

  // Decided once, at the press; the rest of the touch only lets a pull go.
  Hold pressString() {
    const bool weighted = num("himo_omori") == kStringHeld;
    const int chosen = selected();
    if (chosen == kScissors) {
      weighted ? cutWeighted() : cutFree();
    } else if (weighted) {
      takeWeightBack();
    } else if (chosen == kWeight2) {
      hangWeight();
    } else {
      stringRotation.play(snd().himo_sound);
      return showWhileHeld(pulled);
    }
    return {};
  }

  void hangWeight() {
    game::play(snd().door_1_sound, 2);
    stringRotation.play(snd().himo_sound);
    showIf(stringZone, false);
    showIf(weightOnWay, true);
    // The weight leaves the panel and reaches the string in one step, so a
    // visit left before the picture changes still saves it on the string.
    setItem(kWeight2, 0);
    rec()["himo_omori"] = kStringHeld;
    hidePanel();
    later(kHangMs, [this] {
      showIf(weightOnWay, false);
      showIf(pulled, true);
      showIf(weightHanging, true);
      showIf(stringZone, true);
    });
  }

  void takeWeightBack() {
    game::play(snd().door_1_sound, 2);
    stringRotation.play(snd().himo_sound);
    setItem(kWeight2, 1);
    rec()["himo_omori"] = kStringFree;
    showIf(pulled, false);
    showIf(weightHanging, false);
    showPanel();
  }

  // The cuts record the cut string at once; the freeze keeps the player here
  // until the string is in hand. Cut, the string (and a weight that hung on
  // it) is the player's: the app ended before its close-up still keeps it.
  void cutFree() {
    game::play(snd().himo_sound, 2);
    showIf(stringZone, false);
    showIf(pulled, true);
    freeze();
    rec()["himo_omori"] = kStringCut;
    auto inHand = stage::beforeSave([this] { kStringInHand.into(rec()); });
    later(kFreeCutMs, [this, inHand] {
      snip();
      later(kSnipMs, [this, inHand] {
        showIf(stringCut, true);
        later(kFreeStringMs, [this, inHand] {
          inHand();
          takeString();
        });
      });
    });
  }

  void cutWeighted() {
    snip();
    showIf(stringZone, false);
    freeze();
    rec()["himo_omori"] = kStringCut;
    auto inHand = stage::beforeSave([this] {
      setItem(kWeight2, 1);  // it falls back into the player's hand
      kStringInHand.into(rec());
    });
    later(kSnipMs, [this, inHand] {
      showIf(stringCut, true);
      later(kWeightedStringMs, [this, inHand] {
        inHand();
        takeString();
      });
    });
  }

  void snip() {
    showIf(cutting, true);
    game::play(snd().hasami_sound, 4);
    game::play(snd().cut_sound, 5);
  }

  void takeString() { pickUp(kStringInHand); }
};

}  // namespace

std::unique_ptr<eng::View> make_right_himo() { return std::make_unique<right_himo>(); }

}  // namespace game::concreate
