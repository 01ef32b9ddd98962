// The window loop under SDL's dummy display: input mapping and pacing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <memory>
#include <sstream>

#include "desktop/window.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace {

// Tests here push synthetic SDL events into SDL's queue, let GameWindow::step drain them, and read
// what the engine delivered from touches and keys. Nothing pushed reaches the engine until a step
// runs.
class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // SDL picks its video driver during SDL_Init, so the variable has to be set first; the 1
    // overrides a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }

  void SetUp() override {
    // SDL is started once for the whole suite and its queue is shared by the process, so events
    // left by one test would otherwise reach the next test's window.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    auto cover = eng::newRect(480, 320, {0, 0, 0});
    cover->setAnchor(eng::Anchor::TopLeft);
    // The rectangle covers the whole 480 x 320 content, so a touch that gets through to the game
    // is recorded in content units. Returning true consumes it.
    cover->onTouch = [this](const eng::TouchEvent& ev) {
      touches.push_back(ev);
      return true;
    };
    e.addKeyListener([this](const std::string& k, const std::string& phase) {
      keys.push_back(k + " " + phase);
      return true;
    });
  }

  // Coordinates are window pixels, not content units. Any type other than motion is filled in as a
  // left-button event, so pass just the motion, button-down and button-up types.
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
  // Sets the keycode alone; scancode and modifiers stay zero from the value initialisation.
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
  // Content of 480 x 320 fits 1000 x 640 at scale 2, since 320 * 2 = 640. It is then 960 wide,
  // which leaves 40 px to share between the two sides.
  ASSERT_TRUE(win.open(err, 1000, 640)) << err;  // 20 px margins left and right
  EXPECT_FLOAT_EQ(e.screenScale, 2);
  win.step(0);
  EXPECT_EQ(win.framesPresented(), 1);

  // A press that starts in the margin begins no touch, so the move and release that follow are
  // dropped too, although both lie over the content.
  mouse(SDL_MOUSEBUTTONDOWN, 10, 300);  // in the margin
  mouse(SDL_MOUSEMOTION, 500, 300);
  mouse(SDL_MOUSEBUTTONUP, 500, 300);
  win.step(0);
  EXPECT_TRUE(touches.empty());

  // Window to content is (x - 20) / 2 and y / 2: (500, 320) becomes (240, 160), and the move to x
  // = 520 becomes 250.
  mouse(SDL_MOUSEBUTTONDOWN, 500, 320);
  mouse(SDL_MOUSEMOTION, 520, 340);
  // (990 - 20) / 2 would be 485; the lift is still delivered, but held to the content's edge at
  // 480. Were it dropped, the engine would go on believing a finger is down.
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
  // Four events give three entries: both keys arrive under the name "back", and the letter key
  // reaches no listener.
  EXPECT_EQ(keys, (std::vector<std::string>{"back down", "back up", "back down"}));
}

// The game under test with the desktop's own alerts: a black screen whose
// release opens an alert, as the title's exit button does.
class AlertWindowTest : public WindowTest {
 protected:
  // Replaces the base SetUp without calling it, so the inherited engine e gets neither cover nor
  // key listener. The screen is created after game because new objects go to the current engine,
  // which must be game here.
  void SetUp() override {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    eng::Services svc;
    auto a = std::make_unique<desktop::SdlAlerts>();
    // The raw pointer is taken before ownership moves into the services and on to the engine. It
    // is valid just as long as game lives.
    alerts = a.get();
    svc.alerts = std::move(a);
    game = std::make_unique<eng::Engine>(std::move(svc));
    game->addKeyListener([this](const std::string& k, const std::string& phase) {
      keys.push_back(k + " " + phase);
      return true;
    });
    auto screen = eng::newRect(480, 320, {0, 0, 0});
    screen->setAnchor(eng::Anchor::TopLeft);
    screen->onTouch = [this](const eng::TouchEvent& ev) {
      ++touchesUnder;
      // Both phases of a click count in touchesUnder, but the alert opens on the release alone, so
      // one click opens one alert.
      if (ev.phase == eng::Phase::Ended)
        eng::E().alerts().show({"EXIT", "ゲームを終了します", {"YES", "CANCEL"},
                                [this](std::optional<int> b) { answers.push_back(b); }});
      return true;
    };
  }
  // Members are destroyed in reverse order, so answers would go before game. Resetting here ends
  // the engine, whose callbacks write to this fixture, while everything they refer to still
  // exists.
  void TearDown() override { game.reset(); }

