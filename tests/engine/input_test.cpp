#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/recording.h"

using namespace eng;

namespace {

// A square touch listener that logs and answers as told.
Obj listener(std::vector<std::string>& log, const std::string& name, float left, float top, float size,
             bool consume, const Obj& parent = nullptr) {
  Obj r = newRect(size, size, {0, 0, 0}, 255, parent);
  r->name = name;
  r->setAnchor(Anchor::TopLeft);
  r->setLeftTop(left, top);
  r->onTouch = [&log, name, consume](const TouchEvent& e) {
    static const char* phases[] = {"began", "moved", "ended", "cancelled"};
    log.push_back(name + ":" + phases[static_cast<int>(e.phase)]);
    return consume;
  };
  return r;
}

}  // namespace

TEST(Input, TopmostFirstAndOnDownUntilConsumed) {
  Engine e;
  std::vector<std::string> log;
  listener(log, "bottom", 0, 0, 100, true);
  listener(log, "middle", 0, 0, 100, false);
  listener(log, "top", 0, 0, 100, false);
  e.press(50, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"top:began", "middle:began", "bottom:began"}));

  // The lift goes to the same listeners, until one consumes it; one laid on
  // top after the press never hears this touch.
  log.clear();
  auto g = newGroup();
  listener(log, "inGroup", 0, 0, 100, true, g);
  e.release(50, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"top:ended", "middle:ended", "bottom:ended"}));
  log.clear();
  e.tap(50, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"inGroup:began", "inGroup:ended"}));
}

TEST(Input, HiddenAndTransparentObjectsTakeNoTouchesUnlessHitTestable) {
  Engine e;
  std::vector<std::string> log;
  listener(log, "base", 0, 0, 100, true);
  Obj hidden = listener(log, "hidden", 0, 0, 100, true);
  hidden->visible = false;
  Obj clear = listener(log, "clear", 0, 0, 100, true);
  clear->alpha = 0;
  auto g = newGroup();
  g->visible = false;
  listener(log, "inHiddenGroup", 0, 0, 100, true, g);

  e.tap(10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"base:began", "base:ended"}));

  log.clear();
  clear->hitTestable = true;
  e.press(10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"clear:began"}));
  e.release(10, 10);
  log.clear();
  clear->hitTestable = false;
  hidden->hitTestable = true;
  e.press(10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"hidden:began"}));
}

TEST(Input, RotatedAndScaledHitTests) {
  Engine e;
  // A 100 x 20 bar at (200, 100), turned 90 degrees about its centre: it now
  // stands upright, 20 wide and 100 high.
  Obj bar = newRect(100, 20, {0, 0, 0});
  bar->x = 200;
  bar->y = 100;
  bar->rotation = 90;
  EXPECT_TRUE(bar->contains(200, 60));
  EXPECT_FALSE(bar->contains(160, 100));

  // Scaled by 2 about a top-left anchor.
  Obj sq = newRect(10, 10, {0, 0, 0});
  sq->setAnchor(Anchor::TopLeft);
  sq->x = 300;
  sq->y = 200;
  sq->xScale = sq->yScale = 2;
  EXPECT_TRUE(sq->contains(318, 218));
  EXPECT_FALSE(sq->contains(299, 205));

  // A rotated button: placed by its top-left corner, turned about its centre.
  auto b = newButton({.image = "img/sikaku.png", .left = 0, .top = 0, .width = 100, .height = 20});
  b->rotation = 90;
  EXPECT_FLOAT_EQ(b->x, 50);
  EXPECT_FLOAT_EQ(b->y, 10);
  EXPECT_TRUE(b->contains(50, 50));
  EXPECT_FALSE(b->contains(95, 10));
}

TEST(Input, ButtonCapturesAtPressReleaseInsideCancelOutside) {
  Engine e;
  std::vector<std::string> log;
  auto handler = [&](const std::string& n) {
    return [&log, n](const TouchEvent& t) {
      static const char* phases[] = {"began", "moved", "ended", "cancelled"};
      log.push_back(n + ":" + phases[static_cast<int>(t.phase)]);
      return true;
    };
  };
  Obj a = newButton({.image = "a.png", .left = 0, .top = 0, .width = 50, .height = 50, .handler = handler("a")});
  Obj b = newButton({.image = "b.png", .left = 100, .top = 0, .width = 50, .height = 50, .handler = handler("b")});
  e.press(10, 10);
  EXPECT_TRUE(a->pressed);
  e.move(120, 10);  // over b: still a's touch
  EXPECT_FALSE(a->pressed);
  e.release(120, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"a:began", "a:moved", "a:cancelled"}));

  // A button shown under the finger during a press does not take its release.
  log.clear();
  b->visible = false;
  Obj plain = listener(log, "under", 100, 0, 50, true);
  e.press(120, 10);
  b->visible = true;
  b->toFront();
  e.release(120, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"under:began", "under:ended"}));
}

