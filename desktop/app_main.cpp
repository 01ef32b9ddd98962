// tovalune: the game on the desktop, in a window or headless under a script.
#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "desktop/audio.h"
#include "desktop/endings.h"
#include "desktop/options.h"
#include "desktop/painter.h"
#include "desktop/platform.h"
#include "desktop/text.h"
#include "desktop/window.h"
#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/printable.h"
#include "engine/recording.h"
#include "main.h"

namespace fs = std::filesystem;

namespace {

// Runs the game either headless under a script or in an SDL window. main parses the options,
// settles the asset and save folders, then hands over to runHeadless or runWindow. Both fill a
// Services, move it into an Engine, and only then register the game's modules and start it. The
// process returns 2 for a bad command line and 1 for a failed setup or script. This start time is
// taken during static initialisation, before main, and msSinceStart measures from it.
const auto kStarted = std::chrono::steady_clock::now();

using desktop::Options;

// The built assets beside the binary (build/desktop/tovalune -> build/assets),
// else the working folder.
std::string defaultAssets() {
  if (char* base = SDL_GetBasePath()) {
    fs::path p = fs::path(base) / ".." / "assets";
    SDL_free(base);
    std::error_code ec;
    // The error_code overloads report failure without throwing, so a missing folder just falls
    // through to ".". Canonicalising removes the "..": /x/build/desktop/../assets becomes
    // /x/build/assets.
    if (fs::is_directory(p, ec)) return fs::weakly_canonical(p, ec).string();
  }
  return ".";
}

// The user's data folder by the XDG rule (an empty or relative
// XDG_DATA_HOME means ~/.local/share), unless --documents names another.
bool documentsFolder(Options& o, std::string& err) {
  if (o.documents.empty()) {
    o.documents = eng::DiskFiles::defaultDir("tovalune");
    if (o.documents.empty()) {
      err = "no folder for the save files: neither XDG_DATA_HOME nor HOME names an absolute folder that can be made";
      return false;
    }
  }
  std::error_code ec;
  fs::create_directories(o.documents, ec);
  if (!fs::is_directory(o.documents, ec)) {
    err = "cannot make the documents folder \"" + eng::printable(o.documents) + "\"";
    return false;
  }
  return true;
}

// Being set is enough: even an empty value turns the timing lines on.
bool timing() { return std::getenv("TOVALUNE_TIMING") != nullptr; }

bool debugAsked() {
  const char* v = std::getenv("TOVALUNE_DEBUG");
  return v && *v && std::strcmp(v, "0") != 0;
}

double msSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kStarted).count();
}

int runHeadless(const Options& o) {
  desktop::startFontLookup();  // while the engine starts
  eng::Services svc;
  svc.files = std::make_unique<eng::DiskFiles>(o.documents);
  auto device = std::make_unique<eng::Device>();
  device->platformName = o.platform;
  device->assetRoot = o.assets;
  svc.device = std::move(device);
  svc.text = std::make_unique<desktop::FontMetrics>();  // the game lays out as the shots draw
  eng::Engine engine(std::move(svc), o.seed.value_or(1));
  const int scale = o.scale > 0 ? o.scale : 1;
  engine.screenScale = static_cast<float>(scale);
  game::registerModules();
  game::startUp();

  std::unique_ptr<desktop::Offscreen> off;  // made at the first shot
  // Checked shots are drawn a second time without the painter's shortcuts,
  // and must come out the same to the pixel.
  const bool checkShots = std::getenv("TOVALUNE_SHOT_CHECK") != nullptr;
  std::unique_ptr<desktop::Offscreen> plain;
  eng::Driver driver(engine, std::cout);
  driver.shot = [&](const std::string& file, std::string& err) -> bool {
    if (!off) off = std::make_unique<desktop::Offscreen>(o.assets, scale);
    if (checkShots && !plain) plain = std::make_unique<desktop::Offscreen>(o.assets, scale, desktop::Shortcuts::Off);
    if (!off->ok() || (plain && !plain->ok())) {
      err = "no offscreen renderer";
      return false;
    }
    auto* alerts = dynamic_cast<eng::RecordingAlerts*>(&engine.alerts());
    const eng::AlertRequest* modal = alerts ? alerts->current() : nullptr;
    off->render(engine, modal);
    if (!off->savePng(file, err)) return false;
    if (!plain) return true;
    plain->render(engine, modal);
    const auto d = desktop::comparePixels(*off, *plain);
    if (!d) return true;
    std::string ignored;
    plain->savePng(file + ".plain.png", ignored);
    char first[96];
    std::snprintf(first, sizeof first, "the first at (%d, %d): %08x instead of %08x", d->x, d->y, d->got, d->want);
    err = "not as drawn without shortcuts: " + std::to_string(d->count) + " pixels differ, " + first + " (" +
          eng::printable(file) + ".plain.png)";
    return false;
  };

  std::string err;
  bool ok;
  if (o.script.empty() || o.script == "-") {
    ok = driver.run(std::cin, err);
  } else {
    std::ifstream in(o.script);
    if (!in) {
      eng::error() << "tovalune: cannot read \"" << eng::printable(o.script) << "\"";
      return 1;
    }
    ok = driver.run(in, err);
  }
  std::cout.flush();
  if (!ok) {
    eng::error() << "tovalune: " << err;
    return 1;
  }
  return 0;
}

