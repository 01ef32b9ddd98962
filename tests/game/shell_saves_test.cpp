// The save files at launch, and stage records read back from files that may
// have been damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "data/initSaveDataT.h"
#include "data/recordFields.h"
#include "data/stageRecord.h"
#include "globals.h"
#include "harness.h"
#include "main.h"

namespace {

using eng::Json;
using gametest::GameHarness;
using gametest::HarnessOptions;
namespace defaults = game::initSaveDataT;

// The order matters: it is the order in which the launch writes the files, and writes() is
// compared with it entry by entry.
const std::vector<std::string> kAll = {"isFirstAccess", "gameSelect", "antiqueData", "tavernData", "concreateData"};

// A full set of files as raw text, by name. All but isFirstAccess and tavernData differ from their
// defaults somewhere, so a file wrongly reset at launch shows up as changed content.
std::map<std::string, std::string> allPresent() {
  Json select = defaults::gameSelectDefaults();
  select["antique_clear"] = 1;
  select["tavern_clear"] = 1;
  Json antique = defaults::antiqueDefaults();
  antique["game_joutai"] = 1;
  antique["item"][0] = 1;
  Json concreate = game::initSaveDataT::concreateDefaults();
  // The defaults have no such field, which lets the reset test below see whether the old record
  // was really replaced.
  concreate["last_door"] = 2;
  return {{"isFirstAccess", "{}"},
          {"gameSelect", select.dump()},
          {"antiqueData", antique.dump()},
          {"tavernData", defaults::tavernDefaults().dump()},
          {"concreateData", concreate.dump()}};
}

TEST(ShellLaunch, FirstLaunchWritesAllFiveBeforeTheTitle) {
  GameHarness h;
  EXPECT_EQ(h.writes(), kAll);
  // No scene is current yet, so the five writes came before the title.
  EXPECT_EQ(h.currentName(), "");
  EXPECT_EQ(h.readSave("isFirstAccess"), Json::object());
  EXPECT_EQ(h.readSave("gameSelect"), (Json{{"game", 1}, {"antique_clear", 0}, {"tavern_clear", 0}, {"concreate_clear", 0}}));
  EXPECT_EQ(h.readSave("antiqueData"), defaults::antiqueDefaults());
  EXPECT_EQ(h.readSave("tavernData"), defaults::tavernDefaults());
  EXPECT_EQ(h.readSave("concreateData"), game::initSaveDataT::concreateDefaults());
  for (const char* stage : {"antiqueData", "tavernData", "concreateData"}) EXPECT_EQ((*h.readSave(stage))["game_joutai"], 0);
}

// The written names must be listed in the launch's own order, since they are compared as a list.
struct LaunchCase {
  const char* what;
  std::vector<std::string> missing;  // files left out of a full set
  std::vector<std::string> written;
};
void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.what; }

class ShellLaunchCases : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(ShellLaunchCases, WritesOnlyWhatIsMissing) {
  auto files = allPresent();
  // Erased before the harness starts, as the launch does its writing during construction. The loop
  // below then visits only the files that were there.
  for (const auto& m : GetParam().missing) files.erase(m);
  GameHarness h({.files = files});
  EXPECT_EQ(h.writes(), GetParam().written);
  for (const auto& [name, content] : files) {
    SCOPED_TRACE(name);
    // The raw text is compared, not the parsed record, so even a rewrite with other spacing would
    // fail.
    EXPECT_EQ(h.readRaw(name), content);  // kept as it was
  }
}

INSTANTIATE_TEST_SUITE_P(
    Launch, ShellLaunchCases,
    ::testing::Values(LaunchCase{"all present", {}, {}},
                      LaunchCase{"concreate lost", {"concreateData"}, {"concreateData"}},
                      LaunchCase{"tavern lost", {"tavernData"}, {"tavernData"}},
                      LaunchCase{"first access lost", {"isFirstAccess"}, {"isFirstAccess"}},
                      LaunchCase{"select and antique lost", {"gameSelect", "antiqueData"}, {"gameSelect", "antiqueData"}},
                      LaunchCase{"all four lost", {"isFirstAccess", "gameSelect", "antiqueData", "tavernData"},
                                 {"isFirstAccess", "gameSelect", "antiqueData", "tavernData"}}),
    [](const auto& info) {
      // gtest allows only letters, digits and underscores in a test name, so "tavern lost" becomes
      // "tavern_lost".
      std::string n = info.param.what;
      for (char& c : n)
        if (c == ' ') c = '_';
      return n;
    });