  // The colour at a content point of the last presented frame (window of 480 x 320).
  SDL_Color at(desktop::GameWindow& win, float x, float y) {
    SDL_Renderer* r = SDL_GetRenderer(win.window());
    Uint32 px = 0;
    SDL_Rect one{static_cast<int>(x), static_cast<int>(y), 1, 1};
    // RGBA32 means the bytes lie in memory as r, g, b, a on either endianness, which matches
    // SDL_Color and lets the copy below work. The pitch of 4 is one pixel.
    EXPECT_EQ(SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &px, 4), 0) << SDL_GetError();
    SDL_Color c;
    std::memcpy(&c, &px, 4);
    return c;
  }
  // Queues press and release together, so a single step handles the whole click. The points are
  // content units just because these windows open at scale 1.
  void click(float x, float y) {
    mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(x), static_cast<int>(y));
    mouse(SDL_MOUSEBUTTONUP, static_cast<int>(x), static_cast<int>(y));
  }

  desktop::SdlAlerts* alerts = nullptr;
  std::unique_ptr<eng::Engine> game;
  // One entry per closed alert: the button's number counted from 1, or nullopt when it was
  // dismissed without a button.
  std::vector<std::optional<int>> answers;
  int touchesUnder = 0;
};

TEST_F(AlertWindowTest, DrawnInThePassThatOpensItWithoutWaitingForInput) {
  desktop::GameWindow win(*game, alerts, ".");
  std::string err;
  ASSERT_TRUE(win.open(err, 480, 320)) << err;
  win.step(0);
  const int before = win.framesPresented();
  EXPECT_EQ(at(win, 240, 160).r, 0);
  click(240, 160);
  win.step(0);  // the click that opens it, and nothing after
  ASSERT_NE(alerts->current(), nullptr);
  // Exactly one more frame: the step handles its events before it draws, so the alert is already
  // in the frame that the click caused.
  EXPECT_EQ(win.framesPresented(), before + 1);
  // A second painter on the same renderer is asked where the alert's parts lie, so the test
  // hard-codes no layout.
  desktop::Painter probe(SDL_GetRenderer(win.window()), ".");
  const desktop::ModalLayout m = probe.modalLayout(*alerts->current());
  // The panel's cream, on the black game, in that very frame.
  const SDL_Color panel = at(win, m.panel.x + 6, m.message.y + m.message.h + 2);
  EXPECT_GT(panel.r, 200);
  EXPECT_GT(panel.g, 190);
  // The three channel differences are summed, which leaves room for small rendering differences:
  // (240, 225, 195) would give 3 + 5 + 5 = 13.
  EXPECT_LT(std::abs(panel.r - 243) + std::abs(panel.g - 230) + std::abs(panel.b - 200), 30);
  // Idle with it open: nothing more to draw, nothing waits for a nudge.
  win.step(0);
  EXPECT_EQ(win.framesPresented(), before + 1);
}

TEST_F(AlertWindowTest, ClickEnterAndEscapeAnswerIt) {
  desktop::GameWindow win(*game, alerts, ".");
  std::string err;
  ASSERT_TRUE(win.open(err, 480, 320)) << err;
  desktop::Painter probe(SDL_GetRenderer(win.window()), ".");
  // The opening click itself is heard twice by the game, as press and release. This count is the
  // baseline that later clicks on the alert must leave unchanged.
  const int heard = [&] {
    click(240, 160);
    win.step(0);
    return touchesUnder;
  }();
  ASSERT_TRUE(alerts->isOpen());
  const desktop::ModalLayout m = probe.modalLayout(*alerts->current());
  click(m.message.x + 3, m.message.y + 3);  // not a button: it stays
  win.step(0);
  EXPECT_TRUE(alerts->isOpen());
  // The layout's buttons count from 0 and the answers from 1, so buttons[1] is CANCEL and reports
  // 2.
  click(m.buttons[1].x + 5, m.buttons[1].y + 5);
  win.step(0);
  EXPECT_EQ(answers, (std::vector<std::optional<int>>{2}));
  EXPECT_EQ(touchesUnder, heard) << "the game under the alert got no touch";

  click(240, 160);
  win.step(0);
  // Return picks the first button. Its key-up arrives once the alert has been answered and must
  // not reach the game's key listener either.
  keyEvent(SDL_KEYDOWN, SDLK_RETURN);
  keyEvent(SDL_KEYUP, SDLK_RETURN);
  win.step(0);
  EXPECT_EQ(answers.back(), 1);

  click(240, 160);
  win.step(0);
  keyEvent(SDL_KEYDOWN, SDLK_ESCAPE);
  win.step(0);
  EXPECT_EQ(answers.back(), std::nullopt);
  EXPECT_EQ(answers.size(), 3u);
  EXPECT_FALSE(alerts->isOpen());
  EXPECT_TRUE(keys.empty()) << "Escape on an alert is not the game's back key";
}

