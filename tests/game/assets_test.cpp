// The asset tree the build makes: every sound the game loads has a recipe and a
// file, every picture source gives its 1x and @2x pictures at the drawn size.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "sounds.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

fs::path sourceDir() {
  const char* s = std::getenv("TOVALUNE_SOURCE_DIR");
  return s ? fs::path(s) : fs::path();
}

fs::path assetDir() {
#ifdef TOVALUNE_ASSET_DIR
  return fs::path(TOVALUNE_ASSET_DIR);
#else
  return {};
#endif
}

#define REQUIRE_BUILT_ASSETS()                                                   \
  if (assetDir().empty() || !fs::exists(assetDir() / ".manifest.json"))         \
  GTEST_SKIP() << "asset tree not built (cmake --build <dir> --target assets)"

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

struct Size {
  int w = 0, h = 0;
};

uint32_t be32(const std::string& b, size_t at) {
  return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
         (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

// Pixel size from a PNG's header or a JPEG's frame marker; 0 x 0 if neither.
Size imageSize(const fs::path& p) {
  std::string b = slurp(p);
  if (b.size() > 24 && b.compare(1, 3, "PNG") == 0) return {int(be32(b, 16)), int(be32(b, 20))};
  for (size_t i = 2; i + 9 < b.size();) {
    if (uint8_t(b[i]) != 0xFF) break;
    uint8_t m = uint8_t(b[i + 1]);
    size_t len = (size_t(uint8_t(b[i + 2])) << 8) | uint8_t(b[i + 3]);
    if (m == 0xC0 || m == 0xC1 || m == 0xC2)
      return {(uint8_t(b[i + 7]) << 8) | uint8_t(b[i + 8]), (uint8_t(b[i + 5]) << 8) | uint8_t(b[i + 6])};
    i += 2 + len;
  }
  return {};
}

// The width/height attributes of an SVG's root element, times the scale, halves rounded up.
Size svgSize(const std::string& text, int scale) {
  std::smatch svg, w, h;
  static const std::regex root("<svg\\b[^>]*>");
  static const std::regex width("\\swidth=\"([0-9.]+)");
  static const std::regex height("\\sheight=\"([0-9.]+)");
  if (!std::regex_search(text, svg, root)) return {};
  std::string tag = svg.str();
  if (!std::regex_search(tag, w, width) || !std::regex_search(tag, h, height)) return {};
  return {int(std::lround(scale * std::stod(w[1]))), int(std::lround(scale * std::stod(h[1])))};
}

// Every picture source, by the game's path without extension -> (source, extension).
std::map<std::string, std::pair<fs::path, std::string>> pictureSources(const fs::path& imgRoot) {
  std::map<std::string, std::pair<fs::path, std::string>> out;
  if (!fs::exists(imgRoot)) return out;
  for (auto& e : fs::recursive_directory_iterator(imgRoot)) {
    std::string rel = fs::relative(e.path(), imgRoot).generic_string();
    if (!e.is_regular_file() || !rel.ends_with(".svg")) continue;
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
    EXPECT_GT(wav.size(), 1000u) << p << " is nearly silent-empty";
  }
}

TEST(Assets, EveryPictureSourceGivesBothSizes) {
  REQUIRE_BUILT_ASSETS();
  auto sources = pictureSources(sourceDir() / "assets" / "img");
  ASSERT_FALSE(sources.empty());
  auto generated = pictureSources(assetDir() / ".gen" / "img");
  EXPECT_TRUE(generated.count("img/alpha/alfabet_z"));
  EXPECT_TRUE(generated.count("img/suuji/suuji_9"));
  sources.merge(generated);
  for (auto& [path, src] : sources) {
    std::string svg = slurp(src.first);
    Size want = svgSize(svg, 1), want2 = svgSize(svg, 2);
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
    std::string html = slurp(assetDir() / page);
    ASSERT_FALSE(html.empty()) << page;
    EXPECT_EQ(html.find("src=\"http"), std::string::npos) << page << " loads from outside";
    EXPECT_EQ(html.find("href=\"http"), std::string::npos) << page << " loads from outside";
  }
}

}  // namespace
