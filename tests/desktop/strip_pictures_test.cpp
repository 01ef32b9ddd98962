// The item strip's small pictures, as built: every item is drawn whole inside its
// box. A shape that runs past the box is cut off at the edge on screen (the small
// key lost its tip that way), so the outermost ring of pixels must stay clear.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/asset_tree.h"
#include "scene/antique/antiqueStage.h"

namespace {

// Pixels of the picture's outermost ring that are more than faintly drawn.
int drawnOnTheEdge(const std::string& file, int& w, int& h) {
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (!raw) return -1;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return -1;
  w = s->w, h = s->h;
  int n = 0;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      if (x != 0 && y != 0 && x != s->w - 1 && y != s->h - 1) continue;
      const auto* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
      if (px[3] > 16) ++n;
    }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return n;
}

TEST(AssetStripPictures, EveryAntiqueItemStaysInsideItsBox) {
  REQUIRE_BUILT_ASSETS();
  const auto& items = game::antique::antiqueItems().entries;
  ASSERT_FALSE(items.empty());
  for (const auto& item : items) {
    const std::string stem = item.img.substr(0, item.img.size() - 4);  // without ".png"
    for (const char* suffix : {"", "@2x"}) {
      const std::string file = (assettree::assetDir() / (stem + suffix + ".png")).string();
      int w = 0, h = 0;
      const int n = drawnOnTheEdge(file, w, h);
      ASSERT_GE(n, 0) << file << ": " << IMG_GetError();
      EXPECT_EQ(n, 0) << file << " (" << w << " x " << h << ") is drawn up to its edge in " << n << " pixels";
    }
  }
}

// A stage's strip pictures, found by their names under img/<folder>/ (its item list
// lands with its views): each is checked, and the count comes back.
int checkStripPicturesIn(const char* folder) {
  int seen = 0;
  for (const auto& e : std::filesystem::directory_iterator(assettree::assetDir() / "img" / folder)) {
    const std::string name = e.path().filename().string();
    if (!name.starts_with("item_mini_") || !name.ends_with(".png")) continue;
    ++seen;
    int w = 0, h = 0;
    const int n = drawnOnTheEdge(e.path().string(), w, h);
    EXPECT_GE(n, 0) << name << ": " << IMG_GetError();
    EXPECT_EQ(n, 0) << name << " (" << w << " x " << h << ") is drawn up to its edge in " << n << " pixels";
  }
  return seen;
}

TEST(AssetStripPictures, EveryAbandonedItemStaysInsideItsBox) {
  REQUIRE_BUILT_ASSETS();
  EXPECT_EQ(checkStripPicturesIn("concreate"), 2 * 15);  // fifteen items at 1x and @2x (the small key's is the antique shop's)
}

TEST(AssetStripPictures, EveryTavernItemStaysInsideItsBox) {
  REQUIRE_BUILT_ASSETS();
  EXPECT_EQ(checkStripPicturesIn("tavern"), 2 * 13);  // thirteen items at 1x and @2x (the door key's is the antique shop's)
}

}  // namespace