TEST_F(WindowTest, AClickOnAPageFollowsItsLinkAndTheGameHearsNone) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's directory.
  const fs::path root = fs::temp_directory_path() / ("tovalune-winweb-" + std::to_string(::getpid()));
  fs::create_directories(root / "html");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before anything loads it.
  std::ofstream(root / "html/p.html") << "<html><body style=\"margin:0\"><a href=\"next.html\" "
                                         "style=\"display:block;width:100px;height:40px;background:#3b2a20\">x</a>"
                                         "</body></html>";
  eng::Web v = e.web().create(100, 100, 200, 100);
  v->name = "ad";
  std::vector<std::string> asked;
  // Returning false refuses the load, so the first page stays in place for the clicks that follow
  // the link.
  v->onRequest = [&](const std::string& url) {
    asked.push_back(url);
    return asked.size() == 1;  // the first page loads; the link's is only noted
  };
  v->request("html/p.html");
  {
    // The inner scope destroys the window before the directory it reads from is removed.
    desktop::GameWindow win(e, nullptr, root.string());
    std::string err;
    ASSERT_TRUE(win.open(err, 480, 320)) << err;
    win.step(0);
    // The view starts at (100, 100), so this is page point (20, 10), inside the 100 x 40 link. The
    // later click at (250, 180) is page point (150, 80): past the link, yet within the 200 x 100
    // view.
    mouse(SDL_MOUSEBUTTONDOWN, 120, 110);  // on the link
    mouse(SDL_MOUSEBUTTONUP, 120, 110);
    win.step(0);
    // The link's relative address is resolved against the page's own directory, hence
    // html/next.html.
    EXPECT_EQ(asked, (std::vector<std::string>{"html/p.html", "html/next.html"}));
    EXPECT_TRUE(touches.empty()) << "the page kept its click";
    mouse(SDL_MOUSEBUTTONDOWN, 250, 180);  // inside the view, off the link
    mouse(SDL_MOUSEBUTTONUP, 250, 180);
    win.step(0);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_TRUE(touches.empty()) << "the view keeps it";
    mouse(SDL_MOUSEBUTTONDOWN, 50, 50);  // outside: the game's
    mouse(SDL_MOUSEBUTTONUP, 50, 50);
    win.step(0);
    EXPECT_EQ(touches.size(), 2u);
  }
  fs::remove_all(root);
}

// A page that a parked web view (a hidden advert) will show is laid out in
// an idle moment, not in the frame that first shows it.
TEST_F(WindowTest, AParkedViewsPageIsLaidOutWhileTheScreenStandsStill) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("tovalune-winprep-" + std::to_string(::getpid()));
  fs::create_directories(root / "html");
  std::ofstream(root / "html/ad.html") << "<html><body style=\"margin:0;background:#3b2a20\">ad</body></html>";
  eng::Web v = e.web().create(5, -320, 420, 60);  // parked out of sight
  v->request("html/ad.html");
  {
    desktop::GameWindow win(e, nullptr, root.string());
    std::string err;
    ASSERT_TRUE(win.open(err, 960, 640)) << err;
    win.step(0);
    ASSERT_EQ(win.framesPresented(), 1);
    EXPECT_FALSE(win.painter()->pageReady(v)) << "the first frame waits for no page";
    win.step(0);  // busy: nothing to wait for
    EXPECT_FALSE(win.painter()->pageReady(v));
    // The argument is the time in milliseconds the step may spend waiting. With 0 there is no idle
    // time to use; with 40 the page gets laid out, and no frame is presented for it.
    win.step(40);  // the screen stands still, the next frame is far
    ASSERT_TRUE(win.painter()->pageReady(v));
    // painter() hands out a const pointer, while page() is called on a non-const painter.
    auto* painter = const_cast<desktop::Painter*>(win.painter());
    const desktop::WebPage* laidOut = painter->page(v);
    // At y = 260 the 60-high view ends exactly at the content's bottom edge, 320, so it is now in
    // sight and forces a second frame.
    v->moveTo(5, 260);
    win.step(0);
    EXPECT_EQ(win.framesPresented(), 2);
    // Comparing pointers shows that the same page object was reused, not a new one with equal
    // content.
    EXPECT_EQ(painter->page(v), laidOut) << "drawn from the page laid out before";
  }
  fs::remove_all(root);
}