// The clear flags live in gameSelect, apart from the stage records, so starting tavernData anew
// must leave tavern_clear at 1.
TEST(ShellLaunch, LostTavernKeepsTheClearFlags) {
  auto files = allPresent();
  files.erase("tavernData");
  GameHarness h({.files = files});
  EXPECT_EQ((*h.readSave("gameSelect"))["tavern_clear"], 1);
  EXPECT_EQ((*h.readSave("gameSelect"))["antique_clear"], 1);
  EXPECT_EQ((*h.readSave("antiqueData"))["game_joutai"], 1);
  EXPECT_EQ(h.readSave("tavernData"), defaults::tavernDefaults());
}

TEST(ShellLaunch, DamagedFilesAreWrittenAnew) {
  auto files = allPresent();
  // Three kinds of damage: text that is no JSON, a record cut off in the middle, and a valid JSON
  // value that is not an object. The last one gets a different warning.
  files["antiqueData"] = "garbage";
  files["gameSelect"] = "{\"game\": 2, \"antique_cl";
  files["concreateData"] = "17";
  GameHarness h({.files = files});
  // The order is that of the launch, not the order in which the files were damaged above. The
  // whole tavernData is not written.
  EXPECT_EQ(h.writes(), (std::vector<std::string>{"gameSelect", "antiqueData", "concreateData"}));
  // Nothing is saved from the cut-off text: the "game" value of 2 could still be read in it, yet
  // the record goes back to its defaults.
  EXPECT_EQ(h.readSave("gameSelect"), defaults::gameSelectDefaults());
  EXPECT_EQ(h.readSave("antiqueData"), defaults::antiqueDefaults());
  EXPECT_EQ(h.readRaw("tavernData"), files["tavernData"]);
  // Each kept beside itself first, said in a line of its own.
  EXPECT_EQ(h.moved(), (std::vector<std::string>{"gameSelect", "antiqueData", "concreateData"}));
  EXPECT_EQ(h.readRaw("antiqueData.damaged"), "garbage");
  EXPECT_EQ(h.takeWarnings(),
            (std::vector<std::string>{
                "birdBox: gameSelect is not JSON, so it starts from its defaults; its bytes are kept in gameSelect.damaged",
                "birdBox: antiqueData is not JSON, so it starts from its defaults; its bytes are kept in antiqueData.damaged",
                "birdBox: concreateData is not a record, so it starts from its defaults; its bytes are kept in "
                "concreateData.damaged"}));
}

TEST(ShellLaunch, OnDiskTheFilesAreWholeAndNoTemporaryStays) {
  GameHarness h({.onDisk = true});
  // An ASSERT, so that the test stops here if the harness is not working on disk, before the
  // folder is listed.
  ASSERT_NE(h.diskFiles(), nullptr);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(h.saveDir())) names.push_back(entry.path().filename());
  // A directory is listed in no set order, so both sides are sorted. Comparing the full list also
  // catches an extra file, such as a temporary one left behind.
  std::sort(names.begin(), names.end());
  auto want = kAll;
  std::sort(want.begin(), want.end());
  EXPECT_EQ(names, want);
  EXPECT_EQ(h.readSave("tavernData"), defaults::tavernDefaults());
}

TEST(ShellLaunch, FailingWritesStillReachTheTitle) {
  // Started by hand, because the failure has to be switched on before the launch writes its files.
  GameHarness h({.start = false});
  h.memoryFiles()->failWrites = true;
  h.start();
  EXPECT_EQ(h.takeWarnings().size(), 5u);  // one line per file
  h.advance(400);
  EXPECT_EQ(h.currentName(), game::kTitleScene);
}

