// The desk with its two drawers, the colour lock, and the open left drawer
// with the paint box, played from the title.
#include <gtest/gtest.h>

#include "antique_views.h"

using namespace antiquetest;
using game::G;

namespace {

// Items are numbered from 1 when selected, but the saved "item" array starts at 0, so every read
// or write of a record uses the number less one: the small key, 9, is item[8].
constexpr int kMemo = 2, kBrush = 4, kSideTableKey = 5, kDeskBook = 6, kSmallKey = 9;

// All routes go through toDesk, which starts afresh on the given record and then throws away the
// sounds of the walk. heard() empties what it returns, so a later comparison holds only the sounds
// of the test's own touches.
class DeskTest : public ViewTest {
 protected:
  void toDesk(const eng::Json& record) {
    fresh(record);
    s().walk({{"right", "Antique_Right"}, {"desk", "Antique_Desk"}});
    s().heard();
  }
  // Works only with a record whose desk_color is 0: once the lock is open the desk has no
  // colourLock zone, and the walk has nothing to tap.
  void toColourLock(const eng::Json& record = shopRecord()) {
    toDesk(record);
    s().walk({{"colourLock", "Antique_Desk_Color"}});
    s().heard();
  }
  // The record must have desk_left_key at 1. With the drawer locked the tap only rattles it, and
  // intoDrawer is never switched on. A failed ASSERT leaves this helper alone, not the test that
  // called it.
  void toLeftDrawer(const eng::Json& record) {
    toDesk(record);
    ASSERT_TRUE(h().tapName("drawerLeft"));
    s().walk({{"intoDrawer", "Antique_Desk_Left_Up"}});
    s().heard();
  }
  // The record is taken by value, so the caller's own stays as it was. Only the "item" slots are
  // set; flags such as item_brush are separate fields and keep their values.
  static eng::Json withItems(eng::Json r, std::initializer_list<int> slots) {
    for (int slot : slots) r["item"][slot - 1] = 1;
    return r;
  }
  // The desk's picture for its drawer state, in the layer above the build's.
  std::string drawerPicture() {
    eng::Obj layer = s().obj("drawerState");
    // An empty result means that no state picture has been laid yet, which is so on entering the
    // desk. After a drawer has been opened and shut again the path is antique_desk.jpg, not empty.
    // The child count is tested first because back() needs at least one element.
    return layer && layer->numChildren() ? layer->children().back()->path : "";
  }
  eng::Obj& messageText() { return G().gameTextZone; }
};

// ---- the desk ----

TEST_F(DeskTest, TheKeyholeAnswersTheSmallKeyTheOtherKeyAndNothingElse) {
  // With unlocks and wrongKey both false the keyhole must do nothing at all: no sound, no message,
  // and the selection kept.
  struct Case {
    const char* what;
    int select;  // 0 none
    bool unlocks, wrongKey;
  };
  const Case cases[] = {
      {"nothing selected", 0, false, false},
      {"the small key", kSmallKey, true, false},
      {"the side-table key", kSideTableKey, false, true},
      {"the memo", kMemo, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All three items are owned in every case, so what is selected is the only thing that differs.
    toDesk(withItems(shopRecord(), {kMemo, kSideTableKey, kSmallKey}));
    if (c.select) s().select(c.select);
    s().heard();
    ASSERT_TRUE(h().tapName("keyhole"));
    // The wait comes before the sounds are read, so an empty list also rules out a sound that
    // starts late, and the message has had time to reach its 0.6.
    h().advance(400);
    const Heard heard = s().heard();
    if (c.unlocks) {
      EXPECT_EQ(heard, (Heard{{7, sound(&game::Sounds::key_open2_sound)}, {2, sound(&game::Sounds::key_open_sound)}}));
      EXPECT_FALSE(zoneOn("keyhole"));
      EXPECT_FALSE(G().itemPanelHandler->isOpen());
      EXPECT_EQ(drawerPicture(), "");  // the drawer stays shut until pressed
      EXPECT_FALSE(zoneOn("intoDrawer"));
    } else {
      EXPECT_TRUE(heard.empty());  // and no rattle: the keyhole takes the touch
      EXPECT_TRUE(zoneOn("keyhole"));
      // Select 0 serves as input and as expected result: with nothing selected the panel is shut
      // and reports 0, otherwise a refused item stays selected in an open panel.
      EXPECT_EQ(G().itemPanelHandler->isOpen(), c.select != 0);
      EXPECT_EQ(G().itemPanelHandler->getSelectItem(), c.select);
    }
    if (c.wrongKey) {
      EXPECT_EQ(messageText()->text, "ここの鍵では無いようだ");
      EXPECT_FLOAT_EQ(messageText()->x, 240 + 60);
      EXPECT_FLOAT_EQ(messageText()->alpha, 0.6f);
    } else {
      EXPECT_FLOAT_EQ(messageText()->alpha, 0);
    }
    eng::Json saved = savedOnLeaving();
    EXPECT_EQ(saved["desk_left_key"], c.unlocks ? 1 : 0);
    EXPECT_EQ(saved["item"][kSmallKey - 1], 1);  // the key stays in the panel
  }
}

TEST_F(DeskTest, TheTwoRattlesRotateApart) {
  toDesk(shopRecord());
  std::vector<int> left, right;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(h().pressName("drawerLeft"));
    EXPECT_TRUE(s().seen("leftAjar"));
    // Read inside the loop, since channelsOf uses up the sounds it looks at; each pass adds just
    // the channel of its own press.
    for (int c : channelsOf(&game::Sounds::hikidasi_locked_sound)) left.push_back(c);
    h().releaseName("drawerLeft");
    EXPECT_FALSE(s().seen("leftAjar"));
  }
  // Six presses are needed to show the wrap: the right drawer runs over 16 to 20, moving on before
  // it plays, so it gives 17, 18, 19, 20, 16 and then 17 again. The three left presses before it
  // have not moved its count.
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(h().pressName("drawerRight"));
    EXPECT_TRUE(s().seen("rightAjar"));
    for (int c : channelsOf(&game::Sounds::hikidasi_locked_sound)) right.push_back(c);
    h().releaseName("drawerRight");
  }
  EXPECT_EQ(left, (std::vector<int>{12, 13, 14}));
  EXPECT_EQ(right, (std::vector<int>{17, 18, 19, 20, 16, 17}));
  // Where the colour lock lies over the right drawer, a tap leads to the lock.
  s().walk({{"colourLock", "Antique_Desk_Color"}});
}

