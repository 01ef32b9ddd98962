// The bag and its two-button switch lock, and the boots with the small key.
#include <gtest/gtest.h>

#include <string>

#include "antique_room.h"

using antiquetest::Heard;
using antiquetest::Shop;
using antiquetest::shopRecord;
using antiquetest::view;
using game::G;

namespace {

// The room is entered from the first view through the zone "right", then "bag"; each pair names
// the zone to tap and the view it must lead to. The record passed in decides how the bag is found,
// such as bag_key 1 for a lock already solved.
class Bag : public antiquetest::Room {
 public:
  explicit Bag(const eng::Json& r = shopRecord()) : Room(r, {{"right", "Antique_Right"}, {"bag", "Antique_Bag"}}) {}
  void toLock() { s.walk({{"flap", "Antique_Bag_Switch"}}); }
  // Presses, one per letter: R right, L left.
  void press(const std::string& keys) {
    // Any letter but R presses left. A failed ASSERT leaves only this helper, so the calling test
    // runs on; the printed keys tell which sequence it was.
    for (char k : keys) ASSERT_TRUE(s.h.tapName(k == 'R' ? "buttonRight" : "buttonLeft")) << keys;
  }
  bool opened() { return s.seen("opened"); }
};

TEST(BagSwitch, OpensOnlyForTheSequenceWithinOneVisit) {
  // The answer is RRLLRRL. In RRLRRRLLRRL the first three presses fit, the fourth (R where L is
  // due) drops the progress to zero, and the remaining seven are the whole answer. Had that wrong
  // R counted as a first press, the run would break again two presses later.
  const std::pair<const char*, bool> cases[] = {
      {"RRLLRRL", true},
      {"RRRLLRRL", false},      // the third R resets, and counts as no first press
      {"RRLLRRR", false},
      {"LRRLLRRL", true},       // a wrong first press, then the answer
      {"RRLRRRLLRRL", true},    // the answer anew after a wrong press
      {"RLLRRL", false},
  };
  for (const auto& [keys, opens] : cases) {
    SCOPED_TRACE(keys);
    // A new room for each case, so no progress carries over from the case before.
    Bag b;
    b.toLock();
    b.press(keys);
    EXPECT_EQ(b.opened(), opens);
    // Solving the lock freezes its buttons, while an unsolved one goes on taking presses.
    EXPECT_EQ(b.s.touchable("buttonLeft"), !opens);
  }
}

TEST(BagSwitch, ProgressIsPerVisit) {
  Bag b;
  b.toLock();
  b.press("RRL");
  b.s.walk({{"backArrow", "Antique_Bag"}, {"flap", "Antique_Bag_Switch"}});
  // Together with the RRL before leaving, these four would complete the answer. After coming back
  // the L is a wrong first press, and RRL reaches only three of seven.
  b.press("LRRL");
  EXPECT_FALSE(b.opened());
  b.s.walk({{"backArrow", "Antique_Bag"}});
  EXPECT_EQ(b.s.saved()["bag_key"], 0);
}

TEST(BagSwitch, ButtonsClickOnTheirRotationsAndHideWhileHeld) {
  Bag b;
  b.toLock();
  // Reading the sounds also empties the list, so the comparison below starts from the first press.
  b.s.heard();
  b.press("LLLLL");
  b.press("RRRRRR");
  Heard want;
  // The left button cycles through channels 1 to 4 starting at 2, the right one through 5 to 9
  // starting at 6. Five left presses give 2, 3, 4, 1, 2 and six right ones 6, 7, 8, 9, 5, 6; wrong
  // presses click too.
  for (int ch : {2, 3, 4, 1, 2, 6, 7, 8, 9, 5, 6}) want.push_back({ch, "sound/switch3.wav"});
  EXPECT_EQ(b.s.heard(), want);

  // The progress moves at the press; the picture is away until the finger moves or lifts.
  b.s.walk({{"backArrow", "Antique_Bag"}, {"flap", "Antique_Bag_Switch"}});
  // Six of the seven presses, so the held left press below is the one that solves the lock.
  b.press("RRLLRR");
  // Looked up before the press, because the solved lock no longer offers the button as touchable;
  // its position is still needed for the move and the lift.
  eng::Obj left = b.s.h.engine().findTouchable("buttonLeft");
  ASSERT_TRUE(left);
  b.s.h.press(left->x, left->y);
  EXPECT_FALSE(b.s.seen("buttonLeftPic"));
  EXPECT_TRUE(b.opened());
  b.s.h.move(left->x + 3, left->y);
  EXPECT_TRUE(b.s.seen("buttonLeftPic"));
  b.s.h.release(left->x + 3, left->y);
}

TEST(BagSwitch, SolvedItFreezesThenGoesBackToTheBag) {
  Bag b;
  b.toLock();
  b.s.heard();
  b.press("RRLLRRL");
  Heard heard = b.s.heard();
  // Seven clicks and the lock's own sound. The size is asserted because the lines below index into
  // the list.
  ASSERT_EQ(heard.size(), 8u);
  EXPECT_EQ(heard.back(), (std::pair<int, std::string>{11, "sound/kachi18.wav"}));
  EXPECT_EQ(heard[6].second, "sound/switch3.wav");  // the click first
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButton->alpha, 0);
  EXPECT_FALSE(b.s.touchable("backArrow"));
  EXPECT_FALSE(b.s.touchable("buttonRight"));
  EXPECT_FALSE(b.s.touchable("panelButton"));

