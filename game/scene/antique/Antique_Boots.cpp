// A pair of boots: either can be looked into; the small key lies in the right-hand one.
#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {

using stage::Box;

// Switches one full-screen picture between the pair at rest and a look into either boot. Each zone
// hands its new state to `show`, which sets the picture and the zones that may be pressed in it.
// The state is stored nowhere else, and only the taking of the key depends on the record.
class Antique_Boots : public AntiqueView {
  static constexpr Box kFull{0, 0, 480, 320};
  static constexpr Box kBootRight{250, 44, 108, 226};
  static constexpr Box kBootLeft{122, 44, 108, 226};
  static constexpr Box kPutBack{90, 36, 300, 234};
  static constexpr Box kKeyPlace{204, 150, 72, 44};

  // The values index `kPictures`, so both must keep the same order: `kRightLookedInto` is 1 and
  // picks the second picture.
  enum State { kAtRest, kRightLookedInto, kLeftLookedInto };
  // The looked-into pictures are named after the other boot; the files keep those names.
  static constexpr const char* kPictures[] = {"img/antique/antique_boots.jpg", "img/antique/antique_boots_left.jpg",
                                              "img/antique/antique_boots_right.jpg"};

  eng::Obj base, bootRight, bootLeft, putBack, smallKey;

  void build() override {
    base = pic("bootsBase", "", kFull);
    bootRight = zone("bootRight", kBootRight, [this] { show(kRightLookedInto); });
    bootLeft = zone("bootLeft", kBootLeft, [this] { show(kLeftLookedInto); });
    putBack = zone("putBack", kPutBack, [this] {
      game::play(snd().book_move_sound, G().seChannel);
      show(kAtRest);
    });
    // The put-back zone encloses the key's box, so the key is built after it to get its own
    // presses.
    smallKey = button("smallKey", "img/antique/antique_boots_key.jpg", kKeyPlace, [this] {
      pickUp({.slot = kSmallKey, .flag = "item_mini_key", .closeUp = "img/antique/item_mini_key_b.png"}, {smallKey});
    });
    show(kAtRest);
    backArrow(scene("Antique_Left"));
  }

  void show(State s) {
    base->path = kPictures[s];
    showIf(bootRight, s == kAtRest);
    showIf(bootLeft, s == kAtRest);
    showIf(putBack, s != kAtRest);
    showIf(smallKey, s == kRightLookedInto && num("item_mini_key") == 0);
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Boots() { return std::make_unique<Antique_Boots>(); }

}  // namespace game::antique
