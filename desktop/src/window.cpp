#include "desktop/window.h"

#include <SDL.h>

#include "desktop/audio.h"
#include "desktop/endings.h"
#include "desktop/text.h"
#include "engine/log.h"
#include "engine/printable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace desktop {

// Returns the milliseconds to sleep before the next useful frame, or nullopt when nothing is
// animating and no timer is set, so the caller may block until an event. The wait is measured from
// fedUnits, the time already handed to the clock, so a partly elapsed frame shortens it.
std::optional<int> idleWait(const eng::Clock& clock, eng::Ticks fedUnits) {
  eng::Ticks nextTick;  // clock time at which the next useful frame runs
  if (clock.animating()) {
    nextTick = clock.now() + eng::kUnitsPerFrame;
  } else if (auto due = clock.nextTimerDue()) {
    // Timers are served on whole frames, so the distance is rounded up: a timer 2.5 frames away
    // gives 3. One that is due or overdue still gives 1.
    eng::Ticks frames = std::max<eng::Ticks>(1, (*due - clock.now() + eng::kUnitsPerFrame - 1) / eng::kUnitsPerFrame);
    nextTick = clock.now() + frames * eng::kUnitsPerFrame;
  } else {
    return std::nullopt;
  }
  eng::Ticks units = std::max<eng::Ticks>(0, nextTick - fedUnits);
  // Rounded up as well, because waking a fraction of a millisecond early would cost an extra pass
  // with no frame to run.
  return static_cast<int>((units + eng::kUnitsPerMs - 1) / eng::kUnitsPerMs);
}

GameWindow::GameWindow(eng::Engine& e, SdlAlerts* alerts, std::string assetRoot)
    : e_(e), alerts_(alerts), root_(std::move(assetRoot)) {
  e_.links().onFailure = [this](const eng::Links::Failure& f) { linkFailed(f.address); };
}

// A link that went nowhere says so, with its address to copy into a browser.
void GameWindow::linkFailed(const std::string& address) {
  if (!alerts_) return;
  alerts_->show({"リンクを開けませんでした", "このアドレスをブラウザで開いてください。\n" + address,
                 {"アドレスをコピー", "閉じる"}, [address](std::optional<int> button) {
                   if (button == 1) SDL_SetClipboardText(address.c_str());
                 }});
  dirty_ = true;
}

GameWindow::~GameWindow() {
  e_.links().onFailure = nullptr;
  painter_.reset();
  drawLog_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  // A window that is gone cannot be taken down: SDL would wait for it to hide.
  if (window_ && windowUsable()) SDL_DestroyWindow(window_);
}

bool GameWindow::open(std::string& err, int width, int height) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Touch screens send finger events; the mouse copies of them are dropped below.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  window_ = SDL_CreateWindow("Tovalune", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    err = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    err = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  painter_ = std::make_unique<Painter>(renderer_, root_);
  watchEndings(window_);
  if (const char* log = std::getenv("TOVALUNE_DRAW_LOG")) openDrawLog(log);
  relayout();
  lastMs_ = SDL_GetTicks64();
  fedUnits_ = e_.clock.now();
  return true;
}

// A log that cannot be opened only causes a warning; the game runs on without it.
void GameWindow::openDrawLog(const char* file) {
  drawLog_.reset(std::fopen(file, "w"));
  if (!drawLog_) {
    eng::warn() << "cannot write the drawing log \"" << eng::printable(file) << "\"";
    return;
  }
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  std::fprintf(drawLog_.get(), "window %d %d\n", pw, ph);
  // The callback borrows this pointer while drawLog_ keeps ownership, so the file must stay open
  // as long as the callback can run.
  FILE* f = drawLog_.get();
  painter_->onDraw = [f](const Painter::Drawn& d) {
    // Indexed by the numeric value of Drawn::Kind, so the letters must stay in the order of that
    // enum.
    static constexpr char kKinds[] = {'P', 'R', 'T', 'W'};
    std::fprintf(f, "%c", kKinds[static_cast<int>(d.kind)]);
    for (int i = 0; i < 4; ++i) std::fprintf(f, " %.2f %.2f", d.x[i], d.y[i]);
    std::fprintf(f, " %d %d %d %d", d.r, d.g, d.b, d.a);
    // Pictures by their file; a text or a page only by its size (the bare
    // program stands in a picture of that size).
    if (d.kind == Painter::Drawn::Kind::Picture) std::fprintf(f, " %s", d.what.c_str());
    std::fputc('\n', f);
  };
}

