/*
 * Checks the save records: whole records written and read by name, single values reached by key
 * paths split at "!", and the handling of bad names, damaged text and failed writes. The calls
 * take no engine and work on the files of the one that is alive, so every test has an engine
 * standing before its first call. Most tests use memory files, which lets them plant raw text or
 * read what was written without going through the code under test. A record has to be stored with
 * setFile before save can change it, since save ends the process when the record or the key is
 * missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/initSaveDataT.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/recording.h"
#include "globals.h"
#include "harness.h"
#include "lib/birdBox.h"

namespace {

using eng::Json;
using game::birdBox::getValue;
using game::birdBox::save;
using game::birdBox::setFile;

class BirdBox : public ::testing::Test {
 protected:
  // Built anew for each test, so every test starts without any records.
  eng::Engine e;
  // The cast throws if the default engine's files are of another kind, so a test can't go on with
  // the wrong store.
  eng::MemoryFiles& files() { return dynamic_cast<eng::MemoryFiles&>(e.files()); }
  // Parses the stored text directly rather than through getValue, so a mistake in reading can't
  // hide one in writing. The lookup throws when the file was never written.
  Json fileJson(const std::string& name) { return Json::parse(files().files.at(name)); }
};

TEST_F(BirdBox, MissingFileGivesNothingAndCreatesNothing) {
  EXPECT_FALSE(getValue("antiqueData"));
  EXPECT_FALSE(getValue("antiqueData", "item!3"));
  EXPECT_TRUE(files().files.empty());
}

TEST_F(BirdBox, WrittenRecordReadsBackEqual) {
  const Json rec = game::initSaveDataT::tavernDefaults();
  setFile("tavernData", rec);
  EXPECT_EQ(getValue("tavernData"), rec);
  // An empty object is a real record and must not be confused with a missing file.
  setFile("isFirstAccess", Json::object());
  auto empty = getValue("isFirstAccess");
  ASSERT_TRUE(empty);  // a record without fields is present
  EXPECT_TRUE(empty->is_object() && empty->empty());
}

// An empty want means that the path leads to nothing, which differs from finding a zero.
struct PathCase {
  const char* path;
  std::optional<Json> want;
};

TEST_F(BirdBox, KeyPaths) {
  Json rec = game::initSaveDataT::antiqueDefaults();
  // Positions in a path count from 1, so this element, at index 2, is the one "item!3" finds.
  rec["item"][2] = 7;
  // For "grid!2!1" the second row is [3, 4] and its first element is 3.
  rec["grid"] = Json::array({Json::array({1, 2}), Json::array({3, 4})});
  // Field names that look like numbers: "0" is no valid position and so is still found as a name,
  // while "3" is taken as a position and never finds the field "3".
  rec["o"] = {{"k", {{"z", 5}, {"0", 6}}}, {"3", 8}};
  // Begins with a digit but is not a number as a whole, so it has to work as a field name.
  rec["0x"] = 9;
  rec["c!d"] = 10;
  setFile("antiqueData", rec);
  const Json item = rec["item"];
  const PathCase cases[] = {
      {"item!3", 7},
      {"item!1", 0},
      {"item", item},
      {"item!0", item},        // "0" stays a field name; the list has none
      {"item!12", item},       // no such element: the whole list
      {"item!3x", item},       // names nothing
      {"item!3!1", std::nullopt},  // element 3 holds no elements
      {"book1", 1},
      {"book1!x", 1},          // a plain field ignores further parts
      {"book1!x!y", 1},
      {"nope", std::nullopt},
      {"1", std::nullopt},     // a number is not a field of the record
      {"0x", 9},
      {"grid!2!1", 3},
      {"grid!2!9", std::nullopt},
      {"grid!2", Json::array({3, 4})},
      {"o!k!z", 5},
      {"o!k!0", 6},
      {"o!k!q", std::nullopt},
      {"o!3", rec["o"]},       // index 3 on an object names nothing
      {"o!k!z!w", std::nullopt},  // third part is "z!w"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(getValue("antiqueData", c.path), c.want);
  }
}

TEST_F(BirdBox, SaveChangesOneValue) {
  setFile("antiqueData", game::initSaveDataT::antiqueDefaults());
  save("antiqueData", "item!3", 1);
  // The whole record is compared, so a change to any other field would show as well.
  Json want = game::initSaveDataT::antiqueDefaults();
  want["item"][2] = 1;
  EXPECT_EQ(fileJson("antiqueData"), want);

  setFile("gameSelect", game::initSaveDataT::gameSelectDefaults());
  save("gameSelect", "game", 2);
  EXPECT_EQ(fileJson("gameSelect")["game"], 2);
  // The count shows that saving one value neither dropped nor added a field.
  EXPECT_EQ(fileJson("gameSelect").size(), 4u);
}

TEST_F(BirdBox, SaveWithAPlainValueOnAListWritesNothing) {
  setFile("antiqueData", game::initSaveDataT::antiqueDefaults());
  const std::string before = files().files["antiqueData"];
  files().failWrites = true;  // any write would now be logged
  eng::LogCapture log;
  save("antiqueData", "item", 5);
  save("antiqueData", "book1!x", 5);  // a longer path through a plain field
  EXPECT_TRUE(log.problems().empty());
  EXPECT_EQ(files().files["antiqueData"], before);
}

TEST_F(BirdBox, SaveWithATableReplacesTheField) {
  setFile("antiqueData", game::initSaveDataT::antiqueDefaults());
  save("antiqueData", "item", Json::array({1, 2}));
  EXPECT_EQ(fileJson("antiqueData")["item"], Json::array({1, 2}));
  // The field holds a plain value, so the further part is ignored and the table replaces the field
  // itself.
  save("antiqueData", "book1!x", Json{{"a", 1}});
  EXPECT_EQ(fileJson("antiqueData")["book1"], (Json{{"a", 1}}));
  setFile("x", Json{{"grid", Json::array({Json::array({1, 2})})}});
  // Here the path ends at a plain element, so a plain value is accepted: row 1, element 2 goes
  // from 2 to 9 and its neighbour stays.
  save("x", "grid!1!2", 9);
  EXPECT_EQ(fileJson("x")["grid"], Json::array({Json::array({1, 9})}));
}

TEST_F(BirdBox, NamesThatReachOutsideTheFolderAreRefused) {
  for (const char* name : {"../antiqueData", "a/b", "a\\b", ".."}) {
    SCOPED_TRACE(name);
    // A fresh capture for each name, so every refusal has to log a problem of its own.
    eng::LogCapture log;
    setFile(name, Json::object());
    EXPECT_FALSE(getValue(name));
    EXPECT_FALSE(log.problems().empty());
  }
  EXPECT_TRUE(files().files.empty());
}

TEST_F(BirdBox, UnreadableContentCountsAsMissing) {
  for (const char* content : {"", "garbage", "{\"game\": 1,", "42", "\"text\"", "null"}) {
    SCOPED_TRACE(content);
    // Planted directly, because setFile accepts only tables. The last three texts are valid JSON
    // but no records.
    files().files["gameSelect"] = content;
    EXPECT_FALSE(getValue("gameSelect"));
  }
}

// Nesting as deep as a key path reaches reads; one level more is no record,
// and brackets inside texts do not count.
TEST_F(BirdBox, DeepNestingCountsAsMissing) {
  // Three levels, matching the three parts of the path: the object, the object in "a" and the list
  // in "b".
  files().files["x"] = R"({"a":{"b":[1]}})";
  EXPECT_EQ(getValue("x", "a!b!1"), 1);
  files().files["x"] = R"({"a":{"b":[[1]]}})";
  EXPECT_FALSE(getValue("x"));
  EXPECT_EQ(game::birdBox::inspect("x").kind, game::birdBox::FileState::Damaged);
  // The second text puts its brackets after an escaped quote; a depth count that took that quote
  // for the end of the text would refuse this record.
  files().files["x"] = R"({"a":"[[[[{{{{","b":"\"[[[["})";
  EXPECT_EQ(getValue("x", "b"), "\"[[[[");
  std::string deep;
  // Deep enough that a reader calling itself for each level could run out of stack, so the depth
  // has to be refused before such a reader starts.
  for (int i = 0; i < 200000; ++i) deep += "[";
  files().files["x"] = deep;
  EXPECT_FALSE(getValue("x"));
  EXPECT_EQ(game::birdBox::inspect("x").kind, game::birdBox::FileState::Damaged);
  // getValue gives nothing in both cases; inspect is what tells a damaged file from one that does
  // not exist.
  EXPECT_EQ(game::birdBox::inspect("nothing").kind, game::birdBox::FileState::Missing);
}

TEST_F(BirdBox, FailedWriteKeepsTheOldFile) {
  setFile("gameSelect", game::initSaveDataT::gameSelectDefaults());
  // Set only after the first record is stored, so there is an old file to keep.
  files().failWrites = true;
  eng::LogCapture log;
  setFile("gameSelect", Json{{"game", 3}});
  EXPECT_EQ(log.problems().size(), 1u);
  EXPECT_EQ(getValue("gameSelect", "game"), 1);
}

TEST(BirdBoxDisk, InterruptedWriteLeavesTheOldRecord) {
  const std::string dir = gametest::makeTempDir();
  {
    eng::Services svc;
    auto disk = std::make_unique<eng::DiskFiles>(dir);
    // Ownership moves into the services and then the engine, but the object stays where it is, so
    // this pointer is good until the engine goes at the end of the block. The folder is removed
    // only after that.
    eng::DiskFiles* raw = disk.get();
    svc.files = std::move(disk);
    eng::Engine e(std::move(svc));
    setFile("gameSelect", game::initSaveDataT::gameSelectDefaults());
    // Stops the next write before its rename, the step that would put the new text in place of the
    // old record.
    raw->crashBeforeRename = true;
    setFile("gameSelect", Json{{"game", 3}});
    EXPECT_EQ(getValue("gameSelect"), game::initSaveDataT::gameSelectDefaults());
  }
  std::filesystem::remove_all(dir);
}

using BirdBoxDeath = BirdBox;

TEST_F(BirdBoxDeath, FatalMessages) {
  setFile("gameSelect", game::initSaveDataT::gameSelectDefaults());
  setFile("antiqueData", game::initSaveDataT::antiqueDefaults());
  // Each statement below runs in a child process, so its exit leaves the test running. The
  // patterns are anchored at both ends, so the message must be the whole error output.
  const auto dies = ::testing::ExitedWithCode(1);
  EXPECT_EXIT(setFile("", Json::object()), dies, "^birdBox: No Parameter!!\n$");
  EXPECT_EXIT(setFile("gameSelect", Json()), dies, "^birdBox: No Parameter!!\n$");
  EXPECT_EXIT(setFile("gameSelect", 5), dies, "^birdBox: Parameter is no Table data!!\n$");
  EXPECT_EXIT(getValue(""), dies, "^birdBox.getValue: No Parameter!!\n$");
  // A null value and, in the next case, empty names are printed as "nil".
  EXPECT_EXIT(save("gameSelect", "game", Json()), dies,
              "^birdBox.save:Error fileName:gameSelect rawKey game rawValue nil\n$");
  EXPECT_EXIT(save("", "", 1), dies, "^birdBox.save:Error fileName:nil rawKey nil rawValue 1\n$");
  EXPECT_EXIT(save("tavernData", "game", 1), dies, "^birdBox.save: tavernData is not Found!!\n$");
  EXPECT_EXIT(save("gameSelect", "nope", 1), dies, "^birdBox.save: Key is Nothing!\n$");
  // Reading this path falls back to the whole list, but saving through it is fatal, so a wrong
  // position can't overwrite the list.
  EXPECT_EXIT(save("antiqueData", "item!12", 1), dies, "^birdBox.save: element is nil\n$");
  EXPECT_EXIT(save("antiqueData", "item!3!1", 1), dies, "^birdBox.save: element is nil\n$");
}

}  // namespace
