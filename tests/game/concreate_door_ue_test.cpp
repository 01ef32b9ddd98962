// The high door from the top of the ladder (shut, open by hand, held open by
// the string) and the white patch behind it with its drag overlays.
#include <gtest/gtest.h>

#include <set>

#include "concreate_support.h"

using namespace concreatetest;
using namespace game::concreate;  // item slots and the string's states
using game::G;
using game::Sounds;

namespace {

// The high-door tests tell a shut door from an open one by the first picture in the view, which
// must have one of these two paths.
const char* const kShut = "img/concreate/left_door_ue.jpg";
const char* const kOpen = "img/concreate/left_door_ue_open.jpg";

class DoorUeTest : public BuildingTest {
 protected:
  // Each call enters the view with its own record, so the cases of a loop do not build on each
  // other. The way in matters as much as the record: coming from the white patch finds the door
  // open even when the string does not hold it.
  void toDoor(const eng::Json& record, const std::string& from = "left") { visit(record, "left_door_ue", from); }
  // The door's zones that take touches now.
  std::set<std::string> zonesOn() {
    // Asks about these six names and no others, so the back arrow and the panel button stay out of
    // the result and the expected sets can be compared exactly.
    return b().zonesOn({"ruler", "scissors", "patch", "doorHandle", "doorLeaf", "doorLeafHeld"});
  }
  // The door's own picture lies at the bottom and the scissors come after it. The view must have
  // at least one picture, since front() on an empty list is undefined.
  std::string background() { return b().viewPictures().front(); }
};

// ---- the high door ----

TEST_F(DoorUeTest, TheDoorsStateComesFromTheWayInAndTheString) {
  // Nothing is taken in these records, so the ruler answers while the door is shut and the
  // scissors while it is open. The two open sets differ just in the leaf: doorLeaf can be closed
  // by hand, doorLeafHeld can be nudged.
  const std::set<std::string> closed{"ruler", "doorHandle"}, byHand{"scissors", "patch", "doorLeaf"},
      held{"scissors", "patch", "doorLeafHeld"};
  struct Case {
    const char* from;
    int himo;
    const char* background;
    std::set<std::string> zones;
  };
  // himo_omori 1 holds the door open from each way in. With 0 or 2 the way in decides: from main
  // or left the door is shut, from left_door_ue_angou it is open by hand.
  const Case cases[] = {
      {"main", 0, kShut, closed},     {"left", 0, kShut, closed},     {"left", 2, kShut, closed},
      {"main", 1, kOpen, held},       {"left", 1, kOpen, held},       {"left_door_ue_angou", 1, kOpen, held},
      {"left_door_ue_angou", 0, kOpen, byHand}, {"left_door_ue_angou", 2, kOpen, byHand},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << ", himo_omori " << c.himo);
    toDoor(recordInPlay({{"hasigo", 1}, {"himo_omori", c.himo}}), c.from);
    EXPECT_EQ(background(), c.background);
    EXPECT_EQ(zonesOn(), c.zones);
    // This compares pointers, not text. It works because the table stores kOpen itself; a literal
    // with the same path in a row could make it false.
    const bool open = c.background == kOpen;
    EXPECT_EQ(b().seen("rulerPic"), !open);  // the ruler on top never shows while the door is open
    EXPECT_EQ(b().seen("scissorsPic"), open);
    EXPECT_FALSE(b().seen("doorNudged"));
    EXPECT_FALSE(b().seen("rulerNudged"));
  }
}

