// The clock with its drawer, and the clock face with the winding key and the
// three hands, played from the title.
#include <gtest/gtest.h>

#include "antique_views.h"

using namespace antiquetest;
using game::G;

namespace {

constexpr int kWindingKey = 1, kSideTableKey = 5;

class ClockTest : public ViewTest {
 protected:
  void toClock(const eng::Json& record) {
    fresh(record);
    s().walk({{"right", "Antique_Right"}, {"clock", "Antique_Clock"}});
    s().heard();
  }
  void toFace(const eng::Json& record) {
    toClock(record);
    s().walk({{"face", "Antique_Clock_Up"}});
    s().heard();
  }
};

// ---- the clock and its drawer ----

TEST_F(ClockTest, BeforeTheAnswerTheDrawerRattlesOnItsOwnRotation) {
  toClock(shopRecord());
  EXPECT_FALSE(s().seen("faceSolved"));
  EXPECT_TRUE(s().touchable("face"));
  std::vector<int> channels;
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(h().pressName("drawer"));
    EXPECT_TRUE(s().seen("drawerAjar"));
    for (int c : channelsOf(&game::Sounds::woodbox_tyotto_open_sound)) channels.push_back(c);
    h().releaseName("drawer");
    EXPECT_FALSE(s().seen("drawerAjar"));
  }
  EXPECT_EQ(channels, (std::vector<int>{12, 13, 14, 15, 11, 12}));
  EXPECT_FALSE(s().seen("drawerOpen"));
  // The ajar drawer goes as soon as the finger moves.
  h().pressName("drawer");
  h().move(240, 200);
  EXPECT_FALSE(s().seen("drawerAjar"));
  h().release(240, 200);
}

TEST_F(ClockTest, SolvedTheDrawerOpensWithTheKeyWhichAnswersATapOfItsOwn) {
  toClock(shopRecord({{"clock_key", 1}}));
  EXPECT_TRUE(s().seen("faceSolved"));
  EXPECT_FALSE(s().touchable("face"));

  // The opening press, released where the open drawer's front now lies, does
  // not shut the drawer nor take the key.
  h().press(240, 250);
  EXPECT_EQ(s().heard(), (Heard{{2, sound(&game::Sounds::woodbox_open_sound)}}));
  h().release(240, 250);
  EXPECT_TRUE(s().seen("drawerOpen"));
  EXPECT_TRUE(s().touchable("key"));
  EXPECT_TRUE(s().heard().empty());

  // Shut with the key inside, then open again: the key is still there.
  ASSERT_TRUE(h().tapName("drawerFront"));
  EXPECT_EQ(s().heard(), (Heard{{3, sound(&game::Sounds::woodbox_close_sound)}}));
  EXPECT_FALSE(s().seen("drawerOpen"));
  EXPECT_FALSE(s().seen("key"));
  ASSERT_TRUE(h().tapName("drawer"));
  EXPECT_TRUE(s().touchable("key"));
  (void)s().heard();

  ASSERT_TRUE(h().tapName("key"));
  EXPECT_EQ(s().heard(), (Heard{{30, sound(&game::Sounds::item_get_sound)}}));
  EXPECT_FALSE(s().seen("key"));
  h().advance(100);
  ASSERT_TRUE(h().tapName("closeUp"));
  eng::Json saved = savedOnLeaving();
  EXPECT_EQ(saved["item_key"], 1);
  EXPECT_EQ(saved["item"][kSideTableKey - 1], 1);

  // Later visits open an empty drawer.
  s().walk({{"clock", "Antique_Clock"}});
  ASSERT_TRUE(h().tapName("drawer"));
  EXPECT_TRUE(s().seen("drawerOpen"));
  EXPECT_FALSE(s().seen("key"));
}

// ---- the clock face: the hands ----

struct Presses {
  const char* sw;
  int times;
};

struct HandsCase {
  const char* what;
  std::vector<Presses> presses;
  int solvedAfter;  // the press (counted from 1) that opens the lock; 0 never
};

