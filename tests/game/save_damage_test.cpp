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
#include "data/recordFields.h"
#include "data/recordMeaning.h"
#include "data/stageRecord.h"
#include "globals.h"
#include "harness.h"
#include "main.h"
#include "antique_support.h"
#include "stage_support.h"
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

// A player with items in hand in each stage, each held by its found flag (the
// abandoned building's weight 2 on the string, weight 3 on the balance and
// the ladder against the wall are placed, not held).
struct Playing {
  const char* file;
  int game;                // on the title
  std::string prefix, firstView;
  std::vector<std::pair<const char*, int>> fields;
  std::vector<int> held;   // slots, 1 each
};
const Playing kPlaying[] = {
    {"antiqueData", 1, "scene.antique.", "Antique_Main",
     {{"bag_key", 1}, {"item_book1", 1}, {"item_zennmai", 1}, {"clock_zennmai", 1}, {"clock_key", 1},
      {"item_key", 1}, {"item_mini_key", 1}, {"desk_left_key", 1}, {"item_brush", 1}, {"item_memo", 1}},
     {1, 2, 3, 4, 5, 9}},
    {"tavernData", 2, "scene.tavern.", "Tavern_Main",
     {{"item_driver", 1}, {"minibox_key", 1}, {"item_sennnuki", 1}, {"bottle", 1}, {"bottle_alcohol", 1},
      {"item_saikoro", 1}, {"woodbox_key", 1}, {"woodbox_kanagu", 1}, {"item_kanagu", 1}, {"slot", 1},
      {"slot_neji", 1}, {"item_handle", 1}, {"item_handle_hajime", 1}, {"item_memo1", 1}, {"bank_key", 4},
      {"item_match", 1}},
     {1, 2, 3, 4, 5, 6, 7}},
    {"concreateData", 3, "scene.concreate.", "main",
     {{"item_omori1", 1}, {"item_omori2", 1}, {"himo_omori", 1}, {"item_bouennkyou", 1}, {"item_hasami", 1},
      {"item_monosasi", 1}, {"item_hasigo", 1}, {"hasigo", 1}, {"item_omori3", 1}, {"put_space1", 3},
      {"bigbox_sita_key", 1}},
     {1, 4, 6, 10}},
};
Json playing(const Playing& p) {
  Json r = *game::stageDefaults(p.file);
  r["game_joutai"] = 1;
  for (const auto& [k, v] : p.fields) r[k] = v;
  for (int s : p.held) r["item"][static_cast<size_t>(s - 1)] = 1;
  return r;
}

// Ways an `item` list comes damaged: the record's JSON with `item` written as the text given.
std::string withItemText(const Json& r, const std::string& raw) {
  Json j = r;
  j["item"] = "@@";
  std::string text = j.dump();
  text.replace(text.find("\"@@\""), 4, raw);
  return text;
}
std::string listOf(size_t n, const std::string& each) {
  std::string out = "[";
  for (size_t i = 0; i < n; ++i) out += (i ? "," : "") + each;
  return out + "]";
}
struct ItemDamage {
  const char* what;
  std::function<std::string(const Json& record)> text;
};
const ItemDamage kItemDamages[] = {
    {"an empty list", [](const Json& r) { return withItemText(r, "[]"); }},
    {"one slot", [](const Json& r) { return withItemText(r, "[1]"); }},
    {"texts", [](const Json& r) { return withItemText(r, listOf(r["item"].size(), "\"1\"")); }},
    {"nulls", [](const Json& r) { return withItemText(r, listOf(r["item"].size(), "null")); }},
    {"fractions", [](const Json& r) { return withItemText(r, listOf(r["item"].size(), "0.5")); }},
    {"2^63", [](const Json& r) { return withItemText(r, listOf(r["item"].size(), "9223372036854775808")); }},
    {"1e15", [](const Json& r) { return withItemText(r, listOf(r["item"].size(), "1e15")); }},
    {"minus one", [](const Json& r) { return withItemText(r, listOf(r["item"].size(), "-1")); }},
    {"lists", [](const Json& r) { return withItemText(r, listOf(r["item"].size(), "[1]")); }},
    {"tables", [](const Json& r) { return withItemText(r, listOf(r["item"].size(), "{}")); }},
    {"booleans", [](const Json& r) { return withItemText(r, listOf(r["item"].size(), "true")); }},
    {"threes", [](const Json& r) { return withItemText(r, listOf(r["item"].size(), "3")); }},  // beyond every slot
    {"null", [](const Json& r) { return withItemText(r, "null"); }},
    {"a number", [](const Json& r) { return withItemText(r, "1"); }},
    {"not a list", [](const Json& r) { return withItemText(r, "{\"1\":1}"); }},
    {"a text", [](const Json& r) { return withItemText(r, "\"1,1,1\""); }},
    {"missing",
     [](const Json& r) {
       Json j = r;
       j.erase("item");
       return j.dump();
     }},
    {"one held slot a text",  // the tavern's screwdriver as "1": the wall had no screwdriver, the panel none
     [](const Json& r) {
       std::string list = "[";
       bool done = false;
       for (size_t i = 0; i < r["item"].size(); ++i) {
         const int v = r["item"][i].get<int>();
         const bool text = !done && v != 0 && i >= 2;
         done = done || text;
         list += (i ? "," : "") + (text ? "\"1\"" : std::to_string(v));
       }
       return withItemText(r, list + "]");
     }},
};

