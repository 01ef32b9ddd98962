// How a launch puts a save file right without losing anything of the
// player's: a step written half is finished, every damaged version keeps a
// copy under a free name, a file that cannot be written or copied stays as
// it is and the game plays from memory, and nothing in the folder but our own
// temporaries is removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "data/recordMeaning.h"
#include "data/stageRecord.h"
#include "save_support.h"
#include "harness.h"
#include "main.h"
#include "stage_support.h"
#include "title_support.h"

namespace {

using eng::Json;
using gametest::GameHarness;
namespace fs = std::filesystem;

const std::vector<std::string> kFiles = {"isFirstAccess", "gameSelect", "antiqueData", "tavernData",
                                         "concreateData"};

using savetest::inProgress;

// Every file of a launch: the defaults, `gameSelect` choosing `game`, and these.
std::map<std::string, std::string> launchFiles(int game, std::map<std::string, std::string> given) {
  std::map<std::string, std::string> out = {{"isFirstAccess", "{}"}, {"gameSelect", titletest::gameSelect(game)}};
  for (const char* f : {"antiqueData", "tavernData", "concreateData"}) out[f] = game::stageDefaults(f)->dump();
  for (auto& [k, v] : given) out[k] = v;
  return out;
}

void writeAll(const std::string& dir, const std::map<std::string, std::string>& files) {
  for (const auto& [name, text] : files) std::ofstream(fs::path(dir) / name, std::ios::binary) << text;
}

std::string on(const std::string& dir, const std::string& name) { return gametest::slurp((fs::path(dir) / name).string()); }

// A record whose fields are each in range but tell of a step written half
// (what a quit in the middle of the step used to save): the launch finishes
// the step, keeps the bytes, and says what it found.
TEST(SaveRepair, AStepWrittenHalfIsFinishedAtLaunch) {
  struct Case {
    const char* what;
    const char* file;
    Json record;
    const char* fault;
    std::vector<std::pair<const char*, Json>> fields;  // the step's end, over the record
    std::vector<std::pair<int, int>> slots;
  };
  const Case cases[] = {
      {"the weighted string cut, the string and weight 2 not yet back", "concreateData",
       inProgress("concreateData", {{"item_hasami", 1}, {"item_omori2", 1}, {"himo_omori", 2}}, {{6, 1}}),
       "weight 2 is taken but neither in the panel nor on the balance nor on the string; the string is cut but not in "
       "the panel",
       {{"item_himo", 1}},
       {{2, 1}, {7, 1}}},
      {"the brush dipped, the water brush not yet made", "antiqueData",
       inProgress("antiqueData", {{"side_table_key", 1}, {"item_key", 1}, {"item_brush", 2}}, {{5, 1}}),
       "the water brush is neither in the panel nor in the pot", {{"item_water_brush", 1}}, {{7, 1}}},
      {"the key bit in the opener's hole, the key not yet made", "tavernData",
       inProgress("tavernData", {{"item_sennnuki", 1}, {"item_key_kakera", 1}, {"slot_start", 3}}, {{1, 1}}),
       "the key bit is taken but neither in the panel nor joined", {}, {{12, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = c.record.dump();
    GameHarness h({.files = launchFiles(1, {{c.file, bytes}})});
    const auto said = h.takeWarnings();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "birdBox: " + std::string(c.file) + " " + c.fault +
                           ", so it is put right as that step would end; its bytes are kept in " + c.file + ".damaged");
    Json want = c.record;
    for (const auto& [k, v] : c.fields) want[k] = v;
    for (const auto& [s, v] : c.slots) want["item"][static_cast<size_t>(s - 1)] = v;
    EXPECT_EQ(h.readSave(c.file), want);
    EXPECT_EQ(h.readRaw(std::string(c.file) + ".damaged"), bytes);
  }
}

// The abandoned building saved in the middle of the weighted cut could never
// be cleared: the string and weight 2 were gone for good. After the launch
// both are in the panel.
TEST(SaveRepair, TheCutStringAndItsWeightAreInThePanelAgain) {
  const Json cut = inProgress("concreateData", {{"item_hasami", 1}, {"item_omori2", 1}, {"himo_omori", 2}}, {{6, 1}});
  stagetest::Play play({"scene.concreate.", "concreateData", "main"},
                       {.files = launchFiles(3, {{"concreateData", cut.dump()}})});
  play.h.allowWarnings("birdBox: concreateData weight 2 is taken but neither in the panel");
  play.enter();
  for (int slot : {2, 6, 7}) play.select(slot);
}

// One out-of-range field on a full disk used to lose the whole stage: the
// file was moved aside, its rewrite failed and the next launch wrote the
// defaults. Now the file stays where it is, the game plays from the repaired
// record, and the next launch with room repairs the same file again.
TEST(SaveRepair, OnAFullDiskTheFileStaysAndTheGamePlaysFromTheRepair) {
  const std::string dir = gametest::makeTempDir();
  Json record = inProgress("tavernData", {{"item_driver", 1}, {"bank_key", 9}}, {{3, 1}});
  const std::string bytes = record.dump();
  writeAll(dir, launchFiles(2, {{"tavernData", bytes}}));
  {
    stagetest::Play play({"scene.tavern.", "tavernData", "Tavern_Main"}, {.onDisk = true, .dir = dir, .diskFull = true});
    const auto said = play.h.takeWarnings();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], "files: cannot write tavernData: No space left on device");
    EXPECT_EQ(said[1],
              "birdBox: tavernData has bank_key missing or out of range, so those take their defaults; its bytes are "
              "kept in tavernData.damaged, but it could not be written anew, so the game plays from memory");
    EXPECT_EQ(on(dir, "tavernData"), bytes);
    // In progress, the screwdriver in hand: the repaired record, from memory.
    play.enter();
    EXPECT_EQ(play.h.alerts().shown.size(), 1u);  // continue or begin again
    play.select(3);
    play.h.allowWarnings("files: cannot write");
    play.walk({{"left", "Tavern_Left"}, {"backArrow", "Tavern_Main"}});
    EXPECT_EQ(on(dir, "tavernData"), bytes);
  }
  {
    gametest::HarnessOptions o{.onDisk = true, .dir = dir};
    GameHarness h(o);
    const auto said = h.takeWarnings();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("kept in tavernData.damaged.1"), std::string::npos) << said[0];
    record["bank_key"] = 0;
    EXPECT_EQ(h.readSave("tavernData"), record);  // not the defaults
  }
  fs::remove_all(dir);
}

