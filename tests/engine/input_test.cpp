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

  log.clear();
  auto g = newGroup();
  listener(log, "inGroup", 0, 0, 100, true, g);
  e.release(50, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"inGroup:ended"}));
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
  // The release builds a new object on top that listens for taps: it gets
  // the tap of that same release (the close-up overlay relies on gating this).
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
  EXPECT_EQ(log, (std::vector<std::string>{"zone:ended", "over:tap1"}));

  log.clear();
  e.advance(100);
  e.tap(52, 50);
  EXPECT_EQ(log.back(), "over:tap2");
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