// A drawer opens on the press, which puts a new zone under the finger that is still down. The
// release at that same point must not count as a tap on the new zone, or the player would be
// carried into the close-up or take the book unasked.
TEST_F(DeskTest, APressThatOpensADrawerDoesNotActThroughItsRelease) {
  toDesk(shopRecord({{"desk_left_key", 1}, {"desk_color", 1}}));
  EXPECT_FALSE(zoneOn("colourLock"));
  // The open left drawer's zone into the close-up lies where the press was.
  auto [lx, ly] = centre("drawerLeft");
  // Press and release go by coordinates fixed beforehand, because the zones at this point change
  // between the two.
  h().press(lx, ly);
  EXPECT_EQ(s().heard(), (Heard{{3, sound(&game::Sounds::desk_hikidasi_open_sound)}}));
  h().release(lx, ly);
  EXPECT_EQ(h().currentName(), view("Antique_Desk"));
  EXPECT_TRUE(zoneOn("intoDrawer"));
  EXPECT_TRUE(s().seen("brushPic"));
  // The right drawer: its book lies where the press was.
  auto [rx, ry] = centre("drawerRight");
  h().press(rx, ry);
  EXPECT_EQ(s().heard(), (Heard{{4, sound(&game::Sounds::desk_hikidasi_open_sound)}}));
  h().release(rx, ry);
  EXPECT_TRUE(s().seen("deskBook"));
  EXPECT_TRUE(s().heard().empty());
  EXPECT_EQ(s().saved()["item_book2"], 0);
  // A later tap goes into the drawer.
  s().walk({{"intoDrawer", "Antique_Desk_Left_Up"}});
}

