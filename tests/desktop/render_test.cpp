// Draws a display headless and looks at a few pixels of the picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "desktop/painter.h"
#include "desktop/text.h"
#include "engine/engine.h"

namespace fs = std::filesystem;

namespace {

struct Rgba {
  int r, g, b, a;
};
Rgba split(uint32_t p) {
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
          static_cast<int>(p & 255)};
}

// A picture whose left half is red and right half blue.
void writeTwoTone(const fs::path& file, int w, int h, SDL_Color left, SDL_Color right) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
  SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, 255));
  SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, 255));
  fs::create_directories(file.parent_path());
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
  SDL_FreeSurface(s);
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tovalune-render-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    writeTwoTone(dir / "img/two.png", 40, 40, {255, 0, 0, 255}, {0, 0, 255, 255});
    writeTwoTone(dir / "img/two@2x.png", 80, 80, {0, 255, 0, 255}, {0, 255, 0, 255});
  }
  void TearDown() override { fs::remove_all(dir); }

  // The scene of every test: black background, pictures, a half-alpha
  // rectangle and a Japanese text.
  void build() {
    eng::newRect(480, 320, {0, 0, 0});
    auto pic = eng::newImage("img/two.png", 40, 40);
    pic->setAnchor(eng::Anchor::TopLeft);
    pic->x = 10, pic->y = 10;
    auto gone = eng::newImage("img/none.png", 100, 60);
    gone->setAnchor(eng::Anchor::TopLeft);
    gone->x = 100, gone->y = 10;
    auto rect = eng::newRect(40, 40, {255, 255, 255});
    rect->setAnchor(eng::Anchor::TopLeft);
    rect->x = 10, rect->y = 100;
    rect->alpha = 0.5f;
    auto group = eng::newGroup();
    group->alpha = 0.5f;
    auto faint = eng::newRect(40, 40, {255, 255, 255}, 128, group);  // half opacity at half alpha
    faint->setAnchor(eng::Anchor::TopLeft);
    faint->x = 60, faint->y = 100;
    auto turned = eng::newImage("img/two.png", 40, 40);  // centre anchor
    turned->x = 250, turned->y = 40;
    turned->rotation = 90;
    auto text = eng::newText("謎を解いて、脱出せよ。", 200, 40, 20);
    text->setAnchor(eng::Anchor::TopLeft);
    text->x = 10, text->y = 200;
    text->textColor = {255, 255, 0};
  }

  fs::path dir;
};

TEST_F(RenderTest, DrawsTheTreeHeadless) {
  eng::Engine e;
  build();
  desktop::Offscreen off(dir.string(), 1);
  ASSERT_TRUE(off.ok());
  off.render(e);
  std::string err;
  ASSERT_TRUE(off.savePng((dir / "shot.png").string(), err)) << err;
  if (const char* keep = std::getenv("TOVALUNE_SHOT_DIR")) off.savePng(std::string(keep) + "/render.png", err);
  EXPECT_TRUE(fs::file_size(dir / "shot.png") > 0);

  Rgba p = split(off.pixel(15, 30));  // the picture's red half
  EXPECT_GT(p.r, 200);
  EXPECT_LT(p.b, 50);
  p = split(off.pixel(45, 30));  // its blue half
  EXPECT_GT(p.b, 200);
  EXPECT_LT(p.r, 50);

  // The missing picture: a thin frame, empty inside except its name.
  EXPECT_GT(split(off.pixel(100, 40)).r, 150);  // left edge
  EXPECT_GT(split(off.pixel(150, 10)).r, 150);  // top edge
  EXPECT_LT(split(off.pixel(150, 55)).r, 30);   // inside, below the name
  bool name = false;
  for (int x = 102; x < 160 && !name; ++x)
    for (int y = 12; y < 22 && !name; ++y) name = split(off.pixel(x, y)).r > 100;
  EXPECT_TRUE(name) << "the missing file's name is written in the frame";
  ASSERT_EQ(off.painter().missing().count("img/none.png"), 1u);

  // Half alpha over black: half grey; half opacity at half alpha: a quarter.
  p = split(off.pixel(30, 120));
  EXPECT_NEAR(p.r, 128, 6);
  p = split(off.pixel(80, 120));
  EXPECT_NEAR(p.r, 64, 6);

  // Turned a quarter clockwise about its centre: red on top, blue below.
  p = split(off.pixel(250, 28));
  EXPECT_GT(p.r, 200);
  EXPECT_LT(p.b, 50);
  p = split(off.pixel(250, 52));
  EXPECT_GT(p.b, 200);
  EXPECT_LT(p.r, 50);

  // The text: yellow glyphs in its box, nothing right of where it ends.
  int lit = 0;
  for (int x = 10; x < 210; ++x)
    for (int y = 200; y < 240; ++y) {
      Rgba q = split(off.pixel(x, y));
      if (q.r > 150 && q.g > 150 && q.b < 80) ++lit;
    }
  EXPECT_GT(lit, 150) << "Japanese glyphs were drawn";
}

