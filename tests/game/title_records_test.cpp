// What the title reads: the stage record that the leaving view has just
// written, and gameSelect's clear flags (clear marks, thank-you button).
#include <gtest/gtest.h>

#include "data/initSaveDataT.h"
#include "data/stageRecord.h"
#include "lib/birdBox.h"
#include "title_support.h"

using titletest::gameSelect;
using titletest::Title;

namespace {

// Stands for an exit door view left after its clear: it writes the stage's
// defaults instead of the record.
struct ClearedTavernDoor : eng::View {
  void exit() override { game::initSaveDataT::tavernInit(); }
};

}  // namespace

TEST(TitleRecords, ReadsTheRecordTheLeavingViewHasJustWritten) {
  Title t;
  t.intoTavern();
  EXPECT_EQ((*t.h.readSave("tavernData"))["game_joutai"], 0);  // not written yet
  t.backToTitle();
  EXPECT_EQ(t.view()->tavernData["game_joutai"], 1);
  t.toIdle();
  ASSERT_TRUE(t.h.tapName("door"));  // the tavern is still chosen: it was saved
  ASSERT_EQ(t.h.alerts().shown.size(), 1u);
  EXPECT_EQ(t.h.alerts().shown[0].title, "Tavern");
}

TEST(TitleRecords, AfterAClearNoContinueQuestion) {
  Title t;
  t.intoTavern();
  t.h.engine().scenes.registerView("test.clearedDoor", [] { return std::make_unique<ClearedTavernDoor>(); });
  t.h.engine().scenes.gotoScene("test.clearedDoor");
  EXPECT_EQ((*t.h.readSave("tavernData"))["game_joutai"], 1);
  t.backToTitle();
  t.toIdle();
  ASSERT_TRUE(t.h.tapName("door"));
  EXPECT_TRUE(t.h.alerts().shown.empty());
  t.at(t.now() + 4300);
  EXPECT_EQ(t.h.currentName(), "scene.tavern.Tavern_Main");
}

TEST(TitleRecords, ClearMarksAndThankYouButtonFollowGameSelect) {
  struct Row {
    int a, t, c;
  };
  for (Row r : {Row{0, 0, 0}, Row{1, 0, 1}, Row{0, 1, 0}, Row{1, 1, 1}, Row{2, 1, 1}}) {
    SCOPED_TRACE(std::to_string(r.a) + std::to_string(r.t) + std::to_string(r.c));
    gametest::HarnessOptions o;
    o.files = {{"gameSelect", gameSelect(1, r.a, r.t, r.c)}};
    Title t(std::move(o));
    t.h.allowWarnings("birdBox: gameSelect has antique_clear");  // a flag of 2 is no value of it: kept aside, read as 0
    t.at(7000);
    EXPECT_FLOAT_EQ(t.alpha("clearAntique"), r.a == 1 ? 0.8f : 0.f);
    EXPECT_FLOAT_EQ(t.alpha("clearTavern"), r.t == 1 ? 0.8f : 0.f);
    EXPECT_FLOAT_EQ(t.alpha("clearAbandoned"), r.c == 1 ? 0.8f : 0.f);
    const bool all = r.a == 1 && r.t == 1 && r.c == 1;
    EXPECT_FLOAT_EQ(t.alpha("thanks"), all ? 1.f : 0.f);
    t.at(7500);
    EXPECT_EQ(t.h.engine().findTouchable("thanks") != nullptr, all);
  }
}

// A mark is a stamp on its button's top-left corner, off the middle of the
// button where the stage's name is written, and on the screen.
TEST(TitleRecords, ClearMarkIsAStampOnItsButtonsCornerOffTheName) {
  gametest::HarnessOptions o;
  o.files = {{"gameSelect", gameSelect(1, 1, 1, 1)}};
  Title t(std::move(o));
  const char* buttons[] = {"stageAntique", "stageTavern", "stageAbandoned"};
  const char* marks[] = {"clearAntique", "clearTavern", "clearAbandoned"};
  for (int i = 0; i < 3; ++i) {
    auto m = t.get(marks[i]);
    auto b = t.get(buttons[i]);
    const float ml = m->x + m->boxLeft(), mt = m->y + m->boxTop();
    const float bl = b->x + b->boxLeft(), bt = b->y + b->boxTop();
    EXPECT_FLOAT_EQ(ml, bl - 17) << marks[i];
    EXPECT_FLOAT_EQ(mt, bt - 9) << marks[i];
    // Wholly on the screen, the top one too.
    EXPECT_GE(ml, 0) << marks[i];
    EXPECT_GE(mt, 0) << marks[i];
    // Over the corner...
    EXPECT_LT(ml, bl);
    EXPECT_GT(ml + m->width, bl);
    EXPECT_LT(mt, bt);
    EXPECT_GT(mt + m->height, bt);
    // ...and short of the name, which the button writes about its middle.
    EXPECT_LT(ml + m->width, bl + b->width / 2) << marks[i];
    EXPECT_LT(mt + m->height, bt + b->height / 2) << marks[i];
  }
}