TEST_F(DoorUeTest, OpeningAndClosingByHandShowWhatIsStillThere) {
  struct Case {
    int ruler, scissors;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
    SCOPED_TRACE(testing::Message() << "item_monosasi " << c.ruler << ", item_hasami " << c.scissors);
    // What was taken is in the panel.
    eng::Json start = recordInPlay({{"hasigo", 1}, {"item_monosasi", c.ruler}, {"item_hasami", c.scissors}});
    // The slot constants count from 1 and the item array from 0, hence the - 1. Flag and panel are
    // set together so that the record agrees with itself.
    start["item"][kRuler - 1] = c.ruler;
    start["item"][kScissors - 1] = c.scissors;
    toDoor(start);
    EXPECT_EQ(b().seen("rulerPic"), c.ruler == 0);
    ASSERT_TRUE(h().tapName("doorHandle"));
    // heard() hands over what has played since the last call. Opening is expected on channel 2 and
    // the closing that follows on 3, and comparing the whole list also catches an extra sound.
    EXPECT_EQ(b().heard(), (Heard{{2, sound(&Sounds::con_bank_open_sound)}}));
    EXPECT_EQ(background(), kOpen);
    EXPECT_EQ(b().viewPictures().size(), c.scissors == 0 ? 2u : 1u);  // the door in place, no second picture
    EXPECT_FALSE(b().seen("rulerPic"));
    EXPECT_EQ(b().seen("scissorsPic"), c.scissors == 0);
    std::set<std::string> open{"patch", "doorLeaf"};
    if (c.scissors == 0) open.insert("scissors");
    EXPECT_EQ(zonesOn(), open);
    ASSERT_TRUE(h().tapName("doorLeaf"));
    EXPECT_EQ(b().heard(), (Heard{{3, sound(&Sounds::con_bank_close_sound)}}));
    EXPECT_EQ(background(), kShut);
    EXPECT_FALSE(b().seen("scissorsPic"));
    EXPECT_EQ(b().seen("rulerPic"), c.ruler == 0);
    std::set<std::string> shut{"doorHandle"};
    if (c.ruler == 0) shut.insert("ruler");
    EXPECT_EQ(zonesOn(), shut);
    // The whole record is compared, so opening and closing by hand must leave no trace in it.
    EXPECT_EQ(b().savedOnLeaving(), start);
  }
}

TEST_F(DoorUeTest, TheRulerAndTheScissorsAreTakenOnce) {
  struct Case {
    const char* zone;
    const char* picture;
    int slot;
    const char* flag;
    const char* closeUp;
  };
  for (const Case& c : {Case{"ruler", "rulerPic", kRuler, "item_monosasi", "img/concreate/item_monosasi.png"},
                        Case{"scissors", "scissorsPic", kScissors, "item_hasami", "img/concreate/item_hasami.png"}}) {
    SCOPED_TRACE(c.zone);
    toDoor(recordInPlay({{"hasigo", 1}}));
    // The scissors answer only while the door is open, so it is opened first. The ruler is taken
    // with the door still shut.
    if (std::string(c.zone) == "scissors") {
      ASSERT_TRUE(h().tapName("doorHandle"));
    }
    // Drops the sound of the opening, so the next check hears the pickup alone.
    b().heard();
    ASSERT_TRUE(h().tapName(c.zone));
    EXPECT_EQ(b().heard(), (Heard{{30, sound(&Sounds::item_get_sound)}}));
    EXPECT_FALSE(b().seen(c.picture));
    EXPECT_FALSE(b().zoneOn(c.zone));
    ASSERT_TRUE(b().obj("closeUp"));
    EXPECT_EQ(b().get("closeUp")->path, c.closeUp);
    h().advance(100);
    ASSERT_TRUE(h().tapName("closeUp"));
    // Shut and opened again, the door shows it no more.
    for (const char* z : {"doorLeaf", "doorHandle", "doorLeaf", "doorHandle"}) {
      // The check lets one list serve both starts. After the ruler the door is shut, so the first
      // doorLeaf is skipped and the taps are open, shut, open; after the scissors all four happen.
      // Both runs end with the door open.
      if (b().zoneOn(z)) {
        ASSERT_TRUE(h().tapName(z));
      }
    }
    EXPECT_FALSE(b().seen(c.picture));
    EXPECT_FALSE(b().zoneOn(c.zone));
    const eng::Json saved = b().savedOnLeaving();
    EXPECT_EQ(saved[c.flag], 1);
    EXPECT_EQ(saved["item"][c.slot - 1], 1);
  }
}

// With the panel open its strip lies over the scissors but their top two units.
TEST_F(DoorUeTest, TheOpenStripLeavesOnlyTheTopOfTheScissorsZone) {
  // y grows downwards and the strip begins at 272. A tap at 295 meets the strip and the scissors
  // stay; one at 271 is just above it and takes them.
  for (float y : {295.f, 271.f}) {
    SCOPED_TRACE(y);
    toDoor(withItems(recordInPlay({{"hasigo", 1}}), {kTelescope}));
    ASSERT_TRUE(h().tapName("doorHandle"));
    ASSERT_TRUE(h().tapName("panelButton"));
    h().advance(400);
    b().heard();
    h().tap(260, y);
    EXPECT_EQ(b().seen("scissorsPic"), y > 272);
  }
  toDoor(recordInPlay({{"hasigo", 1}}));
  ASSERT_TRUE(h().tapName("doorHandle"));
  h().tap(260, 315);  // the panel shut: the whole zone answers
  EXPECT_FALSE(b().seen("scissorsPic"));
}