TEST_F(ClockTest, TheAnswerIsTestedAfterEveryStep) {
  const HandsCase cases[] = {
      {"in switch order", {{"circle", 10}, {"square", 3}, {"triangle", 6}}, 19},
      {"in another order", {{"triangle", 6}, {"circle", 10}, {"square", 3}}, 19},
      {"hour one short", {{"circle", 9}, {"square", 3}, {"triangle", 6}}, 0},
      {"minute one over", {{"circle", 10}, {"square", 4}, {"triangle", 6}}, 0},
      {"second one short", {{"circle", 10}, {"square", 3}, {"triangle", 5}}, 0},
      {"hour round once more", {{"circle", 22}, {"square", 3}, {"triangle", 6}}, 31},
      {"minute passing the answer first", {{"square", 15}, {"circle", 10}, {"triangle", 6}}, 31},
      {"the first landing step opens", {{"circle", 10}, {"square", 3}, {"triangle", 8}}, 19},
      {"hour stepped on, then back round", {{"circle", 10}, {"square", 3}, {"triangle", 5}, {"circle", 12}, {"triangle", 1}}, 31},
  };
  for (const HandsCase& c : cases) {
    SCOPED_TRACE(c.what);
    toFace(shopRecord({{"clock_zennmai", 1}}));
    int n = 0, solvedAt = 0;
    for (const Presses& p : c.presses)
      for (int i = 0; i < p.times && !solvedAt; ++i) {
        ASSERT_TRUE(h().tapName(p.sw)) << n;
        ++n;
        h().advance(60);
        for (const auto& [ch, f] : s().heard())  // the lock's sound on 25
          if (ch == 25 && f == sound(&game::Sounds::key_open_sound)) solvedAt = n;
      }
    EXPECT_EQ(solvedAt, c.solvedAfter);
    if (c.solvedAfter) {
      for (const char* z : {"circle", "square", "triangle"}) EXPECT_FALSE(zoneOn(z)) << z;
      EXPECT_FLOAT_EQ(backArrowAlpha(), 0);
      h().advance(500);
      ASSERT_EQ(h().currentName(), view("Antique_Clock"));
      EXPECT_EQ(s().saved()["clock_key"], 1);
      EXPECT_TRUE(s().seen("faceSolved"));
      EXPECT_FALSE(s().touchable("face"));
      h().advance(600);
      EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
    } else {
      EXPECT_EQ(savedOnLeaving()["clock_key"], 0);
    }
  }
}

TEST_F(ClockTest, HandsTurnOnClockwiseWithoutWrapping) {
  toFace(shopRecord({{"clock_zennmai", 1}}));
  eng::Obj hour = s().get("hourHand");
  eng::Obj circle = s().getByPath("img/antique/antique_clock_switch_maru.jpg");
  for (int i = 0; i < 13; ++i) {
    ASSERT_TRUE(h().pressName("circle"));
    EXPECT_FALSE(circle->visible);  // the switch's picture is down while held
    h().releaseName("circle");
    EXPECT_TRUE(circle->visible);
    h().advance(100);
    EXPECT_FLOAT_EQ(hour->rotation, 30.f * (i + 1));
  }
  EXPECT_FLOAT_EQ(s().get("minuteHand")->rotation, 0);
  // Clicks on 1..3, the hand on 4..6, each advanced before its play.
  ASSERT_TRUE(h().tapName("square"));
  ASSERT_TRUE(h().tapName("triangle"));
  (void)s().heard();
  ASSERT_TRUE(h().tapName("circle"));
  ASSERT_TRUE(h().tapName("square"));
  ASSERT_TRUE(h().tapName("triangle"));
  EXPECT_EQ(s().heard(), (Heard{{3, sound(&game::Sounds::switch_4_sound)},
                                {6, sound(&game::Sounds::clock_hari_sound)},
                                {9, sound(&game::Sounds::switch_4_sound)},
                                {13, sound(&game::Sounds::clock_hari_sound)},
                                {16, sound(&game::Sounds::switch_4_sound)},
                                {20, sound(&game::Sounds::clock_hari_sound)}}));
}

TEST_F(ClockTest, AnUnwoundClockOnlyClicks) {
  eng::Json r = shopRecord({{"item_zennmai", 1}});
  r["item"][kWindingKey - 1] = 1;
  toFace(r);
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(h().tapName("circle"));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(h().tapName("square"));
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(h().tapName("triangle"));
  h().advance(600);
  EXPECT_EQ(h().currentName(), view("Antique_Clock_Up"));
  EXPECT_FLOAT_EQ(s().get("hourHand")->rotation, 0);
  EXPECT_TRUE(channelsOf(&game::Sounds::clock_hari_sound).empty());
  // No item but the winding key, and no selection, does anything at the keyhole.
  ASSERT_TRUE(h().tapName("keyhole"));
  EXPECT_FALSE(s().seen("keyInHole"));
}

// ---- the clock face: the winding key ----

