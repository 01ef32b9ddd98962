// Damaged save files at launch, one table over the five files: whatever a
// file holds, the game reaches its title, the damaged file takes its
// defaults (the whole record, or only the fields that were out of shape)
// and keeps its bytes beside it as "NAME.damaged", and no other file changes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "data/initSaveDataT.h"
#include "data/stageRecord.h"
#include "globals.h"
#include "harness.h"
#include "main.h"
#include "antique_support.h"
#include "title_support.h"

namespace {

using eng::Json;
using gametest::GameHarness;
namespace fs = std::filesystem;
namespace defaults = game::initSaveDataT;

const std::vector<std::string> kFiles = {"isFirstAccess", "gameSelect", "antiqueData", "tavernData",
                                         "concreateData"};

// Five files of a player well into the game, each with something of its own.
Json progress(const std::string& file) {
  if (file == "isFirstAccess") return Json::object();
  if (file == "gameSelect") return {{"game", 2}, {"antique_clear", 1}, {"tavern_clear", 0}, {"concreate_clear", 1}};
  Json r = *game::stageDefaults(file);
  r["game_joutai"] = 1;
  r["item"][0] = 1;
  r["item"][1] = 1;
  r["notOurs"] = "kept";  // a field nobody knows stays as it is
  if (file == "antiqueData") {
    r["item"][2] = 2;
    r["last_key"] = 1;
    r["book1"] = -1;
  } else if (file == "tavernData") {
    r["item"][4] = 2;
    r["bank_key"] = 4;
    r["iti_jouhou"] = 7;
  } else {
    r["himo_omori"] = 1;
    r["put_space1"] = 3;
    r["last_door"] = 1;
  }
  return r;
}

Json defaultsOf(const std::string& file) {
  if (file == "isFirstAccess") return defaults::firstAccessDefaults();
  if (file == "gameSelect") return defaults::gameSelectDefaults();
  return *game::stageDefaults(file);
}

// The field each record's numeric cases break: one the game acts on.
std::string fieldOf(const std::string& file) {
  if (file == "gameSelect") return "game";
  if (file == "antiqueData") return "last_key";
  if (file == "tavernData") return "bank_key";
  return "himo_omori";
}

// The record's JSON with `field` written as the raw text `value`.
std::string withRaw(const std::string& file, const std::string& field, const std::string& value) {
  Json r = progress(file);
  r[field] = "@@";
  std::string text = r.dump();
  text.replace(text.find("\"@@\""), 4, value);
  return text;
}

enum class Needs { Any, Fields, Item };  // which files a case applies to
enum class Kind { Content, Fifo, Folder, LinkToZero };

struct DamageCase {
  const char* what;
  Needs needs;
  Kind kind;
  std::function<std::string(const std::string& file)> content;  // Kind::Content
  // What the file holds afterwards, from its defaults and its progress; null: the defaults.
  std::function<Json(const std::string& file)> after;
};

std::string deep(int levels) {
  std::string s;
  for (int i = 0; i < levels; ++i) s += "{\"a\":";
  s += "1";
  s += std::string(static_cast<size_t>(levels), '}');
  return s;
}

// Progress with one field back at its default.
Json progressWithDefault(const std::string& file, const std::string& field) {
  Json r = progress(file);
  r[field] = defaultsOf(file)[field];
  return r;
}

std::function<std::string(const std::string&)> numberIn(const std::string& raw) {
  return [raw](const std::string& f) { return withRaw(f, fieldOf(f), raw); };
}
Json fieldDefaulted(const std::string& f) { return progressWithDefault(f, fieldOf(f)); }

const DamageCase kCases[] = {
    {"empty", Needs::Any, Kind::Content, [](const std::string&) { return std::string(); }, nullptr},
    {"garbage", Needs::Any, Kind::Content, [](const std::string&) { return std::string("\x01\xff garbage {\x1b[2J"); },
     nullptr},
    {"truncated", Needs::Any, Kind::Content,
     [](const std::string& f) {
       const std::string t = progress(f).dump();
       return t.substr(0, std::max<size_t>(1, t.size() / 2));
     },
     nullptr},
    {"a list", Needs::Any, Kind::Content, [](const std::string&) { return std::string("[1,2,3]"); }, nullptr},
    {"a number", Needs::Any, Kind::Content, [](const std::string&) { return std::string("17"); }, nullptr},
    {"a text", Needs::Any, Kind::Content, [](const std::string&) { return std::string("\"antique\""); }, nullptr},
    {"null", Needs::Any, Kind::Content, [](const std::string&) { return std::string("null"); }, nullptr},
    {"field as a text", Needs::Fields, Kind::Content, numberIn("\"2\""), fieldDefaulted},
    {"field as a boolean", Needs::Fields, Kind::Content, numberIn("true"), fieldDefaulted},
    {"field as a table", Needs::Fields, Kind::Content, numberIn("{\"v\":1}"), fieldDefaulted},
    {"field 2^31", Needs::Fields, Kind::Content, numberIn("2147483648"), fieldDefaulted},
    {"field 1e15", Needs::Fields, Kind::Content, numberIn("1e15"), fieldDefaulted},
    {"field 1e308", Needs::Fields, Kind::Content, numberIn("1e308"), fieldDefaulted},
    {"field -1e308", Needs::Fields, Kind::Content, numberIn("-1e308"), fieldDefaulted},
    {"field -3", Needs::Fields, Kind::Content, numberIn("-3"), fieldDefaulted},
    {"field 7", Needs::Fields, Kind::Content, numberIn("7"), fieldDefaulted},
    {"field 1.5", Needs::Fields, Kind::Content, numberIn("1.5"), fieldDefaulted},
    {"field 1e400", Needs::Fields, Kind::Content, numberIn("1e400"), nullptr},  // no JSON number
    {"field missing", Needs::Fields, Kind::Content,
     [](const std::string& f) {
       Json r = progress(f);
       r.erase(fieldOf(f));
       return r.dump();
     },
     fieldDefaulted},
    {"short item", Needs::Item, Kind::Content,
     [](const std::string& f) {
       Json r = progress(f);
       r["item"] = Json::array({1, 1});
       return r.dump();
     },
     [](const std::string& f) {
       Json r = progress(f);  // the two kept, the rest padded with 0
       for (size_t i = 2; i < r["item"].size(); ++i) r["item"][i] = 0;
       return r;
     }},
    {"long item", Needs::Item, Kind::Content,
     [](const std::string& f) {
       Json r = progress(f);
       for (int i = 0; i < 5; ++i) r["item"].push_back(1);
       return r.dump();
     },
     [](const std::string& f) { return progress(f); }},
    {"item slot 1e15", Needs::Item, Kind::Content,
     [](const std::string& f) {
       std::string t = progress(f).dump();
       t.replace(t.find("\"item\":[1"), 9, "\"item\":[1e15");
       return t;
     },
     [](const std::string& f) {
       Json r = progress(f);
       r["item"][0] = 0;
       return r;
     }},
    {"item not a list", Needs::Item, Kind::Content,
     [](const std::string& f) { return withRaw(f, "item", "{\"1\":1}"); },
     [](const std::string& f) {
       Json r = progress(f);
       r["item"] = defaultsOf(f)["item"];
       return r;
     }},
    {"nested 100000 deep", Needs::Any, Kind::Content, [](const std::string&) { return deep(100000); }, nullptr},
    {"nested four deep", Needs::Any, Kind::Content,
     [](const std::string&) { return std::string("{\"item\":[[[1]]]}"); }, nullptr},
    {"oversized", Needs::Any, Kind::Content,
     [](const std::string& f) {
       Json r = progress(f);
       r["pad"] = std::string(2 * 1024 * 1024, 'x');
       return r.dump();
     },
     nullptr},
    {"a pipe", Needs::Any, Kind::Fifo, nullptr, nullptr},
    {"a folder", Needs::Any, Kind::Folder, nullptr, nullptr},
    {"a link to /dev/zero", Needs::Any, Kind::LinkToZero, nullptr, nullptr},
};

bool applies(const DamageCase& c, const std::string& file) {
  if (c.needs == Needs::Fields) return file != "isFirstAccess";
  if (c.needs == Needs::Item) return file != "isFirstAccess" && file != "gameSelect";
  return true;
}

// Everything in the save folder: name -> bytes of regular files, or a mark of its kind.
std::map<std::string, std::string> folder(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    const auto st = fs::symlink_status(e.path());
    std::string what;
    if (fs::is_symlink(st)) what = "link to " + fs::read_symlink(e.path()).string();
    else if (fs::is_fifo(st)) what = "pipe";
    else if (fs::is_directory(st)) what = "folder";
    else what = gametest::slurp(e.path().string());
    out[e.path().filename().string()] = what;
  }
  return out;
}