// A damaged `item` list never leaves an item nowhere: each slot is built
// again from its item's found flag, and the player's items are all in the
// panel again, with the damaged bytes kept beside the record.
TEST(SaveDamage, ADamagedItemListIsBuiltAgainFromTheFlags) {
  int ran = 0;
  for (const Playing& p : kPlaying) {
    for (const ItemDamage& d : kItemDamages) {
      SCOPED_TRACE(std::string(p.file) + ", " + d.what);
      ++ran;
      const Json before = playing(p);
      const std::string damaged = d.text(before);
      gametest::HarnessOptions o;
      o.onDisk = true;
      o.start = false;
      GameHarness h(o);
      for (const auto& f : kFiles)
        std::ofstream(fs::path(h.saveDir()) / f, std::ios::binary) << (f == p.file ? damaged : defaultsOf(f).dump());
      h.startToTitle();
      const auto said = h.takeWarnings();
      ASSERT_EQ(said.size(), 1u);
      EXPECT_EQ(said[0].rfind("birdBox: " + std::string(p.file) + " has item missing or out of range", 0), 0u)
          << said[0];
      EXPECT_NE(said[0].find("kept in " + std::string(p.file) + ".damaged"), std::string::npos) << said[0];
      const Json after = *h.readSave(p.file);
      EXPECT_EQ(after, before);
      EXPECT_TRUE(game::meaningFaults(p.file, after).empty());
      EXPECT_EQ(gametest::slurp((fs::path(h.saveDir()) / (std::string(p.file) + ".damaged")).string()), damaged);
    }
  }
  EXPECT_EQ(ran, 3 * 18);
}

// The repaired record plays: through the title's door the panel holds every
// item the flags say the player has, and each is selected with a tap.
TEST(SaveDamage, AfterARepairThePanelHoldsEveryItemInHand) {
  for (const Playing& p : kPlaying) {
    SCOPED_TRACE(p.file);
    gametest::HarnessOptions o;
    o.files = {{"isFirstAccess", "{}"}, {"gameSelect", titletest::gameSelect(p.game)}};
    for (const auto& f : {"antiqueData", "tavernData", "concreateData"}) o.files[f] = defaultsOf(f).dump();
    Json damaged = playing(p);
    damaged.erase("item");
    o.files[p.file] = damaged.dump();
    stagetest::Play play({p.prefix, p.file, p.firstView}, o);
    play.h.allowWarnings("birdBox: " + std::string(p.file) + " has item missing or out of range");
    play.enter();
    for (int s : p.held) play.select(s);
    const int slots = static_cast<int>(game::recordFields::tableOf(p.file)->itemSlots.size());
    for (int s = 1; s <= slots; ++s) {
      if (std::find(p.held.begin(), p.held.end(), s) == p.held.end()) {
        EXPECT_FALSE(play.touchable("item" + std::to_string(s))) << s;
      }
    }
  }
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
