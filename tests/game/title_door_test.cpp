// The door: the nine ways into a stage (three stages, each not begun,
// continued or erased), the alerts on the way and the door sequence.
#include <gtest/gtest.h>

#include "data/stageRecord.h"
#include "globals.h"
#include "title_support.h"

using titletest::gameSelect;
using titletest::Title;

namespace {

// Ties a stage's number, as `gameSelect` keeps it in `game`, to its save file, the title of its
// alerts and the view its door leads to.
struct StageCase {
  int game;
  const char* file;
  const char* title;
  const char* firstView;
};
// In the order of their numbers, so `kStages[n - 1]` is game n; the tests index it that way,
// `kStages[1]` being the tavern.
const StageCase kStages[] = {
    {1, "antiqueData", "Atlier", "scene.antique.Antique_Main"},
    {2, "tavernData", "Tavern", "scene.tavern.Tavern_Main"},
    {3, "concreateData", "Abandoned", "scene.concreate.main"},
};

// NotBegun is a record with `game_joutai` 0, which raises no alert. Continue and Erase start from
// the same record with 1 and differ only in the button pressed on the first alert.
enum class Way { NotBegun, Continue, Erase };

// A stage record as saved, with a mark that only the saved one carries.
std::string savedRecord(const char* file, bool inProgress) {
  eng::Json r = *game::stageDefaults(file);
  r["game_joutai"] = inProgress ? 1 : 0;
  // The defaults lack this key, so a file that still has it has not been overwritten with them.
  r["testMark"] = 7;
  return r.dump();
}

// A title whose three stages all have a record, with only `s` in progress if asked. `game` is the
// stage selected at the start; 0 stands for 1.
Title titleWith(const StageCase& s, bool inProgress, int game = 0) {
  gametest::HarnessOptions o;
  o.files = {{"isFirstAccess", "{}"}, {"gameSelect", gameSelect(game ? game : 1, 1, 1, 1)}};
  for (const auto& st : kStages) o.files[st.file] = savedRecord(st.file, false);
  // Must follow the loop, which has just written this stage's record as not begun.
  o.files[s.file] = savedRecord(s.file, inProgress);
  return Title(std::move(o));
}

}  // namespace

TEST(TitleDoor, NineWaysIn) {
  for (const StageCase& s : kStages) {
    for (Way way : {Way::NotBegun, Way::Continue, Way::Erase}) {
      SCOPED_TRACE(std::string(s.title) + " way " + std::to_string(static_cast<int>(way)));
      Title t = titleWith(s, way != Way::NotBegun, s.game);
      t.toIdle();
      // Counted once the title is idle, so that only writes from the tap onwards make the
      // difference checked below.
      const int selectWrites = t.countWrites("gameSelect");
      ASSERT_TRUE(t.h.tapName("door"));
      auto& alerts = t.h.alerts();
      if (way == Way::NotBegun) {
        EXPECT_TRUE(alerts.shown.empty());
      } else {
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].title, s.title);
        EXPECT_EQ(alerts.shown[0].message, "SAVEデータがあります。途中から始めますか？");
        EXPECT_EQ(alerts.shown[0].buttons, (std::vector<std::string>{"YES", "NO"}));
        if (way == Way::Continue) {
          // Buttons count from 1: 1 is YES, 2 is NO. NO here does not cancel, it leads to the
          // erase question.
          alerts.press(1);
        } else {
          alerts.press(2);
          t.at(t.now() + 66);
          EXPECT_FALSE(alerts.isOpen());  // the erase question waits 100 ms
          t.at(t.now() + 34);
          ASSERT_EQ(alerts.shown.size(), 2u);
          EXPECT_EQ(alerts.shown[1].title, s.title);
          EXPECT_EQ(alerts.shown[1].message, "SAVEデータを消去して、初めから始めますか？");
          alerts.press(1);
        }
      }
      // Erasing writes the defaults at once.
      auto rec = t.h.readSave(s.file);
      // Read before the clock moves on, so an erase put off until the stage is entered would fail
      // here. The other two ways must leave the saved record in place.
      ASSERT_TRUE(rec);
      EXPECT_EQ(rec->contains("testMark"), way != Way::Erase);
      if (way == Way::Erase) {
        EXPECT_EQ((*rec)["game_joutai"], 0);
      }

      // Time runs from the last answer, or from the tap if there was no alert; the sequence needs
      // up to 4300 ms to reach the stage.
      t.at(t.now() + 4300);
      EXPECT_EQ(t.h.currentName(), s.firstView);
      EXPECT_EQ(t.countWrites("gameSelect"), selectWrites + 1);
      auto sel = t.h.readSave("gameSelect");
      ASSERT_TRUE(sel);
      EXPECT_EQ(*sel, eng::Json::parse(gameSelect(s.game, 1, 1, 1)));  // clear flags kept
    }
  }
}