TEST(SaveDamage, EveryFileEveryCase) {
  int ran = 0;
  for (const std::string& file : kFiles) {
    for (const DamageCase& c : kCases) {
      if (!applies(c, file)) continue;
      SCOPED_TRACE(file + ", " + c.what);
      ++ran;
      gametest::HarnessOptions o;
      o.onDisk = true;
      o.start = false;
      GameHarness h(o);
      // Written plainly (no sync): 125 launches stay quick.
      for (const auto& f : kFiles)
        if (f != file) std::ofstream(fs::path(h.saveDir()) / f, std::ios::binary) << progress(f).dump();
      const fs::path path = fs::path(h.saveDir()) / file;
      std::string damaged;  // what the copy must hold
      switch (c.kind) {
        case Kind::Content:
          damaged = c.content(file);
          std::ofstream(path, std::ios::binary) << damaged;
          break;
        case Kind::Fifo:
          ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
          damaged = "pipe";
          break;
        case Kind::Folder:
          fs::create_directory(path);
          damaged = "folder";
          break;
        case Kind::LinkToZero:
          fs::create_symlink("/dev/zero", path);
          damaged = "link to /dev/zero";
          break;
      }
      auto before = folder(h.saveDir());

      h.startToTitle();

      EXPECT_EQ(h.currentName(), game::kTitleScene);
      // One line, naming the file and its copy.
      const auto said = h.takeWarnings();
      ASSERT_EQ(said.size(), 1u);
      EXPECT_EQ(said[0].rfind("birdBox: " + file + " ", 0), 0u) << said[0];
      EXPECT_NE(said[0].find("kept in " + file + ".damaged"), std::string::npos) << said[0];

      auto after = folder(h.saveDir());
      const Json want = c.after ? c.after(file) : defaultsOf(file);
      ASSERT_TRUE(after.count(file));
      EXPECT_EQ(Json::parse(after[file], nullptr, false), want);
      ASSERT_TRUE(after.count(file + ".damaged"));
      EXPECT_TRUE(after[file + ".damaged"] == damaged) << "the copy differs";
      // Nothing else moved: the other files are byte for byte as they were,
      // and no temporary is left.
      before.erase(file);
      after.erase(file);
      after.erase(file + ".damaged");
      EXPECT_TRUE(before == after);
      EXPECT_EQ(h.moved(), std::vector<std::string>{file});
    }
  }
  EXPECT_EQ(ran, 5 * 13 + 4 * 12 + 3 * 4);
}