void GameWindow::relayout() {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  // Mouse events come in window points but drawing is in pixels. A window 800 points wide with a
  // 1600 pixel output gives 2; a width of zero falls back to 1.
  pixelsPerPoint_ = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1;
  lb_ = fitContent(pw, ph);
  e_.screenScale = lb_.scale;
  dirty_ = true;
}

void GameWindow::run() {
  while (step()) {
  }
}

void GameWindow::play(std::istream& script) {
  script_.clear();
  for (std::string line; std::getline(script, line);) script_.push_back(line);
  // Editors that save with a byte-order mark put it before the first command.
  if (!script_.empty() && script_[0].rfind("\xEF\xBB\xBF", 0) == 0) script_[0].erase(0, 3);
  nextLine_ = 0;
  // Makes the first line due at once. Later waits push this forward in game clock time: a wait of
  // 500 at 1000 ms holds the next line until 1500.
  waitUntilMs_ = e_.clock.nowMs();
  driver_ = std::make_unique<eng::Driver>(e_, std::cout);
  driver_->waitFor = [this](int ms) { waitUntilMs_ = e_.clock.nowMs() + ms; };
}

// "alert 1|2|dismiss" answers the alert open in the window, as a click on
// its button (or Escape) would; false for any other line, or with no alert
// open (the driver then refuses it with its message).
bool GameWindow::answerAlert(const std::string& line) {
  std::istringstream in(line);
  std::string cmd, arg, rest;
  in >> cmd >> arg >> rest;
  if (cmd != "alert" || !rest.empty() || !alerts_ || !alerts_->current()) return false;
  if (arg == "dismiss") {
    alerts_->answer(std::nullopt);
    return true;
  }
  const size_t buttons = alerts_->current()->buttons.size();
  // Buttons count from 1 and take a single digit: with two buttons "1" and "2" pass, while "0",
  // "3" and "10" are refused.
  if (arg.size() != 1 || arg[0] < '1' || static_cast<size_t>(arg[0] - '0') > buttons) return false;
  alerts_->answer(arg[0] - '0');
  return true;
}

// Runs lines until one sets a wait that has not passed or the script ends. An alert answer is
// tried first; other lines go to the driver, and one that fails sets the exit status and ends the
// loop.
void GameWindow::playDue() {
  while (driver_ && nextLine_ < script_.size() && e_.clock.nowMs() >= waitUntilMs_) {
    std::string err;
    const size_t n = nextLine_++;
    if (answerAlert(script_[n])) continue;
    if (!driver_->runLine(script_[n], static_cast<int>(n) + 1, err)) {
      std::cerr << "tovalune: " << err << std::endl;
      status_ = 1;
      quit_ = true;
      return;
    }
    if (driver_->quitted()) quit_ = true;
  }
}

