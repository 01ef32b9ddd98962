// tovalune: the game on the desktop, in a window or headless under a script.
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "desktop/audio.h"
#include "desktop/painter.h"
#include "desktop/platform.h"
#include "desktop/window.h"
#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/recording.h"
#include "main.h"

namespace fs = std::filesystem;

namespace {

const auto kStarted = std::chrono::steady_clock::now();

struct Options {
  bool headless = false;
  std::string documents, script, platform = "Linux", assets;
  std::optional<uint32_t> seed;
  int scale = 0;  // headless pictures: pixels per content unit
};

const char* kUsage =
    "usage: tovalune [--headless] [--documents DIR] [--script FILE] [--seed N] [--platform NAME]\n"
    "                [--assets DIR] [--scale N]\n"
    "  --headless       no window: run a script (--script, or standard input) and exit\n"
    "  --script FILE    commands to play (implies --headless)\n"
    "  --documents DIR  where the save files live (default: the user's data folder)\n"
    "  --assets DIR     the folder holding img/, sound/ and html/\n"
    "  --scale N        pixels per content unit of headless screenshots (default 1)\n";

bool parseInt(const std::string& s, long long lo, long long hi, long long& out) {
  try {
    size_t used = 0;
    long long v = std::stoll(s, &used);
    if (used != s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
  } catch (...) {
    return false;
  }
}

bool parse(int argc, char** argv, Options& o, std::string& err) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        err = a + " needs a value";
        return false;
      }
      into = argv[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--documents") {
      if (!value(o.documents)) return false;
    } else if (a == "--script") {
      if (!value(o.script)) return false;
      o.headless = true;
    } else if (a == "--platform") {
      if (!value(o.platform)) return false;
    } else if (a == "--assets") {
      if (!value(o.assets)) return false;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      if (!parseInt(v, 0, 0xFFFFFFFFll, n)) return err = "--seed wants a number from 0 to 4294967295", false;
      o.seed = static_cast<uint32_t>(n);
    } else if (a == "--scale") {
      if (!value(v)) return false;
      if (!parseInt(v, 1, 8, n)) return err = "--scale wants a number from 1 to 8", false;
      o.scale = static_cast<int>(n);
    } else if (a == "-h" || a == "--help") {
      std::cout << kUsage;
      std::exit(0);
    } else {
      err = "unknown option " + a;
      return false;
    }
  }
  return true;
}

// The built assets beside the binary (build/desktop/tovalune -> build/assets),
// else the working folder.
std::string defaultAssets() {
  if (char* base = SDL_GetBasePath()) {
    fs::path p = fs::path(base) / ".." / "assets";
    SDL_free(base);
    std::error_code ec;
    if (fs::is_directory(p, ec)) return fs::weakly_canonical(p, ec).string();
  }
  return ".";
}

bool documentsFolder(Options& o, std::string& err) {
  if (o.documents.empty()) {
    char* pref = SDL_GetPrefPath("", "tovalune");
    if (!pref) {
      err = std::string("no folder for the save files: ") + SDL_GetError();
      return false;
    }
    o.documents = pref;
    SDL_free(pref);
    while (o.documents.size() > 1 && o.documents.back() == '/') o.documents.pop_back();
  }
  std::error_code ec;
  fs::create_directories(o.documents, ec);
  if (!fs::is_directory(o.documents, ec)) {
    err = "cannot make the documents folder " + o.documents;
    return false;
  }
  return true;
}

bool timing() { return std::getenv("TOVALUNE_TIMING") != nullptr; }

double msSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kStarted).count();
}

int runHeadless(const Options& o) {
  eng::Services svc;
  svc.files = std::make_unique<eng::DiskFiles>(o.documents);
  auto device = std::make_unique<eng::Device>();
  device->platformName = o.platform;
  device->assetRoot = o.assets;
  svc.device = std::move(device);
  eng::Engine engine(std::move(svc), o.seed.value_or(1));
  const int scale = o.scale > 0 ? o.scale : 1;
  engine.screenScale = static_cast<float>(scale);
  game::registerModules();
  game::startUp();

  std::unique_ptr<desktop::Offscreen> off;  // made at the first shot
  eng::Driver driver(engine, std::cout);
  driver.shot = [&](const std::string& file, std::string& err) -> bool {
    if (!off) off = std::make_unique<desktop::Offscreen>(o.assets, scale);
    if (!off->ok()) {
      err = "no offscreen renderer";
      return false;
    }
    auto* alerts = dynamic_cast<eng::RecordingAlerts*>(&engine.alerts());
    off->render(engine, alerts ? alerts->current() : nullptr);
    return off->savePng(file, err);
  };

  std::string err;
  bool ok;
  if (o.script.empty() || o.script == "-") {
    ok = driver.run(std::cin, err);
  } else {
    std::ifstream in(o.script);
    if (!in) {
      eng::error() << "tovalune: cannot read " << o.script;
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

int runWindow(const Options& o) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    eng::error() << "tovalune: cannot start the display: " << SDL_GetError();
    return 1;
  }
  int rc = 0;
  {
    eng::Services svc;
    auto alerts = std::make_unique<desktop::SdlAlerts>();
    desktop::SdlAlerts* alertsPtr = alerts.get();
    svc.alerts = std::move(alerts);
    svc.audio = std::make_unique<desktop::SdlAudio>(o.assets);
    svc.links = std::make_unique<desktop::SdlLinks>();
    svc.files = std::make_unique<eng::DiskFiles>(o.documents);
    auto device = std::make_unique<desktop::SdlDevice>(o.assets);
    device->platformName = o.platform;
    svc.device = std::move(device);
    eng::Engine engine(std::move(svc), o.seed ? *o.seed : std::random_device{}());

    if (timing()) eng::debug() << "timing: services up after " << msSinceStart() << " ms";
    desktop::GameWindow win(engine, alertsPtr, o.assets);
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
      win.run();
    }
  }
  SDL_Quit();
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::string err;
  if (!parse(argc, argv, o, err)) {
    // The usage text ends in a line break of its own.
    eng::error() << "tovalune: " << err << "\n" << std::string(kUsage, std::strlen(kUsage) - 1);
    return 2;
  }
  if (o.assets.empty()) o.assets = defaultAssets();
  if (!documentsFolder(o, err)) {
    eng::error() << "tovalune: " << err;
    return 1;
  }
  return o.headless ? runHeadless(o) : runWindow(o);
}