class WindingTest : public ClockTest {
 protected:
  void SetUp() override {
    eng::Json r = shopRecord({{"item_zennmai", 1}});
    r["item"][kWindingKey - 1] = 1;
    toFace(r);
  }
  void keyIn() {
    s().select(kWindingKey);
    ASSERT_TRUE(h().tapName("keyhole"));
  }
};

TEST_F(WindingTest, TheKeyGoesInAndLeavesThePanel) {
  keyIn();
  EXPECT_EQ(channelsOf(&game::Sounds::clock_zennmai_in_sound), (std::vector<int>{25}));
  EXPECT_TRUE(s().seen("keyInHole"));
  EXPECT_FALSE(s().touchable("keyhole"));
  EXPECT_TRUE(s().touchable("winding"));
  auto& panel = *G().itemPanelHandler;
  EXPECT_TRUE(panel.isOpen());
  EXPECT_EQ(panel.getSelectItem(), 0);
  EXPECT_FLOAT_EQ(panel.itemButtons()[kWindingKey - 1]->alpha, 0);
}

TEST_F(WindingTest, ThreeTurnsTheLastTwoFrozen) {
  keyIn();
  (void)s().heard();
  ASSERT_TRUE(h().tapName("winding"));
  EXPECT_EQ(channelsOf(&game::Sounds::clock_zennmai_sound), (std::vector<int>{24}));
  // During the first turn the arrow still answers and a second winding does not start.
  h().advance(150);
  EXPECT_FLOAT_EQ(backArrowAlpha(), 0.6f);
  ASSERT_TRUE(h().tapName("winding"));
  EXPECT_TRUE(s().heard().empty());
  h().advance(300);  // 450: the first turn is over
  EXPECT_FLOAT_EQ(s().get("keyInHole")->rotation, 100);
  EXPECT_FLOAT_EQ(backArrowAlpha(), 0);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButton->alpha, 0);
  EXPECT_FALSE(G().itemPanelHandler->isOpen());
  for (const char* z : {"circle", "square", "triangle", "winding", "keyhole", "backArrow"})
    EXPECT_FALSE(zoneOn(z)) << z;
  h().advance(500);  // 950: the second turn began at 800
  EXPECT_EQ(channelsOf(&game::Sounds::clock_zennmai_sound), (std::vector<int>{24}));
  h().advance(750);  // 1700: the third began at 1600
  EXPECT_EQ(channelsOf(&game::Sounds::clock_zennmai_sound), (std::vector<int>{24}));
  EXPECT_FALSE(zoneOn("circle"));
  h().advance(400);  // 2100: the thaw began at 1900
  EXPECT_FLOAT_EQ(s().get("keyInHole")->rotation, 300);
  EXPECT_FALSE(s().seen("keyInHole"));
  EXPECT_TRUE(zoneOn("circle"));
  h().advance(500);
  EXPECT_FLOAT_EQ(backArrowAlpha(), 0.8f);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
  // Wound: the hands move at once, and the key is back in the panel.
  ASSERT_TRUE(h().tapName("circle"));
  EXPECT_EQ(channelsOf(&game::Sounds::clock_hari_sound), (std::vector<int>{5}));
  eng::Json saved = savedOnLeaving();
  EXPECT_EQ(saved["clock_zennmai"], 1);
  EXPECT_EQ(saved["item_zennmai"], 1);
  EXPECT_EQ(saved["item"][kWindingKey - 1], 1);
  // The next visit has no keyhole; its arrow is at 0.6 again.
  s().walk({{"face", "Antique_Clock_Up"}});
  EXPECT_FALSE(s().touchable("keyhole"));
  EXPECT_FLOAT_EQ(backArrowAlpha(), 0.6f);
}

TEST_F(WindingTest, PressesBeforeTheWindingDoNotCount) {
  // Counted, these two would bring the hour round to 0 at the answer's tenth step.
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(h().tapName("circle"));
  keyIn();
  ASSERT_TRUE(h().tapName("winding"));
  h().advance(2500);
  EXPECT_FLOAT_EQ(s().get("hourHand")->rotation, 0);
  (void)s().heard();
  int n = 0, solvedAt = 0;
  for (const Presses& p : {Presses{"circle", 10}, Presses{"square", 3}, Presses{"triangle", 6}})
    for (int i = 0; i < p.times; ++i) {
      ASSERT_TRUE(h().tapName(p.sw));
      ++n;
      if (!solvedAt && !channelsOf(&game::Sounds::key_open_sound).empty()) solvedAt = n;
    }
  EXPECT_EQ(solvedAt, 19);
}