TEST_F(WindowTest, ClosingTheWindowTellsTheShownView) {
  struct Shown : eng::View {
    // Points at the test's own counter, because the scene manager creates and owns the view and
    // the test holds no handle to it.
    int* quits;
    explicit Shown(int* q) : quits(q) {}
    void quit() override { ++*quits; }
  };
  int quits = 0;
  e.scenes.registerView("shown", [&quits] { return std::make_unique<Shown>(&quits); });
  e.scenes.gotoScene("shown");
  desktop::GameWindow win(e, nullptr, ".");
  std::string err;
  ASSERT_TRUE(win.open(err)) << err;
  EXPECT_TRUE(win.step(0));
  SDL_Event ev{};
  ev.type = SDL_QUIT;
  SDL_PushEvent(&ev);
  // step returns false once the app should end; the shown view must have heard quit exactly once
  // by then.
  EXPECT_FALSE(win.step(0));
  EXPECT_EQ(quits, 1);
}

// A script played in the window waits in real time: its taps come after their
// waits, the loop sleeps no longer than the next line is due, and `quit` or a
// failing line ends the app.
TEST_F(WindowTest, AScriptPlaysInTheWindowInRealTime) {
  for (const bool fails : {false, true}) {
    touches.clear();
    desktop::GameWindow win(e, nullptr, ".");
    std::string err;
    ASSERT_TRUE(win.open(err)) << err;
    // The failing line sits between the wait and the second tap, so that run ends with one tap's
    // two touches, against four for the full script.
    std::istringstream script(std::string("tap 10 10\nwait 150\n") + (fails ? "tap nothing\n" : "") +
                              "tap 20 20\nquit\n");
    win.play(script);
    const uint64_t start = SDL_GetTicks64();
    int steps = 0;
    // Each step may sleep up to 1000 ms. A loop that ignored the script's due time would overshoot
    // the 900 ms limit below; the step count stops a script that never ends.
    while (win.step(1000) && ++steps < 100) {
    }
    const uint64_t took = SDL_GetTicks64() - start;
    // Ten milliseconds of slack under the scripted 150 allow for timer granularity.
    EXPECT_GE(took, 140u);
    EXPECT_LT(took, 900u) << "slept past the wait";
    EXPECT_EQ(win.exitStatus(), fails ? 1 : 0);
    ASSERT_EQ(touches.size(), fails ? 2u : 4u);
    EXPECT_EQ(touches[0].x, 10);
    if (!fails) {
      EXPECT_EQ(touches[2].x, 20);
    }
  }
}

// A script played in the window answers the alert shown there as its buttons
// would; with none open, `alert` fails as it does headless.
TEST_F(AlertWindowTest, AScriptInTheWindowAnswersItsAlert) {
  struct Case {
    const char* line;
    std::optional<int> answer;
    bool fails;
  };
  for (const Case& c : {Case{"alert 2", 2, false}, Case{"alert dismiss", std::nullopt, false},
                        Case{"alert 3", std::nullopt, true}}) {
    answers.clear();
    desktop::GameWindow win(*game, alerts, ".");
    std::string err;
    ASSERT_TRUE(win.open(err, 480, 320)) << err;
    // No case gets as far as quit. After a valid answer the alert is gone and "alert 1" fails;
    // "alert 3" fails by itself, as there are two buttons. Hence exit status 1 throughout.
    std::istringstream script(std::string("tap 240 160\n") + c.line + "\nalert 1\nquit\n");
    win.play(script);
    for (int steps = 0; win.step(50) && steps < 50; ++steps) {
    }
    EXPECT_EQ(win.exitStatus(), 1) << c.line << ": the last alert line has no alert to answer";
    if (c.fails) {
      EXPECT_TRUE(answers.empty()) << c.line;
      // The refused answer left the alert open, so it is closed by hand, after the check that no
      // answer was recorded, to start the next case without one.
      alerts->answer(std::nullopt);
    } else {
      EXPECT_EQ(answers, std::vector<std::optional<int>>{c.answer}) << c.line;
    }
    EXPECT_EQ(alerts->current(), nullptr);
  }
}

