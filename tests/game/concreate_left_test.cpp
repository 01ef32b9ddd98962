// The left wall with the ladder and its climb, and the high door seen from
// the floor with the peek through the extended telescope.
#include <gtest/gtest.h>

#include "concreate_support.h"

using namespace concreatetest;
using namespace game::concreate;  // item slots and the string's states
using game::G;
using game::Sounds;

namespace {

// Adds to the building fixture what both groups of tests below need: the alphas of the two shared
// buttons, and a check of a message's text, place and opacity.
class LeftTest : public BuildingTest {
 protected:
  // A missing object reads as -1, which equals neither the 0 nor the 0.8 that the tests compare
  // with, so it fails the comparison instead of dereferencing null.
  float alphaOf(const eng::Obj& o) { return o ? o->alpha : -1; }
  float menuButton() { return alphaOf(G().backToOpeningButton); }
  float panelButton() { return alphaOf(G().itemPanelHandler->itemButton); }
  // Moves the clock on by 300 ms so that the fade-in is over before the alphas are read; timings a
  // test takes afterwards count from there. The text is compared exactly, line breaks and padding
  // spaces included.
  void expectMessage(const std::string& text, float x, float y) {
    h().advance(300);
    EXPECT_EQ(b().messageText()->text, text);
    EXPECT_FLOAT_EQ(b().messageText()->x, x);
    EXPECT_FLOAT_EQ(b().messageText()->y, y);
    EXPECT_FLOAT_EQ(b().messageText()->alpha, 0.6f);
    EXPECT_FLOAT_EQ(G().gameTextBack->alpha, 0.6f);
  }
};

// ---- the left wall ----

TEST_F(LeftTest, TheWallShowsTheLadderAndTheOpenHighDoorByTheRecord) {
  struct Case {
    int hasigo, himo;
    // From the bottom picture to the top one; the whole list is compared, so an extra picture or a
    // changed order fails too.
    std::vector<std::string> pictures;
    bool ladderPlace;
  };
  // The door is open at himo_omori 1 alone, not at every non-zero value: the row with 2 has no
  // left_open.jpg. The ladder changes the background, while the open door is a picture laid over
  // either background.
  const Case cases[] = {
      {0, 0, {"img/concreate/left.jpg"}, true},
      {0, 1, {"img/concreate/left.jpg", "img/concreate/left_open.jpg"}, true},
      {1, 2, {"img/concreate/left_hasigo.jpg"}, false},
      {1, 1, {"img/concreate/left_hasigo.jpg", "img/concreate/left_open.jpg"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hasigo " << c.hasigo << ", himo_omori " << c.himo);
    visit(recordInPlay({{"hasigo", c.hasigo}, {"himo_omori", c.himo}}), "left");
    EXPECT_EQ(b().viewPictures(), c.pictures);
    EXPECT_EQ(b().zoneOn("ladderPlace"), c.ladderPlace);
    EXPECT_TRUE(b().zoneOn("highDoor"));
    EXPECT_TRUE(b().zoneOn("drain"));
  }
}

TEST_F(LeftTest, TheWallLeadsToTheHighDoorTheDrainAndBack) {
  // The first pair is spelled out because the element type is deduced from it; the bare braces
  // after it then convert to that type.
  for (const auto& [zone, to] : {std::pair{"highDoor", "left_door"}, {"drain", "left_haisuikou"}, {"backArrow", "main"}}) {
    visit(recordInPlay(), "left");
    b().walk({{zone, to}});
  }
}

TEST_F(LeftTest, TheLadderPlaceAnswersOnlyTheLadder) {
  for (int chosen : {0, int{kWeight1}, int{kTelescope}}) {
    SCOPED_TRACE(chosen);
    // The ladder is carried in every round, so what is tested is the selection: having it in the
    // panel is not enough.
    visit(withItems(recordInPlay(), {kWeight1, kLadder, kTelescope}), "left");
    if (chosen) b().select(chosen);
    ASSERT_TRUE(h().tapName("ladderPlace"));
    // Gives a message the time it would need to appear, so that the alpha of 0 below means that
    // none was started.
    h().advance(300);
    EXPECT_TRUE(b().heard().empty());
    EXPECT_FLOAT_EQ(b().messageText()->alpha, 0);
    EXPECT_EQ(b().viewPictures(), std::vector<std::string>{"img/concreate/left.jpg"});
    EXPECT_TRUE(b().zoneOn("ladderPlace"));
    const eng::Json saved = b().savedOnLeaving();
    EXPECT_EQ(saved["hasigo"], 0);
    // Slots count from 1 and the saved list from 0, hence the - 1 here and in the other tests.
    EXPECT_EQ(saved["item"][kLadder - 1], 1);
  }
}

TEST_F(LeftTest, SettingTheLadderUpLaysItUnderTheOpenHighDoorAndUsesItUp) {
  // With himo_omori at 1 the open door's picture is already there, which makes the layering of the
  // new ladder picture visible.
  visit(withItems(recordInPlay({{"himo_omori", 1}, {"item_hasigo", 1}}), {kLadder}), "left");
  b().select(kLadder);
  b().messageText()->text = "";
  ASSERT_TRUE(h().tapName("ladderPlace"));
  EXPECT_EQ(b().heard(), (Heard{{3, sound(&Sounds::hasigo_sound)}}));
  // The ladder goes in between the two existing pictures; appended at the end, it would cover the
  // open door. The old background stays underneath, whereas a view built with hasigo 1 starts from
  // left_hasigo.jpg.
  EXPECT_EQ(b().viewPictures(), (std::vector<std::string>{"img/concreate/left.jpg", "img/concreate/left_hasigo.jpg",
                                                          "img/concreate/left_open.jpg"}));
  EXPECT_FALSE(b().zoneOn("ladderPlace"));
  EXPECT_FALSE(b().panelOpen());
  // Using the ladder has shut the panel, so it is opened again before looking for the ladder's
  // button.
  ASSERT_TRUE(h().tapName("panelButton"));
  h().advance(400);
  EXPECT_FALSE(b().seen("item3"));
  const eng::Json saved = b().savedOnLeaving();
  EXPECT_EQ(saved["hasigo"], 1);
  EXPECT_EQ(saved["item"][kLadder - 1], 0);
  // Using the ladder up clears its slot only; item_hasigo keeps its 1.
  EXPECT_EQ(saved["item_hasigo"], 1);
}

// The climb: frozen under two pictures in turn, then at the top of the ladder,
// the shared buttons fading back in there.
TEST_F(LeftTest, OnceTheLadderStandsTheHighDoorIsClimbed) {
  visit(withItems(recordInPlay({{"item_hasigo", 1}}), {kLadder}), "left");
  b().select(kLadder);
  ASSERT_TRUE(h().tapName("ladderPlace"));  // set up in this visit: the next tap climbs
  h().advance(1000);
  ASSERT_TRUE(h().tapName("highDoor"));
  const auto top = [&] { return b().viewPictures().back(); };
  EXPECT_EQ(top(), "img/concreate/anim_hasigo.jpg");
  for (const char* z : {"highDoor", "drain", "ladderPlace", "backArrow"}) EXPECT_FALSE(b().zoneOn(z)) << z;
  EXPECT_FLOAT_EQ(menuButton(), 0);
  EXPECT_FLOAT_EQ(panelButton(), 0);
  EXPECT_FALSE(h().tapName("panelButton"));
  h().tap(150, 270);  // the drain, under the climb
  h().advance(399);
  EXPECT_EQ(h().currentName(), view("left"));
  EXPECT_EQ(top(), "img/concreate/anim_hasigo.jpg");
  h().advance(1);
  EXPECT_EQ(top(), "img/concreate/anim_hasigo3.jpg");
  EXPECT_FALSE(b().obj("climb1"));
  h().advance(399);
  EXPECT_EQ(h().currentName(), view("left"));
  h().advance(1);
  EXPECT_EQ(h().currentName(), view("left_door_ue"));
  EXPECT_LT(menuButton(), 0.1f);
  h().advance(500);
  EXPECT_FLOAT_EQ(menuButton(), 0.8f);
  EXPECT_FLOAT_EQ(panelButton(), 0.8f);
  EXPECT_FLOAT_EQ(b().get("backArrow")->alpha, 0.8f);
  EXPECT_EQ(b().saved()["hasigo"], 1);
  b().walk({{"backArrow", "left"}});  // the climb came from the wall
}

// ---- the high door from the floor ----

TEST_F(LeftTest, TheFloorViewShowsTheDoorOpenOrShutWithTheRulerOnTop) {
  struct Case {
    int himo, ruler;
    const char* background;
    bool rulerOnTop;
  };
  // The ruler shows only while the door is not open and item_monosasi is 0. In the case {1, 0} it
  // has not been taken, yet the open door leaves it out.
  for (const Case& c : {Case{0, 0, "img/concreate/left_door.jpg", true}, Case{2, 0, "img/concreate/left_door.jpg", true},
                        Case{0, 1, "img/concreate/left_door.jpg", false},
                        Case{1, 0, "img/concreate/left_door_open.jpg", false},
                        Case{1, 1, "img/concreate/left_door_open.jpg", false}}) {
    SCOPED_TRACE(testing::Message() << "himo_omori " << c.himo << ", item_monosasi " << c.ruler);
    visit(recordInPlay({{"himo_omori", c.himo}, {"item_monosasi", c.ruler}}), "left_door", "left");
    EXPECT_EQ(b().viewPictures().front(), c.background);
    EXPECT_EQ(b().seen("rulerOnTop"), c.rulerOnTop);
  }
}

TEST_F(LeftTest, TheDoorFromTheFloorAnswersByItsStateAndTheSelection) {
  // Kept in a named string because the cases hold plain pointers into it, which must stay valid
  // through the loop.
  const std::string tooSmall = "何か書かれているようだが、\n            良く見えない・・・";
  struct Case {
    const char* what;
    int himo, select;
    const char* message;  // null: on to the peek view
    float x, y;
  };
  const Case cases[] = {
      {"shut, nothing", 0, 0, "高くて手が届かない・・・", 240 + 72, 20},
      {"shut, the extended telescope", 0, kLongTelescope, "高くて手が届かない・・・", 240 + 72, 20},
      {"open, nothing", 1, 0, tooSmall.c_str(), 240 + 50, 10},
      {"open, the telescope", 1, kTelescope, tooSmall.c_str(), 240 + 50, 10},
      {"open, weight 1", 1, kWeight1, tooSmall.c_str(), 240 + 50, 10},
      {"open, the extended telescope", 1, kLongTelescope, nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only one of the two telescopes is carried at a time, since both have the same place in the
    // panel strip. In the weight 1 case the extended one is carried but not selected, and the text
    // stays unreadable.
    visit(withItems(recordInPlay({{"himo_omori", c.himo}}), {kWeight1, c.select == kTelescope ? kTelescope : kLongTelescope}),
          "left_door", "left");
    if (c.select) b().select(c.select);
    ASSERT_TRUE(h().tapName("door"));
    if (!c.message) {
      EXPECT_EQ(h().currentName(), view("left_door_bouennkyou"));
      EXPECT_EQ(b().saved()["item"][kLongTelescope - 1], 1);  // it stays in the panel
      continue;
    }
    EXPECT_EQ(h().currentName(), view("left_door"));
    expectMessage(c.message, c.x, c.y);
  }
}

TEST_F(LeftTest, AMessageOfTheFloorViewFadesOutWhenItIsLeft) {
  for (const char* way : {"backArrow", "door"}) {
    SCOPED_TRACE(way);
    visit(withItems(recordInPlay({{"himo_omori", 1}}), {kLongTelescope}), "left_door", "left");
    ASSERT_TRUE(h().tapName("door"));
    // Waits for the message to stand at its full 0.6 before leaving, so the fade-out below starts
    // from a known value. The x of 290 is the 240 + 50 of the test above.
    expectMessage("何か書かれているようだが、\n            良く見えない・・・", 290, 10);
    // Without this selection a second tap on the door would only bring the message again and the
    // view would not be left.
    if (std::string(way) == "door") b().select(kLongTelescope);
    ASSERT_TRUE(h().tapName(way));
    EXPECT_NE(h().currentName(), view("left_door"));
    // Halfway through the 500 ms fade the message must still be visible, which rules out its being
    // cut off at the change of view.
    h().advance(250);
    EXPECT_GT(b().messageText()->alpha, 0);
    h().advance(250);
    EXPECT_FLOAT_EQ(b().messageText()->alpha, 0);
    EXPECT_FLOAT_EQ(G().gameTextBack->alpha, 0);
  }
}

TEST_F(LeftTest, TheFloorViewReturnsToTheHubOnlyWhenEnteredFromIt) {
  visit(recordInPlay(), "left_door", "main");
  b().walk({{"backArrow", "main"}});
  visit(recordInPlay(), "left_door", "left");
  b().walk({{"backArrow", "left"}});
  // Back from the peek view it returns to the wall, whichever way it came.
  visit(withItems(recordInPlay({{"himo_omori", 1}}), {kLongTelescope}), "left_door", "main");
  // The door leads on only with the extended telescope selected. Coming back from there replaces
  // the remembered origin: entered from main, the view now counts as entered from
  // left_door_bouennkyou, so its arrow leads to left.
  b().select(kLongTelescope);
  b().walk({{"door", "left_door_bouennkyou"}});
  EXPECT_EQ(b().viewPictures(), std::vector<std::string>{"img/concreate/left_door_nozoku.jpg"});
  b().walk({{"backArrow", "left_door"}, {"backArrow", "left"}});
}

}  // namespace