// The game runs on what it read: a clear flag or a `game` out of range is
// the default on the title too, and the records it holds are in shape.
TEST(SaveDamage, TheTitleShowsTheDefaultsOfBrokenFields) {
  gametest::HarnessOptions o;
  o.files = {{"isFirstAccess", "{}"},
             {"gameSelect", R"({"game":1e308,"antique_clear":1,"tavern_clear":-1e308,"concreate_clear":2147483648})"},
             {"antiqueData", withRaw("antiqueData", "game_joutai", "1e15")},
             {"tavernData", progress("tavernData").dump()},
             {"concreateData", progress("concreateData").dump()}};
  titletest::Title t(o);
  EXPECT_EQ(t.h.takeWarnings().size(), 2u);  // gameSelect and antiqueData kept aside
  t.at(8000);
  EXPECT_FLOAT_EQ(t.alpha("plateAntique"), 1);  // game 1
  EXPECT_GT(t.alpha("clearAntique"), 0.7f);
  EXPECT_FLOAT_EQ(t.alpha("clearTavern"), 0);
  EXPECT_FLOAT_EQ(t.alpha("clearAbandoned"), 0);
  ASSERT_TRUE(t.h.tapName("door"));
  EXPECT_TRUE(t.h.alerts().shown.empty());  // game_joutai 0: not in progress
  EXPECT_EQ(t.h.readSave("gameSelect"),
            (Json{{"game", 1}, {"antique_clear", 1}, {"tavern_clear", 0}, {"concreate_clear", 0}}));
}