// A link the system cannot open (here: no opener at all) says so in the
// window, with the address as the browser would take it, and the first
// button copies that address.
TEST_F(WindowTest, ALinkThatGoesNowhereShowsItsAddressToCopy) {
  eng::Services svc;
  auto a = std::make_unique<desktop::SdlAlerts>();
  desktop::SdlAlerts* alerts = a.get();
  svc.alerts = std::move(a);
  auto l = std::make_unique<eng::SystemLinks>();
  // A path that does not exist makes starting the opener fail, whatever is installed on the
  // machine.
  l->opener = "/nonexistent/xdg-open";
  svc.links = std::move(l);
  eng::Engine game(std::move(svc));
  auto review = eng::newRect(480, 320, {0, 0, 0});
  review->setAnchor(eng::Anchor::TopLeft);
  review->onTouch = [](const eng::TouchEvent& ev) {
    // The store-app address is what the game asks for; the alert, the log and the clipboard must
    // all carry the web page address instead.
    if (ev.phase == eng::Phase::Ended) eng::E().links().open("market://details?id=com.brellowcraft.tovalune");
    return true;
  };
  desktop::GameWindow win(game, alerts, ".");
  std::string err;
  ASSERT_TRUE(win.open(err, 480, 320)) << err;
  // Capturing starts before the step that opens the link, so the one problem it logs is caught.
  eng::LogCapture log;
  mouse(SDL_MOUSEBUTTONDOWN, 240, 160);
  mouse(SDL_MOUSEBUTTONUP, 240, 160);
  const int before = win.framesPresented();
  win.step(0);
  const std::string page = "https://play.google.com/store/apps/details?id=com.brellowcraft.tovalune";
  ASSERT_NE(alerts->current(), nullptr) << "the failure reads as nothing";
  EXPECT_EQ(alerts->current()->title, "リンクを開けませんでした");
  EXPECT_NE(alerts->current()->message.find(page), std::string::npos) << alerts->current()->message;
  EXPECT_GT(win.framesPresented(), before) << "shown in that pass";
  ASSERT_EQ(log.problems().size(), 1u);
  EXPECT_NE(log.problems()[0].find(page), std::string::npos);
  // Emptied first, so that text from an earlier copy cannot satisfy the check below.
  SDL_SetClipboardText("");
  desktop::Painter probe(SDL_GetRenderer(win.window()), ".");
  const desktop::ModalLayout m = probe.modalLayout(*alerts->current());
  mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(m.buttons[0].x + 5), static_cast<int>(m.buttons[0].y + 5));
  mouse(SDL_MOUSEBUTTONUP, static_cast<int>(m.buttons[0].x + 5), static_cast<int>(m.buttons[0].y + 5));
  win.step(0);
  EXPECT_EQ(alerts->current(), nullptr);
  // The string belongs to the caller and must go back through SDL_free; the null check keeps
  // std::string from being built from a null pointer.
  char* copied = SDL_GetClipboardText();
  EXPECT_EQ(std::string(copied ? copied : ""), page);
  SDL_free(copied);
}

TEST(IdleWait, SleepsUntilTheClockHasWork) {
  eng::Engine e;
  EXPECT_FALSE(desktop::idleWait(e.clock, e.clock.now()));  // nothing to do: wait for input
  eng::after(1000, [] {});
  auto w = desktop::idleWait(e.clock, e.clock.now());
  ASSERT_TRUE(w);
  // The tolerance is one frame at 30 a second: 1000 / 30 is about 33.3, rounded up to 34.
  EXPECT_NEAR(*w, 1000, 34);
  auto obj = eng::newRect(10, 10, {0, 0, 0});
  // The timer from above is still pending, so the shorter of the two waits has to win.
  eng::tween(obj, {.x = 100}, {.time = 500});
  w = desktop::idleWait(e.clock, e.clock.now());
  ASSERT_TRUE(w);
  EXPECT_LE(*w, 34);  // 30 frames a second while animating
}

}  // namespace