TEST(Input, TapIsSentAfterReleaseHandlersAndIndependently) {
  Engine e;
  std::vector<std::string> log;
  Obj r = listener(log, "zone", 0, 0, 100, true);
  // The release builds a new object on top that listens for taps: the tap of
  // that same release is not its own (no touch acts twice); the next one is.
  r->onTouch = [&](const TouchEvent& t) {
    if (t.phase == Phase::Ended) {
      log.push_back("zone:ended");
      Obj over = newRect(100, 100, {0, 0, 0});
      over->setAnchor(Anchor::TopLeft);
      over->onTap = [&](const TapEvent& tap) {
        log.push_back("over:tap" + std::to_string(tap.numTaps));
        return true;
      };
    }
    return true;
  };
  e.tap(50, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"zone:ended"}));

  log.clear();
  e.advance(100);
  e.tap(52, 50);
  EXPECT_EQ(log.back(), "over:tap2");  // the count still sees the first tap
  e.advance(1000);
  e.tap(52, 50);
  EXPECT_EQ(log.back(), "over:tap1");

  // A drag is no tap.
  log.clear();
  e.press(10, 10);
  e.release(80, 80);
  for (const auto& l : log) EXPECT_EQ(l.find("tap"), std::string::npos) << l;
}

TEST(Input, SecondFingerAlertsAndCrossFadesBlockTouches) {
  Engine e;
  std::vector<std::string> log;
  listener(log, "zone", 0, 0, 100, true);
  e.press(10, 10);
  e.press(20, 20);  // second finger: ignored
  e.release(10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"zone:began", "zone:ended"}));

  log.clear();
  e.alerts().show({"t", "m", {"YES", "NO"}, nullptr});
  e.tap(10, 10);
  EXPECT_TRUE(log.empty());
  static_cast<RecordingAlerts&>(e.alerts()).press(1);
  e.tap(10, 10);
  EXPECT_EQ(log.size(), 2u);
}

TEST(Input, KeyListenersNewestFirstUntilConsumed) {
  Engine e;
  std::vector<std::string> log;
  e.addKeyListener([&](const std::string& k, const std::string& p) {
    log.push_back("old:" + k + ":" + p);
    return true;
  });
  e.addKeyListener([&](const std::string& k, const std::string&) {
    log.push_back("new:" + k);
    return k == "back";
  });
  EXPECT_TRUE(e.key("back", "down"));
  EXPECT_TRUE(e.key("menu", "down"));
  EXPECT_EQ(log, (std::vector<std::string>{"new:back", "new:menu", "old:menu:down"}));
}

TEST(Display, RemovedHandlesAreSafeAndStackingOps) {
  Engine e;
  auto g = newGroup();
  auto a = newRect(10, 10, {0, 0, 0}, 255, g);
  auto b = newRect(10, 10, {0, 0, 0}, 255, g);
  g->insertAt(0, b);
  EXPECT_EQ(g->children()[0], b);
  a->toFront();
  EXPECT_EQ(e.root->children().back(), a);
  g->remove();
  EXPECT_TRUE(b->removed());
  EXPECT_FALSE(a->removed());
  b->insert(newRect(1, 1, {0, 0, 0}));  // no-ops on a removed object
  b->toFront();
  b->remove();
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_FALSE(b->takesInput());
  // Objects made without a parent go on top of the root, in creation order.
  auto c = newRect(1, 1, {0, 0, 0});
  EXPECT_EQ(e.root->children().back(), c);
}

TEST(Display, WorldAlphaMultipliesDownTheTree) {
  Engine e;
  auto g = newGroup();
  g->alpha = 0.5f;
  auto inner = newGroup(g);
  inner->alpha = 0.5f;
  auto r = newRect(1, 1, {0, 0, 0}, 255, inner);
  r->alpha = 0.8f;
  EXPECT_FLOAT_EQ(r->worldAlpha(), 0.2f);
}

TEST(Display, PicturesTakeTheDoubleFileOnDenseScreens) {
  Engine e;
  EXPECT_EQ(e.resolvePicture("img/a.png"), "img/a.png");
  e.screenScale = 2;
  EXPECT_EQ(e.resolvePicture("img/a.png"), "img/a@2x.png");
  EXPECT_EQ(e.resolvePicture("img/black_back.jpg"), "img/black_back@2x.jpg");
}