TEST_F(DoorUeTest, HeldOpenAPressOnlyNudgesTheDoorOnTwoRotations) {
  // Whether the ruler was taken decides if it is nudged along with the door.
  for (int ruler : {0, 1}) {
    SCOPED_TRACE(ruler);
    eng::Json start = recordInPlay({{"hasigo", 1}, {"himo_omori", 1}, {"item_monosasi", ruler}});
    start["item"][kRuler - 1] = ruler;
    toDoor(start);
    std::vector<int> strings, doors;
    for (int i = 0; i < 5; ++i) {
      ASSERT_TRUE(h().pressName("doorLeafHeld"));
      EXPECT_TRUE(b().seen("doorNudged"));
      EXPECT_EQ(b().seen("rulerNudged"), ruler == 0);
      // Sorts the sounds by file into two channel lists. A string or door sound played by a move
      // or release would be collected at the next press and make its list too long.
      for (const auto& [ch, f] : b().heard()) {
        if (f == sound(&Sounds::himo_sound)) strings.push_back(ch);
        if (f == sound(&Sounds::con_bank_open_sound)) doors.push_back(ch);
      }
      // Presses 1 and 3, counted from 0, move before they lift; the others lift where they began.
      // Both ways must end the nudge, and a move must not disturb the rotation.
      if (i % 2) {
        auto [x, y] = b().centre("doorLeafHeld");
        h().move(x + 20, y);  // a move lets it go
        EXPECT_FALSE(b().seen("doorNudged"));
      }
      ASSERT_TRUE(h().releaseName("doorLeafHeld"));
      EXPECT_FALSE(b().seen("doorNudged"));
      EXPECT_FALSE(b().seen("rulerNudged"));
    }
    // Five presses take each rotation once round its five channels: the string starts at 7 and
    // wraps from 10 to 6, the door starts at 12 and wraps from 15 to 11. The ranges do not
    // overlap, so the two sounds of one press use different channels.
    EXPECT_EQ(strings, (std::vector<int>{7, 8, 9, 10, 6}));
    EXPECT_EQ(doors, (std::vector<int>{12, 13, 14, 15, 11}));
    EXPECT_EQ(background(), kOpen);
    EXPECT_FALSE(b().seen("rulerPic"));
    EXPECT_EQ(b().savedOnLeaving(), start);  // nothing recorded
  }
}

TEST_F(DoorUeTest, TheBackArrowLeadsToTheHubOnlyStraightFromIt) {
  toDoor(recordInPlay({{"hasigo", 1}}), "main");
  b().walk({{"backArrow", "main"}});
  toDoor(recordInPlay({{"hasigo", 1}}), "left");
  b().walk({{"backArrow", "left"}});
  // By the white patch and back: open by hand, and the arrow leads to the wall.
  toDoor(recordInPlay({{"hasigo", 1}}), "main");
  // The patch can be touched only while the door is open.
  ASSERT_TRUE(h().tapName("doorHandle"));
  b().walk({{"patch", "left_door_ue_angou"}, {"backArrow", "left_door_ue"}});
  EXPECT_EQ(background(), kOpen);
  EXPECT_TRUE(b().zoneOn("doorLeaf"));
  b().walk({{"backArrow", "left"}});
}

// ---- the white patch ----

class PatchTest : public BuildingTest {
 protected:
  // himo_omori is left at its default and the high door is given as the view before, which is
  // where the back arrow leads.
  void toPatch(std::initializer_list<int> items) {
    visit(withItems(recordInPlay({{"hasigo", 1}}), items), "left_door_ue_angou", "left_door_ue");
  }
  // The view's topmost child.
  eng::Obj top() { return h().engine().scenes.current()->group->children().back(); }
  // Sets the alphas by hand to 0.6, the level of a message on show, so that a fade has something
  // to take away.
  void showAMessage() {
    b().messageText()->alpha = 0.6f;
    G().gameTextBack->alpha = 0.6f;
  }
};