TEST_F(RenderTest, DoubleScaleUsesTheSharperPicture) {
  eng::Engine e;
  e.screenScale = 2;
  build();
  desktop::Offscreen off(dir.string(), 2);
  ASSERT_TRUE(off.ok());
  off.render(e);
  Rgba p = split(off.pixel(30, 60));  // content (15, 30)
  EXPECT_GT(p.g, 200);
  EXPECT_LT(p.r, 50);
}

TEST_F(RenderTest, PressedButtonShowsItsPressedPicture) {
  writeTwoTone(dir / "img/up.png", 20, 20, {255, 0, 0, 255}, {255, 0, 0, 255});
  writeTwoTone(dir / "img/down.png", 20, 20, {0, 0, 255, 255}, {0, 0, 255, 255});
  eng::Engine e;
  auto b = eng::newButton({"img/up.png", "img/down.png", 100, 100, 20, 20, "b", nullptr});
  desktop::Offscreen off(dir.string(), 1);
  off.render(e);
  EXPECT_GT(split(off.pixel(110, 110)).r, 200);
  e.press(110, 110);
  off.render(e);
  EXPECT_GT(split(off.pixel(110, 110)).b, 200);
  e.release(110, 110);
  off.render(e);
  EXPECT_GT(split(off.pixel(110, 110)).r, 200);
}

TEST_F(RenderTest, ALineHeightSetsTheLinesApartAndTheMetricsMeasureAsDrawn) {
  eng::Engine e;
  eng::newRect(480, 320, {0, 0, 0})->setAnchor(eng::Anchor::TopLeft);
  auto text = eng::newText("一\n二\n三", 100, 200, 14);
  text->setAnchor(eng::Anchor::TopLeft);
  text->x = 10, text->y = 10;
  text->lineHeight = 40;
  desktop::Offscreen off(dir.string(), 1);
  off.render(e);
  // Ink in each 40-unit band, the last line whole.
  for (int line = 0; line < 3; ++line) {
    int lit = 0;
    for (int x = 10; x < 40; ++x)
      for (int y = 10 + 40 * line; y < 30 + 40 * line; ++y) lit += split(off.pixel(x, y)).r > 128;
    EXPECT_GT(lit, 5) << "line " << line;
  }
  int between = 0;
  for (int x = 10; x < 40; ++x)
    for (int y = 33; y < 48; ++y) between += split(off.pixel(x, y)).r > 128;
  EXPECT_EQ(between, 0);

  desktop::FontMetrics m;
  const float blank = m.width("     ", 14), word = m.width("ボタン", 14);
  EXPECT_GT(blank, 5);
  EXPECT_LT(blank, word);
  EXPECT_NEAR(word, 42, 4);  // three characters of 14
}

// A disc mask, 100 x 100: opaque to radius 30, half to 40, clear beyond.
void writeDiscMask(const fs::path& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      const double r = std::hypot(x + 0.5 - 50, y + 0.5 - 50);
      const Uint8 a = r < 30 ? 255 : r < 40 ? 128 : 0;
      auto* px = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      px[0] = px[1] = px[2] = a, px[3] = a;
    }
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
  SDL_FreeSurface(s);
}

