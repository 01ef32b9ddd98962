// Picture masks on groups: the alpha read from a PNG, the coverage at a
// point through the mask's place, scales and turn, and touches that only
// reach what the mask lets through.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/log.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A disc: opaque within `inner` pixels of the centre, clear beyond.
AlphaMap disc(int size, float inner) {
  AlphaMap m;
  m.width = m.height = size;
  m.alpha.resize(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - size / 2.f, dy = static_cast<float>(y) + 0.5f - size / 2.f;
      m.alpha[static_cast<size_t>(y) * size + x] = std::hypot(dx, dy) <= inner ? 255 : 0;
    }
  return m;
}

// A full-screen listener that counts its presses.
Obj counter(int& presses, const Obj& parent) {
  Obj r = newRect(480, 320, {255, 255, 255}, 255, parent);
  r->setAnchor(Anchor::TopLeft);
  r->onTouch = [&presses](const TouchEvent& t) {
    if (t.phase == Phase::Began) ++presses;
    return true;
  };
  return r;
}

}  // namespace

TEST(Mask, AlphaMapSamplesBetweenPixelCentres) {
  AlphaMap m;
  m.width = 2, m.height = 1;
  m.alpha = {0, 255};
  EXPECT_FLOAT_EQ(m.at(0.25f, 0.5f), 0);     // the first pixel's centre
  EXPECT_FLOAT_EQ(m.at(0.75f, 0.5f), 1);     // the second's
  EXPECT_FLOAT_EQ(m.at(0.5f, 0.5f), 0.5f);   // halfway between
  EXPECT_FLOAT_EQ(m.at(0.0f, 0.5f), 0);      // the edges hold their pixel
  EXPECT_FLOAT_EQ(m.at(1.0f, 0.5f), 1);
  EXPECT_FLOAT_EQ(m.at(1.01f, 0.5f), 0);     // outside the picture
  EXPECT_FLOAT_EQ(m.at(0.5f, -0.01f), 0);
  EXPECT_FLOAT_EQ(AlphaMap{}.at(0.5f, 0.5f), 0);
}

TEST(Mask, ReadsTheAlphaOfAPngOnceAndWarnsOnceForAFileItCannotRead) {
  const fs::path dir = fs::temp_directory_path() / ("tovalune-mask-" + std::to_string(::getpid()));
  fs::create_directories(dir / "img");
  // Grey with alpha, 3 x 2: alphas 0, 128, 255 / 255, 64, 0.
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = 3, img.height = 2;
  img.format = PNG_FORMAT_GA;
  const uint8_t ga[] = {255, 0, 255, 128, 255, 255, 0, 255, 0, 64, 0, 0};
  ASSERT_TRUE(png_image_write_to_file(&img, (dir / "img/m.png").c_str(), 0, ga, 0, nullptr));
  std::ofstream(dir / "img/broken.png") << "not a picture";

  LogCapture log;
  Engine e;
  e.device().assetRoot = dir.string();
  const AlphaMap* m = e.maskPicture("img/m.png");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->width, 3);
  EXPECT_EQ(m->height, 2);
  EXPECT_EQ(m->alpha, (std::vector<uint8_t>{0, 128, 255, 255, 64, 0}));
  fs::remove(dir / "img/m.png");
  EXPECT_EQ(e.maskPicture("img/m.png"), m);  // read once

  EXPECT_EQ(e.maskPicture("img/broken.png"), nullptr);
  EXPECT_EQ(e.maskPicture("img/broken.png"), nullptr);
  EXPECT_EQ(e.maskPicture("img/none.png"), nullptr);
  const auto problems = log.takeProblems();
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("mask: cannot read " + (dir / "img/broken.png").string()), std::string::npos);
  EXPECT_NE(problems[1].find("img/none.png"), std::string::npos);
  fs::remove_all(dir);
}

