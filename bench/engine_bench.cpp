// How the engine copes with views the size of the game's and a little more.
#include <benchmark/benchmark.h>

#include "engine/engine.h"

using namespace eng;

namespace {

// Three benchmarks time whole engine operations: replacing one scene of a hundred buttons with
// another, passing a press and a release through 500 stacked rectangles, and ticking 1000 frames
// with 200 tweens under way. Each makes its own Engine before the timed loop, so setup is left out
// of the measurement.
struct HundredObjects : View {
  void create(const SceneParams&) override {
    // Ten columns of ten rows; i / 10 divides as integers before the cast, so i = 37 lands at left
    // 280, top 90.
    for (int i = 0; i < 100; ++i) {
      Obj b = newButton({.image = "img/sikaku.png", .left = float(i % 10) * 40, .top = float(i / 10) * 30,
                         .width = 40, .height = 30, .handler = [](const TouchEvent&) { return true; }},
                        group);
      b->name = "zone";
    }
  }
};

void BuildAndTearDownAView(benchmark::State& state) {
  Engine e;
  e.scenes.registerView("a", [] { return std::make_unique<HundredObjects>(); });
  e.scenes.registerView("b", [] { return std::make_unique<HundredObjects>(); });
  bool flip = false;
  for (auto _ : state) {
    // The names alternate, starting with "b", so no iteration asks for the scene the previous one
    // entered.
    e.scenes.gotoScene(flip ? "a" : "b");
    flip = !flip;
  }
}
BENCHMARK(BuildAndTearDownAView);

void DispatchATouchThrough500Objects(benchmark::State& state) {
  Engine e;
  int hits = 0;
  auto bottom = newRect(480, 320, {0, 0, 0});
  bottom->setAnchor(Anchor::TopLeft);
  bottom->onTouch = [&](const TouchEvent&) { return ++hits, true; };
  for (int i = 0; i < 499; ++i) {
    auto r = newRect(480, 320, {0, 0, 0});
    r->setAnchor(Anchor::TopLeft);
    // Returning false declines the touch, leaving it to go on towards the first rectangle, whose
    // handler returns true.
    r->onTouch = [](const TouchEvent&) { return false; };
  }
  for (auto _ : state) {
    e.press(240, 160);
    e.release(240, 160);
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(DispatchATouchThrough500Objects);

void Advance1000FramesWith200Tweens(benchmark::State& state) {
  Engine e;
  std::vector<Obj> objs;
  for (int i = 0; i < 200; ++i) objs.push_back(newRect(10, 10, {0, 0, 0}));
  for (auto _ : state) {
    for (size_t i = 0; i < objs.size(); ++i) {
      // Long enough to run through all 1000 frames.
      tween(objs[i], {.x = 400.f, .alpha = 0.5f}, {.time = 1000 * 34, .easing = Ease::InOutQuad});
    }
    for (int f = 0; f < 1000; ++f) e.tick();
  }
}
BENCHMARK(Advance1000FramesWith200Tweens)->Unit(benchmark::kMillisecond);

}  // namespace
