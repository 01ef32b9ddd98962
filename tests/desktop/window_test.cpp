// The window loop under SDL's dummy display: input mapping and pacing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "desktop/window.h"
#include "engine/engine.h"

namespace {

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }

  void SetUp() override {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    auto cover = eng::newRect(480, 320, {0, 0, 0});
    cover->setAnchor(eng::Anchor::TopLeft);
    cover->onTouch = [this](const eng::TouchEvent& ev) {
      touches.push_back(ev);
      return true;
    };
    e.addKeyListener([this](const std::string& k, const std::string& phase) {
      keys.push_back(k + " " + phase);
      return true;
    });
  }

  void mouse(Uint32 type, int x, int y) {
    SDL_Event ev{};
    ev.type = type;
    if (type == SDL_MOUSEMOTION) {
      ev.motion.x = x, ev.motion.y = y;
    } else {
      ev.button.button = SDL_BUTTON_LEFT;
      ev.button.x = x, ev.button.y = y;
    }
    SDL_PushEvent(&ev);
  }
  void keyEvent(Uint32 type, SDL_Keycode k) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.keysym.sym = k;
    SDL_PushEvent(&ev);
  }

  eng::Engine e;
  std::vector<eng::TouchEvent> touches;
  std::vector<std::string> keys;
};

TEST_F(WindowTest, MouseIsATouchInContentUnitsAndMarginsAreIgnored) {
  desktop::GameWindow win(e, nullptr, ".");
  std::string err;
  ASSERT_TRUE(win.open(err, 1000, 640)) << err;  // 20 px margins left and right
  EXPECT_FLOAT_EQ(e.screenScale, 2);
  win.step(0);
  EXPECT_EQ(win.framesPresented(), 1);

  mouse(SDL_MOUSEBUTTONDOWN, 10, 300);  // in the margin
  mouse(SDL_MOUSEMOTION, 500, 300);
  mouse(SDL_MOUSEBUTTONUP, 500, 300);
  win.step(0);
  EXPECT_TRUE(touches.empty());

  mouse(SDL_MOUSEBUTTONDOWN, 500, 320);
  mouse(SDL_MOUSEMOTION, 520, 340);
  mouse(SDL_MOUSEBUTTONUP, 990, 340);  // let go past the content's right edge
  win.step(0);
  ASSERT_EQ(touches.size(), 3u);
  EXPECT_EQ(touches[0].phase, eng::Phase::Began);
  EXPECT_FLOAT_EQ(touches[0].x, 240);
  EXPECT_FLOAT_EQ(touches[0].y, 160);
  EXPECT_EQ(touches[1].phase, eng::Phase::Moved);
  EXPECT_FLOAT_EQ(touches[1].x, 250);
  EXPECT_EQ(touches[2].phase, eng::Phase::Ended);
  EXPECT_FLOAT_EQ(touches[2].x, 480);
  EXPECT_FALSE(e.fingerDown());
}

TEST_F(WindowTest, EscapeAndBackKeysAreTheBackKey) {
  desktop::GameWindow win(e, nullptr, ".");
  std::string err;
  ASSERT_TRUE(win.open(err)) << err;
  keyEvent(SDL_KEYDOWN, SDLK_ESCAPE);
  keyEvent(SDL_KEYUP, SDLK_ESCAPE);
  keyEvent(SDL_KEYDOWN, SDLK_AC_BACK);
  keyEvent(SDL_KEYDOWN, SDLK_a);
  win.step(0);
  EXPECT_EQ(keys, (std::vector<std::string>{"back down", "back up", "back down"}));
}

TEST_F(WindowTest, InWindowAlertTakesTheClicks) {
  desktop::SdlAlerts alerts;
  alerts.native = false;
  std::optional<int> answer;
  alerts.show({"t", "m", {"a", "b"}, [&](std::optional<int> b) { answer = b; }});
  desktop::GameWindow win(e, &alerts, ".");
  std::string err;
  ASSERT_TRUE(win.open(err, 480, 320)) << err;
  win.step(0);
  ASSERT_NE(alerts.inWindow(), nullptr);
  const desktop::Box b = desktop::modalLayout(2).buttons[0];
  mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(b.x + 4), static_cast<int>(b.y + 4));
  mouse(SDL_MOUSEBUTTONUP, static_cast<int>(b.x + 4), static_cast<int>(b.y + 4));
  win.step(0);
  EXPECT_EQ(answer, 1);
  EXPECT_TRUE(touches.empty()) << "the game under the alert got no touch";
}

TEST(IdleWait, SleepsUntilTheClockHasWork) {
  eng::Engine e;
  EXPECT_FALSE(desktop::idleWait(e.clock, e.clock.now()));  // nothing to do: wait for input
  eng::after(1000, [] {});
  auto w = desktop::idleWait(e.clock, e.clock.now());
  ASSERT_TRUE(w);
  EXPECT_NEAR(*w, 1000, 34);
  auto obj = eng::newRect(10, 10, {0, 0, 0});
  eng::tween(obj, {.x = 100}, {.time = 500});
  w = desktop::idleWait(e.clock, e.clock.now());
  ASSERT_TRUE(w);
  EXPECT_LE(*w, 34);  // 30 frames a second while animating
}

}  // namespace
