// Pictures that must agree with the places the views and pages lay them at,
// checked on the built pictures: a slide on the shop's shelf moves a book and
// changes nothing else; the dice in the tavern's glass fills its pickup zone;
// the board-game box's page keeps its track clear of the page's own buttons;
// every stage's last door of the clear is made at the size it zooms to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "headless_shots.h"


namespace {

using Px = shots::Rgba;

// A built picture by its game path ("img/...").
struct Picture : shots::Picture {
  explicit Picture(const std::string& gamePath) : shots::Picture(assettree::assetDir() / gamePath) {}
  bool samePixels(const Picture& o) const {
    if (w() != o.w() || h() != o.h()) return false;
    for (int y = 0; y < h(); ++y)
      for (int x = 0; x < w(); ++x) {
        const Px a = at(x, y), b = o.at(x, y);
        if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) return false;
      }
    return true;
  }
};

int distance(Px a, Px b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

// An object's box on the screen (content units).
struct Box {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

Box screenBox(const eng::DisplayObject& o) {
  Box b;
  o.worldTransform().apply(o.boxLeft(), o.boxTop(), b.left, b.top);
  o.worldTransform().apply(o.boxLeft() + o.width, o.boxTop() + o.height, b.right, b.bottom);
  return b;
}

// The first shown object so named, or showing that picture.
const eng::DisplayObject* shownNamed(const eng::DisplayObject& o, const std::string& name) {
  if (o.removed() || !o.visible) return nullptr;
  if (o.name == name || o.path == name) return &o;
  for (const auto& c : o.children())
    if (const eng::DisplayObject* f = shownNamed(*c, name)) return f;
  return nullptr;
}

// Every pixel of `pic`, laid over `at` on the screen, that lies inside `region`.
void eachPixelIn(const Picture& pic, const Box& at, const Box& region, const std::function<void(Px, float, float)>& f) {
  const float ux = (at.right - at.left) / static_cast<float>(pic.w()), uy = (at.bottom - at.top) / static_cast<float>(pic.h());
  for (int y = 0; y < pic.h(); ++y)
    for (int x = 0; x < pic.w(); ++x) {
      const float sx = at.left + (static_cast<float>(x) + 0.5f) * ux, sy = at.top + (static_cast<float>(y) + 0.5f) * uy;
      if (sx < region.left || sx >= region.right || sy < region.top || sy >= region.bottom) continue;
      f(pic.at(x, y), sx, sy);
    }
}

std::string atTwice(const std::string& path) {
  const size_t dot = path.rfind('.');
  return path.substr(0, dot) + "@2x" + path.substr(dot);
}

TEST(AntiqueShelfPictures, EveryShelfBookIsOneBookInEverySlotAndSoIsEveryPlayerBook) {
  REQUIRE_BUILT_ASSETS();
  for (const char* suffix : {"", "@2x"}) {
    const std::string s = suffix;
    const Picture shelf1("img/antique/antique_book1" + s + ".png"), player1("img/antique/antique_book1_book1" + s + ".png");
    ASSERT_TRUE(shelf1.ok() && player1.ok()) << IMG_GetError();
    for (int slot = 2; slot <= 5; ++slot) {
      const std::string n = std::to_string(slot);
      EXPECT_TRUE(Picture("img/antique/antique_book" + n + s + ".png").samePixels(shelf1))
          << "the shelf book in slot " << n << s << " is not the one in slot 1";
      EXPECT_TRUE(Picture("img/antique/antique_book1_book" + n + s + ".png").samePixels(player1))
          << "the player book in slot " << n << s << " is not the one in slot 1";
    }
    // The two kinds keep clearly apart: most of the spine differs.
    ASSERT_EQ(shelf1.w(), player1.w());
    int apart = 0, drawn = 0;
    for (int y = 0; y < shelf1.h(); ++y)
      for (int x = 0; x < shelf1.w(); ++x) {
        const Px a = shelf1.at(x, y), b = player1.at(x, y);
        if (a.a < 128 && b.a < 128) continue;
        ++drawn;
        if (a.a < 128 || b.a < 128 || distance(a, b) > 60) ++apart;
      }
    EXPECT_GT(apart, drawn / 2) << "a shelf book and a player book look alike" << s;
  }
}

// The tavern from its title, on a seeded record.
class StagePictures : public ::testing::Test {
 protected:
  void startTavern(const char* seed) {
    game = std::make_unique<shots::HeadlessGame>(std::map<std::string, std::string>{{"tavernData", seed}}, 1);
    play(shots::into("stageTavern"));
  }
  void play(const std::string& lines) { game->play(lines); }
  // A shown object by its name or its picture's path.
  const eng::DisplayObject& shown(const std::string& name) {
    const eng::DisplayObject* o = game->e->root ? shownNamed(*game->e->root, name) : nullptr;
    if (!o) ADD_FAILURE() << name << " is not shown";
    static const eng::DisplayObject none(eng::Kind::Group);
    return o ? *o : none;
  }

  std::unique_ptr<shots::HeadlessGame> game;
};

// The dice lies in the glass where its zone is: of the zone's picture, the part
// that is not the full glass beneath (the dice) covers most of the zone.
TEST_F(StagePictures, TheDiceInTheGlassFillsMostOfItsPickupZone) {
  REQUIRE_BUILT_ASSETS();
  startTavern(R"({"game_joutai": 1, "bottle": 1, "bottle_alcohol": 1})");
  play("tap left\ntap bottleShelf\n");
  const Box zone = screenBox(shown("dice"));
  const Picture dice(atTwice("img/tavern/tavern_alcohol_saikoro.jpg")), glass(atTwice("img/tavern/tavern_alcohol_full.jpg"));
  ASSERT_TRUE(dice.ok() && glass.ok()) << IMG_GetError();
  int inZone = 0, isDice = 0;
  eachPixelIn(dice, zone, zone, [&](Px d, float sx, float sy) {
    ++inZone;
    const int gx = static_cast<int>(sx / 480 * static_cast<float>(glass.w()));
    const int gy = static_cast<int>(sy / 320 * static_cast<float>(glass.h()));
    if (distance(d, glass.at(gx, gy)) > 40) ++isDice;
  });
  ASSERT_GT(inZone, 0);
  EXPECT_GE(isDice * 2, inZone) << "the dice covers " << isDice << " of its zone's " << inZone << " pixels";
}

// On the board-game box's page, the open box stays inside the page's frame and
// clear of its close button, and no square of the board's track lies under
// the close button or the down button.
TEST_F(StagePictures, TheBoardGamePageKeepsTheBoxAndTheTrackClearOfThePageButtons) {
  REQUIRE_BUILT_ASSETS();
  startTavern(R"({"game_joutai": 1, "item_sugoroku": 1, "item": [0,0,0,0,0,0,0,0,0,0,1,0,0,0]})");
  play(shots::openPage("item11") + "tap boardBox\n");
  {
    const Box box = screenBox(shown("boxOpen")), close = screenBox(shown("pageClose"));
    const Box back = screenBox(shown("img/back_003.png"));
    const Picture open(atTwice("img/tavern/item_sugoroku_open.png"));
    ASSERT_TRUE(open.ok()) << IMG_GetError();
    int underClose = 0, outsideFrame = 0;
    const Box inside{back.left + 3.5f, back.top + 3.5f, back.right - 3.5f, back.bottom - 3.5f};  // inside its border
    eachPixelIn(open, box, Box{0, 0, 480, 320}, [&](Px p, float sx, float sy) {
      if (p.a <= 16) return;
      if (sx >= close.left && sx < close.right && sy >= close.top && sy < close.bottom) ++underClose;
      if (sx < inside.left || sx >= inside.right || sy < inside.top || sy >= inside.bottom) ++outsideFrame;
    });
    EXPECT_EQ(underClose, 0) << "the open box reaches under the close button";
    EXPECT_EQ(outsideFrame, 0) << "the open box reaches over the page's frame";
  }
  play("tap board\n");
  const Box board = screenBox(shown("boardUp"));
  const Picture up(atTwice("img/tavern/item_sugoroku_up.png"));
  ASSERT_TRUE(up.ok()) << IMG_GetError();
  // The squares' own fills: the plain squares, the red ones, the goal.
  const Px fills[] = {{0xfb, 0xf3, 0xdc, 255}, {0xa8, 0x30, 0x2a, 255}, {0xc8, 0x92, 0x3a, 255}};
  for (const char* button : {"pageClose", "under_b"}) {
    const Box b = screenBox(shown(button));
    ASSERT_TRUE(b.overlaps(board)) << button << " is not over the board";
    int squares = 0;
    eachPixelIn(up, board, b, [&](Px p, float, float) {
      for (const Px& f : fills)
        if (p.a > 200 && distance(p, f) <= 6) ++squares;
    });
    EXPECT_EQ(squares, 0) << "a square of the track lies under " << button;
  }
}

// The clear zooms each stage's last door picture to three times its size: it is
// made with that many pixels, at both sizes, so that its edges stay sharp.
TEST(ClearPicture, EveryStagesLastDoorIsMadeAtTheSizeItZoomsTo) {
  REQUIRE_BUILT_ASSETS();
  for (const char* stem : {"img/antique/antique_door_open3", "img/tavern/tavern_door_open3", "img/concreate/door_open3"}) {
    SCOPED_TRACE(stem);
    const std::string s = stem;
    const Picture one(s + ".jpg"), two(s + "@2x.jpg");
    ASSERT_TRUE(one.ok() && two.ok()) << IMG_GetError();
    EXPECT_GE(one.w(), 3 * 480);
    EXPECT_GE(one.h(), 3 * 320);
    EXPECT_GE(two.w(), 2 * 3 * 480);
    EXPECT_GE(two.h(), 2 * 3 * 320);
  }
}

}  // namespace