bool GameWindow::step(int maxWaitMs) {
  if (quit_) return false;
  std::optional<int> wait = idleWait(e_.clock, fedUnits_);
  if (driver_ && nextLine_ < script_.size()) {
    const int due = static_cast<int>(std::max(0.0, std::ceil(waitUntilMs_ - e_.clock.nowMs())));
    wait = wait ? std::min(*wait, due) : due;
  }
  if (dirty_) wait = 0;
  if (linksWaiting_) wait = wait ? std::min(*wait, kLinkPollMs) : kLinkPollMs;
  if (maxWaitMs >= 0) wait = wait ? std::min(*wait, maxWaitMs) : maxWaitMs;
  // An idle moment (the screen standing still, time before the next frame)
  // lays out a page that a web view will show, so that the frame that first
  // shows it does not wait for it.
  if (presented_ > 0 && !drewLastStep_ && (!wait || *wait >= kPageIdleMs)) {
    const uint64_t before = SDL_GetTicks64();
    if (painter_->preparePage(e_) && wait)
      wait = std::max(0, *wait - static_cast<int>(SDL_GetTicks64() - before));
  }
  SDL_Event ev;
  bool got = wait ? SDL_WaitEventTimeout(&ev, *wait) != 0 : SDL_WaitEvent(&ev) != 0;
  if (got) {
    handle(ev);
    while (SDL_PollEvent(&ev)) handle(ev);
  }

  // Wall time drives the clock; a stall longer than what we meant to wait
  // (a dragged window, a busy machine) is not caught up on.
  const uint64_t now = SDL_GetTicks64();
  uint64_t delta = now - lastMs_;
  lastMs_ = now;
  const uint64_t limit = static_cast<uint64_t>(std::max(wait.value_or(0), 0)) + 100;
  delta = std::min(delta, limit);
  e_.advance(static_cast<int>(delta));
  fedUnits_ = std::max(fedUnits_ + static_cast<eng::Ticks>(delta) * eng::kUnitsPerMs, e_.clock.now());
  playDue();
  linksWaiting_ = e_.links().poll();
  if (audio) audio->settle();

  if (e_.device().exitRequested || ending() != Ending::NotYet) quit_ = true;
  if (quit_) {
    // Closed, killed, lost or ended by the game: the shown view keeps its record.
    e_.scenes.quit();
    if (ending() != Ending::NotYet) eng::warn() << endingLine(ending());
    return false;
  }
  const int before = presented_;
  draw();
  drewLastStep_ = presented_ != before;
  return true;
}

void GameWindow::draw() {
  // An alert opened in this pass is in this frame: nothing waits for input to show it.
  const eng::AlertRequest* modal = alerts_ ? alerts_->current() : nullptr;
  const uint64_t sig = Painter::signature(e_, modal);
  if (!dirty_ && sig == drawnSig_) return;
  painter_->draw(e_, lb_, modal);
  SDL_RenderPresent(renderer_);
  if (drawLog_) std::fprintf(drawLog_.get(), "f %llu\n", static_cast<unsigned long long>(SDL_GetTicks64()));
  drawnSig_ = sig;
  dirty_ = false;
  if (++presented_ == 1) {
    // What the first frame does not need begins once it shows: the sound
    // device and the font search, each on a thread of its own, load
    // libraries and read caches, and the window's opening, the GL driver's
    // loading above all, waited for them.
    if (audio) audio->beginOpening();
    startFontLookup();
    if (onFirstPresent) onFirstPresent();
  }
}

// Expects handle() to have set pointer_ to Mouse or Finger. It stays so only when the press
// reaches the game; otherwise it is replaced here, which keeps later moves and the release from
// the engine.
void GameWindow::pointerDown(float px, float py) {
  auto p = toContent(lb_, px, py);
  if (!p) {
    pointer_ = Pointer::Ignored;  // pressed in the margin
    return;
  }
  if (alerts_ && alerts_->current()) {
    pointer_ = Pointer::Modal;  // the alert takes every click
    return;
  }
  // Web views lie over the game and keep their touches: a click there is the page's.
  if (eng::Web w = e_.webViewAt(p->x, p->y)) {
    pointer_ = Pointer::Web;
    pressedWeb_ = w;
    return;
  }
  e_.press(p->x, p->y);
}

void GameWindow::pointerMove(float px, float py) {
  if (pointer_ != Pointer::Mouse && pointer_ != Pointer::Finger) return;
  // Clamped, so a drag that leaves the content area keeps reporting positions at its edge.
  ContentPoint p = toContentClamped(lb_, px, py);
  e_.move(p.x, p.y);
}

