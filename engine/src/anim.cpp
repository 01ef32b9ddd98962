/*
 * Runs the engine's timers and tweens on a clock that moves by a fixed step for each frame. The
 * free functions queue work on the current engine's clock and return handles that share a small
 * state with the queued entry; cancelling sets a flag there, and tick() later drops the entry.
 * Within a tick the timers fire first, then tween values are written, then completion callbacks
 * run. One sequence counter serves timers and tweens, ordering ties and keeping late additions out
 * of the current pass.
 */
#include "engine/anim.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace eng {

// Maps progress to eased progress, with both clamped ends landing on 0 and 1. InOutQuad is
// symmetric: 0.25 gives 0.125 and 0.75 gives 0.875.
float ease(Ease e, float t) {
  t = std::clamp(t, 0.f, 1.f);
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    // The formula alone would give 2^-10, about 0.001, at the start, hence the special case;
    // OutExpo mirrors it at the end.
    case Ease::InExpo: return t == 0 ? 0 : std::pow(2.f, 10 * (t - 1));
    case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.f, -10 * t);
  }
  return t;
}

void Handle::cancel() {
  if (s_) s_->cancelled = true;
}

bool Handle::active() const { return s_ && !s_->cancelled && !s_->done; }

// A negative delay counts as 0. Even then the callback waits for a tick and is not run from here.
Handle Clock::addTimer(int ms, std::function<void()> fn, const Life& owner) {
  auto st = std::make_shared<Handle::State>();
  timers_.push_back({now_ + std::max(0, ms) * kUnitsPerMs, seq_++, std::move(fn), owner, st});
  return Handle(st);
}

namespace {
using Field = std::optional<float> Props::*;
using Member = float DisplayObject::*;
struct Binding {
  Field prop;
  Member member;
};
constexpr Binding kBindings[] = {
    {&Props::x, &DisplayObject::x},           {&Props::y, &DisplayObject::y},
    {&Props::xScale, &DisplayObject::xScale}, {&Props::yScale, &DisplayObject::yScale},
    {&Props::rotation, &DisplayObject::rotation}, {&Props::alpha, &DisplayObject::alpha},
};

// Fills exactly the fields that the target sets, so tick() may dereference a start value wherever
// a target value exists.
void readStart(const DisplayObject& o, const Props& to, Props& from) {
  for (const auto& b : kBindings)
    if (to.*(b.prop)) from.*(b.prop) = o.*(b.member);
}
}  // namespace

Handle Clock::addTween(const Obj& obj, const Props& to, const TweenOpts& opts) {
  auto st = std::make_shared<Handle::State>();
  // A missing or removed object yields a handle that is already done, and onComplete is not
  // called.
  if (!obj || obj->removed()) {
    st->done = true;
    return Handle(st);
  }
  Tween t{obj, to, {}, now_ + std::max(0, opts.delay) * kUnitsPerMs, std::max(0, opts.time) * kUnitsPerMs,
          false, seq_++, opts.easing, opts.onComplete, st};
  // Without a delay the start values are read now. A delayed tween reads them when it begins, so
  // it continues from wherever the object has got to by then.
  if (opts.delay <= 0) {
    readStart(*obj, to, t.from);
    t.started = true;
  }
  tweens_.push_back(std::move(t));
  return Handle(st);
}

// Only flags the tweens; tick() erases them. Tweens whose object has been freed are flagged along
// the way.
void Clock::cancelTweensOf(const DisplayObject* obj) {
  for (auto& t : tweens_) {
    auto o = t.obj.lock();
    if (!o || o.get() == obj) t.st->cancelled = true;
  }
}

void Clock::tick() {
  ++frame_;
  now_ += kUnitsPerFrame;

  // Timers due by now, in due order; ones started during this frame wait.
  const uint64_t seqLimit = seq_;
  std::vector<Timer> due;
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (it->st->cancelled || !it->owner.stands()) {  // an owner that has gone takes its timers along
      it = timers_.erase(it);
    } else if (it->due <= now_ && it->seq < seqLimit) {
      // Due timers are moved out before any callback runs, so a callback can add timers without
      // disturbing this loop.
      due.push_back(std::move(*it));
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(),
                   [](const Timer& a, const Timer& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  for (auto& t : due) {
    if (t.st->cancelled || !t.owner.stands()) continue;  // an earlier timer of this frame may have ended it
    // Set before the call, so the callback already sees its own handle as inactive.
    t.st->done = true;
    t.fn();
  }

  // Tweens: every value first, then the completion callbacks.
  std::vector<std::function<void()>> finished;
  // Read after the timers have run, so a tween started by one of them takes part in this frame.
  const uint64_t tweenLimit = seq_;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween& t = tweens_[i];
    if (t.st->cancelled || t.seq >= tweenLimit) continue;
    auto o = t.obj.lock();
    if (!o || o->removed()) {
      t.st->cancelled = true;
      continue;
    }
    if (now_ < t.start) continue;
    if (!t.started) {
      readStart(*o, t.to, t.from);
      t.started = true;
    }
    // The units cancel out: 125 ms into 500 ms gives 0.25. A zero duration finishes at once
    // instead of dividing by zero.
    const float p = t.duration <= 0 ? 1.f : static_cast<float>(now_ - t.start) / static_cast<float>(t.duration);
    const bool end = p >= 1.f;
    const float k = end ? 1.f : ease(t.easing, p);
    for (const auto& b : kBindings) {
      if (!(t.to.*(b.prop))) continue;
      const float a = *(t.from.*(b.prop)), z = *(t.to.*(b.prop));
      (*o).*(b.member) = end ? z : a + (z - a) * k;
    }
    if (end) {
      t.st->done = true;
      if (t.onComplete) finished.push_back(std::move(t.onComplete));
    }
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [](const Tween& t) { return t.st->cancelled || t.st->done; }),
                tweens_.end());
  // The list is already swept, so callbacks may start new tweens. Cancelling a tween that finished
  // in this frame no longer holds back its callback.
  for (auto& f : finished) f();
}

// Tweens still waiting out their delay count as well.
bool Clock::animating() const {
  return std::any_of(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.st->cancelled; });
}

std::optional<Ticks> Clock::nextTimerDue() const {
  std::optional<Ticks> best;
  for (const auto& t : timers_)
    if (!t.st->cancelled && (!best || t.due < *best)) best = t.due;
  return best;
}

Handle tween(const Obj& obj, const Props& to, const TweenOpts& opts) { return E().clock.addTween(obj, to, opts); }

Handle after(int ms, std::function<void()> fn, const Obj& owner) {
  return E().clock.addTimer(ms, std::move(fn), owner ? owner->life() : Life());
}

Handle after(int ms, std::function<void()> fn, const Life& owner) {
  return E().clock.addTimer(ms, std::move(fn), owner);
}

void cancelTweens(const Obj& obj) {
  if (obj) E().clock.cancelTweensOf(obj.get());
}

}  // namespace eng
