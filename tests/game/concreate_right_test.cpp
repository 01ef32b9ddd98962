// The right wall and the string on it: pulled by hand, weight 2 hung on it
// and taken back, cut free or weighted; what the walls then show.
#include <gtest/gtest.h>

#include "concreate_support.h"

using namespace concreatetest;
using namespace game::concreate;  // item slots and the string's states
using game::Sounds;

namespace {

class RightTest : public BuildingTest {
 protected:
  void toString(const eng::Json& record, const std::string& from = "right") { visit(record, "right_himo", from); }
  // A record in which the player holds these items and the string is in that state.
  static eng::Json stringAt(int himo, std::initializer_list<int> items) {
    return withItems(recordInPlay({{"himo_omori", himo}, {"item_omori1", 1}, {"item_omori2", 1}}), items);
  }
  float backArrowAlpha() { return b().get("backArrow")->alpha; }
};

// ---- the right wall ----

TEST_F(RightTest, TheWallShowsTheStringAndTheBoxLockByTheRecord) {
  struct Case {
    int himo, bigboxKey;
    bool weighted, free, lock;
    float stringTop;  // the zone's top on the screen
  };
  for (const Case& c : {Case{kStringFree, 0, false, true, true, -50}, Case{kStringHeld, 0, true, false, true, 70},
                        Case{kStringCut, 1, false, false, false, -50}}) {
    SCOPED_TRACE(c.himo);
    visit(recordInPlay({{"himo_omori", c.himo}, {"bigbox_key", c.bigboxKey}}), "right");
    EXPECT_EQ(b().seen("stringWeighted"), c.weighted);
    EXPECT_EQ(b().seen("stringFree"), c.free);
    EXPECT_EQ(b().seen("boxLock"), c.lock);
    EXPECT_FLOAT_EQ(b().get("string")->boxTop() + b().get("string")->y, c.stringTop);
    // In every state, the cut string too, the zone leads to the string.
    b().walk({{"string", "right_himo"}});
  }
}

TEST_F(RightTest, EveryZoneOfTheWallLeadsToItsView) {
  const std::pair<const char*, const char*> ways[] = {
      {"string", "right_himo"},         {"bigBox", "right_bigbox"}, {"bank", "right_bank"},
      {"lowerPart", "right_bigbox_sita"}, {"backArrow", "main"},
  };
  for (const auto& [zone, to] : ways) {
    visit(recordInPlay(), "right");
    b().walk({{zone, to}});
  }
  // The string pulled down by the weight reaches over the bank: there the bank answers.
  visit(recordInPlay({{"himo_omori", kStringHeld}}), "right");
  h().tap(120, 180);
  EXPECT_EQ(h().currentName(), view("right_bank"));
  visit(recordInPlay({{"himo_omori", kStringHeld}}), "right");
  h().tap(95, 120);  // the weight, below the string's place when it hangs free
  EXPECT_EQ(h().currentName(), view("right_himo"));
}

// ---- the string ----

// One touch of the string: what its press chooses by the string's state and
// the selection, what the release then changes, and what the timers finish.
TEST_F(RightTest, ThePressChoosesByTheStringAndTheSelection) {
  enum Action { Pull, Hang, TakeBack, CutFree, CutWeighted };
  struct Case {
    const char* what;
    int himo, select;
    Action action;
  };
  const Case cases[] = {
      {"free, nothing", kStringFree, 0, Pull},
      {"free, weight 1", kStringFree, kWeight1, Pull},
      {"free, weight 2", kStringFree, kWeight2, Hang},
      {"free, scissors", kStringFree, kScissors, CutFree},
      {"weighted, nothing", kStringHeld, 0, TakeBack},
      {"weighted, weight 1", kStringHeld, kWeight1, TakeBack},
      {"weighted, the ladder", kStringHeld, kLadder, TakeBack},
      {"weighted, scissors", kStringHeld, kScissors, CutWeighted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool weightInHand = c.himo == kStringFree;
    eng::Json start = stringAt(c.himo, {kWeight1, kLadder, kScissors});
    start["item"][kWeight2 - 1] = weightInHand ? 1 : 0;
    toString(start);
    const std::string himo = sound(&Sounds::himo_sound), door = sound(&Sounds::door_1_sound),
                      hasami = sound(&Sounds::hasami_sound), cut = sound(&Sounds::cut_sound);
    if (c.select) b().select(c.select);
    ASSERT_TRUE(h().pressName("string"));
    // At the press.
    const Heard atPress = b().heard();
    switch (c.action) {
      case Pull:
        EXPECT_EQ(atPress, (Heard{{7, himo}}));
        EXPECT_TRUE(b().seen("pulled"));
        break;
      case Hang:
        EXPECT_EQ(atPress, (Heard{{2, door}, {7, himo}}));
        EXPECT_TRUE(b().seen("weightOnWay"));
        EXPECT_FALSE(b().zoneOn("string"));
        EXPECT_FALSE(b().panelOpen());
        break;
      case TakeBack:
        EXPECT_EQ(atPress, (Heard{{2, door}, {7, himo}}));
        EXPECT_FALSE(b().seen("pulled"));
        EXPECT_FALSE(b().seen("weightHanging"));
        EXPECT_TRUE(b().panelOpen());  // with weight 2 in it again, nothing selected
        EXPECT_TRUE(b().seen("item2"));
        EXPECT_EQ(game::G().itemPanelHandler->getSelectItem(), 0);
        break;
      case CutFree:
        EXPECT_EQ(atPress, (Heard{{2, himo}}));
        EXPECT_TRUE(b().seen("pulled"));
        EXPECT_FALSE(b().seen("cutting"));
        break;
      case CutWeighted:
        EXPECT_EQ(atPress, (Heard{{4, hasami}, {5, cut}}));
        EXPECT_TRUE(b().seen("cutting"));
        break;
    }
    const bool cuts = c.action == CutFree || c.action == CutWeighted;
    if (cuts) {
      EXPECT_FLOAT_EQ(backArrowAlpha(), 0);  // frozen
      EXPECT_FLOAT_EQ(game::G().backToOpeningButton->alpha, 0);
      EXPECT_FLOAT_EQ(game::G().itemPanelHandler->itemButton->alpha, 0);
      EXPECT_FALSE(b().zoneOn("string"));
    }
    // The release only lets a pull go; a cut keeps every picture it showed.
    b().liftOver("string");
    EXPECT_EQ(b().seen("pulled"), cuts);
    EXPECT_TRUE(b().heard().empty());
    h().advance(3000);
    b().heard();
    if (cuts) {
      ASSERT_TRUE(h().tapName("closeUp"));
    }
    const eng::Json saved = b().savedOnLeaving();
    const int himoAfter = c.action == Pull ? kStringFree
                          : c.action == Hang ? kStringHeld
                          : c.action == TakeBack ? kStringFree
                                                 : kStringCut;
    EXPECT_EQ(saved["himo_omori"], himoAfter);
    const bool weight2Back = c.action == TakeBack || c.action == CutWeighted || (c.action != Hang && weightInHand);
    EXPECT_EQ(saved["item"][kWeight2 - 1], weight2Back ? 1 : 0);
    EXPECT_EQ(saved["item"][kString - 1], cuts ? 1 : 0);
    EXPECT_EQ(saved["item_himo"], cuts ? 1 : 0);
    EXPECT_EQ(saved["item"][kScissors - 1], 1);  // the scissors stay
  }
}

TEST_F(RightTest, WeightTwoReachesTheLoopAfterAHundredMillisecondsAndStaysThroughALongPress) {
  toString(stringAt(kStringFree, {kWeight2}));
  b().select(kWeight2);
  ASSERT_TRUE(h().pressName("string"));
  b().heard();
  h().advance(99);
  EXPECT_TRUE(b().seen("weightOnWay"));
  EXPECT_FALSE(b().seen("weightHanging"));
  h().advance(1);
  EXPECT_FALSE(b().seen("weightOnWay"));
  EXPECT_TRUE(b().seen("weightHanging"));
  EXPECT_TRUE(b().seen("pulled"));
  EXPECT_TRUE(b().zoneOn("string"));
  h().advance(1000);
  b().liftOver("string");  // a long press: the lift over the zone shown again does nothing
  EXPECT_TRUE(b().seen("weightHanging"));
  EXPECT_TRUE(b().heard().empty());
  // Only a new touch takes it back.
  ASSERT_TRUE(h().tapName("string"));
  EXPECT_FALSE(b().seen("weightHanging"));
  EXPECT_EQ(b().savedOnLeaving()["item"][kWeight2 - 1], 1);
}

// Leaving in the hundred milliseconds the weight takes to reach the loop must
// not lose it: the file holds it on the string, and the way back finds it there.
TEST_F(RightTest, LeavingDuringTheHangKeepsTheWeightOnTheStringInTheFile) {
  toString(stringAt(kStringFree, {kWeight2}));
  b().select(kWeight2);
  ASSERT_TRUE(h().pressName("string"));
  b().liftOver("string");
  h().advance(50);
  EXPECT_TRUE(b().seen("weightOnWay"));
  const eng::Json saved = b().savedOnLeaving();
  EXPECT_EQ(h().currentName(), view("right"));
  EXPECT_EQ(saved["himo_omori"], kStringHeld);
  EXPECT_EQ(saved["item"][kWeight2 - 1], 0);
  h().advance(200);  // the hang's timer died with its view
  EXPECT_EQ(h().currentName(), view("right"));
  EXPECT_TRUE(b().seen("stringWeighted"));
  b().walk({{"string", "right_himo"}});
  EXPECT_TRUE(b().seen("weightHanging"));
  EXPECT_FALSE(b().seen("weightOnWay"));
  ASSERT_TRUE(h().tapName("string"));  // and it can be taken back
  EXPECT_EQ(b().savedOnLeaving()["item"][kWeight2 - 1], 1);
}

TEST_F(RightTest, CuttingTheFreeStringTakesTwoSecondsAndAHalfFrozenAndGivesTheString) {
  toString(stringAt(kStringFree, {kWeight2, kScissors}));
  b().select(kScissors);
  ASSERT_TRUE(h().pressName("string"));
  b().liftOver("string");
  b().heard();
  EXPECT_FALSE(h().tapName("backArrow"));  // the arrow at 0 takes nothing
  EXPECT_EQ(h().currentName(), view("right_himo"));
  h().advance(999);
  EXPECT_FALSE(b().seen("cutting"));
  h().advance(1);
  EXPECT_TRUE(b().seen("cutting"));
  EXPECT_EQ(b().heard(), (Heard{{4, sound(&Sounds::hasami_sound)}, {5, sound(&Sounds::cut_sound)}}));
  h().advance(199);
  EXPECT_FALSE(b().seen("stringCut"));
  h().advance(1);
  EXPECT_TRUE(b().seen("stringCut"));
  h().advance(999);
  EXPECT_TRUE(b().heard().empty());
  EXPECT_FALSE(b().obj("closeUp"));
  h().advance(1);
  EXPECT_EQ(b().heard(), (Heard{{30, sound(&Sounds::item_get_sound)}}));
  ASSERT_TRUE(b().obj("closeUp"));
  EXPECT_EQ(b().get("closeUp")->path, "img/concreate/item_himo.png");
  EXPECT_FLOAT_EQ(b().get("closeUp")->width, 200);
  // Every picture shown on the way stays until the view is left.
  for (const char* p : {"pulled", "cutting", "stringCut"}) EXPECT_TRUE(b().seen(p)) << p;
  h().advance(500);  // the thaw
  EXPECT_FLOAT_EQ(backArrowAlpha(), 0.8f);
  EXPECT_FLOAT_EQ(game::G().backToOpeningButton->alpha, 0.8f);
  EXPECT_FALSE(b().zoneOn("string"));
  ASSERT_TRUE(h().tapName("closeUp"));
  const eng::Json saved = b().savedOnLeaving();
  EXPECT_EQ(saved["himo_omori"], kStringCut);
  EXPECT_EQ(saved["item"][kString - 1], 1);
  EXPECT_EQ(saved["item"][kWeight2 - 1], 1);  // it stayed in the panel
}

TEST_F(RightTest, CuttingTheWeightedStringGivesTheStringAndWeightTwoBackAfterOneSecond) {
  toString(stringAt(kStringHeld, {kScissors}));
  b().select(kScissors);
  ASSERT_TRUE(h().pressName("string"));
  b().liftOver("string");
  b().heard();
  // The cut is recorded at the press; the freeze keeps the player in the view.
  EXPECT_FALSE(b().zoneOn("backArrow"));
  h().advance(199);
  EXPECT_FALSE(b().seen("stringCut"));
  h().advance(1);
  EXPECT_TRUE(b().seen("stringCut"));
  h().advance(799);
  EXPECT_FALSE(b().obj("closeUp"));
  h().advance(1);
  EXPECT_EQ(b().heard(), (Heard{{30, sound(&Sounds::item_get_sound)}}));
  EXPECT_EQ(b().get("closeUp")->path, "img/concreate/item_himo.png");
  h().advance(500);
  ASSERT_TRUE(h().tapName("closeUp"));
  const eng::Json saved = b().savedOnLeaving();
  EXPECT_EQ(saved["himo_omori"], kStringCut);
  EXPECT_EQ(saved["item"][kString - 1], 1);
  EXPECT_EQ(saved["item_himo"], 1);
  EXPECT_EQ(saved["item"][kWeight2 - 1], 1);
}

TEST_F(RightTest, AfterTheCutOnlyTheCutStringShowsAndOnlyTheBackArrowAnswers) {
  toString(recordInPlay({{"himo_omori", kStringCut}, {"item_himo", 1}}));
  EXPECT_EQ(b().viewPictures(), (std::vector<std::string>{"img/concreate/right_himo.jpg", "img/concreate/right_himo_cut.jpg"}));
  EXPECT_FALSE(b().zoneOn("string"));
  h().tap(225, 185);  // where the string hung
  EXPECT_TRUE(b().heard().empty());
  EXPECT_EQ(h().currentName(), view("right_himo"));
}

TEST_F(RightTest, PullsHangsAndTakingsBackShareOneRotation) {
  toString(stringAt(kStringFree, {kWeight2}));
  std::vector<int> channels;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(h().tapName("string"));
    for (int c : channelsOf(&Sounds::himo_sound)) channels.push_back(c);
  }
  EXPECT_EQ(channels, (std::vector<int>{7, 8, 9, 10, 6}));
  b().select(kWeight2);
  ASSERT_TRUE(h().tapName("string"));  // hang
  EXPECT_EQ(channelsOf(&Sounds::himo_sound), std::vector<int>{7});
  h().advance(100);
  ASSERT_TRUE(h().tapName("string"));  // take back
  EXPECT_EQ(channelsOf(&Sounds::himo_sound), std::vector<int>{8});
  // A new visit starts the rotation anew.
  ASSERT_TRUE(h().tapName("backArrow"));
  b().walk({{"string", "right_himo"}});
  ASSERT_TRUE(h().tapName("string"));
  EXPECT_EQ(channelsOf(&Sounds::himo_sound), std::vector<int>{7});
}

TEST_F(RightTest, TheStringsBackArrowReturnsWhereTheVisitCameFrom) {
  toString(recordInPlay(), "main");
  b().walk({{"backArrow", "main"}});
  toString(recordInPlay(), "right");
  b().walk({{"backArrow", "right"}});
}

}  // namespace