// A masked group over red: blue above the middle, white at half alpha below
// it, seen only through the disc.
TEST_F(RenderTest, AMaskedGroupShowsOnlyThroughItsMask) {
  writeDiscMask(dir / "img/disc.png");
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    eng::Engine e;
    e.device().assetRoot = dir.string();
    e.screenScale = static_cast<float>(scale);
    eng::newRect(480, 320, {255, 0, 0})->setAnchor(eng::Anchor::TopLeft);
    auto g = eng::newGroup();
    auto blue = eng::newRect(480, 160, {0, 0, 255}, 255, g);
    blue->setAnchor(eng::Anchor::TopLeft);
    auto white = eng::newRect(480, 160, {255, 255, 255}, 255, g);
    white->setLeftTop(0, 160);
    white->alpha = 0.5f;
    g->mask = eng::Mask{.path = "img/disc.png", .width = 100, .height = 100, .x = 240, .y = 160};
    desktop::Offscreen off(dir.string(), scale);
    ASSERT_TRUE(off.ok());
    off.render(e);
    std::string err;
    if (const char* keep = std::getenv("TOVALUNE_SHOT_DIR"))
      off.savePng(std::string(keep) + "/mask" + std::to_string(scale) + ".png", err);
    auto at = [&](int x, int y) { return split(off.pixel(x * scale, y * scale)); };
    Rgba p = at(240, 140);  // the core, above the middle
    EXPECT_LT(p.r, 10);
    EXPECT_GT(p.b, 245);
    p = at(240, 180);  // the core, below it: half white over red, not darker
    EXPECT_GT(p.r, 245);
    EXPECT_NEAR(p.g, 128, 6);
    EXPECT_NEAR(p.b, 128, 6);
    p = at(240, 125);  // the half ring
    EXPECT_NEAR(p.r, 128, 8);
    EXPECT_NEAR(p.b, 128, 8);
    for (auto [x, y] : {std::pair{240, 60}, {205, 125}, {10, 10}, {470, 310}}) {
      p = at(x, y);  // beyond the disc and beyond the picture: the red beneath
      EXPECT_GT(p.r, 245) << x << "," << y;
      EXPECT_LT(p.b, 10) << x << "," << y;
    }

    // Moved, stretched and turned, the patch goes with the mask.
    g->mask->x = 100, g->mask->xScale = 2, g->mask->rotation = 90;
    off.render(e);
    EXPECT_GT(at(100, 110).b, 245);  // 50 up the long axis: still the core
    EXPECT_GT(at(240, 140).r, 245);
    EXPECT_GT(at(145, 140).r, 245);  // 45 across the short one: beyond the disc
  }
}

// A masked group hides nothing beneath it beyond its mask, even when what it
// holds is opaque and fills the screen (as the lit hatch's picture does).
TEST_F(RenderTest, AMaskedGroupCoversNothingBeyondItsMask) {
  writeDiscMask(dir / "img/disc.png");
  eng::Engine e;
  e.device().assetRoot = dir.string();
  eng::newRect(480, 320, {255, 0, 0})->setAnchor(eng::Anchor::TopLeft);
  auto g = eng::newGroup();
  eng::newRect(480, 320, {0, 0, 255}, 255, g)->setAnchor(eng::Anchor::TopLeft);
  g->mask = eng::Mask{.path = "img/disc.png", .width = 100, .height = 100, .x = 240, .y = 160};
  desktop::Offscreen off(dir.string(), 1);
  ASSERT_TRUE(off.ok());
  off.render(e);
  Rgba p = split(off.pixel(240, 160));
  EXPECT_GT(p.b, 245);
  EXPECT_LT(p.r, 10);
  for (auto [x, y] : {std::pair{240, 60}, {10, 10}, {470, 310}}) {
    p = split(off.pixel(x, y));
    EXPECT_GT(p.r, 245) << x << "," << y;
    EXPECT_LT(p.b, 10) << x << "," << y;
  }
}