// Where no display can be reached SDL falls back to a video driver that
// shows nothing, and the window would "open" where nobody sees it: such a
// driver serves only when SDL_VIDEODRIVER names it.
bool showsNothing(const char* driver) {
  if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return !asked || !std::strstr(asked, driver);
}

std::string noDisplayLine() {
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  const std::string why = (x && *x) || (wl && *wl)
                              ? "cannot reach the display " + std::string(x && *x ? "DISPLAY=" : "WAYLAND_DISPLAY=") +
                                    eng::printable(x && *x ? x : wl, 64)
                              : "DISPLAY and WAYLAND_DISPLAY are not set";
  return "tovalune: no display to open the window on (" + why +
         "); to play without one: tovalune --headless --script FILE (docs/driver.md)";
}

int runWindow(const Options& o) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    eng::error() << "tovalune: cannot start the display: " << SDL_GetError();
    return 1;
  }
  if (showsNothing(SDL_GetCurrentVideoDriver())) {
    eng::error() << noDisplayLine();
    SDL_Quit();
    return 1;
  }
  int rc = 0;
  {
    eng::Services svc;
    auto alerts = std::make_unique<desktop::SdlAlerts>();
    desktop::SdlAlerts* alertsPtr = alerts.get();
    svc.alerts = std::move(alerts);
    // The sound device opens beside the window, its sounds decoded there.
    auto audio = std::make_unique<desktop::SdlAudio>(o.assets, desktop::SdlAudio::Opening::Behind);
    desktop::SdlAudio* audioPtr = audio.get();
    svc.audio = std::move(audio);
    svc.links = std::make_unique<eng::SystemLinks>();
    // The disk's fsyncs wait behind the frame: the next view shows first.
    svc.files = std::make_unique<eng::DiskFiles>(o.documents, eng::DiskFiles::Commit::Behind);
    auto device = std::make_unique<desktop::SdlDevice>(o.assets);
    device->platformName = o.platform;
    svc.device = std::move(device);
    svc.text = std::make_unique<desktop::FontMetrics>();
    eng::Engine engine(std::move(svc), o.seed ? *o.seed : std::random_device{}());

    if (timing()) eng::debug() << "timing: services up after " << msSinceStart() << " ms";
    desktop::GameWindow win(engine, alertsPtr, o.assets);
    win.audio = audioPtr;
    std::string err;
    if (!win.open(err)) {
      eng::error() << "tovalune: " << err;
      rc = 1;
    } else {
      if (timing()) {
        win.onFirstPresent = [] { eng::debug() << "timing: first frame presented after " << msSinceStart() << " ms"; };
      }
      if (timing()) eng::debug() << "timing: window open after " << msSinceStart() << " ms";
      game::registerModules();
      game::startUp();
      if (timing()) eng::debug() << "timing: game started after " << msSinceStart() << " ms";
      if (!o.play.empty()) {
        std::ifstream in(o.play);
        if (!in) {
          eng::error() << "tovalune: cannot read \"" << eng::printable(o.play) << "\"";
          rc = 1;
        } else {
          win.play(in);
        }
      }
      if (rc == 0) win.run();
      if (rc == 0) rc = win.exitStatus();
    }
  }
  // SDL would take a lost window down first, waiting for it to hide.
  if (desktop::windowUsable()) SDL_Quit();
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Pixel buffers (a decoded picture, its converted copy, the driver's
  // texture) come from the heap, and the pages of those let go are used for
  // the next picture: a mapping of each buffer's own had every page of a new
  // view's pictures faulted in and zeroed, milliseconds a tap. What lies free
  // at the heap's top past twice the texture budget goes back to the system.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
#endif
  // The timing lines are debug lines too: asking for them shows them.
  eng::showDebugLines(debugAsked() || timing());
  Options o;
  std::string err;
  if (!desktop::parseOptions(argc, argv, o, err)) {
    // The usage text ends in a line break of its own.
    eng::error() << "tovalune: " << err << "\n" << std::string(desktop::kUsage, std::strlen(desktop::kUsage) - 1);
    return 2;
  }
  if (o.help) {
    std::cout << desktop::kUsage;
    return 0;
  }
  if (o.assets.empty()) o.assets = defaultAssets();
  if (!documentsFolder(o, err)) {
    eng::error() << "tovalune: " << err;
    return 1;
  }
  return o.headless ? runHeadless(o) : runWindow(o);
}
