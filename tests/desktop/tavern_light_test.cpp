// The lit inside of the floor hatch as the headless `shot` draws it: the
// patch of light shows the lit picture, the dark around it the dark one, and
// the patch goes where the light is dragged.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "data/initSaveDataT.h"
#include "desktop/painter.h"
#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/recording.h"
#include "game/asset_tree.h"
#include "main.h"

namespace fs = std::filesystem;

namespace {

struct Rgb {
  int r, g, b;
};

// One pixel of a picture file, as SDL reads it.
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
  Rgb at(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }

 private:
  SDL_Surface* s_;
};

bool near(Rgb a, Rgb b, int tolerance = 8) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string text(Rgb c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

class TavernLightShot : public ::testing::Test {
 protected:
  void SetUp() override {
    if (assettree::assetDir().empty() || !fs::exists(assettree::assetDir() / ".manifest.json"))
      GTEST_SKIP() << "asset tree not built";
    dir = fs::temp_directory_path() / ("tovalune-light-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    eng::Services svc;
    auto device = std::make_unique<eng::Device>();
    device->assetRoot = assettree::assetDir().string();
    svc.device = std::move(device);
    e = std::make_unique<eng::Engine>(std::move(svc));
    // A tavern in progress: the fitting screwed on the hatch, the match in the panel.
    eng::Json tavern = game::initSaveDataT::tavernDefaults();
    tavern["game_joutai"] = 1;
    tavern["woodbox_kanagu"] = 1;
    tavern["item_kanagu"] = 3;
    tavern["item_match"] = 1;
    tavern["item"][6] = 1;
    e->files().write("isFirstAccess", "{}");
    e->files().write("gameSelect", R"({"game": 2, "antique_clear": 0, "tavern_clear": 0, "concreate_clear": 0})");
    e->files().write("antiqueData", game::initSaveDataT::antiqueDefaults().dump());
    e->files().write("tavernData", tavern.dump());
    game::registerModules();
    game::startUp();
    off = std::make_unique<desktop::Offscreen>(assettree::assetDir().string(), 1);
    ASSERT_TRUE(off->ok());
  }
  void TearDown() override {
    off.reset();
    e.reset();
    fs::remove_all(dir);
  }
  // Plays the lines through the driver, its shots drawn as the binary draws them.
  void play(const std::string& lines) {
    eng::Driver d(*e, out);
    d.shot = [this](const std::string& file, std::string& err) {
      off->render(*e);
      return off->savePng(file, err);
    };
    std::istringstream in(lines);
    std::string error;
    ASSERT_TRUE(d.run(in, error)) << error;
  }

  fs::path dir;
  std::ostringstream out;
  std::unique_ptr<eng::Engine> e;
  std::unique_ptr<desktop::Offscreen> off;
};

TEST_F(TavernLightShot, ThePatchShowsTheLitPictureAndTheDarkStaysAroundIt) {
  const fs::path lit = dir / "lit.png", dragged = dir / "dragged.png";
  play("wait 8000\n"
       "tap door\n"
       "alert 1\n"  // continue
       "wait 9600\n"
       "tap right\n"
       "tap floorHatch\n"
       "tap fitting\n"  // the hatch opens
       "tap inside\n"
       "tap panelButton\n"
       "wait 400\n"
       "tap item7\n"  // the match
       "tap dark\n"
       "wait 1200\n"
       "shot " + lit.string() + "\n"
       "press 240 160\n"
       "move 330 210\n"
       "release 330 210\n"
       "shot " + dragged.string() + "\n"
       "dump\n");
  const fs::path img = assettree::assetDir() / "img/tavern";
  Picture litPicture(img / "tavern_floor_fire.jpg"), darkPicture(img / "tavern_floor_naka.jpg");
  Picture shot(lit), after(dragged);
  ASSERT_TRUE(litPicture.ok() && darkPicture.ok() && shot.ok() && after.ok());
  EXPECT_NE(out.str().find("group lightLayer rect=0,0,480,320 alpha=1 touch=no mask=img/tavern/circlemask.png "
                           "maskSize=240,240 maskAt=330,210 "),
            std::string::npos)
      << out.str();

  // Lit and dark differ everywhere we look, so a match means something.
  const std::pair<int, int> inside[] = {{240, 160}, {240, 135}, {215, 160}, {260, 180}};
  const std::pair<int, int> outside[] = {{400, 100}, {330, 250}, {150, 250}, {120, 40}, {240, 60}};
  for (auto [x, y] : inside) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    ASSERT_FALSE(near(litPicture.at(x, y), darkPicture.at(x, y), 40));
    EXPECT_TRUE(near(shot.at(x, y), litPicture.at(x, y))) << text(shot.at(x, y)) << " lit " << text(litPicture.at(x, y));
  }
  for (auto [x, y] : outside) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    ASSERT_FALSE(near(litPicture.at(x, y), darkPicture.at(x, y), 40));
    EXPECT_TRUE(near(shot.at(x, y), darkPicture.at(x, y))) << text(shot.at(x, y)) << " dark " << text(darkPicture.at(x, y));
  }
  // Between the two, the soft edge.
  const Rgb edge = shot.at(240 + 48, 160);
  EXPECT_GT(edge.r, darkPicture.at(288, 160).r + 20);
  EXPECT_LT(edge.r, litPicture.at(288, 160).r - 20);

  // Dragged down to the right, the patch goes with it, longer along the
  // line from the centre; where it stood, the dark again.
  EXPECT_TRUE(near(after.at(330, 210), litPicture.at(330, 210)));
  EXPECT_TRUE(near(after.at(330 + 45, 210 + 25), litPicture.at(375, 235)));  // along the line, past the old radius
  EXPECT_TRUE(near(after.at(240, 135), darkPicture.at(240, 135)));
}

}  // namespace