TEST(TitleDoor, NoOnBothAlertsLeavesTheTitleAsItWas) {
  Title t = titleWith(kStages[1], true, 2);
  t.toIdle();
  // Counts the writes to every file, so neither the stage's record nor the selection may be saved.
  const auto writes = t.h.writes().size();
  ASSERT_TRUE(t.h.tapName("door"));
  t.h.alerts().press(2);
  t.at(t.now() + 100);
  t.h.alerts().press(2);
  // Longer than the 4300 ms door sequence: had it started, the stage would be showing by now.
  t.at(t.now() + 5000);
  EXPECT_EQ(t.h.currentName(), "scene.Opening");
  EXPECT_EQ(t.h.writes().size(), writes);
  EXPECT_FLOAT_EQ(t.alpha("stageAntique"), 0.8f);
  EXPECT_FLOAT_EQ(t.alpha("frameAjar"), 0);
  // The door can be tapped again.
  ASSERT_TRUE(t.h.tapName("door"));
  // Two alerts from the first tap and one from this one.
  EXPECT_EQ(t.h.alerts().shown.size(), 3u);
}

TEST(TitleDoor, DismissedAlertsDoNothing) {
  Title t = titleWith(kStages[0], true, 1);
  t.toIdle();
  ASSERT_TRUE(t.h.tapName("door"));
  t.h.alerts().dismiss();
  t.at(t.now() + 5000);
  // Still one alert: a dismissal is not taken as NO, which would have brought the erase question
  // after 100 ms.
  EXPECT_EQ(t.h.alerts().shown.size(), 1u);
  ASSERT_TRUE(t.h.tapName("door"));
  t.h.alerts().press(2);
  t.at(t.now() + 100);
  t.h.alerts().dismiss();
  t.at(t.now() + 5000);
  EXPECT_EQ(t.h.currentName(), "scene.Opening");
  EXPECT_TRUE(t.h.readSave("antiqueData")->contains("testMark"));
}

// The stage is not begun, so no alert intervenes and the sequence starts with the tap itself.
// Pairs of close times, such as 866 and 900, show that a step comes neither early nor late.
TEST(TitleDoor, SequenceTimings) {
  Title t = titleWith(kStages[0], false, 1);
  t.toIdle();
  const size_t played = t.h.audio().plays.size();
  const int selectWrites = t.countWrites("gameSelect");
  ASSERT_TRUE(t.h.tapName("door"));
  const double d = t.now();
  // Offsets count from the tap, not from the previous call: `after(900)` following `after(866)`
  // moves the clock by 34 ms.
  auto after = [&](double ms) { t.at(d + ms); };

  EXPECT_EQ(t.channelsOf("sound/door_open.wav", played), std::vector<int>{11});
  EXPECT_FLOAT_EQ(t.alpha("frameAjar"), 1);
  EXPECT_FLOAT_EQ(t.alpha("frameAjarAntique"), 1);
  EXPECT_FALSE(t.get("door")->visible);
  for (const char* n : {"stageAntique", "stageTavern", "stageAbandoned", "clearAntique", "clearTavern",
                        "clearAbandoned", "thanks", "help", "otherApps", "newBadge", "exit"})
    EXPECT_FLOAT_EQ(t.alpha(n), 0) << n;
  const auto& ads = game::G().webAdView;
  // A slot may hold no ad; those present must have been moved above the top edge.
  for (const auto& ad : ads)
    if (ad) {
      EXPECT_LT(ad->top, 0);
    }

  after(866);
  EXPECT_TRUE(t.channelsOf("sound/test_open.wav", played).empty());
  after(900);
  EXPECT_EQ(t.channelsOf("sound/test_open.wav", played), std::vector<int>{12});
  after(1500);
  EXPECT_FLOAT_EQ(t.alpha("frame1"), 1);
  EXPECT_FLOAT_EQ(t.alpha("frame1Antique"), 1);
  EXPECT_FLOAT_EQ(t.alpha("frame2"), 0);
  after(1800);
  // Halfway through the fade from 1500 to 2100 ms: 300 / 600 = 0.5.
  EXPECT_NEAR(t.alpha("frame2"), 0.5f, 0.01f);  // linear
  after(2100);
  EXPECT_FLOAT_EQ(t.alpha("frame2"), 1);
  EXPECT_FLOAT_EQ(t.alpha("frame2Antique"), 1);
  EXPECT_FLOAT_EQ(t.alpha("frame3"), 0);
  EXPECT_EQ(t.channelsOf("sound/aaa.wav", played), std::vector<int>{});
  after(2700);
  EXPECT_FLOAT_EQ(t.alpha("frame3"), 1);
  EXPECT_EQ(t.channelsOf("sound/aaa.wav", played), std::vector<int>{10});
  EXPECT_EQ(t.h.audio().plays.back().fadeInMs, 1000);
  after(4166);
  // The selection is not saved at the tap but when the zoom reaches 4, between 4166 and 4200 ms,
  // with the title still the current scene.
  EXPECT_EQ(t.countWrites("gameSelect"), selectWrites);
  EXPECT_LT(t.get("frame3")->xScale, 4);
  after(4200);
  EXPECT_FLOAT_EQ(t.get("frame3")->xScale, 4);
  EXPECT_FLOAT_EQ(t.get("smoke")->yScale, 4);
  EXPECT_EQ(t.countWrites("gameSelect"), selectWrites + 1);
  EXPECT_EQ(t.h.currentName(), "scene.Opening");
  after(4266);
  // The cover is caught partway through its fade, just before the scene changes.
  EXPECT_GT(t.alpha("blackCover"), 0);
  EXPECT_LT(t.alpha("blackCover"), 1);
  after(4300);
  EXPECT_EQ(t.h.currentName(), "scene.antique.Antique_Main");
}

