// The title's first arrival and return: what shows when, and when the screen
// starts answering touches.
#include <gtest/gtest.h>

#include "globals.h"
#include "title_support.h"

using titletest::Title;

namespace {

// One expected reading. Rows must be in rising order of ms, because Title::at runs the clock
// forward and does nothing for a time already past. A missing object reads as -1, so a row
// expecting 0 also proves that the object exists.
struct AlphaAt {
  int ms;
  const char* name;
  float alpha;
  float tol;  // mid-fade values are read at the nearest frame
};

// The stage buttons rise from 0 to 0.8 between 6400 and 7000 ms, about 0.0013 per ms, so kMid
// forgives some 22 ms of frame offset there.
constexpr float kExact = 1e-4f, kMid = 0.03f;

void checkTable(Title& t, const std::vector<AlphaAt>& rows) {
  for (const auto& r : rows) {
    t.at(r.ms);
    EXPECT_NEAR(t.alpha(r.name), r.alpha, r.tol) << r.name << " at " << r.ms << " ms";
  }
}

// A title entered again from a stage view, re-timed from that build; gives
// the number of sounds played before it.
size_t returnToTitle(Title& t) {
  t.intoTavern();
  // The play list covers the whole session. Counting after the tavern is entered and before the
  // title is rebuilt leaves out the first arrival's music but keeps what the new build plays.
  const size_t before = t.h.audio().plays.size();
  t.backToTitle();
  return before;
}

}  // namespace

TEST(TitleTimeline, FirstArrival) {
  Title t;
  ASSERT_TRUE(t.view()->firstArrival);
  // Mid-fade rows sit halfway between two end points: the logo fades from 1500 to 3000 ms and is
  // read at 2250, the white cover from 2000 to 7500 and is read at 4750.
  checkTable(t, {
                    {0, "titleLogo", 1, kExact},
                    {0, "whiteCover", 1, kExact},
                    {0, "smoke", 0.6f, kExact},
                    {0, "stageAntique", 0, kExact},
                    {1500, "titleLogo", 1, kExact},
                    {2000, "whiteCover", 1, kExact},
                    {2250, "titleLogo", 0.5f, kMid},
                    {3000, "titleLogo", 0, kExact},
                    {4750, "whiteCover", 0.5f, kMid},
                    {6400, "stageAntique", 0, kExact},
                    {6400, "help", 0, kExact},
                    {6700, "stageTavern", 0.4f, kMid},
                    {6700, "newBadge", 0.4f, kMid},
                    {7000, "smoke", 0.45f, kMid},
                    {7000, "stageAntique", 0.8f, kExact},
                    {7000, "stageTavern", 0.8f, kExact},
                    {7000, "stageAbandoned", 0.8f, kExact},
                    {7000, "help", 0.8f, kExact},
                    {7000, "otherApps", 0.8f, kExact},
                    {7000, "newBadge", 0.8f, kExact},
                    {7000, "exit", 0.8f, kExact},
                    {7000, "thanks", 0, kExact},
                    {7000, "clearAntique", 0, kExact},
                    {7500, "whiteCover", 0, kExact},
                    {12000, "smoke", 0.3f, kExact},
                });
}

TEST(TitleTimeline, LoadingCoverFadesOnceAndGoes) {
  Title t;
  // This handle keeps the object reachable after the global is cleared, so its removal can still
  // be checked at 1400 ms.
  eng::Obj cover = game::G().nowLoading;
  ASSERT_TRUE(cover);
  t.at(1000);
  EXPECT_FLOAT_EQ(cover->alpha, 1);
  t.at(1200);
  EXPECT_NEAR(cover->alpha, 0.5f, kMid);  // linear
  t.at(1400);
  EXPECT_TRUE(cover->removed());
  EXPECT_FALSE(game::G().nowLoading);
}

TEST(TitleTimeline, MusicAndAdvertsOnFirstArrival) {
  Title t;
  t.at(1900);
  EXPECT_TRUE(t.channelsOf("sound/aaa.wav").empty());
  t.at(2000);
  ASSERT_EQ(t.channelsOf("sound/aaa.wav"), std::vector<int>{10});
  // Relies on the music being the latest sound started; the assertion above ensures the list is
  // not empty.
  EXPECT_EQ(t.h.audio().plays.back().fadeInMs, 1000);
  t.at(6400);
  auto ads = game::G().webAdView;
  // The advert checks are skipped unless three web views exist.
  if (ads.size() == 3 && ads[2]) {
    EXPECT_EQ(ads[2]->top, game::G().multiIconPlace.top);  // multi-icon shown
    EXPECT_LT(ads[0]->top, 0);                              // banner and icon out of sight
    EXPECT_LT(ads[1]->top, 0);
  }
}

TEST(TitleTimeline, NoTouchTakesEffectBeforeTheWhiteCoverIsGone) {
  Title t;
  t.at(7400);
  // The result is left unchecked, since what matters is that no alert follows. The tap by position
  // covers the same button without a lookup by name.
  t.h.tapName("exit");
  t.h.tap(450, 260);
  EXPECT_TRUE(t.h.alerts().shown.empty());
  t.at(7500);
  EXPECT_TRUE(t.h.tapName("exit"));
  EXPECT_EQ(t.h.alerts().shown.size(), 1u);
}

TEST(TitleTimeline, Return) {
  Title t;
  const size_t before = returnToTitle(t);
  ASSERT_FALSE(t.view()->firstArrival);
  // The clock has not been run since the build, so the music must have started during it.
  EXPECT_EQ(t.channelsOf("sound/aaa.wav", before), std::vector<int>{10});  // at once
  EXPECT_EQ(t.obj("titleLogo"), nullptr);
  // The buttons and the end of the white cover come 4000 ms earlier than on first arrival: 2400
  // for 6400, 3000 for 7000, 3500 for 7500.
  checkTable(t, {
                    {0, "whiteCover", 1, kExact},
                    {0, "smoke", 0.6f, kExact},
                    {1750, "whiteCover", 0.5f, kMid},
                    {2400, "stageAntique", 0, kExact},
                    {2700, "exit", 0.4f, kMid},
                    {3000, "stageAntique", 0.8f, kExact},
                    {3000, "exit", 0.8f, kExact},
                    {3500, "whiteCover", 0, kExact},
                    {4000, "smoke", 0.45f, kMid},
                    {8000, "smoke", 0.3f, kExact},
                });
}

TEST(TitleTimeline, ReturnAnswersFrom3500) {
  Title t;
  returnToTitle(t);
  t.at(3400);
  t.h.tap(450, 260);
  EXPECT_TRUE(t.h.alerts().shown.empty());
  t.at(3500);
  t.h.tap(450, 260);
  ASSERT_EQ(t.h.alerts().shown.size(), 1u);
  EXPECT_EQ(t.h.alerts().shown[0].title, "EXIT");
}
