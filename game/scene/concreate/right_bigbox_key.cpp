// The big box's number lock: three digit wheels, each turned on by one per
// tap. 2, 5, 8 opens the lid; the lock then lets go and the box comes back.
#include <array>
#include <memory>
#include <vector>

#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"
#include "stage/wheel.h"

namespace game::concreate {

namespace {

using stage::Box;

struct Wheel {
  const char* zone;
  const char* digit;
  Box digitAt;  // 40 x 40 in the lock's window
  Box zoneAt;
  // The click's channels: the counter starts at `start` and steps on before
  // each click, from `last` back to `first`.
  int first, last, start;
};

constexpr std::array<Wheel, 3> kWheels{{
    {"wheel1", "wheel1Digit", {154, 119, 40, 40}, {140, 100, 65, 80}, 3, 10, 1},
    {"wheel2", "wheel2Digit", {224, 119, 40, 40}, {210, 100, 65, 80}, 6, 10, 6},
    {"wheel3", "wheel3Digit", {291, 119, 40, 40}, {280, 100, 65, 80}, 11, 15, 11},
}};

class right_bigbox_key : public ConcreateView {
  static constexpr float kDigitAlpha = 0.5f;
  static constexpr int kPauseMs = 800;
  static inline const std::vector<int> kAnswer{2, 5, 8};

  std::vector<stage::Rotation> clicks;
  std::unique_ptr<stage::WheelLock> lock;

  void build() override {
    background("img/concreate/right_bigbox_key.jpg");
    std::vector<eng::Obj> digits;
    for (const Wheel& w : kWheels) {
      eng::Obj d = pic(w.digit, "", w.digitAt);
      d->alpha = kDigitAlpha;
      digits.push_back(d);
      clicks.emplace_back(w.first, w.last, stage::Rotation::AdvanceThenPlay, w.start);
    }
    lock = std::make_unique<stage::WheelLock>(10, kAnswer, stage::WheelLock::pictures(digits, stage::digitSymbols()),
                                              [this] { solved(); });
    for (size_t i = 0; i < kWheels.size(); ++i)
      zone(kWheels[i].zone, kWheels[i].zoneAt, [this, i] {
        clicks[i].play(snd().switch_1_sound);
        lock->step(static_cast<int>(i));
      });
    backArrow(scene("right_bigbox"));
  }

  void solved() {
    game::play(snd().key_open_sound, 25);
    rec()["bigbox_key"] = 1;
    freeze();
    later(kPauseMs, [this] {
      thaw();
      go(scene("right_bigbox"), 100);
    });
  }
};

}  // namespace

std::unique_ptr<eng::View> make_right_bigbox_key() { return std::make_unique<right_bigbox_key>(); }

}  // namespace game::concreate
