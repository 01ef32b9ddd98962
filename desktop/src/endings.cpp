#include "desktop/endings.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>
#include <csignal>

namespace desktop {

namespace {

std::atomic<Ending> seen{Ending::NotYet};
volatile std::sig_atomic_t hungUp = 0;

void note(Ending e) {
  Ending none = Ending::NotYet;
  seen.compare_exchange_strong(none, e);
}

#if defined(SDL_VIDEO_DRIVER_X11)
Display* display = nullptr;
::Window window = 0;
XErrorHandler otherErrors = nullptr;
bool handlersSet = false;

// Requests SDL makes on our window after another program destroyed it fail;
// X's default answer would end the process there.
int onError(Display* d, XErrorEvent* e) {
  if (d == display && window && (e->resourceid == window || seen.load() == Ending::WindowDestroyed)) {
    note(Ending::WindowDestroyed);
    return 0;
  }
  return otherErrors ? otherErrors(d, e) : 0;
}

// The connection is gone. Returning hands over to the exit handler below,
// which leaves the process running: Xlib then answers every later request on
// this display at once, without the server.
int onIoError(Display*) {
  note(Ending::DisplayLost);
  return 0;
}

void stayAlive(Display*, void*) {}
#endif

void onHangUp(int) {
  hungUp = 1;
  // SDL turns SIGTERM into a quit event, waking its wait for events.
  std::raise(SIGTERM);
}

}  // namespace

void watchEndings(SDL_Window* w) {
  seen = Ending::NotYet;
  hungUp = 0;
#if defined(SDL_VIDEO_DRIVER_X11)
  display = nullptr;
  window = 0;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (w && SDL_GetWindowWMInfo(w, &info) && info.subsystem == SDL_SYSWM_X11) {
    display = info.info.x11.display;
    window = info.info.x11.window;
    if (!handlersSet) {
      otherErrors = XSetErrorHandler(onError);
      XSetIOErrorHandler(onIoError);
      handlersSet = true;
    }
    XSetIOErrorExitHandler(display, stayAlive, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  }
#else
  (void)w;
#endif
  // Only while SDL owns SIGTERM (it took it at start-up unless told not to).
  struct sigaction term {};
  if (sigaction(SIGTERM, nullptr, &term) == 0 && term.sa_handler != SIG_DFL && term.sa_handler != SIG_IGN) {
    struct sigaction hup {};
    hup.sa_handler = onHangUp;
    sigemptyset(&hup.sa_mask);
    sigaction(SIGHUP, &hup, nullptr);
  }
}

void noteSystemEvent(const SDL_Event& ev) {
#if defined(SDL_VIDEO_DRIVER_X11)
  const SDL_SysWMmsg* m = ev.type == SDL_SYSWMEVENT ? ev.syswm.msg : nullptr;
  if (m && m->subsystem == SDL_SYSWM_X11 && m->msg.x11.event.type == DestroyNotify &&
      m->msg.x11.event.xdestroywindow.window == window && window)
    note(Ending::WindowDestroyed);
#else
  (void)ev;
#endif
}

Ending ending() {
  if (hungUp) note(Ending::HungUp);
  return seen.load();
}

bool windowUsable() {
  const Ending e = seen.load();
  return e != Ending::DisplayLost && e != Ending::WindowDestroyed;
}

const char* endingLine(Ending e) {
  switch (e) {
    case Ending::WindowDestroyed:
      return "tovalune: the window was destroyed from outside: the game ends as if it was closed (progress kept)";
    case Ending::DisplayLost:
      return "tovalune: the display went away: the game ends as if its window was closed (progress kept)";
    case Ending::HungUp:
      return "tovalune: hung up: the game ends as if its window was closed (progress kept)";
    case Ending::NotYet:
      break;
  }
  return "";
}

}  // namespace desktop