  // The two steps bracket the change of view: at 950 ms the lock still shows, at 1050 ms the bag
  // does, without any tap.
  b.s.h.advance(950);
  EXPECT_EQ(b.s.h.currentName(), view("Antique_Bag_Switch"));
  b.s.h.advance(100);
  EXPECT_EQ(b.s.h.currentName(), view("Antique_Bag"));
  EXPECT_EQ(b.s.saved()["bag_key"], 1);
  EXPECT_TRUE(b.s.seen("lockOpen"));
  // The buttons fade in only after the change of view, so their full 0.8 is tested at 1600 ms.
  b.s.h.advance(550);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(b.s.get("backArrow")->alpha, 0.8f);
}

TEST(Bag, TheOpenedFlapHoldsTheBookUntilTaken) {
  // With the lock already solved, the flap opens in place instead of leading to the switch view.
  Bag b(shopRecord({{"bag_key", 1}}));
  EXPECT_TRUE(b.s.seen("lockOpen"));
  ASSERT_TRUE(b.s.h.tapName("flap"));
  EXPECT_EQ(b.s.h.currentName(), view("Antique_Bag"));
  EXPECT_EQ(b.s.heard(), (Heard{{1, "sound/close04.wav"}}));
  EXPECT_EQ(b.s.get("bagBase")->path, "img/antique/antique_bag_open.jpg");
  EXPECT_FALSE(b.s.seen("lockOpen"));
  ASSERT_TRUE(b.s.h.tapName("book"));
  EXPECT_EQ(b.s.heard(), (Heard{{30, "sound/item03.wav"}}));
  eng::Obj closeUp = b.s.obj("closeUp");
  ASSERT_TRUE(closeUp);
  EXPECT_EQ(closeUp->path, "img/antique/item_book_b.png");
  EXPECT_FLOAT_EQ(closeUp->width, 270);
  EXPECT_FLOAT_EQ(closeUp->height, 180);
  b.dismissCloseUp();
  EXPECT_FALSE(b.s.seen("book"));
  ASSERT_TRUE(b.s.h.tapName("openBag"));  // where the book lay
  EXPECT_EQ(b.s.heard(), (Heard{{1, "sound/close04.wav"}}));
  EXPECT_EQ(b.s.get("bagBase")->path, "img/antique/antique_bag.jpg");
  EXPECT_TRUE(b.s.seen("lockOpen"));

  b.s.walk({{"backArrow", "Antique_Right"}});
  EXPECT_EQ(b.s.saved()["item_book1"], 1);
  // The array counts from zero: index 2 is panel slot 3, the bag book's.
  EXPECT_EQ(b.s.saved()["item"][2], 1);
  b.s.walk({{"bag", "Antique_Bag"}, {"flap", "Antique_Bag"}});
  EXPECT_FALSE(b.s.seen("book"));
}

