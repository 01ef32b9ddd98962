/*
 * Runs one button tap, one timer and one tween through a bare Engine, moving its clock by hand so
 * that nothing waits for real time.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/recording.h"

using namespace eng;

TEST(EngineSmoke, ButtonReleaseAndTimer) {
  Engine e;
  int released = 0;
  auto b = newButton({.image = "img/a.png", .left = 10, .top = 10, .width = 50, .height = 50, .name = "a",
                      .handler = [&](const TouchEvent& t) {
                        if (t.phase == Phase::Ended) ++released;
                        return true;
                      }});
  e.tap(30, 30);
  EXPECT_EQ(released, 1);
  bool fired = false;
  after(100, [&] { fired = true; });
  // 66 ms is short of the 100; the next 40 make 106.
  e.advance(66);
  EXPECT_FALSE(fired);
  e.advance(40);
  EXPECT_TRUE(fired);
  auto tw = newRect(10, 10, {0, 0, 0});
  tween(tw, {.x = 100.f}, {.time = 1000});
  e.advance(1000);
  EXPECT_FLOAT_EQ(tw->x, 100.f);
}