// A file that is no record at all on a full disk: left as it is, the title
// plays from its defaults.
TEST(SaveRepair, OnAFullDiskADamagedTitleRecordStaysAndTheTitlePlaysItsDefaults) {
  const std::string dir = gametest::makeTempDir();
  auto files = launchFiles(1, {{"gameSelect", "{\"game\": 2, \"antique_cl"}});
  writeAll(dir, files);
  {
    titletest::Title t({.onDisk = true, .dir = dir, .diskFull = true});
    t.h.allowWarnings("files: cannot write gameSelect");
    const auto said = t.h.takeWarnings();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[1].rfind("birdBox: gameSelect is not JSON, so it starts from its defaults; its bytes are kept in "
                            "gameSelect.damaged, but it could not be written anew",
                            0),
              0u)
        << said[1];
    t.toIdle();
    EXPECT_FLOAT_EQ(t.alpha("plateAntique"), 1);  // game 1
    EXPECT_EQ(on(dir, "gameSelect"), files["gameSelect"]);
  }
  fs::remove_all(dir);
}

// Every damaged version keeps a copy under a free name, a few at the most,
// the oldest going first; a folder of the player's under a copy's name is
// left as it is and the copy takes the next name.
TEST(SaveRepair, EachDamagedVersionKeepsACopyUnderAFreeNameTheOldestGoingFirst) {
  const std::string dir = gametest::makeTempDir();
  fs::create_directory(fs::path(dir) / "tavernData.damaged");
  std::ofstream(fs::path(dir) / "tavernData.damaged" / "mine.txt") << "the player's";
  const std::vector<std::string> copies = {"gameSelect.damaged", "gameSelect.damaged.1", "gameSelect.damaged.2"};
  for (int launch = 1; launch <= 5; ++launch) {
    SCOPED_TRACE(launch);
    writeAll(dir, launchFiles(1, {{"gameSelect", "broken " + std::to_string(launch)}}));
    GameHarness h({.onDisk = true, .dir = dir});
    const auto said = h.takeWarnings();
    ASSERT_EQ(said.size(), 1u);
    const std::string copy = copies[static_cast<size_t>(std::min(launch, 3) - 1)];
    EXPECT_EQ(said[0], "birdBox: gameSelect is not JSON, so it starts from its defaults; its bytes are kept in " + copy);
    // The newest last; before them, the ones still kept.
    for (int k = 0; k < std::min(launch, 3); ++k)
      EXPECT_EQ(on(dir, copies[static_cast<size_t>(k)]), "broken " + std::to_string(std::max(launch, 3) - 2 + k));
    EXPECT_FALSE(fs::exists(fs::path(dir) / "gameSelect.damaged.3"));
  }
  writeAll(dir, launchFiles(1, {{"tavernData", "garbage"}}));
  {
    GameHarness h({.onDisk = true, .dir = dir});
    const auto said = h.takeWarnings();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("kept in tavernData.damaged.1"), std::string::npos) << said[0];
    EXPECT_EQ(on(dir, "tavernData.damaged.1"), "garbage");
    EXPECT_EQ(on(dir, "tavernData.damaged/mine.txt"), "the player's");
  }
  fs::remove_all(dir);
}