// The steps form one chain, each starting from the state the last one left: left, both, right,
// both, left, shut, right, shut. Adding or moving a row changes the picture expected of those
// after it. Channels are fixed by action: 3 and 4 open left and right, 5 and 6 shut them.
TEST_F(DeskTest, TheDrawerStatePictureFollowsBothDrawers) {
  toDesk(shopRecord({{"desk_left_key", 1}, {"desk_color", 1}}));
  const std::string shut = "", left = "img/antique/antique_desk_left.jpg",
                    right = "img/antique/antique_desk_right.jpg", both = "img/antique/antique_desk_open.jpg";
  struct Step {
    const char* zone;
    std::string picture;
    std::pair<int, std::string> sound;
  };
  const std::string open = sound(&game::Sounds::desk_hikidasi_open_sound),
                    close = sound(&game::Sounds::desk_hikidasi_close_sound);
  const Step steps[] = {
      {"drawerLeft", left, {3, open}},   {"drawerRight", both, {4, open}}, {"frontLeft", right, {5, close}},
      {"drawerLeft", both, {3, open}},   {"frontRight", left, {6, close}}, {"frontLeft", "img/antique/antique_desk.jpg", {5, close}},
      {"drawerRight", right, {4, open}}, {"frontRight", "img/antique/antique_desk.jpg", {6, close}},
  };
  EXPECT_EQ(drawerPicture(), shut);
  for (const Step& st : steps) {
    SCOPED_TRACE(st.zone);
    ASSERT_TRUE(h().tapName(st.zone));
    EXPECT_EQ(drawerPicture(), st.picture);
    EXPECT_EQ(s().heard(), (Heard{st.sound}));
    // One state picture at a time, above the build's and below the rest.
    EXPECT_EQ(s().get("drawerState")->numChildren(), 1);
  }
  EXPECT_FALSE(zoneOn("colourLock"));  // it stays away once the lock is open
  // Neither thing has been taken; they are out of sight because the chain ends with both drawers
  // shut.
  EXPECT_FALSE(s().seen("brushPic"));
  EXPECT_FALSE(s().seen("deskBook"));
}

TEST_F(DeskTest, TheDeskBookIsTakenOnceAndTheBrushShowsWhileInTheDrawer) {
  toDesk(shopRecord({{"desk_left_key", 1}, {"desk_color", 1}}));
  ASSERT_TRUE(h().tapName("drawerRight"));
  s().heard();
  ASSERT_TRUE(h().tapName("deskBook"));
  EXPECT_EQ(s().heard(), (Heard{{30, sound(&game::Sounds::item_get_sound)}}));
  EXPECT_FALSE(s().seen("deskBook"));
  // The close-up is looked up only after a short wait, not straight after the tap.
  h().advance(100);
  eng::Obj closeUp = s().obj("closeUp");
  ASSERT_TRUE(closeUp);
  EXPECT_EQ(closeUp->path, "img/antique/item_book_b.png");
  EXPECT_FLOAT_EQ(closeUp->width, 270);
  EXPECT_FLOAT_EQ(closeUp->height, 180);
  ASSERT_TRUE(h().tapName("closeUp"));
  // Shutting and reopening the drawer shows that the book is gone for good, not just hidden until
  // the drawer is drawn again.
  ASSERT_TRUE(h().tapName("frontRight"));
  ASSERT_TRUE(h().tapName("drawerRight"));
  EXPECT_FALSE(s().seen("deskBook"));
  eng::Json saved = savedOnLeaving();
  EXPECT_EQ(saved["item_book2"], 1);
  EXPECT_EQ(saved["item"][kDeskBook - 1], 1);

  struct Case {
    int itemBrush, itemBook2;
    bool brush, book;
  };
  // Both 1 and 2 in a record hide the thing; only 0 leaves it in the drawer. The first case has
  // brush 0 and book 2, so the brush shows and the book does not.
  for (const Case& c : {Case{0, 2, true, false}, Case{1, 0, false, true}, Case{2, 1, false, false}}) {
    toDesk(shopRecord({{"desk_left_key", 1}, {"desk_color", 1}, {"item_brush", c.itemBrush}, {"item_book2", c.itemBook2}}));
    ASSERT_TRUE(h().tapName("drawerLeft"));
    ASSERT_TRUE(h().tapName("drawerRight"));
    EXPECT_EQ(s().seen("brushPic"), c.brush) << c.itemBrush;
    EXPECT_EQ(s().seen("deskBook"), c.book) << c.itemBook2;
  }
}

// ---- the colour lock ----

