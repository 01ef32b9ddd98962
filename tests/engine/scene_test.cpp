#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/recording.h"

using namespace eng;

namespace {

struct LoggingView : View {
  std::vector<std::string>* log;
  explicit LoggingView(std::vector<std::string>* l) : log(l) {}
  void create(const SceneParams&) override {
    log->push_back(name + ":create(prev=" + E().scenes.previous() + ")");
    newRect(10, 10, {0, 0, 0}, 255, group);
  }
  void enter(const SceneParams&) override { log->push_back(name + ":enter"); }
  void exit() override { log->push_back(name + ":exit"); }
  void destroy() override { log->push_back(name + ":destroy"); }
  void quit() override { log->push_back(name + ":quit"); }
};

struct SceneTest : ::testing::Test {
  Engine e;
  std::vector<std::string> log;
  void SetUp() override {
    for (const char* n : {"a", "b", "c"})
      e.scenes.registerView(n, [this] { return std::make_unique<LoggingView>(&log); });
  }
};

}  // namespace

TEST_F(SceneTest, ChangeOrderIsOldExitNewCreateNewEnterOldDestroy) {
  e.scenes.gotoScene("a");
  e.scenes.gotoScene("b");
  EXPECT_EQ(log, (std::vector<std::string>{"a:create(prev=)", "a:enter", "a:exit", "b:create(prev=a)", "b:enter",
                                           "a:destroy"}));
  EXPECT_EQ(e.scenes.currentName(), "b");
  EXPECT_EQ(e.scenes.layer->numChildren(), 1);
}

TEST_F(SceneTest, QuitReachesOnlyTheShownViewOnceAndRunsNoExit) {
  e.scenes.gotoScene("a");
  e.scenes.gotoScene("b", {}, 100);  // a is still fading out: it has left already
  log.clear();
  e.scenes.quit();
  e.scenes.quit();  // the window closed and then a SIGTERM came
  EXPECT_EQ(log, std::vector<std::string>{"b:quit"});
  EXPECT_EQ(e.scenes.currentName(), "b");
}

TEST_F(SceneTest, CrossFadeDestroysTheOldViewAfterItAndBlocksTouches) {
  e.scenes.gotoScene("a");
  View* a = e.scenes.current();
  Obj aGroup = a->group;
  int touched = 0;
  aGroup->children()[0]->onTouch = [&](const TouchEvent&) { return ++touched, true; };
  log.clear();
  e.scenes.gotoScene("b", {}, 100);
  EXPECT_EQ(log.back(), "b:enter");
  EXPECT_TRUE(e.scenes.transitioning());
  e.tap(0, 0);
  EXPECT_EQ(touched, 0);
  e.advance(50);
  EXPECT_FALSE(aGroup->removed());
  e.advance(100);
  EXPECT_EQ(log.back(), "a:destroy");
  EXPECT_TRUE(aGroup->removed());
  EXPECT_FALSE(e.scenes.transitioning());
  EXPECT_FLOAT_EQ(e.scenes.current()->group->alpha, 1);
}

TEST_F(SceneTest, ViewTimersAndTweensDieWithTheViewButSharedOnesLive) {
  Obj shared = newRect(1, 1, {0, 0, 0});
  int fired = 0;
  e.scenes.gotoScene("a");
  View* a = e.scenes.current();
  after(100, [&] { fired += 1; }, a->group);
  after(100, [&] { fired += 10; });
  tween(a->group->children()[0], {.x = 100.f}, {.time = 300});
  tween(shared, {.x = 100.f}, {.time = 300});
  e.scenes.gotoScene("b");
  e.advance(400);
  EXPECT_EQ(fired, 10);
  EXPECT_FLOAT_EQ(shared->x, 100);
}

TEST_F(SceneTest, ReenteringTheShownViewBuildsItAnew) {
  e.scenes.gotoScene("a");
  log.clear();
  e.scenes.gotoScene("a");
  EXPECT_EQ(log, (std::vector<std::string>{"a:exit", "a:create(prev=a)", "a:enter", "a:destroy"}));
  EXPECT_EQ(e.scenes.layer->numChildren(), 1);
}

TEST_F(SceneTest, DiscardingAndUnknownNames) {
  e.scenes.removeScene("nothing");  // no-op
  e.scenes.gotoScene("a");
  e.scenes.gotoScene("b", {}, 500);
  e.scenes.removeScene("a");  // the fading one goes at once
  EXPECT_EQ(log.back(), "a:destroy");
  eng::LogCapture warnings;
  e.scenes.gotoScene("missing");
  EXPECT_EQ(e.scenes.currentName(), "b");
  EXPECT_EQ(warnings.problems(), (std::vector<std::string>{"scene: no view named \"missing\""}));
}

TEST_F(SceneTest, TheRecordIsPassedByReference) {
  struct Writer : View {
    void exit() override { (*params.data)["x"] = 7; }
  };
  e.scenes.registerView("w", [] { return std::make_unique<Writer>(); });
  Record rec = std::make_shared<Json>(Json{{"x", 1}, {"item", {0, 0}}});
  e.scenes.gotoScene("w", {.data = rec});
  e.scenes.gotoScene("a", {.data = rec});
  EXPECT_EQ((*rec)["x"], 7);
  EXPECT_EQ(e.scenes.current()->params.data, rec);
}

// A view's life ends when it is left: timers, tween completions and alert
// callbacks that carry it do nothing afterwards, also during a cross-fade
// in which the view still shows.
TEST_F(SceneTest, WhatAViewLeavesBehindDoesNothingOnceItIsLeft) {
  e.scenes.gotoScene("a");
  View* a = e.scenes.current();
  int fired = 0;
  after(100, [&] { ++fired; }, a->life());
  tween(a->group->children()[0], {.x = 50.f}, {.time = 100, .onComplete = a->life().guard([&] { fired += 10; })});
  e.alerts().show({"t", "m", {"YES", "NO"}, a->life().guard([&](std::optional<int>) { fired += 100; })});
  EXPECT_TRUE(a->life().stands());
  e.scenes.gotoScene("b", {}, 500);
  EXPECT_TRUE(a->left());
  EXPECT_FALSE(a->group->removed());  // still fading out
  e.advance(200);
  static_cast<RecordingAlerts&>(e.alerts()).press(1);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(e.clock.pendingTimers(), 0u);  // the dead view's timer went at once
}

// A view left from inside its own handler stays in memory until the next
// event, so that the rest of that handler touches a dead view, never freed
// memory; what it starts then does nothing.
TEST_F(SceneTest, CodeAfterAChangeOfViewTouchesADeadViewNotFreedMemory) {
  struct Leaver : View {
    bool* freed = nullptr;
    int after = 0;
    ~Leaver() override { *freed = true; }
    void create(const SceneParams&) override {
      eng::after(10, [this] {
        E().scenes.gotoScene("a");
        ++after;  // still this view's memory
        eng::after(10, [this] { after = 99; }, life());
      }, life());
    }
  };
  bool freed = false;
  Leaver* leaver = nullptr;
  e.scenes.registerView("leaver", [&] {
    auto v = std::make_unique<Leaver>();
    v->freed = &freed;
    leaver = v.get();
    return v;
  });
  e.scenes.gotoScene("leaver");
  e.tick();
  EXPECT_FALSE(freed);
  EXPECT_EQ(leaver->after, 1);
  EXPECT_TRUE(leaver->group->removed());
  e.tick();  // the next event frees it
  EXPECT_TRUE(freed);
  EXPECT_EQ(e.scenes.currentName(), "a");
}
