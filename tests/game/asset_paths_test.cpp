// Asset coverage: every picture, sound and page the game's sources name is in
// the built asset tree (pictures at 1x and @2x), and every built picture is
// named somewhere. The sources are read as they stand (TOVALUNE_SOURCE_DIR).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "asset_tree.h"
#include "source_literals.h"
#include "lib/otherAppGroupManager.h"
#include "stage/stage.h"

namespace fs = std::filesystem;
using assettree::assetDir;
using assettree::slurp;
using assettree::sourceDir;
using sourcetext::codeLiterals;
using sourcetext::Literal;
using sourcetext::literalsOf;

namespace {

// "img/....png|jpg", "sound/....wav" or "html/....html", with something between.
bool isAssetPath(const std::string& s) {
  // A literal holding a quote is a fragment of markup or code around a path, not a path itself, so
  // it is turned away before the shape is tested.
  if (s.find('"') != std::string::npos) return false;
  auto shaped = [&](const std::string& head, const std::string& tail) {
    // The comparison is strict, so at least one character must stand between head and tail.
    // "img/.png" has 8 characters, exactly 4 + 4, and is refused, while "img/a.png" has 9 and
    // passes.
    return s.size() > head.size() + tail.size() && s.starts_with(head) && s.ends_with(tail);
  };
  return shaped("img/", ".png") || shaped("img/", ".jpg") || shaped("sound/", ".wav") || shaped("html/", ".html");
}

// Paths the code builds from parts. Each family names the literal pieces it is
// built from (`pieces`); if one of them is no longer in the code, the family is
// stale and has to be looked at again.
struct Family {
  // Stands in for a file and line wherever a built path is reported, since no single literal
  // spells that path out.
  const char* builtIn;
  // Each piece is compared with a whole literal, not searched for inside one, so it must be
  // spelled exactly as the source has it.
  std::vector<std::string> pieces;
  // A function rather than a list, so the game's own tables are asked for their entries when a
  // test needs the paths.
  std::function<std::vector<std::string>()> paths;
};

// A path put together at run time never shows up as one literal. Without an entry here its picture
// would go unchecked when missing and be reported as unused when built, so new code that joins
// path pieces needs a family of its own.
const std::vector<Family>& families() {
  static const std::vector<Family> all = {
      {"stage/wheel.cpp: letter wheels",
       {"img/alpha/alfabet_", ".png"},
       [] {
         std::vector<std::string> v;
         for (char c = 'a'; c <= 'z'; ++c) v.push_back(std::string("img/alpha/alfabet_") + c + ".png");
         return v;
       }},
      {"stage/wheel.cpp: digit wheels",
       {"img/suuji/suuji_", ".png"},
       [] {
         std::vector<std::string> v;
         for (int d = 0; d <= 9; ++d) v.push_back("img/suuji/suuji_" + std::to_string(d) + ".png");
         return v;
       }},
      {"viewMenu.cpp: the menu's two buttons, normal and pressed",
       {"img/menu/", ".png", "_over.png", "menu_001", "bbs_001"},
       [] {
         // Two buttons times two endings give four paths, such as "img/menu/menu_001.png" and
         // "img/menu/menu_001_over.png".
         std::vector<std::string> v;
         for (const char* b : {"menu_001", "bbs_001"})
           for (const char* s : {".png", "_over.png"}) v.push_back(std::string("img/menu/") + b + s);
         return v;
       }},
      {"lib/viewBbsButton.cpp: one board button per stage, normal and pressed",
       {"img/bbsButton/bbsButton_p", "_28040.png", "at", "ta", "ab"},
       [] {
         // Three tags times two states give six paths; the first is
         // "img/bbsButton/bbsButton_p2_at_28040.png".
         std::vector<std::string> v;
         for (const char* tag : {"at", "ta", "ab"})
           for (const char* state : {"2", "3"})
             v.push_back(std::string("img/bbsButton/bbsButton_p") + state + "_" + tag + "_28040.png");
         return v;
       }},
      {"scene/antique/Antique_Book.cpp: the five shelf books and the five player books",
       {"img/antique/antique_book", "img/antique/antique_book1_book", ".png"},
       [] {
         // Ten paths in all: for i = 1 they are "img/antique/antique_book1.png" and
         // "img/antique/antique_book1_book1.png".
         std::vector<std::string> v;
         for (int i = 1; i <= 5; ++i)
           for (const char* stem : {"img/antique/antique_book", "img/antique/antique_book1_book"})
             v.push_back(stem + std::to_string(i) + ".png");
         return v;
       }},
      {"lib/otherAppGroupManager.cpp: icon names under img/other_app/",
       {"img/other_app/"},
       [] {
         // The icons come from the app list itself, so an app added there is checked without a
         // change here.
         std::vector<std::string> v;
         for (const auto& app : game::otherAppGroupManager::apps()) v.push_back("img/other_app/" + app.icon);
         return v;
       }},
      {"stage/stages.cpp: the wooden exit doors' opening frames",
       {"_door_open1.jpg", "_door_open2.jpg", "_door_open3.jpg"},
       [] {
         // Only the endings are literals to look for; the full paths are read from the stage data,
         // so they follow it when a stage's doors change.
         std::vector<std::string> v;
         for (const auto* s : {&game::stage::antique(), &game::stage::tavern()})
           v.insert(v.end(), s->clear.doors.begin(), s->clear.doors.end());
         return v;
       }},
  };
  return all;
}

// Every asset path the code names, with the places naming it.
std::map<std::string, std::vector<std::string>> namedPaths() {
  // A key is only created together with its first place, so every list here has a front() to
  // report. Literals go in before families, so a path named both ways is reported at its place in
  // the source.
  std::map<std::string, std::vector<std::string>> out;
  for (const auto& lit : codeLiterals())
    if (isAssetPath(lit.text)) out[lit.text].push_back(lit.where);
  for (const auto& f : families())
    for (const auto& p : f.paths()) out[p].push_back(f.builtIn);
  return out;
}

std::string at2x(const std::string& path) {
  const auto dot = path.rfind('.');
  return path.substr(0, dot) + "@2x" + path.substr(dot);
}

// Every entry starts with its own line break, so the list begins below the message it is appended
// to, and an empty list adds nothing.
std::string listing(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += "\n  " + l;
  return s;
}

// Guards the other tests against a reader that silently finds too little. The counts are of
// distinct paths, because they run over the map's keys, and the limits are low floors rather than
// the real totals.
TEST(AssetPaths, TheCodeIsReadAndNamesEveryKindOfAsset) {
  ASSERT_FALSE(codeLiterals().empty()) << "no sources under " << sourceDir() / "game";
  int pictures = 0, sounds = 0, pages = 0;
  for (const auto& [path, where] : namedPaths()) {
    pictures += path.starts_with("img/");
    sounds += path.starts_with("sound/");
    pages += path.starts_with("html/");
  }
  EXPECT_GT(pictures, 50);
  EXPECT_GT(sounds, 50);
  EXPECT_GT(pages, 0);
}

TEST(AssetPaths, LiteralsAreReadOutsideComments) {
  const auto lits = literalsOf(
      "// \"img/no.png\"\n/* \"img/no2.png\" */ f(\"img/a\"\n  \"b.png\", 'x', '\"', 1'000, R\"(img/c.png)\");\n"
      "g(\"say \\\"hi\\\"\");",
      "f.cpp");
  ASSERT_EQ(lits.size(), 3u);
  EXPECT_EQ(lits[0].text, "img/ab.png");
  EXPECT_EQ(lits[0].where, "f.cpp:2");
  EXPECT_EQ(lits[1].text, "img/c.png");
  EXPECT_EQ(lits[2].text, "say \"hi\"");
  EXPECT_EQ(lits[2].where, "f.cpp:4");
}

// A common piece such as ".png" is found as long as any source still has it, so it is the
// distinctive pieces, such as "img/suuji/suuji_", that reveal a changed family.
TEST(AssetPaths, EveryFamilyIsStillBuiltFromItsPieces) {
  std::set<std::string> texts;
  for (const auto& lit : codeLiterals()) texts.insert(lit.text);
  std::vector<std::string> stale;
  for (const auto& f : families()) {
    for (const auto& piece : f.pieces)
      if (!texts.count(piece)) stale.push_back(std::string(f.builtIn) + ": no literal \"" + piece + "\"");
    // A family that yields no paths would otherwise pass unnoticed while covering nothing.
    if (f.paths().empty()) stale.push_back(std::string(f.builtIn) + ": no paths");
  }
  EXPECT_TRUE(stale.empty()) << "families of built paths that no longer match the code:" << listing(stale);
}

TEST(AssetPaths, EveryPathTheCodeNamesIsBuilt) {
  REQUIRE_BUILT_ASSETS();
  std::vector<std::string> missing;
  for (const auto& [path, where] : namedPaths()) {
    std::vector<std::string> files = {path};
    // Only pictures come in two sizes; sounds and pages are looked up once.
    if (path.starts_with("img/")) files.push_back(at2x(path));
    for (const auto& f : files)
      if (!fs::exists(assetDir() / f)) missing.push_back(f + "  (" + where.front() + ")");
  }
  EXPECT_TRUE(missing.empty()) << missing.size() << " files the code names are not in " << assetDir()
                               << listing(missing);
}

TEST(AssetPaths, EveryBuiltPictureIsUsed) {
  REQUIRE_BUILT_ASSETS();
  const auto named = namedPaths();
  std::set<std::string> unused;
  for (auto& e : fs::recursive_directory_iterator(assetDir() / "img")) {
    // The name is rebuilt with the "img/" head and forward slashes, the form the sources use, so
    // that it can be looked up in the named paths on any platform.
    std::string rel = "img/" + fs::relative(e.path(), assetDir() / "img").generic_string();
    if (!e.is_regular_file() || !(rel.ends_with(".png") || rel.ends_with(".jpg"))) continue;
    if (const auto two = rel.rfind("@2x."); two != std::string::npos) rel.erase(two, 3);
    if (!named.count(rel)) unused.insert(rel);
  }
  EXPECT_TRUE(unused.empty()) << unused.size() << " built pictures that no code names:"
                              << listing({unused.begin(), unused.end()});
}

}  // namespace
