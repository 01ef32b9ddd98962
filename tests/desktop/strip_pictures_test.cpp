// The item strip's small pictures, as built: every item is drawn whole inside its
// box. A shape that runs past the box is cut off at the edge on screen (the small
// key lost its tip that way), so the outermost ring of pixels must stay clear.
// On the open strip each drawing also keeps to its own place, clear of its
// neighbours, and stays on the screen.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "getItemPanelGroup.h"
#include "headless_shots.h"
#include "scene/antique/antiqueStage.h"
#include "scene/concreate/concreateStage.h"
#include "scene/tavern/tavernStage.h"
#include "stage/stage.h"

namespace {

// Pixels of the picture's outermost ring that are more than faintly drawn.
int drawnOnTheEdge(const std::string& file, int& w, int& h) {
  const shots::Picture pic(file);
  if (!pic.ok()) return -1;
  w = pic.w(), h = pic.h();
  int n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (x != 0 && y != 0 && x != w - 1 && y != h - 1) continue;
      if (pic.at(x, y).a > 16) ++n;
    }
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


// ---- each icon inside its own place on the open strip ----

// The drawn part of a picture: the box round its pixels that are more than
// faintly drawn, in pixels (empty when nothing is drawn).
struct Drawn {
  int w = 0, h = 0;                     // the picture's size
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  bool empty() const { return right <= left || bottom <= top; }
};

bool drawnBox(const std::string& file, Drawn& d) {
  const shots::Picture pic(file);
  if (!pic.ok()) return false;
  d = {pic.w(), pic.h(), pic.w(), pic.h(), 0, 0};
  for (int y = 0; y < pic.h(); ++y)
    for (int x = 0; x < pic.w(); ++x) {
      if (pic.at(x, y).a <= 16) continue;
      d.left = std::min(d.left, x), d.top = std::min(d.top, y);
      d.right = std::max(d.right, x + 1), d.bottom = std::max(d.bottom, y + 1);
    }
  return true;
}

struct StripCase {
  const char* stage;
  const game::stage::Stage& (*style)();
  const game::ItemList& (*items)();
};
void PrintTo(const StripCase& c, std::ostream* os) { *os << c.stage; }

// Icons still drawn past their place ("stage:picture"), each waiting for its
// stage's pictures to be redrawn; a picture that fits comes off the list.
const std::set<std::string> kStillOutsideTheirPlace = {};

// A gap of at least a unit between neighbours, and nothing past the screen's edge.
constexpr float kMargin = 0.5f;

class StripPlaces : public ::testing::TestWithParam<StripCase> {};

// The strip as the stage opens it, every item carried: each icon's drawing
// keeps to its own place (the strip's step around the item's centre), clear of
// its neighbours, and inside the screen, whose bottom edge the icon boxes
// overhang.
TEST_P(StripPlaces, EveryIconKeepsToItsOwnPlaceAndInsideTheScreen) {
  REQUIRE_BUILT_ASSETS();
  const StripCase& c = GetParam();
  shots::HeadlessGame started({}, 1);
  const game::stage::Stage& style = c.style();
  const game::ItemList& list = c.items();
  auto record = std::make_shared<eng::Json>(eng::Json{{"item", std::vector<int>(list.entries.size(), 1)}});
  game::G().piLink = style.viewer;
  game::ItemPanel& panel = *game::G().itemPanelHandler;
  panel.newPanel(style.panel, list, record, style.panelSize);
  panel.view();
  started.e->advance(2000);
  ASSERT_TRUE(panel.isOpen());
  const float W = game::G().W, H = game::G().H;

  // The step between two neighbouring places, as the panel laid them out.
  std::set<float> centres;
  for (int slot = 1; slot <= static_cast<int>(list.entries.size()); ++slot) centres.insert(panel.itemX(slot));
  ASSERT_GE(centres.size(), 2u);
  const float step = *std::next(centres.begin()) - *centres.begin();
  for (auto a = centres.begin(), b = std::next(a); b != centres.end(); ++a, ++b)
    ASSERT_FLOAT_EQ(*b - *a, step) << c.stage << ": the places are not evenly spaced";

  std::set<std::string> offenders;
  for (int slot = 1; slot <= static_cast<int>(list.entries.size()); ++slot) {
    const eng::Obj& b = panel.itemButtons()[static_cast<size_t>(slot - 1)];
    float left = 0, top = 0, centre = 0, unused = 0;
    b->worldTransform().apply(b->boxLeft(), b->boxTop(), left, top);
    b->worldTransform().apply(b->boxLeft() + b->width / 2, 0, centre, unused);
    const float placeLeft = centre - step / 2, placeRight = centre + step / 2;
    const std::string& img = list.entries[static_cast<size_t>(slot - 1)].img;
    const std::string stem = img.substr(0, img.size() - 4);
    for (const char* suffix : {"", "@2x"}) {
      const std::string file = (assettree::assetDir() / (stem + suffix + ".png")).string();
      Drawn d;
      ASSERT_TRUE(drawnBox(file, d)) << file << ": " << IMG_GetError();
      ASSERT_FALSE(d.empty()) << file << " draws nothing";
      const float unitX = b->width / static_cast<float>(d.w), unitY = b->height / static_cast<float>(d.h);
      const float x0 = left + static_cast<float>(d.left) * unitX, x1 = left + static_cast<float>(d.right) * unitX;
      const float y1 = top + static_cast<float>(d.bottom) * unitY;
      std::ostringstream why;
      if (x0 < placeLeft + kMargin || x1 > placeRight - kMargin)
        why << " drawn over x " << x0 << " to " << x1 << ", its place " << placeLeft << " to " << placeRight << ";";
      if (x1 > W - kMargin) why << " past the screen's right edge (" << x1 << ");";
      if (y1 > H) why << " past the screen's bottom edge (" << y1 << ");";
      if (why.str().empty()) continue;
      const std::string key = std::string(c.stage) + ":" + img;
      offenders.insert(key);
      if (!kStillOutsideTheirPlace.count(key)) {
        ADD_FAILURE() << c.stage << " slot " << slot << ", " << file << ":" << why.str();
      }
    }
  }
  const std::string prefix = std::string(c.stage) + ":";
  for (const auto& key : kStillOutsideTheirPlace) {
    if (!key.starts_with(prefix)) continue;
    EXPECT_TRUE(offenders.count(key)) << key << " keeps to its place now: take it off the list";
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, StripPlaces,
                         ::testing::Values(StripCase{"antique", &game::stage::antique, &game::antique::antiqueItems},
                                           StripCase{"tavern", &game::stage::tavern, &game::tavern::tavernItems},
                                           StripCase{"abandoned", &game::stage::concreate,
                                                     &game::concreate::concreateItems}),
                         [](const auto& info) { return std::string(info.param.stage); });

}  // namespace