TEST_F(PatchTest, EachMeasuringItemIsHeldUnderTheFingerAtItsOwnAnchor) {
  struct Case {
    int slot;
    const char* name;
    const char* img;
    float w, h;
    bool byRightEdge;  // else by its centre
  };
  const Case cases[] = {
      {kCutMemo, "memoOverlay", "img/concreate/item_memo_haru.png", 282, 97, true},
      {kRuler, "rulerOverlay", "img/concreate/item_monosasi_hakaru.png", 266.5f, 102, true},
      {kLongRuler, "longRulerOverlay", "img/concreate/item_monosasi_nobasu_hakaru.png", 480, 70, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    toPatch({c.slot});
    b().select(c.slot);
    showAMessage();
    h().press(300, 150);
    eng::Obj o = top();
    ASSERT_EQ(o->name, c.name);  // above everything of the view, the back arrow too
    EXPECT_EQ(o->path, c.img);
    EXPECT_FLOAT_EQ(o->width, c.w);
    EXPECT_FLOAT_EQ(o->height, c.h);
    // Checks the edges on the screen rather than the anchor values. At (300, 150) the 266.5 by 102
    // ruler must have its left edge at 33.5 and its top at 99; the 480 by 70 one, held by its
    // centre, has them at 60 and 115.
    const auto expectAt = [&](float x, float y) {
      EXPECT_FLOAT_EQ(o->boxLeft() + o->x, c.byRightEdge ? x - c.w : x - c.w / 2);
      EXPECT_FLOAT_EQ(o->boxTop() + o->y, y - c.h / 2);
    };
    expectAt(300, 150);
    // The last two points push the overlay past the screen's edges: at x 30 the ruler's left edge
    // is at -236.5. It must follow the finger without being held back.
    for (auto [x, y] : {std::pair{320.f, 170.f}, {30.f, 230.f}, {470.f, 10.f}}) {
      h().move(x, y);
      expectAt(x, y);
    }
    h().advance(300);
    EXPECT_FLOAT_EQ(b().messageText()->alpha, 0);  // faded at the press
    EXPECT_FLOAT_EQ(G().gameTextBack->alpha, 0);
    h().release(30, 230);  // over the back arrow: the touch is the patch's
    EXPECT_EQ(h().currentName(), view("left_door_ue_angou"));
    EXPECT_FALSE(b().obj(c.name));
    h().advance(300);
    EXPECT_FLOAT_EQ(b().messageText()->alpha, 0);  // and no message
    EXPECT_TRUE(b().heard().empty());
  }
}

TEST_F(PatchTest, ACancelledTouchTakesTheOverlayAway) {
  toPatch({kRuler});
  b().select(kRuler);
  h().press(200, 100);
  ASSERT_TRUE(b().obj("rulerOverlay"));
  // A cancelled touch must clean up like a release, or the overlay would stay on the view with no
  // finger under it.
  h().engine().touch(eng::Phase::Cancelled, 210, 100);
  EXPECT_FALSE(b().obj("rulerOverlay"));
  h().advance(300);
  EXPECT_FLOAT_EQ(b().messageText()->alpha, 0);
  // The next touch without the ruler shows the message at its end, also when cancelled.
  G().itemPanelHandler->hide();
  h().press(200, 100);
  h().engine().touch(eng::Phase::Cancelled, 200, 100);
  h().advance(300);
  EXPECT_EQ(b().messageText()->text, "壁に白い所がある・・・");
}

TEST_F(PatchTest, AnyOtherTouchShowsTheMessageAtItsEnd) {
  // 0 stands for nothing selected. The other three are items that the patch does not hold up as an
  // overlay; the whole memo is among them, unlike the cut one.
  for (int chosen : {0, int{kTelescope}, int{kMemo}, int{kScissors}}) {
    SCOPED_TRACE(chosen);
    toPatch({kTelescope, kMemo, kScissors});
    if (chosen) b().select(chosen);
    h().press(250, 120);
    h().advance(300);
    EXPECT_FLOAT_EQ(b().messageText()->alpha, 0);  // nothing until the release
    // The back arrow is still the topmost child, so no overlay of any name was added.
    EXPECT_EQ(top()->name, "backArrow");
    h().move(260, 130);
    // x is 500 on a screen 480 wide: the touch still belongs to the patch and its end brings the
    // message.
    h().release(480 + 20, 130);  // off the screen's right edge
    h().advance(300);
    EXPECT_EQ(b().messageText()->text, "壁に白い所がある・・・");
    EXPECT_FLOAT_EQ(b().messageText()->x, 240 + 80);
    EXPECT_FLOAT_EQ(b().messageText()->y, 20);
    EXPECT_FLOAT_EQ(b().messageText()->alpha, 0.6f);
    // Leaving the patch fades it out in 500 ms.
    b().walk({{"backArrow", "left_door_ue"}});
    // Halfway through, the message must still be visible, which tells a fade from a message that
    // is cut off at once.
    h().advance(250);
    EXPECT_GT(b().messageText()->alpha, 0);
    h().advance(250);
    EXPECT_FLOAT_EQ(b().messageText()->alpha, 0);
  }
}

}  // namespace