// Values out of range once broke the shop for good: `last_key` 7 left the
// exit's padlock neither shut nor open, a shelf slot of -3 stood for a player
// book and handed out a second desk book. Each now plays as its default.
TEST(SaveDamage, OutOfRangeShopFieldsPlayAsTheirDefaults) {
  using antiquetest::Shop;
  {
    Shop shop(antiquetest::shopRecord({{"game_joutai", 1}, {"last_key", 7}}));
    shop.h.allowWarnings("birdBox: antiqueData has last_key missing or out of range");
    shop.enter();
    shop.walk({{"left", "Antique_Left"}, {"door", "Antique_Door"}, {"foot", "Antique_Door_Sita"}});
    EXPECT_TRUE(shop.seen("padlock"));  // shut, and the way to open it is there
    shop.walk({{"padlock", "Antique_Door_Key"}});
  }
  {
    Shop shop(antiquetest::shopRecord({{"game_joutai", 1}, {"book4", -3}}));
    shop.h.allowWarnings("birdBox: antiqueData has book4 missing or out of range");
    shop.enter();
    shop.walk({{"right", "Antique_Right"}, {"bookcase", "Antique_Book"}});
    ASSERT_TRUE(shop.h.tapName("upperDoor"));
    EXPECT_TRUE(shop.seen("slot4"));
    EXPECT_FALSE(shop.seen("playerBook4"));
    EXPECT_EQ(shop.h.tapName("playerBook4"), false);
  }
}

// A save the game may not read (as root, the game runs as nobody for it).
TEST(SaveDamage, AFileWithoutPermissionIsKeptAndStartsAnew) {
  const std::string dir = gametest::makeTempDir();
  for (const auto& f : kFiles) std::ofstream(fs::path(dir) / f) << progress(f).dump();
  const fs::path locked = fs::path(dir) / "antiqueData";
  fs::permissions(locked, fs::perms::none);
  EXPECT_EXIT(
      {
        if (::geteuid() == 0) {
          const uid_t nobody = 65534;
          bool owned = ::chown(dir.c_str(), nobody, nobody) == 0;
          for (const auto& f : kFiles)
            if (f != "antiqueData") owned = owned && ::chown((fs::path(dir) / f).c_str(), nobody, nobody) == 0;
          if (!owned || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) std::_Exit(3);
        }
        gametest::HarnessOptions o;
        o.onDisk = true;
        o.dir = dir;
        GameHarness h(o);
        h.startToTitle();
        const bool fresh = h.readSave("antiqueData") == defaults::antiqueDefaults();
        const bool kept = fs::exists(fs::path(dir) / "antiqueData.damaged");
        const bool others = h.readSave("tavernData") == progress("tavernData");
        const auto said = h.takeWarnings();
        const bool told = said.size() == 1 && said[0].find("kept in antiqueData.damaged") != std::string::npos;
        std::_Exit(fresh && kept && others && told && h.currentName() == game::kTitleScene ? 0 : 4);
      },
      ::testing::ExitedWithCode(0), "");
  std::error_code ec;
  fs::permissions(locked.string() + ".damaged", fs::perms::owner_all, ec);
  fs::remove_all(dir, ec);
}

}  // namespace