// Where no copy can be made (every copy's name holds a folder of the
// player's), the damaged file is never written over: the game plays the
// stage from its defaults in memory, and the saves of that run stay there.
TEST(SaveRepair, WhereNoCopyCanBeKeptTheFileIsLeftAndTheGamePlaysFromMemory) {
  const std::string dir = gametest::makeTempDir();
  writeAll(dir, launchFiles(1, {{"antiqueData", "garbage"}}));
  for (const char* name : {"antiqueData.damaged", "antiqueData.damaged.1", "antiqueData.damaged.2"}) {
    fs::create_directory(fs::path(dir) / name);
    std::ofstream(fs::path(dir) / name / "mine.txt") << name;
  }
  {
    stagetest::Play play({"scene.antique.", "antiqueData", "Antique_Main"}, {.onDisk = true, .dir = dir});
    play.h.allowWarnings("files: cannot remove");  // the oldest copy's name holds a folder that is not empty
    const auto said = play.h.takeWarnings();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(),
              "birdBox: antiqueData is not JSON, so it starts from its defaults; no copy of it could be kept, so it is "
              "left as it is and the game plays from memory");
    play.enter();
    EXPECT_TRUE(play.h.alerts().shown.empty());  // the defaults: not in progress
    play.walk({{"right", "Antique_Right"}, {"backArrow", "Antique_Main"}});
    EXPECT_EQ(on(dir, "antiqueData"), "garbage");
    // The other files are written as ever.
    EXPECT_EQ(play.h.readSave("gameSelect"), Json::parse(titletest::gameSelect(1)));
  }
  for (const char* name : {"antiqueData.damaged", "antiqueData.damaged.1", "antiqueData.damaged.2"})
    EXPECT_EQ(on(dir, std::string(name) + "/mine.txt"), name);
  fs::remove_all(dir);
}

// --documents may name a folder of the player's: the launch removes only what
// writes of its own five files cut short.
TEST(SaveRepair, TheLaunchRemovesOnlyTheTemporariesOfItsOwnFiles) {
  const std::string dir = gametest::makeTempDir();
  auto files = launchFiles(1, {});
  for (const char* f : {"notes.tmp", "holiday.tmp.abc123", "antiqueDataX.tmp", "antiqueData.tmp.abc123",
                        "tavernData.tmp", "gameSelect.tmp.Zz0099"})
    files[f] = "bytes";
  writeAll(dir, files);
  GameHarness h({.onDisk = true, .dir = dir});
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  std::set<std::string> want(kFiles.begin(), kFiles.end());
  want.insert({"notes.tmp", "holiday.tmp.abc123", "antiqueDataX.tmp"});
  EXPECT_EQ(names, want);
  fs::remove_all(dir);
}

}  // namespace