TEST(Bag, ABookOnTheShelfIsNotInTheBag) {
  // An item_book1 of 2 means the book stands in the bookcase, 1 that the player holds it; either
  // way the bag is empty.
  Bag b(shopRecord({{"bag_key", 1}, {"item_book1", 2}}));
  ASSERT_TRUE(b.s.h.tapName("flap"));
  EXPECT_FALSE(b.s.seen("book"));
}

class Boots : public antiquetest::Room {
 public:
  explicit Boots(const eng::Json& r = shopRecord()) : Room(r, {{"left", "Antique_Left"}, {"boots", "Antique_Boots"}}) {}
  std::string picture() { return s.get("bootsBase")->path; }
};

TEST(AntiqueBoots, LookingIntoEitherBootAndPuttingItBack) {
  Boots b;
  EXPECT_EQ(b.picture(), "img/antique/antique_boots.jpg");
  ASSERT_TRUE(b.s.h.tapName("bootLeft"));
  // The picture names run opposite to the zones: bootLeft shows the "right" picture, bootRight the
  // "left" one, and only the latter has the key.
  EXPECT_EQ(b.picture(), "img/antique/antique_boots_right.jpg");
  EXPECT_FALSE(b.s.touchable("smallKey"));
  EXPECT_FALSE(b.s.touchable("bootRight"));
  EXPECT_TRUE(b.s.heard().empty());
  ASSERT_TRUE(b.s.h.tapName("putBack"));
  EXPECT_EQ(b.s.heard(), (Heard{{1, "sound/tm2_pon002.wav"}}));
  EXPECT_EQ(b.picture(), "img/antique/antique_boots.jpg");

  ASSERT_TRUE(b.s.h.tapName("bootRight"));
  EXPECT_EQ(b.picture(), "img/antique/antique_boots_left.jpg");
  ASSERT_TRUE(b.s.touchable("smallKey"));
  // Beside the key the boot goes back; on the key, the key is taken.
  b.s.h.tap(120, 60);
  EXPECT_EQ(b.picture(), "img/antique/antique_boots.jpg");
  ASSERT_TRUE(b.s.h.tapName("bootRight"));
  // Drops the sound of the boot going back, so that only the key's is compared.
  b.s.heard();
  ASSERT_TRUE(b.s.h.tapName("smallKey"));
  EXPECT_EQ(b.s.heard(), (Heard{{30, "sound/item03.wav"}}));
  EXPECT_EQ(b.s.get("closeUp")->path, "img/antique/item_mini_key_b.png");
  EXPECT_EQ(b.picture(), "img/antique/antique_boots_left.jpg");
  b.dismissCloseUp();
  EXPECT_FALSE(b.s.touchable("smallKey"));

  b.s.walk({{"backArrow", "Antique_Left"}});
  EXPECT_EQ(b.s.saved()["item_mini_key"], 1);
  EXPECT_EQ(b.s.saved()["item"][8], 1);
  b.s.walk({{"boots", "Antique_Boots"}});
  EXPECT_EQ(b.picture(), "img/antique/antique_boots.jpg");  // at rest on every entry
  // The boot is lifted again because at rest the key would be out of reach anyway; only this shows
  // that it stays taken.
  ASSERT_TRUE(b.s.h.tapName("bootRight"));
  EXPECT_FALSE(b.s.touchable("smallKey"));
}

}  // namespace
