/*
 * Drives timers and tweens by hand, with no real time passing. Apart from the easing test, a test
 * builds an Engine first, because after(), tween() and newRect() take no engine argument, and then
 * calls advance(), which moves the clock in 33.33 ms frames and runs what has come due. Results
 * are therefore exact per frame, and callbacks write into locals that must outlive the advance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"

using namespace eng;

TEST(Timers, FireOnTheFirstTickAtOrAfterTheirDueTime) {
  Engine e;
  std::vector<double> fired;
  after(0, [&] { fired.push_back(e.clock.nowMs()); });
  EXPECT_TRUE(fired.empty());  // never inside the event that started it
  after(100, [&] { fired.push_back(e.clock.nowMs()); });
  e.advance(1000);
  ASSERT_EQ(fired.size(), 2u);
  // The 0 ms timer waits for frame 1, while the 100 ms one is due on frame 3 itself and must not
  // slip to frame 4.
  EXPECT_NEAR(fired[0], 33.33, 0.01);
  EXPECT_NEAR(fired[1], 100.0, 0.01);  // frame 3 is exactly 100 ms
}

TEST(Timers, CancelAndOwnerRemoval) {
  Engine e;
  int n = 0;
  Handle h = after(50, [&] { ++n; });
  h.cancel();
  auto owner = newGroup();
  after(50, [&] { ++n; }, owner);
  owner->remove();
  after(50, [&] { n += 10; });
  e.advance(200);
  // Exactly 10 means only the last timer ran; a cancelled or owned one firing would give 11 or 12.
  EXPECT_EQ(n, 10);
  EXPECT_FALSE(h.active());
}

TEST(Timers, TimerStartedByATimerWaitsForTheNextFrame) {
  Engine e;
  std::vector<int64_t> frames;
  after(10, [&] {
    frames.push_back(e.clock.frame());
    after(0, [&] { frames.push_back(e.clock.frame()); });
  });
  e.advance(200);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1], frames[0] + 1);
}

// Needs exact ends: a plain 2^(10(t-1)) curve gives about 0.001 at t = 0, not 0.
TEST(Tweens, EasingsHitTheirEnds) {
  for (Ease k : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InExpo, Ease::OutExpo}) {
    EXPECT_FLOAT_EQ(ease(k, 0), 0) << static_cast<int>(k);
    EXPECT_FLOAT_EQ(ease(k, 1), 1) << static_cast<int>(k);
  }
  EXPECT_FLOAT_EQ(ease(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(ease(Ease::InOutQuad, 0.25f), 0.125f);
  EXPECT_LT(ease(Ease::InExpo, 0.5f), 0.05f);
  EXPECT_GT(ease(Ease::OutExpo, 0.5f), 0.95f);
}

TEST(Tweens, DelayedTweenReadsItsStartWhenTheDelayEnds) {
  Engine e;
  auto o = newRect(1, 1, {0, 0, 0});
  o->alpha = 0;
  // Runs from 300 to 600 ms, so at 500 ms alpha is 0.5 + 0.5 * 200 / 300 = 0.833. A start read at
  // this call would give 0.667 instead.
  tween(o, {.alpha = 1.f}, {.time = 300, .delay = 300});
  e.advance(100);
  o->alpha = 0.5f;  // changed during the delay: the tween starts from here
  e.advance(200);
  EXPECT_FLOAT_EQ(o->alpha, 0.5f);
  e.advance(200);  // two thirds of the way, on a frame boundary
  EXPECT_NEAR(o->alpha, 0.5f + 0.5f * 2 / 3, 1e-4f);
  e.advance(200);
  EXPECT_FLOAT_EQ(o->alpha, 1.f);
}

TEST(Tweens, SeveralPropertiesAtOnceAndDefaultDuration) {
  Engine e;
  auto o = newRect(1, 1, {0, 0, 0});
  bool done = false;
  tween(o, {.x = 100.f, .y = 50.f, .xScale = 2.f, .rotation = 90.f}, {.onComplete = [&] { done = true; }});
  // 40 ms is longer than one frame, so this stops before the frame that completes the tween.
  e.advance(kDefaultTweenMs - 40);
  EXPECT_FALSE(done);
  e.advance(40);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(o->x, 100);
  EXPECT_FLOAT_EQ(o->y, 50);
  EXPECT_FLOAT_EQ(o->xScale, 2);
  EXPECT_FLOAT_EQ(o->rotation, 90);
}

TEST(Tweens, CancelledTweenStaysWhereItIsWithoutCallback) {
  Engine e;
  auto o = newRect(1, 1, {0, 0, 0});
  bool called = false;
  Handle h = tween(o, {.x = 300.f}, {.time = 300, .onComplete = [&] { called = true; }});
  e.advance(100);
  h.cancel();
  float at = o->x;
  e.advance(500);
  EXPECT_FLOAT_EQ(o->x, at);
  EXPECT_FALSE(called);
}

TEST(Tweens, RemovingTheObjectStopsItsTweens) {
  Engine e;
  auto g = newGroup();
  auto o = newRect(1, 1, {0, 0, 0}, 255, g);
  bool called = false;
  Handle h = tween(o, {.x = 300.f}, {.time = 300, .onComplete = [&] { called = true; }});
  e.advance(100);
  g->remove();
  e.advance(500);
  EXPECT_FALSE(called);
  EXPECT_FALSE(h.active());
  EXPECT_EQ(e.clock.runningTweens(), 0u);
  // A tween on an object already removed never runs.
  EXPECT_FALSE(tween(o, {.x = 1.f}).active());
}

TEST(Tweens, EveryValueIsAppliedBeforeAnyCompletionCallback) {
  Engine e;
  auto a = newRect(1, 1, {0, 0, 0});
  auto b = newRect(1, 1, {0, 0, 0});
  // Stays -1 if the callback never runs, which tells that case from b being seen short of 20.
  float bSeenByA = -1;
  tween(a, {.x = 10.f}, {.time = 100, .onComplete = [&] { bSeenByA = b->x; }});
  tween(b, {.x = 20.f}, {.time = 100});
  e.advance(200);
  EXPECT_FLOAT_EQ(bSeenByA, 20);
}

// Five tweens of one length, the first one's callback restarting all five:
// after 100 rounds they are still in step and exactly on their targets.
TEST(Tweens, RestartingChainsDoNotDrift) {
  Engine e;
  std::vector<Obj> objs;
  for (int i = 0; i < 5; ++i) objs.push_back(newRect(1, 1, {0, 0, 0}));
  int rounds = 0;
  // A 110 ms tween ends on the fourth frame, about 133 ms, so 100 rounds fit in the 20000 ms
  // below. The callback checks the current target before it raises rounds: round 0 checks 10, then
  // restarts towards 20. Only the first tween has a callback, so each round starts once.
  std::function<void()> start = [&] {
    const float target = static_cast<float>((rounds + 1) * 10);
    for (size_t i = 0; i < objs.size(); ++i) {
      TweenOpts o{.time = 110};
      if (i == 0)
        o.onComplete = [&] {
          for (const auto& other : objs) EXPECT_FLOAT_EQ(other->y, static_cast<float>((rounds + 1) * 10));
          if (++rounds < 100) start();
        };
      tween(objs[i], {.y = target}, o);
    }
  };
  start();
  e.advance(100 * 200);
  EXPECT_EQ(rounds, 100);
  for (const auto& o : objs) EXPECT_FLOAT_EQ(o->y, 1000);
}