// A cover over the whole screen is painted without a clear first; the next
// frame without one starts from black again, nothing of the cover left.
TEST_F(RenderTest, AFrameWithoutACoverStartsFromBlack) {
  eng::Engine e;
  auto cover = eng::newRect(480, 320, {255, 0, 0});
  cover->setAnchor(eng::Anchor::TopLeft);
  desktop::Offscreen off(dir.string(), 1);
  off.render(e);
  EXPECT_EQ(off.pixel(300, 200), 0xff0000ffu);
  cover->width = 100;
  off.render(e);
  EXPECT_EQ(off.pixel(50, 200), 0xff0000ffu);
  EXPECT_EQ(off.pixel(300, 200), 0x000000ffu);
}

TEST_F(RenderTest, SignatureChangesOnlyWithTheDisplay) {
  eng::Engine e;
  build();
  uint64_t a = desktop::Painter::signature(e);
  EXPECT_EQ(a, desktop::Painter::signature(e));
  e.root->children().back()->x += 1;
  EXPECT_NE(a, desktop::Painter::signature(e));
  auto g = eng::newGroup();
  g->mask = eng::Mask{.path = "img/disc.png", .width = 100, .height = 100};
  a = desktop::Painter::signature(e);
  g->mask->rotation = 10;
  EXPECT_NE(a, desktop::Painter::signature(e));
}

// A picture of w x h pixels coloured pixel by pixel.
template <class Fn>
void writePicture(const fs::path& file, int w, int h, Fn colour) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const SDL_Color c = colour(x, y);
      const Uint32 px = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
      std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, &px, 4);
    }
  fs::create_directories(file.parent_path());
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
  SDL_FreeSurface(s);
}

// One scene drawn with the painter's shortcuts and without them.
struct Drawn {
  std::optional<desktop::PixelDifference> difference;
  desktop::Painter::Counts with, without;
};
Drawn drawBothWays(const eng::Engine& e, const fs::path& dir, int scale) {
  desktop::Offscreen on(dir.string(), scale), off(dir.string(), scale, desktop::Shortcuts::Off);
  on.render(e);
  off.render(e);
  return {desktop::comparePixels(on, off), on.painter().counts(), off.painter().counts()};
}

class ShortcutsTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    writePicture(dir / "img/wall.png", 48, 32, [](int x, int y) { return SDL_Color{Uint8(x * 5), Uint8(y * 7), 90, 255}; });
    writePicture(dir / "img/holed.png", 48, 32, [](int x, int y) {
      return SDL_Color{200, 200, 200, Uint8(x == 20 && y == 10 ? 254 : 255)};
    });
    writePicture(dir / "img/clear.png", 32, 32, [](int, int) { return SDL_Color{255, 255, 255, 0}; });
    writePicture(dir / "img/soft.png", 40, 40, [](int x, int) { return SDL_Color{250, 120, 20, Uint8(x * 6)}; });
  }
  // Red under everything, as the black backdrop lies under the views.
  static eng::Obj backdrop() {
    auto b = eng::newRect(520, 360, {255, 0, 0});
    b->x = 240, b->y = 160;
    return b;
  }
  static eng::Obj fullScreen(const std::string& path) {
    auto p = eng::newImage(path, 480, 320);
    p->setAnchor(eng::Anchor::TopLeft);
    return p;
  }
};

