// The start-up, headless: what stands on the display, what runs when, and
// what the player can and cannot touch before the title takes over.
#include <gtest/gtest.h>

#include <algorithm>

#include "getItemPanelGroup.h"
#include "globals.h"
#include "harness.h"
#include "main.h"
#include "shell_fixture.h"
#include "viewMenu.h"

namespace {

using game::G;
using gametest::GameHarness;

// Left, top, right and bottom of an object's box on the screen.
struct Box {
  float l, t, r, b;
  bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.l << "," << b.t << ")-(" << b.r << "," << b.b << ")";
}
// Maps two opposite corners through the world transform, so the result is a true box only while
// the object is moved or scaled; under rotation it would hold just the ends of a diagonal.
Box boxOf(const eng::Obj& o) {
  Box b{};
  o->worldTransform().apply(o->boxLeft(), o->boxTop(), b.l, b.t);
  o->worldTransform().apply(o->boxLeft() + o->width, o->boxTop() + o->height, b.r, b.b);
  return b;
}

TEST(ShellStartUp, LayersStandInOrder) {
  GameHarness h;
  EXPECT_EQ(h.layerNames(),
            (std::vector<std::string>{"itemText", "baseBackdrop", "sceneLayer", "gameTextBack", "gameTextZone",
                                      "backToOpeningButton", "pillarLeft", "pillarRight", "nowLoading"}));
  // The backdrop overshoots the 480 by 320 stage by 20 on each side, which makes it 520 by 360.
  EXPECT_EQ(boxOf(G().baseBackdrop), (Box{-20, -20, 500, 340}));
  EXPECT_EQ(boxOf(G().backToOpeningButton), (Box{0, 65, 55, 120}));
  // The pillars are 100 wide and stand just outside the stage, touching its edges at 0 and 480
  // without covering any of it.
  EXPECT_EQ(boxOf(G().pillarLeft), (Box{-100, 0, 0, 320}));
  EXPECT_EQ(boxOf(G().pillarRight), (Box{480, 0, 580, 320}));
  EXPECT_EQ(boxOf(G().nowLoading), (Box{0, 0, 480, 320}));
  EXPECT_EQ(boxOf(G().gameTextBack), (Box{0, 0, 480, 70}));
  EXPECT_EQ(boxOf(G().gameTextZone), (Box{90, 20, 390, 70}));
  EXPECT_EQ(boxOf(G().itemText), (Box{240, 20, 540, 70}));
  for (const eng::Obj& o : {G().nowLoading, G().baseBackdrop, G().pillarLeft, G().gameTextBack})
    EXPECT_EQ(o->fill, (eng::Color{0, 0, 0}));
  EXPECT_EQ(G().nowLoading->alpha, 1);
  for (const eng::Obj& o : {G().gameTextZone, G().gameTextBack, G().itemText, G().backToOpeningButton})
    EXPECT_EQ(o->alpha, 0);
  EXPECT_EQ(G().gameTextZone->type, "sceneMes");
  EXPECT_EQ(G().itemText->type, "sceneMes");
  EXPECT_EQ(G().gameTextZone->fontSize, 16);
  EXPECT_EQ(G().itemText->fontSize, 14.5f);
  EXPECT_EQ(G().itemText->textColor, (eng::Color{0, 0, 0}));
}

TEST(ShellStartUp, SharedStateIsReady) {
  GameHarness h({.platformName = "Android"});
  EXPECT_EQ(G().lang, "ja");
  EXPECT_EQ(G().platformName, "Android");
  EXPECT_EQ(G().W, 480);
  EXPECT_EQ(G().H, 320);
  ASSERT_TRUE(G().itemPanelHandler);
  EXPECT_FALSE(G().itemPanelHandler->group());  // no display until a stage fills it
  ASSERT_TRUE(G().viewGroup);
  EXPECT_FALSE(G().viewGroup->g);  // no display until it is opened
  EXPECT_FALSE(G().isViewMunu);
  EXPECT_EQ(G().adScene, "opening");

  EXPECT_EQ(h.audio().loaded.size(), 84u);
  // The count of 84 above is of load calls and not of distinct files, since this one is loaded
  // twice.
  EXPECT_EQ(std::count(h.audio().loaded.begin(), h.audio().loaded.end(), "sound/kachi20.wav"), 2);
  ASSERT_EQ(h.audio().volumes.size(), 32u);
  for (const auto& [ch, v] : h.audio().volumes) EXPECT_EQ(v, 1) << ch;
  // Channels are numbered from 1, so the table has 33 entries for 32 channels. The entry at index
  // 0 is left out of the checks.
  ASSERT_EQ(G().sChannel.size(), 33u);
  for (int i = 1; i <= 32; ++i) EXPECT_EQ(G().sChannel[i], i);
  EXPECT_EQ(G().seChannel, 1);
  EXPECT_EQ(G().hippariChannel, 4);
  EXPECT_TRUE(h.device().statusBarHidden);
  EXPECT_TRUE(h.device().keepScreenOn);
  EXPECT_TRUE(h.audio().plays.empty());
}

TEST(ShellStartUp, TitleComesAt200msThroughA100msCrossFade) {
  GameHarness h;
  // Stops one millisecond short and then takes the last one, so a title that comes early fails as
  // surely as one that comes late.
  h.advance(199);
  EXPECT_EQ(h.currentName(), "");
  h.advance(1);
  ASSERT_EQ(h.currentName(), game::kTitleScene);
  // The title is already the current scene while its fade still runs, so the name alone does not
  // tell that the change is complete.
  EXPECT_TRUE(h.engine().scenes.transitioning());
  h.advance(50);
  const float mid = h.engine().scenes.current()->group->alpha;
  EXPECT_GT(mid, 0);
  EXPECT_LT(mid, 1);
  h.advance(50);
  EXPECT_FALSE(h.engine().scenes.transitioning());
  EXPECT_EQ(h.engine().scenes.current()->group->alpha, 1);
  // The cover still stands over the title.
  ASSERT_TRUE(G().nowLoading);
  EXPECT_FALSE(G().nowLoading->removed());
  EXPECT_EQ(h.layerNames().back(), "nowLoading");
}

TEST(ShellStartUp, LoadingCoverSwallowsEveryTouch) {
  GameHarness h;
  int reached = 0;
  // Puts a stage-sized rectangle into the given parent that counts both touches and taps in the
  // same counter and consumes them. The handlers hold the counter by reference, so it must outlive
  // the taps below.
  auto probe = [&](const eng::Obj& parent) {
    auto r = eng::newRect(480, 320, {0, 0, 0}, 0, parent);
    r->setAnchor(eng::Anchor::TopLeft);
    r->onTouch = [&](const eng::TouchEvent&) { return ++reached, true; };
    r->onTap = [&](const eng::TapEvent&) { return ++reached, true; };
    return r;
  };
  probe(h.engine().scenes.layer);
  h.tap(240, 160);
  h.tap(10, 300);
  h.advance(300);  // the title is in
  // The first probe sat in the scene layer before any scene existed; this one sits inside the
  // title itself, so the cover is tried over both.
  probe(h.engine().scenes.current()->group);
  for (float x : {5.f, 27.f, 240.f, 470.f}) h.tap(x, 160);
  h.press(100, 100);
  h.move(300, 200);
  h.release(300, 200);
  EXPECT_EQ(reached, 0);
  // Once the title has lifted the cover, the same touch gets through.
  for (int i = 0; i < 100 && G().nowLoading; ++i) h.advance(100);
  ASSERT_FALSE(G().nowLoading);
  h.tap(240, 160);
  // One tap can reach several handlers and phases, so the exact count is left open and only the
  // change from zero matters.
  EXPECT_GT(reached, 0);
}

TEST(ShellStartUp, BackKeyIsSwallowed) {
  GameHarness h;
  EXPECT_FALSE(h.key("back", "up"));  // a release without a press goes on
  EXPECT_TRUE(h.key("back", "down"));
  EXPECT_TRUE(h.key("back", "up"));
  // The first release used up the remembered press, so a second release is treated like one that
  // had no press at all.
  EXPECT_FALSE(h.key("back", "up"));
  EXPECT_FALSE(h.key("menu", "down"));
  h.startToTitle();
  const std::string before = h.currentName();
  EXPECT_TRUE(h.key("back", "down"));
  h.advance(100);
  EXPECT_TRUE(h.key("back", "up"));
  h.advance(100);
  EXPECT_EQ(h.currentName(), before);
  EXPECT_FALSE(h.device().exitRequested);
  EXPECT_TRUE(h.alerts().open.empty());
}

// Compares the shell before and after a press of the back key in several situations, using the
// stage set up by the base fixture.
class ShellBackKey : public gametest::ShellTest {
 protected:
  // What a swallowed key must leave as it was.
  struct State {
    std::string scene;
    std::vector<std::string> layers;
    eng::Obj page;
    bool menuOpen;
    size_t plays, writes, tweens, alerts;
    bool operator==(const State&) const = default;
  };
  // Takes a snapshot by value: names are copied and growing logs are reduced to their sizes, so a
  // single extra sound, write, tween or alert makes two snapshots differ.
  State now() {
    return {.scene = h.currentName(),
            .layers = h.layerNames(),
            .page = G().pickUpImgGroup,
            .menuOpen = G().isViewMunu,
            .plays = h.audio().plays.size(),
            .writes = h.writes().size(),
            .tweens = h.engine().clock.runningTweens(),
            .alerts = h.alerts().open.size()};
  }
  // The clock is not advanced between the snapshots. That lets the tween count be compared even in
  // mid-slide, where passing time could end a tween by itself.
  void pressBack() {
    const State before = now();
    EXPECT_TRUE(h.key("back", "down"));
    EXPECT_TRUE(h.key("back", "up"));
    EXPECT_TRUE(now() == before);
    EXPECT_FALSE(h.device().exitRequested);
  }
};

TEST_F(ShellBackKey, ChangesNothingInAViewOverAPageOrMidSlide) {
  enterStage({1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  {
    SCOPED_TRACE("in a view");
    pressBack();
  }
  ASSERT_TRUE(h.tapName("panelButton"));
  // Only 100 ms of the slide have passed here. The check on running tweens proves that the key is
  // pressed while something still moves; the later wait of 600 lets the slide finish.
  h.advance(100);
  ASSERT_GT(h.engine().clock.runningTweens(), 0u);
  {
    SCOPED_TRACE("while the panel slides");
    pressBack();
  }
  h.advance(600);
  // The first tap selects the item and the second opens its page, so both are needed before there
  // is a page to press the key over.
  ASSERT_TRUE(h.tapName("item3"));
  ASSERT_TRUE(h.tapName("item3"));
  ASSERT_TRUE(G().pickUpImgGroup);
  {
    SCOPED_TRACE("over an item page");
    pressBack();
  }
  // Gives any delayed effect of the three presses a second to show. The viewer log must still hold
  // the single opening made by the taps.
  h.advance(1000);
  EXPECT_EQ(h.currentName(), gametest::kTestView);
  EXPECT_EQ(gametest::viewerLog().opened, std::vector<int>{3});
}

TEST(ShellStartUp, MenuButtonTakesNoTouchAtAlphaZero) {
  GameHarness h;
  h.startToTitle();
  // Waits at most 100 rounds of 100 ms for the cover to go. With the cover still up it would
  // swallow the tap below, and the test would pass without proving anything about the button's
  // alpha.
  for (int i = 0; i < 100 && G().nowLoading; ++i) h.advance(100);
  EXPECT_FALSE(h.engine().findTouchable("backToOpeningButton"));
  // This point is the middle of the button's box, which runs from 0 to 55 across and from 65 to
  // 120 down.
  h.tap(27, 92);
  EXPECT_FALSE(G().isViewMunu);

  G().backToOpeningButton->alpha = 0.8f;  // as a stage view fades it in
  ASSERT_TRUE(h.tapName("backToOpeningButton"));
  EXPECT_TRUE(G().isViewMunu);
  ASSERT_FALSE(h.audio().plays.empty());
  EXPECT_EQ(h.audio().plays.back().channel, 29);
  EXPECT_EQ(h.audio().plays.back().file, "sound/CLICKS026.wav");
}

}  // namespace