namespace {

// A 100 x 100 button at the origin that logs every phase and answers as told.
Obj loggingButton(std::vector<std::string>& log, const std::string& name, bool consume) {
  return newButton({.image = "img/sikaku.png", .left = 0, .top = 0, .width = 100, .height = 100, .name = name,
                    .handler = [&log, name, consume](const TouchEvent& t) {
                      static const char* phases[] = {"began", "moved", "ended", "cancelled"};
                      log.push_back(name + ":" + phases[static_cast<int>(t.phase)]);
                      return consume;
                    }});
}

}  // namespace

// Claiming a touch and consuming it are two things: the first button under
// the finger claims it, and what it does not consume goes on to the plain
// listeners beneath, for the whole touch.
TEST(Input, OnlyTheFirstButtonClaimsATouch) {
  Engine e;
  std::vector<std::string> log;
  loggingButton(log, "lower", true);
  loggingButton(log, "upper", false);  // never consumes, like a reel's stop button
  e.tap(50, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"upper:began", "upper:ended"}));
}

TEST(Input, AnUnconsumedLiftGoesOnToThePlainListenersBeneath) {
  Engine e;
  std::vector<std::string> log;
  listener(log, "beneath", 0, 0, 100, true);
  Obj stop = loggingButton(log, "stop", false);
  e.press(50, 50);
  e.move(60, 50);
  e.release(60, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"stop:began", "beneath:began", "stop:moved", "beneath:moved",
                                            "stop:ended", "beneath:ended"}));
  EXPECT_FALSE(stop->pressed);
}

// An invisible, hit-testable area above a switch hears the press and lets
// the touch go on: the switch below still claims it and gets its lift.
TEST(Input, APassThroughAreaHearsThePressAndTheSwitchBelowTakesTheTouch) {
  Engine e;
  std::vector<std::string> log;
  Obj sw = loggingButton(log, "switch", true);
  Obj area = listener(log, "sound", 0, 0, 100, false);
  area->alpha = 0;
  area->hitTestable = true;
  e.press(50, 50);
  EXPECT_TRUE(sw->pressed);
  e.release(50, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"sound:began", "switch:began", "sound:ended", "switch:ended"}));
}

// A button hidden (or faded to 0) while the finger is down hears the lift as
// a cancel, so that it never acts on it.
TEST(Input, AButtonHiddenWhileHeldHearsItsLiftAsACancel) {
  for (bool fade : {false, true}) {
    SCOPED_TRACE(fade ? "alpha 0" : "hidden");
    Engine e;
    std::vector<std::string> log;
    Obj b = loggingButton(log, "zone", true);
    e.press(50, 50);
    if (fade)
      b->alpha = 0;
    else
      b->visible = false;
    e.release(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"zone:began", "zone:cancelled"}));
  }
}

// A capture (the page slider's) keeps the rest of the touch for one object.
TEST(Input, ACaptureKeepsTheRestOfTheTouch) {
  Engine e;
  std::vector<std::string> log;
  listener(log, "beneath", 0, 0, 100, false);
  Obj top = listener(log, "slider", 0, 0, 100, false);
  top->onTouch = [&](const TouchEvent& t) {
    log.push_back(std::string("slider:") + (t.phase == Phase::Began ? "began" : "other"));
    if (t.phase == Phase::Began) E().setFocus(t.target->shared_from_this());
    return false;
  };
  e.press(50, 50);
  e.move(200, 200);
  e.release(200, 200);
  EXPECT_EQ(log, (std::vector<std::string>{"slider:began", "slider:other", "slider:other"}));
}

// The tap of a release goes to what lay under the finger at its press.
TEST(Input, ATapGoesOnlyToWhatLayUnderThePress) {
  Engine e;
  std::vector<std::string> log;
  Obj shown = newRect(100, 100, {0, 0, 0});
  shown->setAnchor(Anchor::TopLeft);
  shown->visible = false;
  shown->onTap = [&](const TapEvent&) { return log.push_back("shown:tap"), true; };
  Obj zone = loggingButton(log, "zone", true);
  zone->onTouch = [&](const TouchEvent& t) {
    if (t.phase == Phase::Began) shown->visible = true;  // the press shows it
    return true;
  };
  shown->toFront();
  e.tap(50, 50);
  EXPECT_TRUE(log.empty());
  e.advance(1000);
  e.tap(50, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"shown:tap"}));
}