TEST_F(DeskTest, ColourLockPatterns) {
  struct Case {
    const char* what;
    // A square goes blank, red, orange, blue and back to blank, so only the count modulo 4
    // matters: {6, 8, 5, 6} comes to {2, 0, 1, 2}, the pattern that opens.
    std::array<int, 4> steps;  // releases on each square
    bool opens;
  };
  const Case cases[] = {
      {"orange, blank, red, orange", {2, 0, 1, 2}, true},
      {"the blank square stepped round", {2, 4, 1, 2}, true},
      {"every square round once more", {6, 8, 5, 6}, true},
      {"second square red", {2, 1, 1, 2}, false},
      {"first square blue", {3, 0, 1, 2}, false},
      {"mirrored", {2, 1, 0, 2}, false},
      {"all blank", {0, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case enters the lock anew, so its squares start blank and no steps carry over from the
    // case before.
    toColourLock();
    for (int sq = 0; sq < 4; ++sq)
      for (int i = 0; i < c.steps[sq]; ++i) ASSERT_TRUE(h().tapName("square" + std::to_string(sq + 1)));
    s().heard();
    // The right pattern alone opens nothing; the enter press tests it.
    EXPECT_EQ(s().saved()["desk_color"], 0);
    auto [ex, ey] = centre("enter");
    h().press(ex, ey);
    // Checked while the finger is still down, which proves that the press and not the release
    // tests the pattern.
    EXPECT_EQ(channelsOf(&game::Sounds::key_open_sound), c.opens ? std::vector<int>{23} : std::vector<int>{});
    h().release(ex, ey);
    if (c.opens) {
      // The zones go off at once, although the view changes only later, so the solved pattern
      // can't be altered in between.
      for (int sq = 1; sq <= 4; ++sq) EXPECT_FALSE(zoneOn("square" + std::to_string(sq)));
      EXPECT_FALSE(zoneOn("enter"));
      h().advance(1050);
      ASSERT_EQ(h().currentName(), view("Antique_Desk"));
      EXPECT_EQ(s().saved()["desk_color"], 1);
      EXPECT_FALSE(zoneOn("colourLock"));
      // The desk reached from the lock already knows that it is open: the right drawer opens at
      // the first tap, where a locked one would rattle.
      ASSERT_TRUE(h().tapName("drawerRight"));
      EXPECT_TRUE(s().seen("deskBook"));
    } else {
      EXPECT_EQ(h().currentName(), view("Antique_Desk_Color"));
      EXPECT_TRUE(zoneOn("enter"));
    }
  }
}

TEST_F(DeskTest, ColourLockSquaresAnswerTheReleaseTheEnterButtonThePress) {
  toColourLock();
  eng::Obj enterPicture = s().getByPath("img/antique/antique_color_enter.jpg");
  // A square stepped four times is blank again; each step on the next channel.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(h().tapName("square1"));
  // The channel moves on before each play and wraps after 4, so the first step sounds on 2 and the
  // fourth on 1.
  EXPECT_EQ(channelsOf(&game::Sounds::switch_1_sound), (std::vector<int>{2, 3, 4, 1}));
  for (const char* c : {"square1_red", "square1_orange", "square1_blue"}) EXPECT_FALSE(s().seen(c));
  // A press on a square that slides off does not step it.
  auto [x2, y2] = centre("square2");
  h().press(x2, y2);
  EXPECT_TRUE(s().heard().empty());
  h().move(x2, 20);
  h().release(x2, 20);
  EXPECT_TRUE(s().heard().empty());
  // Red is what a single counted step would have shown.
  EXPECT_FALSE(s().seen("square2_red"));
  // Set the pattern; the colours show as they step.
  const std::pair<const char*, int> pattern[] = {{"square1", 2}, {"square3", 1}, {"square4", 2}};
  for (const auto& [sq, n] : pattern)
    for (int i = 0; i < n; ++i) ASSERT_TRUE(h().tapName(sq));
  EXPECT_TRUE(s().seen("square1_orange"));
  EXPECT_FALSE(s().seen("square1_red"));
  EXPECT_TRUE(s().seen("square3_red"));
  EXPECT_TRUE(s().seen("square4_orange"));
  s().heard();
  // The enter press tests at once, picture away while held, even when the finger slides off.
  auto [ex, ey] = centre("enter");
  h().press(ex, ey);
  EXPECT_FALSE(enterPicture->visible);
  // The order matters in this comparison: the button's click comes first, then the lock.
  EXPECT_EQ(s().heard(), (Heard{{20, sound(&game::Sounds::switch_4_sound)}, {23, sound(&game::Sounds::key_open_sound)}}));
  h().move(ex, 20);
  // Sliding off brings the picture back but doesn't call off the opening, which the press has
  // already decided.
  EXPECT_TRUE(enterPicture->visible);
  h().release(ex, 20);
  EXPECT_FLOAT_EQ(s().get("backArrow")->alpha, 0);
  h().advance(1050);
  EXPECT_EQ(h().currentName(), view("Antique_Desk"));
  EXPECT_EQ(s().saved()["desk_color"], 1);
}

TEST_F(DeskTest, ColourLockKeepsAWrongPatternUntilLeft) {
  toColourLock();
  EXPECT_FLOAT_EQ(s().get("backArrow")->alpha, 0.6f);
  ASSERT_TRUE(h().tapName("square1"));
  ASSERT_TRUE(h().tapName("enter"));
  ASSERT_TRUE(h().tapName("enter"));
  EXPECT_EQ(channelsOf(&game::Sounds::switch_4_sound), (std::vector<int>{20, 21}));
  // A wrong enter leaves the squares as they are, so one more tap on square 1 makes it orange
  // instead of starting from blank.
  EXPECT_TRUE(s().seen("square1_red"));
  // Now right: the next press opens.
  ASSERT_TRUE(h().tapName("square1"));
  ASSERT_TRUE(h().tapName("square3"));
  ASSERT_TRUE(h().tapName("square4"));
  ASSERT_TRUE(h().tapName("square4"));
  // The right pattern is set but never entered. Leaving drops it, and the squares are blank on
  // return.
  s().walk({{"backArrow", "Antique_Desk"}, {"colourLock", "Antique_Desk_Color"}});
  for (const char* c : {"square1_orange", "square3_red", "square4_orange"}) EXPECT_FALSE(s().seen(c));
  ASSERT_TRUE(h().tapName("enter"));
  // An opened lock needs this long to lead back to the desk, so a check made sooner would pass
  // even if the old pattern had been kept.
  h().advance(1050);
  EXPECT_EQ(h().currentName(), view("Antique_Desk_Color"));
}

// ---- the left drawer and the paint box ----

TEST_F(DeskTest, PaintBoxTubesNameTheirColours) {
  toLeftDrawer(shopRecord({{"desk_left_key", 1}}));
  EXPECT_FLOAT_EQ(s().get("backArrow")->alpha, 0.8f);
  for (const char* z : {"lid", "tube1", "tube5", "dismiss"}) EXPECT_FALSE(zoneOn(z)) << z;
  ASSERT_TRUE(h().tapName("paintBox"));
  EXPECT_EQ(s().heard(), (Heard{{1, sound(&game::Sounds::enogu_huta_open_sound)}}));
  EXPECT_TRUE(s().seen("lidOpen"));
  EXPECT_FALSE(zoneOn("paintBox"));

  struct Case {
    int tube;
    const char* closeUp;
    const char* text;
    // Added to 240 to give the message's x. The longer orange text has the smaller offset, 73
    // against 93, and so starts further left.
    float offset;
  };
  const Case cases[] = {
      {1, "tubeRed", "赤の絵の具だ", 93},     {2, "tubeWhite", "白の絵の具だ", 93},
      {3, "tubeOrange", "オレンジの絵の具だ", 73}, {4, "tubeRed2", "赤の絵の具だ", 93},
      {5, "tubeBlue", "青の絵の具だ", 93},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tube);
    ASSERT_TRUE(h().tapName("tube" + std::to_string(c.tube)));
    h().advance(300);
    EXPECT_TRUE(s().seen(c.closeUp));
    EXPECT_EQ(messageText()->text, c.text);
    EXPECT_FLOAT_EQ(messageText()->x, 240 + c.offset);
    EXPECT_FLOAT_EQ(messageText()->y, 20);
    EXPECT_FLOAT_EQ(messageText()->alpha, 0.6f);
    EXPECT_TRUE(zoneOn("dismiss"));
    // The dismiss zone lies over tubes 1 to 3 only.
    if (c.tube <= 3) {
      ASSERT_TRUE(h().tapName("tube" + std::to_string(c.tube)));
      EXPECT_FALSE(s().seen(c.closeUp));
      EXPECT_FALSE(zoneOn("dismiss"));
      EXPECT_EQ(messageText()->text, c.text);  // the message stays
    }
  }
  // Tubes 4 and 5 both show: the later lies over the earlier, one dismiss hides both.
  EXPECT_TRUE(s().seen("tubeRed2"));
  ASSERT_TRUE(h().tapName("dismiss"));
  EXPECT_FALSE(s().seen("tubeRed2"));
  EXPECT_FALSE(s().seen("tubeBlue"));

  // Shutting the lid with a close-up showing hides it and fades the message.
  ASSERT_TRUE(h().tapName("tube4"));
  s().heard();
  ASSERT_TRUE(h().tapName("lid"));
  EXPECT_EQ(s().heard(), (Heard{{2, sound(&game::Sounds::enogu_huta_open_sound)}}));
  EXPECT_FALSE(s().seen("tubeRed2"));
  EXPECT_FALSE(s().seen("lidOpen"));
  for (const char* z : {"lid", "tube4", "dismiss"}) EXPECT_FALSE(zoneOn(z)) << z;
  EXPECT_TRUE(zoneOn("paintBox"));
  // The zones and pictures go at once, but the message and its bar fade, so their alpha is read
  // only after a wait.
  h().advance(350);
  EXPECT_FLOAT_EQ(messageText()->alpha, 0);
  EXPECT_FLOAT_EQ(G().gameTextBack->alpha, 0);
}

TEST_F(DeskTest, TheBrushIsTakenOnce) {
  toLeftDrawer(shopRecord({{"desk_left_key", 1}}));
  ASSERT_TRUE(h().tapName("paintBox"));
  // A tube is tapped first so that a message is on show when the brush is taken; without it the
  // later check for alpha 0 would prove nothing.
  ASSERT_TRUE(h().tapName("tube3"));
  h().advance(300);
  s().heard();
  ASSERT_TRUE(h().tapName("brush"));
  EXPECT_EQ(s().heard(), (Heard{{30, sound(&game::Sounds::item_get_sound)}}));
  EXPECT_FALSE(s().seen("brush"));
  h().advance(350);
  EXPECT_FLOAT_EQ(messageText()->alpha, 0);
  eng::Obj closeUp = s().obj("closeUp");
  ASSERT_TRUE(closeUp);
  EXPECT_EQ(closeUp->path, "img/antique/item_brush_b.png");
  ASSERT_TRUE(h().tapName("closeUp"));
  // Closing the item's close-up empties the text itself, whereas dismissing a tube leaves its text
  // in place.
  EXPECT_EQ(messageText()->text, "");
  eng::Json saved = savedOnLeaving();
  EXPECT_EQ(saved["item_brush"], 1);
  EXPECT_EQ(saved["item"][kBrush - 1], 1);
  // Back in the desk the open drawer shows no brush, nor does the close-up.
  ASSERT_TRUE(h().tapName("drawerLeft"));
  EXPECT_FALSE(s().seen("brushPic"));
  // The brush is drawn in two views, the desk and the drawer's close-up, and both must leave it
  // out once it is taken.
  s().walk({{"intoDrawer", "Antique_Desk_Left_Up"}});
  EXPECT_FALSE(s().seen("brush"));
}

TEST_F(DeskTest, LeavingAViewWithMessagesFadesTheBar) {
  // Call this right after a touch that shows a message. The first 300 let it appear; after
  // leaving, the bar must still be visible at 250 and gone at 550, so a fade cut short by the
  // change of view fails as surely as one that never ends.
  auto fadesIn500 = [this] {
    h().advance(300);
    ASSERT_TRUE(h().tapName("backArrow"));
    h().advance(250);
    EXPECT_GT(messageText()->alpha, 0);
    EXPECT_GT(G().gameTextBack->alpha, 0);
    h().advance(300);
    EXPECT_FLOAT_EQ(messageText()->alpha, 0);
    EXPECT_FLOAT_EQ(G().gameTextBack->alpha, 0);
  };
  toLeftDrawer(shopRecord({{"desk_left_key", 1}}));
  ASSERT_TRUE(h().tapName("paintBox"));
  ASSERT_TRUE(h().tapName("tube1"));
  fadesIn500();
  // The desk, after the wrong-key message.
  toDesk(withItems(shopRecord(), {kSideTableKey}));
  // The side-table key is the item that brings up a message here; with nothing selected the
  // keyhole stays silent and there would be no bar to fade.
  s().select(kSideTableKey);
  ASSERT_TRUE(h().tapName("keyhole"));
  fadesIn500();
}

}  // namespace