TEST_F(WindingTest, LeavingWithTheKeyUnwoundGivesItBack) {
  keyIn();
  eng::Json saved = savedOnLeaving();
  EXPECT_EQ(saved["item"][kWindingKey - 1], 1);
  EXPECT_EQ(saved["item_zennmai"], 1);
  EXPECT_EQ(saved["clock_zennmai"], 0);
  s().walk({{"face", "Antique_Clock_Up"}});
  EXPECT_TRUE(s().touchable("keyhole"));
  EXPECT_FALSE(s().seen("keyInHole"));
}

TEST_F(WindingTest, LeavingDuringTheFirstTurnDropsTheWindingAndFreezesNothing) {
  keyIn();
  ASSERT_TRUE(h().tapName("winding"));
  h().advance(100);
  eng::Json saved = savedOnLeaving();
  EXPECT_EQ(saved["item"][kWindingKey - 1], 1);
  EXPECT_EQ(saved["clock_zennmai"], 0);
  ASSERT_EQ(h().currentName(), view("Antique_Clock"));
  (void)s().heard();
  h().advance(3000);
  EXPECT_TRUE(channelsOf(&game::Sounds::clock_zennmai_sound).empty());
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButton->alpha, 0.8f);
  EXPECT_TRUE(s().touchable("face"));
  EXPECT_TRUE(s().touchable("backArrow"));
  EXPECT_EQ(s().saved()["clock_zennmai"], 0);
}

// The menu's road back taken during the first turn: the winding's freeze
// comes while the road runs and is never undone on the title, whose menu
// button stays at 0 and takes no touch; the road's white cover fades on.
TEST_F(WindingTest, TheRoadBackDuringTheFirstTurnLeavesTheMenuButtonHidden) {
  keyIn();
  ASSERT_TRUE(h().tapName("winding"));
  ASSERT_TRUE(h().tapName("backToOpeningButton"));
  ASSERT_TRUE(h().tapName("menuReturn"));
  ASSERT_TRUE(h().alerts().press(1));
  h().advance(600);  // the first turn ended at 300: frozen under the road's cover
  EXPECT_GT(G().white_back->alpha, 0.5f);
  h().advance(600);
  ASSERT_EQ(h().currentName(), "scene.Opening");
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0);
    h().advance(1000);
  }
  EXPECT_FALSE(s().touchable("backToOpeningButton"));
  EXPECT_EQ(s().saved()["clock_zennmai"], 1);
}

TEST_F(ClockTest, TheKeyTakenAgainFromTheBookWhileInTheKeyholeStaysOneKey) {
  constexpr int kBagBook = 3;
  eng::Json r = shopRecord({{"item_zennmai", 1}, {"item_book1", 1}});
  r["item"][kWindingKey - 1] = 1;
  r["item"][kBagBook - 1] = 2;
  toFace(r);
  s().select(kWindingKey);
  ASSERT_TRUE(h().tapName("keyhole"));
  // The book's hollow offers the key again while it sits unwound in the keyhole.
  s().openPage(kBagBook);
  ASSERT_TRUE(h().tapName("wholeBook"));
  ASSERT_TRUE(h().tapName("windingKey"));
  h().advance(100);
  ASSERT_TRUE(h().tapName("closeUp"));
  ASSERT_TRUE(h().tapName("pageClose"));
  ASSERT_TRUE(h().tapName("winding"));
  h().advance(2500);
  auto& panel = *G().itemPanelHandler;
  panel.view();
  EXPECT_FLOAT_EQ(panel.itemButtons()[kWindingKey - 1]->alpha, 1);
  eng::Json saved = savedOnLeaving();
  EXPECT_EQ(saved["item"][kWindingKey - 1], 1);
  EXPECT_EQ(saved["item_zennmai"], 1);
  EXPECT_EQ(saved["clock_zennmai"], 1);
}

TEST(ClockFace, AStageBegunAfreshGetsNoKeyFromTheFace) {
  Shop s;
  s.enter();
  s.walk({{"right", "Antique_Right"}, {"clock", "Antique_Clock"}, {"face", "Antique_Clock_Up"}});
  ASSERT_TRUE(s.h.tapName("backArrow"));
  EXPECT_EQ(s.saved()["item"][kWindingKey - 1], 0);
  EXPECT_EQ(s.saved()["item_zennmai"], 0);
}

}  // namespace
