// The asset tree the build makes: every sound the game loads has a recipe and a
// file, every picture source gives its 1x and @2x pictures at the drawn size.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <cctype>
#include <set>
#include <sstream>
#include <string>

#include "asset_tree.h"
#include "sounds.h"

namespace fs = std::filesystem;

namespace {

using assettree::assetDir;
using assettree::slurp;
using assettree::sourceDir;

// The names are the first column of the table, up to the tab; a line without a tab gives none. A
// table that can't be opened reads as empty text and gives an empty set, which the calling test
// has to rule out first.
std::set<std::string> recipeNames() {
  std::set<std::string> names;
  std::istringstream in(slurp(sourceDir() / "assets" / "sounds.tsv"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    auto tab = line.find('\t');
    if (tab != std::string::npos) names.insert(line.substr(0, tab));
  }
  return names;
}

// Zero by zero doubles as the answer for a size that could not be read.
struct Size {
  int w = 0, h = 0;
};

// Reads four bytes, highest first: 00 00 01 2C gives 300. Each goes through uint8_t because a
// plain char may be signed, and a byte from 0x80 up would then spread ones over the higher bits.
// The caller makes sure that at + 3 lies inside the text.
uint32_t be32(const std::string& b, size_t at) {
  return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
         (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

// Pixel size from a PNG's header or a JPEG's frame marker; 0 x 0 if neither.
Size imageSize(const fs::path& p) {
  std::string b = slurp(p);
  // The header keeps the width at byte 16 and the height at byte 20, so more than 24 bytes are
  // enough to read both. The letters are compared from byte 1 because byte 0 of the signature is
  // not text.
  if (b.size() > 24 && b.compare(1, 3, "PNG") == 0) return {int(be32(b, 16)), int(be32(b, 20))};
  // The walk starts behind the two-byte start marker and goes from segment to segment. The bound
  // leaves room for the furthest byte read, i + 8.
  for (size_t i = 2; i + 9 < b.size();) {
    if (uint8_t(b[i]) != 0xFF) break;
    uint8_t m = uint8_t(b[i + 1]);
    size_t len = (size_t(uint8_t(b[i + 2])) << 8) | uint8_t(b[i + 3]);
    // These markers open baseline, extended and progressive frames. The height is stored before
    // the width, hence the later bytes come first in the result.
    if (m == 0xC0 || m == 0xC1 || m == 0xC2)
      return {(uint8_t(b[i + 7]) << 8) | uint8_t(b[i + 8]), (uint8_t(b[i + 5]) << 8) | uint8_t(b[i + 6])};
    // The length counts its own two bytes but not the marker's, so a segment at 2 with length 16
    // is followed by one at 20.
    i += 2 + len;
  }
  return {};
}

// A number attribute (` name="12.5"`) inside one tag; -1 when absent.
double attribute(const std::string& tag, const std::string& name) {
  // The leading space keeps "width" from matching inside "stroke-width".
  const std::string key = " " + name + "=\"";
  size_t at = tag.find(key);
  if (at == std::string::npos) return -1;
  // The number ends at the first character that is neither digit nor dot, so "12px" reads as 12. A
  // value with no leading digit or dot, such as "-5", counts as absent.
  size_t start = at + key.size(), end = tag.find_first_not_of("0123456789.", start);
  if (end == start || end == std::string::npos) return -1;
  return std::stod(tag.substr(start, end - start));
}

// The width/height attributes of an SVG's root element, times the scale, halves rounded up.
Size svgSize(const std::string& text, int scale) {
  size_t open = text.find("<svg");
  // Goes on searching until white space follows the name, so a longer tag name that merely begins
  // with "<svg" is not taken for the root.
  while (open != std::string::npos && open + 4 < text.size() && !std::isspace(uint8_t(text[open + 4])))
    open = text.find("<svg", open + 4);
  if (open == std::string::npos) return {};
  size_t close = text.find('>', open);
  if (close == std::string::npos) return {};
  std::string tag = text.substr(open, close - open);
  // Attributes may be split over lines, but attribute() looks for a plain space before the name.
  for (char& c : tag)
    if (std::isspace(uint8_t(c))) c = ' ';
  const double w = attribute(tag, "width"), h = attribute(tag, "height");
  if (w < 0 || h < 0) return {};
  // Each scale is rounded on its own: a width of 12.5 gives 13 at 1x and 25 at 2x, not 26. The
  // expected @2x size therefore can't be had by doubling the 1x size.
  return {int(std::lround(scale * w)), int(std::lround(scale * h))};
}

// Every picture source, by the game's path without extension -> (source, extension).
std::map<std::string, std::pair<fs::path, std::string>> pictureSources(const fs::path& imgRoot) {
  std::map<std::string, std::pair<fs::path, std::string>> out;
  if (!fs::exists(imgRoot)) return out;
  for (auto& e : fs::recursive_directory_iterator(imgRoot)) {
    std::string rel = fs::relative(e.path(), imgRoot).generic_string();
    if (!e.is_regular_file() || !rel.ends_with(".svg")) continue;
    // Up to two endings come off: "a.svg" is drawn as a PNG named "a", and "a.jpg.svg" as a JPEG
    // also named "a".
    rel.resize(rel.size() - 4);
    std::string ext = "png";
    if (rel.ends_with(".jpg")) {
      rel.resize(rel.size() - 4);
      ext = "jpg";
    }
    out["img/" + rel] = {e.path(), ext};
  }
  return out;
}

TEST(Assets, EverySoundTheGameLoadsHasARecipe) {
  auto recipes = recipeNames();
  ASSERT_FALSE(recipes.empty());
  int n = 0;
  const game::SoundFile* table = game::soundTable(n);
  for (int i = 0; i < n; ++i) EXPECT_TRUE(recipes.count(table[i].file)) << table[i].file;
}

TEST(Assets, EverySoundTheGameLoadsIsBuilt) {
  REQUIRE_BUILT_ASSETS();
  int n = 0;
  const game::SoundFile* table = game::soundTable(n);
  for (int i = 0; i < n; ++i) {
    fs::path p = assetDir() / table[i].file;
    ASSERT_TRUE(fs::exists(p)) << p;
    std::string wav = slurp(p);
    EXPECT_EQ(wav.substr(0, 4), "RIFF") << p;
    // A file can have a proper RIFF header and hardly any samples; the size floor catches that.
    EXPECT_GT(wav.size(), 1000u) << p << " is nearly silent-empty";
  }
}

TEST(Assets, EveryPictureSourceGivesBothSizes) {
  REQUIRE_BUILT_ASSETS();
  auto sources = pictureSources(sourceDir() / "assets" / "img");
  ASSERT_FALSE(sources.empty());
  auto generated = pictureSources(assetDir() / ".gen" / "img");
  // The last letter and the last digit stand for their whole runs. They are looked up before the
  // merge, which moves entries out of this map.
  EXPECT_TRUE(generated.count("img/alpha/alfabet_z"));
  EXPECT_TRUE(generated.count("img/suuji/suuji_9"));
  sources.merge(generated);
  for (auto& [path, src] : sources) {
    std::string svg = slurp(src.first);
    Size want = svgSize(svg, 1), want2 = svgSize(svg, 2);
    // Without this stop, an unreadable source and a missing picture would both measure 0 x 0 and
    // compare as equal.
    ASSERT_GT(want.w, 0) << src.first << " has no width/height";
    Size one = imageSize(assetDir() / (path + "." + src.second));
    Size two = imageSize(assetDir() / (path + "@2x." + src.second));
    EXPECT_EQ(one.w, want.w) << path;
    EXPECT_EQ(one.h, want.h) << path;
    EXPECT_EQ(two.w, want2.w) << path << "@2x";
    EXPECT_EQ(two.h, want2.h) << path << "@2x";
  }
}

TEST(Assets, AdvertPagesArePackagedAndSelfContained) {
  REQUIRE_BUILT_ASSETS();
  for (const char* page : {"html/android/nendAd.html", "html/android/iMobileAd.html",
                           "html/android/medibaAd.html", "html/iMobileAdIcon.html"}) {
    // A page that is not there reads as empty text, so the next check covers missing and empty
    // pages alike.
    std::string html = slurp(assetDir() / page);
    ASSERT_FALSE(html.empty()) << page;
    EXPECT_EQ(html.find("src=\"http"), std::string::npos) << page << " loads from outside";
    EXPECT_EQ(html.find("<link"), std::string::npos) << page << " loads from outside";
    EXPECT_EQ(html.find("url("), std::string::npos) << page << " loads from outside";
    // Its one link leaves the app by the advert views' rule (an "http:" address).
    EXPECT_NE(html.find("<a class=\"ad\" href=\"http://"), std::string::npos) << page << " has no link out";
  }
}

}  // namespace