TEST(SaveDefaults, RecordShapes) {
  const Json antique = defaults::antiqueDefaults(), tavern = defaults::tavernDefaults(),
             concreate = game::initSaveDataT::concreateDefaults();
  // The counts include "item" itself. A field added to a stage's defaults has to be counted here,
  // and its slots in the line after.
  EXPECT_EQ(antique.size(), 28u);
  EXPECT_EQ(antique["item"], Json(std::vector<int>(9, 0)));
  EXPECT_EQ(tavern.size(), 34u);
  EXPECT_EQ(tavern["item"], Json(std::vector<int>(14, 0)));
  EXPECT_EQ(concreate.size(), 32u);
  EXPECT_EQ(concreate["item"], Json(std::vector<int>(18, 0)));
  // Only these differ from 0.
  for (auto [rec, ones] : {std::pair{antique, std::set<std::string>{"get_item", "where_from", "book1", "book2", "book3"}},
                           std::pair{tavern, std::set<std::string>{"get_item", "iti_jouhou"}},
                           std::pair{concreate, std::set<std::string>{}}}) {
    for (auto it = rec.begin(); it != rec.end(); ++it) {
      // The slots are an array, already compared above.
      if (it.key() == "item") continue;
      SCOPED_TRACE(it.key());
      // A field must be 1 if it is named in the stage's set and 0 if not, so a new default other
      // than 0 has to be entered there. For concreate the set is empty and every field must be 0.
      EXPECT_EQ(it.value(), ones.count(it.key()) ? 1 : 0);
    }
  }
}

// Each row's default is one of its own values, and the defaults hold every
// row but the optional ones: a stage that adds or widens a row keeps both.
TEST(SaveDefaults, TablesAgreeWithTheirDefaults) {
  namespace rf = game::recordFields;
  for (const rf::Table* t : {&rf::antique(), &rf::tavern(), &rf::concreate(), &rf::gameSelect()}) {
    SCOPED_TRACE(t->file);
    // Compares addresses: tableOf must hand back the very table that the accessor returns, not an
    // equal copy.
    EXPECT_EQ(rf::tableOf(t->file), t);
    const Json d = rf::defaults(*t);
    std::vector<std::string> changed;
    // Repairing a record that is already in shape must change nothing and report nothing;
    // otherwise a fresh save would be altered on its first reading.
    EXPECT_EQ(rf::conform(d, *t, &changed), d);
    EXPECT_TRUE(changed.empty());
    for (const auto& f : t->fields) {
      EXPECT_TRUE(f.values.allows(f.def)) << f.name;
      EXPECT_EQ(d.contains(f.name), !f.optional) << f.name;
    }
    // Slots start at 0, and so 0 has to be a permitted value in each of them.
    for (const auto& slot : t->itemSlots) EXPECT_TRUE(slot.allows(0));
  }
  // This file has no table, so a caller of tableOf must be ready for null.
  EXPECT_EQ(rf::tableOf("isFirstAccess"), nullptr);
  // The fields nothing reads or writes keep any whole number.
  Json r = defaults::tavernDefaults();
  r["item_gattai_key"] = 123456789;
  r["get_item"] = -4;
  EXPECT_EQ(rf::conform(r, rf::tavern()), r);
}

TEST(SaveDefaults, ResetsTouchOnlyTheirFile) {
  // With all files present the launch writes nothing, so the list below holds the two resets
  // alone.
  GameHarness h({.files = allPresent()});
  defaults::tavernInit();
  game::concreateDataInit();
  EXPECT_EQ(h.writes(), (std::vector<std::string>{"tavernData", "concreateData"}));
  EXPECT_EQ((*h.readSave("gameSelect"))["tavern_clear"], 1);
  // It was 2 before the reset. Its absence shows that the record is replaced whole and not merged
  // with the defaults.
  EXPECT_FALSE(h.readSave("concreateData")->contains("last_door"));
}

// loadStageRecord: what a view gets from a file.
struct RecordCase {
  // No content means that the file does not exist. The expect function starts from the stage's
  // defaults and edits in what should survive from the file, so an empty one asks for the plain
  // defaults.
  const char* what;
  const char* file;     // file name
  std::optional<std::string> content;
  std::function<void(Json&)> expect;  // applied to the defaults
};
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.what; }

class StageRecordCases : public ::testing::TestWithParam<RecordCase> {};

TEST_P(StageRecordCases, ComesBackInShape) {
  const auto& c = GetParam();
  eng::Engine e;
  // The cast to a reference throws if the engine's files are not the memory kind, so the case
  // fails instead of writing elsewhere. No harness is used, so no launch has put files there
  // first.
  if (c.content) dynamic_cast<eng::MemoryFiles&>(e.files()).files[c.file] = *c.content;
  Json want = *game::stageDefaults(c.file);
  c.expect(want);
  eng::Record r = game::loadStageRecord(c.file);
  // Even a missing or unreadable file must give a record, and it is dereferenced in the next line.
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, want);
}

