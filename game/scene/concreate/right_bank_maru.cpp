// The circle lock on the bank drawer: four sockets, each showing a circle
// once tapped, each tap the next of four sizes. The four painted circles of
// the building, measured with the ruler, give the sizes; solved, the drawer
// is free and the bank comes back open.
#include <array>

#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"

namespace game::concreate {

namespace {

using stage::Box;

class right_bank_maru : public ConcreateView {
  static constexpr float kMarkAlpha = 0.6f;
  static constexpr Box kMarkH{195, 38, 35, 35};
  static constexpr Box kMarkArrow{225, 38, 35, 35};
  static constexpr Box kMarkL{255, 38, 35, 35};
  static constexpr float kCircleSize = 50;
  static constexpr float kCircleAlpha = 0.5f;
  static constexpr float kCentreY = 161;
  static constexpr std::array<float, 4> kCentreX{131, 205, 278, 350};
  static constexpr std::array<Box, 4> kZones{{{95, 125, 70, 70}, {168, 125, 70, 70}, {242, 125, 70, 70},
                                              {315, 125, 70, 70}}};
  // A circle's state: 0 not yet tapped, then 1 to 4, the sizes below.
  static constexpr std::array<float, 5> kScale{0, 1.0f, 0.8f, 0.6f, 0.4f};
  static constexpr std::array<int, 4> kAnswer{4, 1, 2, 3};  // 0.4, 1.0, 0.8, 0.6
  static constexpr int kVanishMs = 600;  // solved: the circles go
  static constexpr int kLeaveMs = 800;   // and then the bank, open
  static constexpr int kCrossFadeMs = 100;

  stage::Rotation clicks{6, 10};
  std::array<int, 4> states{};
  std::array<eng::Obj, 4> circles;
  std::array<eng::Obj, 4> zones;

  void build() override {
    background("img/concreate/right_bank_maru.jpg");
    pic("markH", "img/alpha/alfabet_h.png", kMarkH)->alpha = kMarkAlpha;
    pic("markArrow", "img/alpha/migi.png", kMarkArrow)->alpha = kMarkAlpha;
    pic("markL", "img/alpha/alfabet_l.png", kMarkL)->alpha = kMarkAlpha;
    for (size_t i = 0; i < circles.size(); ++i) {
      // Centred on its socket, so that it shrinks about the socket's middle.
      circles[i] = pic(("circle" + std::to_string(i + 1) + "Pic").c_str(), "img/concreate/maru_nyuuryoku.png",
                       {kCentreX[i] - kCircleSize / 2, kCentreY - kCircleSize / 2, kCircleSize, kCircleSize});
      circles[i]->alpha = 0;
    }
    for (size_t i = 0; i < zones.size(); ++i)
      zones[i] = zone("circle" + std::to_string(i + 1), kZones[i], [this, i] { step(i); });
    // Solved already: only the sockets and the mark are left to see.
    if (num("bank_maru") == 1)
      for (const eng::Obj& z : zones) z->alpha = 0;
    backArrow(cameFrom(scene("right_bank_tennbinn")) ? scene("right_bank_tennbinn") : scene("right_bank"));
  }

  void step(size_t i) {
    clicks.play(snd().switch_1_sound);
    states[i] = states[i] % 4 + 1;  // a circle once shown never hides again
    circles[i]->xScale = circles[i]->yScale = kScale[states[i]];
    circles[i]->alpha = kCircleAlpha;
    if (states == kAnswer) solved();
  }

  void solved() {
    game::play(snd().key_open_sound, 14);
    rec()["bank_maru"] = 1;
    freeze({zones.begin(), zones.end()});
    later(kVanishMs, [this] {
      for (const eng::Obj& c : circles) c->alpha = 0;
      later(kLeaveMs, [this] {
        thaw();
        go(scene("right_bank"), kCrossFadeMs);
      });
    });
  }
};

}  // namespace

std::unique_ptr<eng::View> make_right_bank_maru() { return std::make_unique<right_bank_maru>(); }

}  // namespace game::concreate