TEST_F(ShortcutsTest, WhatAFullScreenOpaqueLayerCoversIsLeftOutAndNoPixelChanges) {
  struct Case {
    const char* what;
    std::function<void()> build;
    bool hides;  // the backdrop goes unseen
  };
  const std::vector<Case> cases = {
      {"an opaque picture over the whole screen", [] { fullScreen("img/wall.png"); }, true},
      {"an opaque rectangle over the whole screen", [] { eng::newRect(480, 320, {0, 0, 0})->setAnchor(eng::Anchor::TopLeft); },
       true},
      {"a cover inside groups, moved and scaled to fit",
       [] {
         auto g = eng::newGroup();
         g->x = 240, g->y = 160;
         auto p = eng::newImage("img/wall.png", 240, 160, g);
         p->xScale = p->yScale = 2;
       },
       true},
      {"a cover at alpha 0.98", [] { fullScreen("img/wall.png")->alpha = 0.98f; }, false},
      {"a cover in a group at alpha 0.9", [] {
         auto g = eng::newGroup();
         g->alpha = 0.9f;
         auto p = eng::newImage("img/wall.png", 480, 320, g);
         p->setAnchor(eng::Anchor::TopLeft);
       },
       false},
      {"a cover turned a degree", [] {
         auto p = eng::newImage("img/wall.png", 700, 500);
         p->x = 240, p->y = 160, p->rotation = 1;
       },
       false},
      {"a cover a unit short of the right edge", [] { fullScreen("img/wall.png")->width = 479; }, false},
      {"a cover with one pixel not quite opaque", [] { fullScreen("img/holed.png"); }, false},
      {"a rectangle at opacity 254", [] { eng::newRect(480, 320, {0, 0, 0}, 254)->setAnchor(eng::Anchor::TopLeft); },
       false},
      {"a hidden cover", [] { fullScreen("img/wall.png")->visible = false; }, false},
      {"a button whose pressed picture is not opaque", [] {
         auto b = eng::newButton({"img/wall.png", "img/holed.png", 0, 0, 480, 320, "b", nullptr});
         b->pressed = true;
       },
       false},
  };
  for (const auto& c : cases) {
    for (int scale : {1, 2}) {
      eng::Engine e;
      backdrop();
      c.build();
      // What lies above the cover still shows.
      auto above = eng::newImage("img/soft.png", 40, 40);
      above->x = 100, above->y = 100;
      const Drawn d = drawBothWays(e, dir, scale);
      EXPECT_FALSE(d.difference) << c.what << " at scale " << scale << ": " << (d.difference ? d.difference->count : 0)
                                 << " pixels differ";
      EXPECT_EQ(d.with.leftOut, c.hides ? 1 : 0) << c.what;
      EXPECT_EQ(d.with.drawn, d.without.drawn - d.with.leftOut) << c.what;
    }
  }
}

TEST_F(ShortcutsTest, ClearPicturesAndWhatLiesOffTheScreenAreLeftOut) {
  eng::Engine e;
  backdrop();
  auto zone = eng::newImage("img/clear.png", 200, 250);  // a tap zone
  zone->x = 250, zone->y = 155;
  auto faint = eng::newRect(50, 50, {0, 0, 255});
  faint->alpha = 0.001f;  // below half a step of opacity
  auto pillar = eng::newRect(100, 320, {0, 0, 0});
  pillar->setAnchor(eng::Anchor::TopLeft);
  pillar->x = 480;
  auto shown = eng::newImage("img/soft.png", 40, 40);
  shown->x = 100, shown->y = 100;
  for (int scale : {1, 2}) {
    const Drawn d = drawBothWays(e, dir, scale);
    EXPECT_FALSE(d.difference) << "scale " << scale;
    EXPECT_EQ(d.with.leftOut, 3);
    EXPECT_EQ(d.with.drawn, 2);  // the backdrop and the soft picture
    EXPECT_EQ(d.without.drawn, 5);
  }
}