void GameWindow::pointerUp(float px, float py) {
  if (drawLog_) std::fputs("t\n", drawLog_.get());
  if (pointer_ == Pointer::Web) {
    // A click on a page: its link, or the notice's button.
    const eng::Web w = pressedWeb_.lock();
    auto p = toContent(lb_, px, py);
    // Counts as a click only if the page still exists and the release lands on the same page as
    // the press.
    if (w && p && e_.webViewAt(p->x, p->y) == w) follow(e_, w, painter_->clickPage(w, p->x, p->y));
    pressedWeb_.reset();
  } else if (pointer_ == Pointer::Modal) {
    // Looked up again because the alert may have been answered by key or script since the press.
    const eng::AlertRequest* a = alerts_ ? alerts_->current() : nullptr;
    auto p = toContent(lb_, px, py);
    if (a && p)
      if (int hit = modalHit(painter_->modalLayout(*a), p->x, p->y)) alerts_->answer(hit);
  } else if (pointer_ == Pointer::Mouse || pointer_ == Pointer::Finger) {
    ContentPoint p = toContentClamped(lb_, px, py);
    e_.release(p.x, p.y);
  }
  pointer_ = Pointer::None;
}

void GameWindow::handle(const SDL_Event& ev) {
  int pw = 0, ph = 0;
  switch (ev.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_SYSWMEVENT:
      noteSystemEvent(ev);
      break;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_RESIZED)
        relayout();
      else if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SHOWN)
        dirty_ = true;
      else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST &&
               (pointer_ == Pointer::Mouse || pointer_ == Pointer::Finger)) {
        e_.touch(eng::Phase::Cancelled, 0, 0);
        pointer_ = Pointer::None;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
      if (pointer_ != Pointer::None) break;
      pointer_ = Pointer::Mouse;
      pointerDown(static_cast<float>(ev.button.x) * pixelsPerPoint_, static_cast<float>(ev.button.y) * pixelsPerPoint_);
      break;
    case SDL_MOUSEMOTION:
      if (ev.motion.which == SDL_TOUCH_MOUSEID || pointer_ != Pointer::Mouse) break;
      pointerMove(static_cast<float>(ev.motion.x) * pixelsPerPoint_, static_cast<float>(ev.motion.y) * pixelsPerPoint_);
      break;
    case SDL_MOUSEBUTTONUP:
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
      if (pointer_ == Pointer::Finger || pointer_ == Pointer::None) break;
      pointerUp(static_cast<float>(ev.button.x) * pixelsPerPoint_, static_cast<float>(ev.button.y) * pixelsPerPoint_);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      SDL_GetRendererOutputSize(renderer_, &pw, &ph);
      const float px = ev.tfinger.x * static_cast<float>(pw), py = ev.tfinger.y * static_cast<float>(ph);
      if (ev.type == SDL_FINGERDOWN) {
        if (pointer_ != Pointer::None) break;  // one finger at a time
        pointer_ = Pointer::Finger;
        fingerId_ = ev.tfinger.fingerId;
        pointerDown(px, py);
      } else if (ev.tfinger.fingerId == fingerId_ && pointer_ != Pointer::Mouse && pointer_ != Pointer::None) {
        if (ev.type == SDL_FINGERMOTION)
          pointerMove(px, py);
        else
          pointerUp(px, py);
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (ev.key.repeat) break;
      const SDL_Keycode k = ev.key.keysym.sym;
      const bool back = k == SDLK_ESCAPE || k == SDLK_AC_BACK;
      if (alerts_ && alerts_->current()) {
        // Enter presses the first button, back dismisses the alert.
        if (ev.type == SDL_KEYDOWN && (k == SDLK_RETURN || k == SDLK_KP_ENTER)) alerts_->answer(1);
        if (ev.type == SDL_KEYDOWN && back) alerts_->answer(std::nullopt);
        break;
      }
      if (back) e_.key("back", ev.type == SDL_KEYDOWN ? "down" : "up");
      break;
    }
    default:
      break;
  }
}

}  // namespace desktop