TEST(TitleRecords, ThankYouAlertAndStoreLink) {
  gametest::HarnessOptions o;
  o.files = {{"gameSelect", gameSelect(1, 1, 1, 1)}};
  Title t(std::move(o));
  t.toIdle();
  const size_t played = t.h.audio().plays.size();
  ASSERT_TRUE(t.h.tapName("thanks"));
  auto& alerts = t.h.alerts();
  ASSERT_EQ(alerts.shown.size(), 1u);
  EXPECT_EQ(alerts.shown[0].title, "thank you for playing!");
  EXPECT_EQ(alerts.shown[0].buttons, (std::vector<std::string>{"レビューします！", "また今度！"}));
  const std::string& msg = alerts.shown[0].message;
  EXPECT_EQ(std::count(msg.begin(), msg.end(), '\n'), 7);
  EXPECT_EQ(msg.rfind("脱出成功おめでとうございます！\n", 0), 0u);
  alerts.press(2);
  EXPECT_TRUE(t.h.links().opened.empty());
  ASSERT_TRUE(t.h.tapName("stageTavern"));
  ASSERT_TRUE(t.h.tapName("thanks"));
  EXPECT_EQ(t.channelsOf("sound/CLICKS026.wav", played), (std::vector<int>{4, 5, 6}));  // shares the tavern's rotation
  alerts.press(1);
  EXPECT_EQ(t.h.links().opened, std::vector<std::string>{"market://details?id=com.brellowcraft.tovalune"});
  EXPECT_EQ(t.h.currentName(), "scene.Opening");
}

TEST(TitleRecords, StageFirstViewsResumeTheirFileAndMarkItInProgress) {
  struct Row {
    const char *button, *file, *view;
  };
  for (Row r : {Row{"stageTavern", "tavernData", "scene.tavern.Tavern_Main"},
                Row{"stageAbandoned", "concreateData", "scene.concreate.main"}}) {
    SCOPED_TRACE(r.file);
    gametest::HarnessOptions o;
    eng::Json saved = *game::stageDefaults(r.file);
    saved["testMark"] = 7;
    o.files = {{"isFirstAccess", "{}"}, {"gameSelect", gameSelect(1)}, {r.file, saved.dump()}};
    Title t(std::move(o));
    t.toIdle();
    ASSERT_TRUE(t.h.tapName(r.button));
    ASSERT_TRUE(t.h.tapName("door"));  // not in progress: no question
    t.at(t.now() + 4300);
    ASSERT_EQ(t.h.currentName(), r.view);
    t.backToTitle();
    auto rec = t.h.readSave(r.file);
    ASSERT_TRUE(rec);
    EXPECT_EQ((*rec)["game_joutai"], 1);
    EXPECT_EQ((*rec)["testMark"], 7);  // the saved record, not the defaults
    if (std::string(r.file) == "tavernData") {
      EXPECT_EQ((*rec)["iti_jouhou"], 1);
    }
    EXPECT_EQ(t.view()->gameSelect["game"], std::string(r.file) == "tavernData" ? 2 : 3);
  }
}

// The title's debug lines for cleared stages go to the log: standard output
// carries what the driver prints and nothing else.
TEST(TitleDebugLines, ClearedStagesAreNamedInTheLogNotOnStandardOutput) {
  testing::internal::CaptureStdout();
  {
    titletest::Title t({.files = {{"gameSelect", titletest::gameSelect(1, 1, 0, 1)}}});
    t.toIdle();
    EXPECT_EQ(t.h.debugLines(), (std::vector<std::string>{"antiqure", "concreate"}));
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}
