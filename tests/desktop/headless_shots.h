// The game played headless from chosen save files, its screen drawn as the
// binary's `shot` draws it, and pictures read back pixel by pixel.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "data/initSaveDataT.h"
#include "desktop/painter.h"
#include "desktop/text.h"
#include "engine/driver.h"
#include "engine/engine.h"
#include "game/asset_tree.h"
#include "main.h"

namespace shots {

namespace fs = std::filesystem;

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

// A picture file (a shot or a built asset) as SDL reads it.
class Picture {
 public:
  explicit Picture(const fs::path& file) : s_(IMG_Load(file.c_str())) {
    if (s_) {
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s_, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s_);
      s_ = rgba;
    }
  }
  ~Picture() {
    if (s_) SDL_FreeSurface(s_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  bool ok() const { return s_ != nullptr; }
  int w() const { return s_->w; }
  int h() const { return s_->h; }
  Rgba at(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  SDL_Surface* s_;
};

// Save files as a first launch writes them, with keys seeded on top (by file:
// "gameSelect", "antiqueData", "tavernData", "concreateData"); the game started
// on them, its shots at `scale` pixels a unit.
class HeadlessGame {
 public:
  HeadlessGame(const std::map<std::string, std::string>& seeds, int scale) {
    dir = fs::temp_directory_path() / ("tovalune-shots-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    eng::Services svc;
    auto device = std::make_unique<eng::Device>();
    device->assetRoot = assettree::assetDir().string();
    svc.device = std::move(device);
    svc.text = std::make_unique<desktop::FontMetrics>();  // the game lays out as the binary's shots draw
    e = std::make_unique<eng::Engine>(std::move(svc));
    e->screenScale = static_cast<float>(scale);  // the sharper pictures at 2, as the binary's --scale
    namespace d = game::initSaveDataT;
    e->files().write("isFirstAccess", "{}");
    const std::pair<const char*, eng::Json> records[] = {{"gameSelect", d::gameSelectDefaults()},
                                                         {"antiqueData", d::antiqueDefaults()},
                                                         {"tavernData", d::tavernDefaults()},
                                                         {"concreateData", d::concreateDefaults()}};
    for (auto [name, record] : records) {
      if (auto seed = seeds.find(name); seed != seeds.end()) record.update(eng::Json::parse(seed->second));
      e->files().write(name, record.dump());
    }
    game::registerModules();
    game::startUp();
    off = std::make_unique<desktop::Offscreen>(assettree::assetDir().string(), scale);
  }
  ~HeadlessGame() {
    off.reset();
    e.reset();
    fs::remove_all(dir);
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Plays driver lines; `shot FILE` draws as the binary does.
  void play(const std::string& lines) {
    ASSERT_TRUE(off->ok());
    eng::Driver d(*e, out);
    d.shot = [this](const std::string& f, std::string& err) {
      off->render(*e);
      return off->savePng(f, err);
    };
    std::istringstream in(lines);
    std::string error;
    ASSERT_TRUE(d.run(in, error)) << error;
  }

  // The first shown object of that name, depth first from the top of the display.
  eng::Obj named(const std::string& name) const {
    std::function<eng::Obj(const eng::Obj&)> find = [&](const eng::Obj& o) -> eng::Obj {
      if (!o || !o->visible) return nullptr;
      if (o->name == name) return o;
      for (const auto& c : o->children())
        if (auto hit = find(c)) return hit;
      return nullptr;
    };
    return find(e->root);
  }

  fs::path dir;
  std::ostringstream out;
  std::unique_ptr<eng::Engine> e;
  std::unique_ptr<desktop::Offscreen> off;
};

// From the title into a stage, continuing its seeded record; its black cover gone.
inline std::string into(const std::string& stageButton) {
  return "wait 8000\ntap " + stageButton + "\ntap door\nwait 100\nalert 1\nwait 10500\n";
}

// A carried item's page opened from the strip.
inline std::string openPage(const std::string& item) {
  return "tap panelButton\nwait 500\ntap " + item + "\ntap " + item + "\nwait 300\n";
}

// An item selected on the strip.
inline std::string select(const std::string& item) { return "tap panelButton\nwait 500\ntap " + item + "\n"; }

}  // namespace shots