// The tavern is the case with neither plate: both alphas must be 0 for game 2, on the closed door
// and on each later frame.
TEST(TitleDoor, PlatesOfEachStage) {
  for (const StageCase& s : kStages) {
    SCOPED_TRACE(s.title);
    Title t = titleWith(s, false, s.game);
    EXPECT_FLOAT_EQ(t.alpha("plateAntique"), s.game == 1 ? 1.f : 0.f);
    EXPECT_FLOAT_EQ(t.alpha("plateAbandoned"), s.game == 3 ? 1.f : 0.f);
    t.toIdle();
    ASSERT_TRUE(t.h.tapName("door"));
    // The sequence is stopped while the title is still the current scene, so its frames can still
    // be looked up.
    t.at(t.now() + 4200);
    for (const char* f : {"frameAjar", "frame1", "frame2"}) {
      EXPECT_FLOAT_EQ(t.alpha(std::string(f) + "Antique"), s.game == 1 ? 1.f : 0.f) << f;
      EXPECT_FLOAT_EQ(t.alpha(std::string(f) + "Abandoned"), s.game == 3 ? 1.f : 0.f) << f;
    }
  }
}

TEST(TitleDoor, StageButtonsChooseThePlateAndTheDoor) {
  Title t = titleWith(kStages[0], false, 1);
  t.toIdle();
  ASSERT_TRUE(t.h.tapName("stageAbandoned"));
  EXPECT_FLOAT_EQ(t.alpha("plateAbandoned"), 1);
  EXPECT_FLOAT_EQ(t.alpha("plateAntique"), 0);
  ASSERT_TRUE(t.h.tapName("stageTavern"));
  EXPECT_FLOAT_EQ(t.alpha("plateAbandoned"), 0);
  EXPECT_FLOAT_EQ(t.alpha("plateAntique"), 0);
  // The file still names stage 1 after two choices; the door's sequence is what saves the 2
  // checked at the end.
  EXPECT_EQ((*t.h.readSave("gameSelect"))["game"], 1);  // in memory only
  ASSERT_TRUE(t.h.tapName("door"));
  t.at(t.now() + 4300);
  EXPECT_EQ(t.h.currentName(), "scene.tavern.Tavern_Main");
  EXPECT_EQ((*t.h.readSave("gameSelect"))["game"], 2);
}

// A `game` outside the three stages is no choice at all: it reads as the
// default, the antique shop, plate and door alike.
TEST(TitleDoor, AStageOutsideTheThreeReadsAsTheAntiqueShop) {
  // The record is in progress so that the tap raises an alert, whose title tells which stage the
  // door took 5 for.
  Title t = titleWith(kStages[0], true, 5);
  t.h.allowWarnings("birdBox: gameSelect has game missing or out of range");
  t.toIdle();
  EXPECT_FLOAT_EQ(t.alpha("plateAntique"), 1);
  EXPECT_FLOAT_EQ(t.alpha("plateAbandoned"), 0);
  ASSERT_TRUE(t.h.tapName("door"));
  ASSERT_EQ(t.h.alerts().shown.size(), 1u);
  EXPECT_EQ(t.h.alerts().shown[0].title, "Atlier");
}

TEST(TitleDoor, StageButtonClicksRotate) {
  Title t = titleWith(kStages[0], false, 1);
  t.toIdle();
  const size_t played = t.h.audio().plays.size();
  for (int i = 0; i < 4; ++i) t.h.tapName("stageAntique");
  // The antique button has three channels of its own, and the fourth tap wraps round to the first.
  EXPECT_EQ(t.channelsOf("sound/CLICKS026.wav", played), (std::vector<int>{1, 2, 3, 1}));
  const size_t mid = t.h.audio().plays.size();
  for (const char* b : {"stageTavern", "stageAbandoned", "stageAbandoned", "stageTavern"}) t.h.tapName(b);
  // The other two buttons share one rotation over 4 to 6. With a counter each, these taps would
  // give 4, 4, 5, 5.
  EXPECT_EQ(t.channelsOf("sound/CLICKS026.wav", mid), (std::vector<int>{4, 5, 6, 4}));
}