// A 100 x 100 disc of radius 40 (in the picture's units), moved, scaled and
// turned: the coverage follows it.
TEST(Mask, CoverageFollowsTheMasksPlaceScalesAndTurn) {
  Engine e;
  e.alphaMaps.put("img/disc.png", disc(100, 40));
  auto g = newGroup();
  g->mask = Mask{.path = "img/disc.png", .width = 100, .height = 100, .x = 200, .y = 100};
  auto inside = newRect(10, 10, {0, 0, 0}, 255, g);
  EXPECT_FLOAT_EQ(inside->maskCoverage(200, 100), 1);
  EXPECT_FLOAT_EQ(inside->maskCoverage(238, 100), 1);
  EXPECT_FLOAT_EQ(inside->maskCoverage(243, 100), 0);
  EXPECT_FLOAT_EQ(inside->maskCoverage(260, 100), 0);  // beyond the picture

  // Twice as long across, half as high, then turned a quarter clockwise: the
  // long side now runs down the screen.
  g->mask->xScale = 2, g->mask->yScale = 0.5f, g->mask->rotation = 90;
  EXPECT_FLOAT_EQ(inside->maskCoverage(200, 175), 1);
  EXPECT_FLOAT_EQ(inside->maskCoverage(200, 185), 0);
  EXPECT_FLOAT_EQ(inside->maskCoverage(218, 100), 1);
  EXPECT_FLOAT_EQ(inside->maskCoverage(222, 100), 0);

  // The group's own move carries the mask with it.
  g->mask->xScale = g->mask->yScale = 1, g->mask->rotation = 0;
  g->x = 100;
  EXPECT_FLOAT_EQ(inside->maskCoverage(300, 100), 1);
  EXPECT_FLOAT_EQ(inside->maskCoverage(200, 100), 0);

  // Masks within masks multiply; outside any mask everything shows.
  auto inner = newGroup(g);
  AlphaMap half;
  half.width = half.height = 1;
  half.alpha = {128};
  e.alphaMaps.put("img/half.png", half);
  inner->mask = Mask{.path = "img/half.png", .width = 400, .height = 400, .x = 200, .y = 100};
  auto deep = newRect(10, 10, {0, 0, 0}, 255, inner);
  EXPECT_NEAR(deep->maskCoverage(300, 100), 128 / 255.f, 1e-6);
  auto free = newRect(10, 10, {0, 0, 0});
  EXPECT_FLOAT_EQ(free->maskCoverage(0, 0), 1);
  // A mask whose picture cannot be had lets nothing through.
  g->mask->path = "img/gone.png";
  LogCapture log;
  EXPECT_FLOAT_EQ(inside->maskCoverage(300, 100), 0);
  EXPECT_EQ(log.takeProblems().size(), 1u);
}

// What the mask hides takes no touch: a press there goes on to what lies
// beneath, and a button in the group is only a button where it shows.
TEST(Mask, TouchesReachOnlyWhatTheMaskLetsThrough) {
  Engine e;
  e.alphaMaps.put("img/disc.png", disc(100, 40));
  int below = 0, lit = 0, button = 0;
  counter(below, nullptr);
  auto g = newGroup();
  counter(lit, g);
  g->mask = Mask{.path = "img/disc.png", .width = 100, .height = 100, .x = 240, .y = 160};
  newButton({.image = "img/memo.png", .left = 150, .top = 150, .width = 100, .height = 20, .name = "memo",
             .handler = [&button](const TouchEvent& t) {
               if (t.phase == Phase::Began) ++button;
               return true;
             }},
            g);

  e.tap(240, 130);  // in the patch: the lit layer
  e.tap(240, 60);   // outside the mask's picture: beneath
  e.tap(205, 125);  // inside the picture's square, outside the disc: beneath
  EXPECT_EQ(lit, 1);
  EXPECT_EQ(below, 2);

  e.tap(230, 160);  // the part of the button in the light
  e.tap(160, 160);  // the part in the dark
  EXPECT_EQ(button, 1);
  EXPECT_EQ(below, 3);

  // The patch moves onto the rest of the button.
  g->mask->x = 170;
  e.tap(160, 160);
  EXPECT_EQ(button, 2);
}

// At the edge of a soft mask, a touch counts where at least half shows.
TEST(Mask, ASoftEdgeTakesTouchesWhereHalfShows) {
  Engine e;
  AlphaMap ramp;  // 0 at the left edge, 255 at the right, across 256 pixels
  ramp.width = 256, ramp.height = 1;
  for (int i = 0; i < 256; ++i) ramp.alpha.push_back(static_cast<uint8_t>(i));
  e.alphaMaps.put("img/ramp.png", ramp);
  auto g = newGroup();
  g->mask = Mask{.path = "img/ramp.png", .width = 256, .height = 100, .x = 128, .y = 50};
  int presses = 0;
  counter(presses, g);
  e.tap(100, 50);  // about 0.39 shows
  EXPECT_EQ(presses, 0);
  e.tap(140, 50);  // about 0.55
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(kMaskHitCoverage, 0.5f);
}

TEST(Mask, DumpShowsTheMask) {
  Engine e;
  e.alphaMaps.put("img/disc.png", disc(10, 4));
  auto g = newGroup(e.scenes.layer);
  g->name = "light";
  g->mask = Mask{.path = "img/disc.png", .width = 240, .height = 240, .x = 480, .y = 160, .xScale = 1.33205f,
                 .yScale = 0.66641f, .rotation = -146.3099f};
  newRect(10, 10, {0, 0, 0}, 255, g)->setLeftTop(0, 0);
  std::ostringstream out;
  Driver(e, out).dump(out);
  EXPECT_NE(out.str().find("  group light rect=0,0,10,10 alpha=1 touch=no mask=img/disc.png maskSize=240,240 "
                           "maskAt=480,160 maskScale=1.332,0.666 maskRotation=-146.31\n"),
            std::string::npos)
      << out.str();
}
