// The game in a window: input, pacing and drawing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/letterbox.h"
#include "desktop/painter.h"
#include "desktop/platform.h"
#include "engine/driver.h"
#include "engine/engine.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace desktop {

class SdlAudio;

inline constexpr int kDefaultWindowW = 960, kDefaultWindowH = 640;

// How long the loop may sleep before the clock has work (ms; nullopt: until
// an event). fedUnits is the clock time handed to the engine so far.
std::optional<int> idleWait(const eng::Clock& clock, eng::Ticks fedUnits);

class GameWindow {
 public:
  // SDL's video must be up. alerts may be null when the engine's are not SDL ones.
  GameWindow(eng::Engine& e, SdlAlerts* alerts, std::string assetRoot);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  bool open(std::string& err, int width = kDefaultWindowW, int height = kDefaultWindowH);
  // Until the window closes or the game ends the app.
  void run();
  // One pass: wait for an event or the clock (at most maxWaitMs, -1 for no
  // limit), handle events, run the clock, draw if anything changed. False
  // once the window was closed.
  bool step(int maxWaitMs = -1);
  void handle(const SDL_Event& ev);

  // Plays a driver script in the window (for benchmarks and demonstrations):
  // its waits in real time on the game's clock, every other line as the
  // driver plays it headless. A failing line ends the app with its message
  // and a failure status.
  void play(std::istream& script);
  int exitStatus() const { return status_; }

  // The sounds, paused by the loop whenever no channel plays (may be null).
  SdlAudio* audio = nullptr;

  // Called once, right after the first frame is presented.
  std::function<void()> onFirstPresent;
  const Letterbox& letterbox() const { return lb_; }
  int framesPresented() const { return presented_; }
  SDL_Window* window() const { return window_; }
  const Painter* painter() const { return painter_.get(); }

 private:
  void relayout();
  void pointerDown(float px, float py);
  void pointerMove(float px, float py);
  void pointerUp(float px, float py);
  void draw();
  void playDue();
  bool answerAlert(const std::string& line);
  void linkFailed(const std::string& address);
  // TOVALUNE_DRAW_LOG: every quad drawn, each frame's present time and each
  // tap, for the benchmarks' bare program to draw the same (bench/desktop).
  void openDrawLog(const char* file);

  eng::Engine& e_;
  SdlAlerts* alerts_;
  std::string root_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
  Letterbox lb_;
  float pixelsPerPoint_ = 1;  // drawable pixels per window coordinate
  bool quit_ = false;
  bool dirty_ = true;
  uint64_t drawnSig_ = 0;
  int presented_ = 0;
  // The finger the game follows: the mouse, or one touch-screen finger.
  enum class Pointer { None, Mouse, Finger, Ignored, Modal, Web } pointer_ = Pointer::None;
  std::weak_ptr<eng::WebView> pressedWeb_;  // the web view a Web touch went to
  int64_t fingerId_ = 0;
  uint64_t lastMs_ = 0;
  eng::Ticks fedUnits_ = 0;
  std::unique_ptr<eng::Driver> driver_;  // playing a script
  std::vector<std::string> script_;
  size_t nextLine_ = 0;
  double waitUntilMs_ = 0;
  int status_ = 0;
  // An opener may still report a link it could not open: look again soon.
  static constexpr int kLinkPollMs = 100;
  // Waits at least this long leave time to lay out a page.
  static constexpr int kPageIdleMs = 25;
  bool drewLastStep_ = false;
  bool linksWaiting_ = false;
  struct CloseFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, CloseFile> drawLog_;
};

}  // namespace desktop
