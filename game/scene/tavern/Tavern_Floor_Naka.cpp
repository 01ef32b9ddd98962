// Inside the floor hatch: dark until the match is struck here. Its light is a
// patch that the player drags over the dark picture; memo 2, lying inside,
// is seen and taken only within it. Every visit starts dark.
#include <cmath>

#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;
using stage::Hold;

class Tavern_Floor_Naka : public TavernView {
  static constexpr Box kMemo2Box{80, 165, 97.5f, 59};
  static constexpr Box kDark{80, 0, 360, 270};
  static constexpr int kLightAfterMs = 650;
  static constexpr float kDarkMessageOffset = 70;
  // The patch of light: circlemask.png, 240 x 240 at scale 1, at half scale
  // in the middle of the screen when the match is struck.
  static constexpr const char* kMask = "img/tavern/circlemask.png";
  static constexpr float kMaskSize = 240;
  static constexpr float kLitScale = 0.5f;

  eng::Obj light, layer, lit, memo2, dark;

  void build() override {
    fadeMessageOnExit = true;
    background("img/tavern/tavern_floor_naka.jpg");
    // Under the light layer, so that memo 2 takes the presses where it shows
    // and this the rest, dark or lit alike.
    light = dragZone("light", {0, 0, G().W, G().H}, [this](const eng::TouchEvent& e) { return drag(e); });
    showIf(light, false);
    layer = eng::newGroup(group);
    layer->name = "lightLayer";
    lit = eng::newImage("img/tavern/tavern_floor_fire.jpg", G().W, G().H, layer);
    lit->name = "lit";
    lit->x = G().W / 2, lit->y = G().H / 2;
    lit->visible = false;
    memo2 = button("memo2", "img/tavern/tavern_floor_naka_memo2.png", kMemo2Box, [this] {
      pickUp({.slot = kMemo2, .flag = "item_memo2", .closeUp = "img/tavern/item_memo2.png"}, {memo2});
    });
    layer->insert(memo2);
    showIf(memo2, false);

    dark = zone("dark", kDark, [this] {
      if (selected() != kMatch) {
        message("暗くて何も見えない・・・・・・", kDarkMessageOffset);
        return;
      }
      game::play(snd().match_sound, 1);
      freeze();  // the dark zone with it, for the rest of the visit
      fadeMessageOut(300);
      later(kLightAfterMs, [this] {
        thaw();  // the panel stays shut
        lightUp();
      });
    });
    backArrow(scene("Tavern_Floor"));
    builtAt(kAtFloorNaka);
  }

  void lightUp() {
    showIf(lit, true);
    showIf(memo2, num("item_memo2") == 0);
    layer->mask = eng::Mask{.path = kMask,
                            .width = kMaskSize,
                            .height = kMaskSize,
                            .x = G().W / 2,
                            .y = G().H / 2,
                            .xScale = kLitScale,
                            .yScale = kLitScale};
    showIf(light, true);
  }

  // The light moves by the finger's displacement, not to the finger, and
  // stretches along the line from the centre as it goes out: at a corner it
  // is half as long again as the mask picture and 0.7 times as wide. Nothing
  // holds it on the screen.
  Hold drag(const eng::TouchEvent& press) {
    if (!layer->mask) return {};
    const float ox = press.x - layer->mask->x, oy = press.y - layer->mask->y;
    auto moveTo = [this, ox, oy](const eng::TouchEvent& e) {
      if (!layer->mask) return;
      layer->mask->x = e.x - ox;
      layer->mask->y = e.y - oy;
    };
    return {.moved =
                [this, moveTo](const eng::TouchEvent& e) {
                  moveTo(e);
                  stretch(*layer->mask);
                },
            .released = moveTo,  // the scales and the turn stay as the last move left them
            .ended = {}};
  }

  void stretch(eng::Mask& m) const {
    const float cx = G().W / 2, cy = G().H / 2;
    const float r = std::hypot(m.x - cx, m.y - cy) / std::hypot(cx, cy);
    m.xScale = kLitScale + r;
    m.yScale = kLitScale + 0.2f * r;
    m.rotation = std::atan2(m.y - cy, m.x - cx) * 180.f / 3.14159265358979f;
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Floor_Naka() { return std::make_unique<Tavern_Floor_Naka>(); }

}  // namespace game::tavern