TEST_F(ShortcutsTest, OnlyWhatCanShowThroughIsBlendedAndOnlyWhatIsStretchedIsSmoothed) {
  // As in the window, pictures are made to be smoothed.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  eng::Engine e;
  e.screenScale = 2;
  backdrop();
  auto soft = eng::newImage("img/soft.png", 20, 20);  // 1:1 at scale 2, on whole pixels
  soft->setAnchor(eng::Anchor::TopLeft);
  soft->x = 10, soft->y = 10;
  auto stretched = eng::newImage("img/soft.png", 30, 20);
  stretched->setAnchor(eng::Anchor::TopLeft);
  stretched->x = 50, stretched->y = 10;
  auto between = eng::newImage("img/wall.png", 24, 16);  // 1:1, but between pixels
  between->setAnchor(eng::Anchor::TopLeft);
  between->x = 100.25f, between->y = 10;
  auto wall = eng::newImage("img/wall.png", 24, 16);  // opaque and 1:1
  wall->setAnchor(eng::Anchor::TopLeft);
  wall->x = 150, wall->y = 10;
  auto faded = eng::newImage("img/wall.png", 24, 16);
  faded->setAnchor(eng::Anchor::TopLeft);
  faded->x = 200, faded->y = 10;
  faded->alpha = 0.5f;
  const Drawn d = drawBothWays(e, dir, 2);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  EXPECT_FALSE(d.difference);
  ASSERT_EQ(d.with.drawn, 6);
  EXPECT_EQ(d.without.blended, 6);
  EXPECT_EQ(d.with.blended, 3);  // the soft ones and the faded wall; not the backdrop, not the opaque walls
  EXPECT_EQ(d.without.smoothed, 5);
  EXPECT_EQ(d.with.smoothed, 2);  // the stretched one and the one between pixels
}

// Past the budget, what was drawn longest ago goes; what a frame draws stays
// through it, and a picture let go is decoded again when it shows again.
TEST_F(ShortcutsTest, PicturesPastTheBudgetGoLeastRecentlyDrawnFirst) {
  eng::Engine e;
  const size_t one = 48 * 32 * 4;  // wall.png and holed.png, decoded
  desktop::Offscreen off(dir.string(), 1);
  off.painter().setTextureBudget(2 * one);
  auto wall = fullScreen("img/wall.png");
  auto holed = eng::newImage("img/holed.png", 48, 32);
  holed->x = 100, holed->y = 100;
  auto soft = eng::newImage("img/soft.png", 40, 40);  // 40 x 40: larger than either
  soft->x = 200, soft->y = 100;
  off.render(e);  // all three in one frame: none goes
  EXPECT_EQ(off.painter().pictureBytes(), 2 * one + 40 * 40 * 4);
  const uint32_t wallPixel = off.pixel(5, 5);

  holed->visible = false;
  off.render(e);  // holed was not drawn: it goes; the others were, and stay over the budget
  EXPECT_EQ(off.painter().pictureBytes(), one + 40 * 40 * 4);
  soft->visible = false;
  holed->visible = true;
  off.render(e);  // holed decoded again; soft, not drawn, goes
  EXPECT_EQ(off.painter().pictureBytes(), 2 * one);
  wall->visible = false;
  soft->visible = true;
  off.render(e);  // soft back; the wall goes
  EXPECT_EQ(off.painter().pictureBytes(), one + 40 * 40 * 4);
  wall->visible = true;
  soft->visible = false;
  off.render(e);  // the wall back, as it was; soft goes
  EXPECT_EQ(off.pixel(5, 5), wallPixel);
  EXPECT_EQ(off.painter().pictureBytes(), 2 * one);
  EXPECT_TRUE(off.painter().missing().empty());
}

TEST(Png, WrittenPixelsReadBackExactly) {
  const int w = 37, h = 11;
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>((i * 193 + i / 7) & 255);
  const std::string png = desktop::encodePng(px.data(), w, h, static_cast<size_t>(w) * 4);
  ASSERT_FALSE(png.empty());
  SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  SDL_Surface* s = IMG_Load_RW(rw, 1);
  ASSERT_NE(s, nullptr) << IMG_GetError();
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  ASSERT_EQ(rgba->w, w);
  ASSERT_EQ(rgba->h, h);
  int wrong = 0;
  for (int y = 0; y < h; ++y)
    wrong += std::memcmp(static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, px.data() + y * w * 4, w * 4) != 0;
  EXPECT_EQ(wrong, 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);
  EXPECT_TRUE(desktop::encodePng(px.data(), 0, 5, 0).empty());
}

}  // namespace
