// The lit inside of the floor hatch as the headless `shot` draws it: the
// patch of light shows the lit picture, the dark around it the dark one, and
// the patch goes where the light is dragged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "headless_shots.h"

namespace fs = std::filesystem;

namespace {

using Rgb = shots::Rgba;
using shots::Picture;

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
    // A tavern in progress: the fitting screwed on the hatch, the match in the panel.
    game = std::make_unique<shots::HeadlessGame>(
        std::map<std::string, std::string>{
            {"gameSelect", R"({"game": 2})"},
            {"tavernData", R"({"game_joutai": 1, "woodbox_kanagu": 1, "item_kanagu": 3, "item_match": 1,)"
                           R"( "item": [0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0]})"}},
        1);
    dir = game->dir;
  }
  // Plays the lines through the driver, its shots drawn as the binary draws them.
  void play(const std::string& lines) { game->play(lines); }

  std::unique_ptr<shots::HeadlessGame> game;
  fs::path dir;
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
  EXPECT_NE(game->out.str().find("group lightLayer rect=0,0,480,320 alpha=1 touch=no mask=img/tavern/circlemask.png "
                           "maskSize=240,240 maskAt=330,210 "),
            std::string::npos)
      << game->out.str();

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
