// The big box against the right wall. Its lid rattles until the number lock
// is solved; then it opens and shuts at a tap, and the open box holds the
// ladder and a painted circle. Back from that circle the box still stands
// open; every other way in finds it shut.
#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"

namespace game::concreate {

namespace {

using stage::Box;

class right_bigbox : public ConcreateView {
  static constexpr const char* kShut = "img/concreate/right_bigbox.jpg";
  static constexpr const char* kOpen = "img/concreate/right_bigbox_open.jpg";
  static constexpr Box kLockPic{203.5f, 197, 40.5f, 31};
  static constexpr Box kLidAjar{23, 33.5f, 394, 194.5f};
  static constexpr Box kLadderPic{77, 112, 313, 80.5f};
  // Zones, bottom to top. The ladder lies over the circle's lower edge and the
  // lock over the lid's: the upper one takes the touch.
  static constexpr Box kCircle{113, 60, 70, 70};
  static constexpr Box kLid{160, 120, 120, 80};
  static constexpr Box kLowerPart{60, 250, 330, 80};
  static constexpr Box kLock{190, 180, 70, 50};
  static constexpr Box kLidClose{10, 0, 410, 50};

  stage::Rotation lidRattle = rattleRotation();
  eng::Obj circle, ladder, lid, lidClose;

  bool unlocked() const { return num("bigbox_key") == 1; }

  void build() override {
    const bool open = cameFrom(scene("right_bigbox_maru"));
    background(open ? kOpen : kShut);
    pic("lockPic", "img/concreate/right_bigbox_key_gazou.jpg", kLockPic, !unlocked());
    circle = zoneTo("circle", kCircle, scene("right_bigbox_maru"));
    ladder = button("ladder", "img/concreate/item_hasigo_gamen.jpg", kLadderPic, [this] {
      pickUp({.slot = kLadder, .flag = "item_hasigo", .closeUp = "img/concreate/item_hasigo.png"}, {ladder});
    });
    eng::Obj ajar = pic("lidAjar", "img/concreate/right_bigbox_tyotto.jpg", kLidAjar, false);
    // Unlocked, the press does nothing and the release lifts the lid.
    lid = lockZone("lid", kLid,
                   {.isOpen = [this] { return unlocked(); },
                    .open = [this] { openLid(); },
                    .opensOnRelease = true,
                    .ajar = ajar,
                    .rattle = {{snd().bigbox_close_sound, &lidRattle}}});
    zoneTo("lowerPart", kLowerPart, scene("right_bigbox_sita"));
    showIf(zoneTo("lock", kLock, scene("right_bigbox_key")), !unlocked());
    lidClose = zone("lidClose", kLidClose, [this] { shutLid(); });
    showLid(open);
    backArrow(scene("right"));
  }

  void showLid(bool open) {
    showIf(lid, !open);
    showIf(lidClose, open);
    showIf(circle, open);
    showIf(ladder, open && num("item_hasigo") == 0);
  }

  void openLid() {
    game::play(snd().con_bank_open_sound, 2);
    changeBackground(kOpen);
    showLid(true);
  }

  void shutLid() {
    game::play(snd().bigbox_close_sound, 3);
    changeBackground(kShut);
    showLid(false);
  }
};

}  // namespace

std::unique_ptr<eng::View> make_right_bigbox() { return std::make_unique<right_bigbox>(); }

}  // namespace game::concreate
