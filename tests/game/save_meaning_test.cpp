// What a stage record means: the faults no play leaves behind (an item that
// is nowhere, a step written half) and how each is put right, as its step
// would have ended.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "data/recordFields.h"
#include "data/recordMeaning.h"
#include "data/stageRecord.h"
#include "save_support.h"

namespace {

using eng::Json;

using savetest::inProgress;

// One row drives both directions of the test. A row with faults must be named and mended, and a
// row whose faults, fields and slots are all empty must come through both calls untouched.
struct MeaningCase {
  const char* what;
  const char* file;
  Json record;
  // Compared as a whole list, so the wording, the number and the order of the messages all count.
  // Whether it is empty also decides what repairMeaning must return.
  std::vector<std::string> faults;
  // What the repair changes, laid over the record.
  std::vector<std::pair<const char*, Json>> fields;
  // Pairs of slot number and value, with slots counted from 1 as in the panel: {7, 1} expects a 1
  // in item[6].
  std::vector<std::pair<int, int>> slots;
};

TEST(RecordMeaning, EachFaultIsNamedAndPutRightAsItsStepEnds) {
  // In the weighted cut, for example, himo_omori is 2 and item_omori2 is 1, but only slot 6 is
  // filled. That gives two faults, weight 2 first and then the string. The mended record has
  // item_himo at 1 and slots 2 and 7 filled, while himo_omori stays 2 because the row doesn't list
  // it.
  const MeaningCase cases[] = {
      // The antique shop.
      {"the dip cut short: the brush gone, no water brush",
       "antiqueData",
       inProgress("antiqueData", {{"side_table_key", 1}, {"item_key", 1}, {"item_brush", 2}}, {{5, 1}}),
       {"the water brush is neither in the panel nor in the pot"},
       {{"item_water_brush", 1}},
       {{7, 1}}},
      {"the bag book placed, the shelf without it",
       "antiqueData",
       inProgress("antiqueData", {{"bag_key", 1}, {"item_book1", 2}}),
       {"the bag book is neither in the panel nor on the shelf"},
       {{"item_book1", 1}},
       {{3, 1}}},
      {"the desk book held, its slot lost",
       "antiqueData",
       inProgress("antiqueData", {{"desk_color", 1}, {"item_book2", 1}}),
       {"the desk book is neither in the panel nor on the shelf"},
       {},
       {{6, 1}}},
      {"the winding key back from the clock, its slot lost",
       "antiqueData",
       inProgress("antiqueData", {{"item_book1", 1}, {"item_zennmai", 1}, {"clock_zennmai", 1}}, {{3, 2}}),
       {"the winding key is taken but not in the panel"},
       {},
       {{1, 1}}},
      // The tavern.
      {"the screwdriver taken, its slot lost",
       "tavernData",
       inProgress("tavernData", {{"item_driver", 1}}),
       {"the screwdriver is taken but not in the panel"},
       {},
       {{3, 1}}},
      {"the key-bit join cut short: the bit gone, no key made",
       "tavernData",
       inProgress("tavernData", {{"item_sennnuki", 1}, {"item_key_kakera", 1}, {"slot_start", 3}}, {{1, 1}}),
       {"the key bit is taken but neither in the panel nor joined"},
       {},
       {{12, 1}}},
      {"the dice laid loose into the lock",
       "tavernData",
       inProgress("tavernData", {{"item_saikoro", 2}, {"bank_key", 4}, {"item_handle", 1}}, {{5, 1}}),
       {"the dice is taken but neither in the panel, in the handle nor in the bank lock"},
       {{"item_saikoro", 1}},
       {{2, 1}}},
      {"the handle in a lock that holds none",
       "tavernData",
       inProgress("tavernData", {{"item_handle", 2}, {"bank_key", 0}}),
       {"the handle is taken but neither in the panel nor in the bank lock"},
       {{"item_handle", 1}},
       {{5, 1}}},
      {"the dice under the handle, the record has it in the panel",
       "tavernData",
       inProgress("tavernData", {{"item_handle", 2}, {"bank_key", 2}, {"item_saikoro", 1}}),
       {"the bank lock holds the dice but the record has it elsewhere"},
       {{"item_saikoro", 2}},
       {}},
      {"the coin put in, the machine without it",
       "tavernData",
       inProgress("tavernData", {{"item_coin", 2}, {"slot", 1}}),
       {"the coin is taken but neither in the panel nor in the reel machine"},
       {{"item_coin", 1}},
       {{8, 1}}},
      {"the fitting freed, nowhere",
       "tavernData",
       inProgress("tavernData", {{"woodbox_kanagu", 1}, {"item_driver", 1}}, {{3, 1}}),
       {"the fitting is off the wooden box but neither in the panel nor on the hatch"},
       {{"item_kanagu", 1}},
       {{4, 1}}},
      {"memo 1 taken, not joined and not in the panel",
       "tavernData",
       inProgress("tavernData", {{"item_memo1", 1}}),
       {"memo 1 is taken but neither in the panel nor joined"},
       {},
       {{6, 1}}},
      // The abandoned building.
      {"the free cut cut short: cut, never taken",
       "concreateData",
       inProgress("concreateData", {{"item_hasami", 1}, {"himo_omori", 2}}, {{6, 1}}),
       {"the string is cut but not in the panel"},
       {{"item_himo", 1}},
       {{7, 1}}},
      {"the weighted cut cut short: the string and weight 2 gone",
       "concreateData",
       inProgress("concreateData", {{"item_hasami", 1}, {"item_omori2", 1}, {"himo_omori", 2}}, {{6, 1}}),
       {"weight 2 is taken but neither in the panel nor on the balance nor on the string",
        "the string is cut but not in the panel"},
       {{"item_himo", 1}},
       {{2, 1}, {7, 1}}},
      {"weight 2 on its way to the string",
       "concreateData",
       inProgress("concreateData", {{"item_omori2", 1}}),
       {"weight 2 is taken but neither in the panel nor on the balance nor on the string"},
       {},
       {{2, 1}}},
      {"the extended telescope lost from the panel",
       "concreateData",
       inProgress("concreateData", {{"item_bouennkyou", 1}}),
       {"the telescope is taken but not in the panel"},
       {},
       {{4, 1}}},
      {"the cut memo lost from the panel",
       "concreateData",
       inProgress("concreateData", {{"item_memo", 1}}),
       {"the memo is taken but not in the panel"},
       {},
       {{5, 1}}},
      {"the ladder taken and not set up, its slot lost",
       "concreateData",
       inProgress("concreateData", {{"item_hasigo", 1}}),
       {"the ladder is taken but neither in the panel nor against the wall"},
       {},
       {{3, 1}}},
      // Records a play leaves: nothing to say, nothing changed.
      {"the antique defaults", "antiqueData", inProgress("antiqueData", {}), {}, {}, {}},
      {"the bag book on the shelf", "antiqueData",
       inProgress("antiqueData", {{"item_book1", 2}, {"book4", -1}}), {}, {}, {}},
      {"the winding key taken out of the book, not yet found", "antiqueData",
       inProgress("antiqueData", {{"item_book1", 1}}, {{1, 1}, {3, 2}}), {}, {}, {}},
      {"the dice inside the handle", "tavernData",
       inProgress("tavernData", {{"item_saikoro", 1}, {"item_handle", 1}}, {{5, 2}}), {}, {}, {}},
      {"the handle screwed in over the dice, the door opened", "tavernData",
       inProgress("tavernData", {{"item_saikoro", 2}, {"item_handle", 2}, {"bank_key", 5}}), {}, {}, {}},
      {"the bottle-opener key made", "tavernData",
       inProgress("tavernData", {{"item_sennnuki", 1}, {"item_key_kakera", 1}, {"slot_start", 3}}, {{13, 1}}), {},
       {}, {}},
      {"the coin in, the reels played", "tavernData",
       inProgress("tavernData", {{"item_coin", 2}, {"slot_start", 2}}), {}, {}, {}},
      {"weight 2 on the string", "concreateData", inProgress("concreateData", {{"item_omori2", 1}, {"himo_omori", 1}}),
       {}, {}, {}},
      {"the weights solved on the balance", "concreateData",
       inProgress("concreateData", {{"item_omori1", 1}, {"item_omori2", 1}, {"item_omori3", 1}, {"item_omori4", 1},
                                    {"put_space1", 3}, {"put_space2", 1}, {"put_space3", 4}, {"put_space4", 2},
                                    {"bank_down", 1}}),
       {}, {}, {}},
      {"the ladder against the wall", "concreateData", inProgress("concreateData", {{"item_hasigo", 1}, {"hasigo", 1}}),
       {}, {}, {}},
      // An item in the panel that also lies in its place is found twice, not lost: left alone.
      {"an item in the panel before its flag", "tavernData", inProgress("tavernData", {}, {{3, 1}}), {}, {}, {}},
  };
  for (const MeaningCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(game::meaningFaults(c.file, c.record), c.faults);
    // Starting from the input, not from the defaults, means a repair that touches anything the row
    // doesn't list fails the comparison below.
    Json want = c.record;
    for (const auto& [k, v] : c.fields) want[k] = v;
    // Slot numbers start at 1 and the array at 0, so {12, 1} lands in item[11]. A row must never
    // use slot 0, which the cast would turn into a huge index.
    for (const auto& [s, v] : c.slots) want["item"][static_cast<size_t>(s - 1)] = v;
    // repairMeaning changes the record it is given, so it works on a copy and the row stays as the
    // input.
    Json mended = c.record;
    // The return value tells whether there was anything to put right, so a row without faults must
    // give false.
    EXPECT_EQ(game::repairMeaning(c.file, mended), !c.faults.empty());
    EXPECT_EQ(mended, want);
    // Mending one fault must not bring out another, so the result is checked again from the start.
    EXPECT_TRUE(game::meaningFaults(c.file, mended).empty());
  }
}

// Any record whose fields are each in range comes out of the repair with
// nothing left to say, and a second repair changes nothing.
TEST(RecordMeaning, EveryRecordInRangeIsPutRightInOneRepair) {
  namespace rf = game::recordFields;
  // The fixed seed gives the same records on every run with the same standard library, so a
  // failure can be repeated. The three tables share one generator: a field added to the first
  // shifts the draws of the later ones.
  std::mt19937 rng(33);
  // The generator is captured by reference so that each call moves it on; a copy would not advance
  // the shared one.
  auto pick = [&rng](const rf::Values& v) {
    // An empty list names no values, so a small number from 0 to 2 stands in. The check must come
    // first, because size() - 1 on an empty list would wrap round and the index would run past the
    // end.
    if (v.list.empty()) return std::uniform_int_distribution<int>(0, 2)(rng);
    return v.list[std::uniform_int_distribution<size_t>(0, v.list.size() - 1)(rng)];
  };
  for (const rf::Table* t : {&rf::antique(), &rf::tavern(), &rf::concreate()}) {
    SCOPED_TRACE(t->file);
    // Counted for each table on its own, so one that hardly ever draws a fault can't hide behind
    // the others.
    int faulty = 0;
    for (int i = 0; i < 3000; ++i) {
      // Optional fields are not drawn below and keep what the defaults give them.
      Json r = rf::defaults(*t);
      for (const rf::Field& f : t->fields)
        if (!f.optional) r[f.name] = pick(f.values);
      // Slots are drawn independently of the fields, which is how an item comes to be taken and
      // yet nowhere. Here s counts from 0, unlike the slot pairs in the table above.
      for (size_t s = 0; s < t->itemSlots.size(); ++s) r["item"][s] = pick(t->itemSlots[s]);
      const Json before = r;
      // Asked before the repair, since r is changed in place two lines down.
      const bool faults = !game::meaningFaults(t->file, r).empty();
      faulty += faults;
      EXPECT_EQ(game::repairMeaning(t->file, r), faults) << before.dump();
      // Compared with an empty list instead of calling empty(), so a failure prints the faults
      // that are left.
      EXPECT_EQ(game::meaningFaults(t->file, r), std::vector<std::string>{}) << before.dump();
      EXPECT_EQ(rf::conform(r, *t), r) << before.dump();  // still within every field's values
      if (!faults) {
        EXPECT_EQ(r, before);
      }
      const Json once = r;
      EXPECT_FALSE(game::repairMeaning(t->file, r));
      EXPECT_EQ(r, once);
    }
    // More than 100 of 3000 records must be faulty. Otherwise the checks above could pass on sound
    // records alone and say little about the repair.
    EXPECT_GT(faulty, 100);  // the draw reaches the faults
  }
}

TEST(RecordMeaning, OtherFilesHaveNoMeaningToCheck) {
  // The double braces make an object with the key game, not an array.
  Json r = {{"game", 2}};
  EXPECT_TRUE(game::meaningFaults("gameSelect", r).empty());
  EXPECT_FALSE(game::repairMeaning("gameSelect", r));
  // A stage file's name with a value that is no object must be turned down, not indexed by field
  // name. The assignment hands over r itself because repairMeaning needs a record it can change.
  EXPECT_FALSE(game::repairMeaning("antiqueData", r = Json::array()));
}

}  // namespace
