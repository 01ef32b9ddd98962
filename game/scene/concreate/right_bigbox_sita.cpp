// The big box's lower part: two drawers side by side. The right one opens
// freely and holds weight 1; the left one holds weight 2 and stays locked
// until the small key from inside weight 1 is turned in it. Both are shut at
// every visit. Below them the gap, where the telescope's end shows.
#include <array>

#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"

namespace game::concreate {

namespace {

using stage::Box;

class right_bigbox_sita : public ConcreateView {
  // The view's picture for each drawer state: bit 1 the right drawer open,
  // bit 2 the left one.
  static constexpr std::array<const char*, 4> kDrawers{
      "img/concreate/right_bigbox_sita.jpg",
      "img/concreate/right_bigbox_sita_right_open.jpg",
      "img/concreate/right_bigbox_sita_left_open.jpg",
      "img/concreate/right_bigbox_sita_open.jpg",
  };
  static constexpr int kRightOpen = 1, kLeftOpen = 2;
  static constexpr Box kGlimpse{105, 232, 57.5f, 16};
  static constexpr Box kWeight1Pic{309, 133, 118.5f, 82.5f};
  static constexpr Box kWeight2Pic{56, 137.5f, 130, 77};
  static constexpr Box kLeftAjar{6.5f, 78, 229, 157.5f};
  // Zones, bottom to top. An open drawer's front stands at the side edge of
  // the view: tapping it pushes the drawer back in.
  static constexpr Box kToGap{60, 230, 140, 60};
  static constexpr Box kToBigBox{10, 0, 470, 80};
  static constexpr Box kRightDrawer{240, 110, 100, 100};
  static constexpr Box kRightDrawerFront{440, 80, 50, 190};
  static constexpr Box kLeftDrawer{130, 110, 100, 110};
  static constexpr Box kLeftDrawerFront{0, 80, 50, 190};
  static constexpr float kLockedOffset = 80;

  int drawers = 0;  // both shut at every visit
  stage::Rotation leftRattle = rattleRotation();
  eng::Obj weight1, weight2, rightDrawer, rightDrawerFront, leftDrawer, leftDrawerFront;

  void build() override {
    fadeMessageOnExit = true;
    background(kDrawers[0]);
    pic("telescopeGlimpse", "img/concreate/item_bouennkyou_gamen2.jpg", kGlimpse, num("item_bouennkyou") != 1);
    weight1 = button("weight1", "img/concreate/item_omori1_gamen.jpg", kWeight1Pic, [this] {
      pickUp({.slot = kWeight1, .flag = "item_omori1", .closeUp = "img/concreate/item_omori1.png"}, {weight1});
    });
    weight2 = button("weight2", "img/concreate/item_omori2_gamen.jpg", kWeight2Pic, [this] {
      pickUp({.slot = kWeight2, .flag = "item_omori2", .closeUp = "img/concreate/item_omori2.png"}, {weight2});
    });
    showIf(weight1, false);
    showIf(weight2, false);
    eng::Obj ajar = pic("leftAjar", "img/concreate/right_bigbox_sita_left_tyotto.jpg", kLeftAjar, false);

    zoneTo("toGap", kToGap, scene("right_bigbox_sita_sita"));
    zoneTo("toBigBox", kToBigBox, scene("right_bigbox"));
    rightDrawer = zone("rightDrawer", kRightDrawer, [this] { openRight(); });
    rightDrawerFront = zone("rightDrawerFront", kRightDrawerFront, [this] { shutRight(); });
    // The small key turns on the release, its press doing nothing; it does
    // not open the drawer, the next tap does.
    leftDrawer = lockZone("leftDrawer", kLeftDrawer,
                          {.isOpen = [this] { return num("bigbox_sita_key") == 1; },
                           .open = [this] { openLeft(); },
                           .opensOnRelease = true,
                           .key = kSmallKey,
                           .unlocked = [this] { rec()["bigbox_sita_key"] = 1; },
                           .keyOnRelease = true,
                           .ajar = ajar,
                           .rattle = {{snd().bigbox_close_sound, &leftRattle}},
                           .message = "鍵が掛かっている・・・",
                           .messageOffset = kLockedOffset});
    leftDrawerFront = zone("leftDrawerFront", kLeftDrawerFront, [this] { shutLeft(); });
    showIf(rightDrawerFront, false);
    showIf(leftDrawerFront, false);
    backArrow(scene("right"));
  }

  void setDrawers(int state) {
    drawers = state;
    changeBackground(kDrawers[static_cast<size_t>(state)]);
  }

  void openRight() {
    game::play(snd().hikidasi_open_sound, 6);
    fadeMessageOut(300);
    setDrawers(drawers | kRightOpen);
    showIf(rightDrawer, false);
    showIf(rightDrawerFront, true);
    showIf(weight1, num("item_omori1") == 0);
  }

  void shutRight() {
    game::play(snd().hikidasi_close_sound, 2);
    fadeMessageOut(300);
    setDrawers(drawers & ~kRightOpen);
    showIf(rightDrawerFront, false);
    showIf(rightDrawer, true);
    showIf(weight1, false);
  }

  void openLeft() {
    game::play(snd().hikidasi_open_sound, 5);
    fadeMessageOut(300);
    setDrawers(drawers | kLeftOpen);
    showIf(leftDrawer, false);
    showIf(leftDrawerFront, true);
    showIf(weight2, num("item_omori2") == 0);
  }

  // The only drawer action that leaves the message bar as it is.
  void shutLeft() {
    game::play(snd().hikidasi_close_sound, 3);
    setDrawers(drawers & ~kLeftOpen);
    showIf(leftDrawerFront, false);
    showIf(leftDrawer, true);
    showIf(weight2, false);
  }
};

}  // namespace

std::unique_ptr<eng::View> make_right_bigbox_sita() { return std::make_unique<right_bigbox_sita>(); }

}  // namespace game::concreate