// Takes the record by value, so the caller's own stays as it was and a temporary can be passed in.
Json withField(Json j, const std::string& k, Json v) {
  j[k] = std::move(v);
  return j;
}

// The repair works field by field: a bad value costs only that field its content, while a file
// that is no record at all gives plain defaults. Slots have their own permitted values, so in the
// "bag book taken apart" case the 2 at index 2 stays and the 2 at index 5 becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Files, StageRecordCases,
    ::testing::Values(
        RecordCase{"missing", "antiqueData", std::nullopt, [](Json&) {}},
        RecordCase{"garbage", "tavernData", "@@@", [](Json&) {}},
        RecordCase{"truncated", "antiqueData", R"({"item":[1,1,0],"game_jou)", [](Json&) {}},
        RecordCase{"a list", "antiqueData", "[1,2,3]", [](Json&) {}},
        RecordCase{"a number", "concreateData", "5", [](Json&) {}},
        RecordCase{"wrong types", "antiqueData",
                   R"({"game_joutai":"1","canvas":true,"book1":-2,"last_key":null,"bag_key":[1],"clock_key":1.0})",
                   [](Json& w) {
                     // Any whole number is kept here, even a negative one, and 1.0 counts as 1.
                     // The text "1", true, null and the list are not numbers, so those fields keep
                     // their defaults.
                     w["book1"] = -2;
                     w["clock_key"] = 1;
                   }},
        RecordCase{"short item", "tavernData", R"({"item":[1,1,0,0,2],"bank_key":4})",
                   [](Json& w) {
                     // Five entries for fourteen slots: those given keep their places and the
                     // remaining nine stay 0.
                     w["item"][0] = 1;
                     w["item"][1] = 1;
                     w["item"][4] = 2;  // the handle with the dice in it
                     w["bank_key"] = 4;
                   }},
        RecordCase{"long item", "antiqueData", R"({"item":[1,1,1,1,1,1,1,1,1,1,1]})",
                   [](Json& w) { w["item"] = std::vector<int>(9, 1); }},
        RecordCase{"odd item entries", "antiqueData", R"({"item":[1,"x",null,2.5,{"a":1},2,1,-1]})",
                   [](Json& w) {
                     w["item"][0] = 1;  // the desk book's 2 and the -1 are no values of theirs
                     // A refused entry becomes 0 without moving the ones after it, so the 1 at
                     // index 6 is still at index 6. The ninth slot is missing from the file and
                     // stays 0.
                     w["item"][6] = 1;
                   }},
        RecordCase{"bag book taken apart", "antiqueData", R"({"item":[0,0,2,0,0,2]})",
                   [](Json& w) { w["item"][2] = 2; }},
        RecordCase{"item not a list", "tavernData", R"({"item":{"1":1}})", [](Json&) {}},
        RecordCase{"the building's own fields kept", "concreateData",
                   R"({"last_door":1,"game_start":"yes","game_joutai":1})",
                   [](Json& w) {
                     // This field is absent from the defaults and must still be carried over;
                     // game_start likewise keeps its text although it is no number.
                     w["last_door"] = 1;
                     w["game_start"] = "yes";
                     w["game_joutai"] = 1;
                   }},
        RecordCase{"whole and unchanged", "tavernData", withField(defaults::tavernDefaults(), "slot_start", 3).dump(),
                   [](Json& w) { w["slot_start"] = 3; }}),
    [](const auto& info) {
      std::string n = info.param.what;
      // The apostrophe has to go as well: "the building's own fields kept" becomes
      // "the_building_s_own_fields_kept".
      for (char& c : n)
        if (c == ' ' || c == '\'') c = '_';
      return n;
    });

TEST(StageRecord, RefusesNamesOutsideTheFolder) {
  eng::Engine e;
  // Set up before the call, so that it catches the message logged there.
  eng::LogCapture log;
  eng::Record r = game::loadStageRecord("../antiqueData");
  EXPECT_EQ(log.problems().size(), 1u);
  // A refused name gives an empty record and not null, so a caller can still read through it, but
  // it holds none of the stage's fields.
  EXPECT_EQ(*r, Json::object());
}

}  // namespace
