// The easel. The water brush wets the canvas, and what was painted under the
// dry surface slowly comes out.
#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {

using stage::Box;

class Antique_Canvas : public AntiqueView {
  static constexpr Box kFull{0, 0, 480, 320};
  static constexpr Box kDoorPicture{0, 222, 48, 44};
  static constexpr Box kCanvas{150, 53, 200, 150, 6};
  static constexpr Box kCloseUp{163, 63, 90, 64, 6};
  // The door's edge at the left, between the menu button and the back arrow
  // (its top corner lies under the icon advert).
  static constexpr Box kLeft{0, 122, 52, 60};
  static constexpr Box kRight{430, 0, 50, 265};

  static constexpr const char* kDry = "img/antique/antique_canvas.jpg";
  static constexpr const char* kWet = "img/antique/antique_canvas_ato.jpg";
  static constexpr const char* kWetting = "img/antique/antique_canvas_mae.jpg";

  static constexpr int kFirstFadeMs = 5000, kSecondFadeMs = 2000;
  static constexpr int kMessageShownMs = 2000, kMessageFadeMs = 700;

  eng::Obj base, closeUp, left, right;

  void build() override {
    fadeMessageOnExit = true;
    const int lastKey = num("last_key");
    base = pic("canvasBase", num("canvas") == 1 ? kWet : kDry, kFull);
    pic("doorNoLock", "img/antique/antique_canvas_key_nasi.jpg", kDoorPicture,
        lastKey == kPadlockOff || lastKey == kBoltDrawn);

    zone("canvas", kCanvas, [this] {
      if (selected() == kWaterBrush) wet();
    });
    closeUp = zoneTo("closeUp", kCloseUp, scene("Antique_Canvas_Up"));
    showIf(closeUp, num("canvas") == 1);
    left = zoneTo("left", kLeft, scene("Antique_Left"));
    right = zoneTo("right", kRight, scene("Antique_Right"));
    backArrow(scene("Antique_Main"));
  }

  // A wetting picture, still clear, directly above `below`.
  eng::Obj wettingPicture(const char* path, const char* name, const eng::Obj& below) {
    eng::Obj p = pic(name, path, kFull);
    p->alpha = 0;
    placeAbove(p, below);
    return p;
  }

  void wet() {
    game::play(snd().hude_sound, 1, 1);
    rec()["canvas"] = 1;
    // The close-up stays as it was: a canvas already wet can be looked at meanwhile.
    freeze({left, right});
    message("キャンバスを濡らした！", 55);
    later(kMessageShownMs, [this] { fadeMessageOut(kMessageFadeMs); });
    // Directly above the base: under the door picture, the zones and any earlier wetting.
    eng::Obj first = wettingPicture(kWetting, "wetFirst", base);
    eng::Obj second = wettingPicture(kWet, "wetSecond", first);
    // Leaving the view ends the chain.
    tween(first, {.alpha = 1.f}, {.time = kFirstFadeMs, .easing = eng::Ease::InQuad, .onComplete = [this, second] {
                                    tween(second, {.alpha = 1.f}, {.time = kSecondFadeMs, .onComplete = [this] {
                                                                     thaw();
                                                                     for (const auto& z : {closeUp, left, right})
                                                                       showIf(z, true);
                                                                   }});
                                  }});
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Canvas() { return std::make_unique<Antique_Canvas>(); }

}  // namespace game::antique
