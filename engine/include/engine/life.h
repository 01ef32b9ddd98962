// Whether something still stands: a view until it is left, a display object
// until it is removed, the in-game menu while it exists. Timers, tween
// completions and alert callbacks carry one and do nothing once it has ended:
// the one way for a late callback to know that what it would touch is gone.
#pragma once

#include <memory>
#include <utility>

namespace eng {

class Life {
 public:
  Life() = default;  // stands for ever
  bool stands() const { return !bound_ || !token_.expired(); }
  // fn, made to do nothing once this life has ended.
  template <class F>
  auto guard(F fn) const {
    return [life = *this, fn = std::move(fn)](auto&&... args) {
      if (life.stands()) fn(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  friend class LifeSpan;
  explicit Life(std::weak_ptr<const int> token) : token_(std::move(token)), bound_(true) {}
  std::weak_ptr<const int> token_;
  bool bound_ = false;
};

// The owner's side: every life it gave ends with end(), or when it goes.
class LifeSpan {
 public:
  LifeSpan() = default;
  LifeSpan(const LifeSpan&) = delete;
  LifeSpan& operator=(const LifeSpan&) = delete;
  Life life() const { return Life(token_); }
  void end() { token_.reset(); }
  bool ended() const { return !token_; }

 private:
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace eng
