// Tweens and one-shot timers, run by the engine's virtual clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/display.h"

namespace eng {

// Used where a tween names no duration (the item panel's and the menu's slides).
inline constexpr int kDefaultTweenMs = 500;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InExpo, OutExpo };
float ease(Ease e, float t);  // t in [0, 1]

// Target values; only the ones given are tweened.
struct Props {
  std::optional<float> x{}, y{}, xScale{}, yScale{}, rotation{}, alpha{};
};

struct TweenOpts {
  int time = kDefaultTweenMs;
  int delay = 0;
  Ease easing = Ease::Linear;
  std::function<void()> onComplete{};
};

// A handle to a running tween or timer; cancelling twice, or after it ended, is harmless.
class Handle {
 public:
  Handle() = default;
  void cancel();
  bool active() const;
  explicit operator bool() const { return active(); }

 private:
  friend class Clock;
  struct State {
    bool cancelled = false;
    bool done = false;
  };
  explicit Handle(std::shared_ptr<State> s) : s_(std::move(s)) {}
  std::shared_ptr<State> s_;
};

// Start a tween on the current engine's clock. A tween is stopped when its
// object is removed.
Handle tween(const Obj& obj, const Props& to, const TweenOpts& opts = {});
// A one-shot timer. With an owner, the timer dies when the owner is removed;
// with a life, when that life ends (a view's ends when the view is left).
Handle after(int ms, std::function<void()> fn, const Obj& owner = nullptr);
Handle after(int ms, std::function<void()> fn, const Life& owner);
// Cancel every tween running on obj.
void cancelTweens(const Obj& obj);

}  // namespace eng
