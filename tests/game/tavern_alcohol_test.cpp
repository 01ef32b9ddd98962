// The bottle shelf: the two close-ups, the cap taken off with the bottle
// opener, the pour under its freeze with the dice showing halfway, and the
// shelf as later visits find it.
#include <gtest/gtest.h>

#include <string>

#include "tavern_support.h"

using namespace taverntest;
using game::G;

namespace {

eng::Json shelf(std::initializer_list<std::pair<const char*, eng::Json>> fields = {}) {
  eng::Json r = tavernRecord({{"game_joutai", 1},
                              {"item_sennnuki", 1},
                              {"item_driver", 1},
                              {"item", carrying({{kOpener, 1}, {kScrewdriver, 1}})}});
  for (const auto& [k, v] : fields) r[k] = v;
  return r;
}

class Alcohol : public Visit {
 public:
  explicit Alcohol(const eng::Json& r = shelf())
      : Visit(r, {{"left", "Tavern_Left"}, {"bottleShelf", "Tavern_Alcohol"}}) {}
  std::string base() { return s.get("shelfBase")->path; }
  std::string bookMove() { return Tavern::file(s.snd().book_move_sound); }
};

TEST(TavernAlcohol, TheCloseUpsOpenWithoutASoundAndCloseWithOne) {
  Alcohol a;
  EXPECT_EQ(a.base(), "img/tavern/tavern_alcohol.jpg");
  EXPECT_TRUE(a.s.seen("shelfCap"));
  EXPECT_FALSE(a.s.seen("dice"));
  ASSERT_TRUE(a.tap("bottle"));
  EXPECT_TRUE(a.s.heard().empty());
  EXPECT_TRUE(a.s.seen("bottleUp"));
  EXPECT_TRUE(a.s.seen("upCap"));
  EXPECT_FALSE(a.s.seen("shelfCap"));
  for (const char* z : {"close", "cap"}) EXPECT_TRUE(a.s.touchable(z)) << z;
  for (const char* z : {"bottle", "glass", "pour"}) EXPECT_FALSE(a.s.touchable(z)) << z;
  ASSERT_TRUE(a.tap("close"));
  EXPECT_EQ(a.s.heard(), (Heard{{2, a.bookMove()}}));
  EXPECT_FALSE(a.s.seen("bottleUp"));
  EXPECT_TRUE(a.s.seen("shelfCap"));

  ASSERT_TRUE(a.tap("glass"));
  EXPECT_TRUE(a.s.heard().empty());
  EXPECT_TRUE(a.s.seen("glassUp"));
  EXPECT_FALSE(a.s.seen("shelfCap"));
  EXPECT_FALSE(a.s.touchable("cap"));
  EXPECT_FALSE(a.s.touchable("pour"));
  ASSERT_TRUE(a.tap("close"));
  EXPECT_EQ(a.s.heard(), (Heard{{2, a.bookMove()}}));
  EXPECT_FALSE(a.s.seen("glassUp"));

  // The back arrow works with a close-up open; the next visit starts with none.
  ASSERT_TRUE(a.tap("bottle"));
  a.s.walk({{"backArrow", "Tavern_Left"}, {"bottleShelf", "Tavern_Alcohol"}});
  EXPECT_FALSE(a.s.seen("bottleUp"));
  EXPECT_TRUE(a.s.touchable("bottle"));
}

// Without the opener the cap answers as the close zone does, the bottle
// capped still; the opener takes it off and leaves the close-up open.
TEST(TavernAlcohol, OnlyTheOpenerTakesTheCapOff) {
  Alcohol a;
  for (int selected : {0, static_cast<int>(kScrewdriver)}) {
    SCOPED_TRACE(selected);
    if (selected) a.select(selected);
    ASSERT_TRUE(a.tap("bottle"));
    ASSERT_TRUE(a.tap("cap"));
    EXPECT_EQ(a.s.heard(), (Heard{{2, a.bookMove()}}));
    EXPECT_FALSE(a.s.seen("bottleUp"));
    EXPECT_TRUE(a.s.seen("shelfCap"));
  }
  a.select(kOpener);
  ASSERT_TRUE(a.tap("bottle"));
  ASSERT_TRUE(a.tap("cap"));
  EXPECT_EQ(a.s.heard(), (Heard{{3, Tavern::file(a.s.snd().glass_sen_sound)}}));
  EXPECT_FALSE(G().itemPanelHandler->isOpen());
  EXPECT_EQ(G().itemPanelHandler->getSelectItem(), 0);
  EXPECT_TRUE(a.s.seen("bottleUp"));
  EXPECT_FALSE(a.s.seen("upCap"));
  EXPECT_FALSE(a.s.touchable("cap"));
  EXPECT_TRUE(a.s.touchable("pour"));
  ASSERT_TRUE(a.tap("close"));
  EXPECT_FALSE(a.s.seen("shelfCap"));  // the cap does not come back
  a.s.walk({{"backArrow", "Tavern_Left"}});
  EXPECT_EQ(a.s.saved()["bottle"], 1);
  EXPECT_EQ(a.s.saved()["item"][kOpener - 1], 1);  // not used up
  EXPECT_FALSE(a.s.seen("capPic"));                // nor drawn on the left side
}

TEST(TavernAlcohol, UncappedTheCloseUpOffersThePourAtOnce) {
  Alcohol a(shelf({{"bottle", 1}}));
  EXPECT_FALSE(a.s.obj("shelfCap"));
  ASSERT_TRUE(a.tap("bottle"));
  EXPECT_FALSE(a.s.obj("upCap"));
  EXPECT_FALSE(a.s.touchable("cap"));
  EXPECT_TRUE(a.s.touchable("pour"));
}

// The pour: at once the freeze and the first picture; from 1500 ms the dice
// in the full glass, takeable; at 3000 ms the full shelf and the thaw.
TEST(TavernAlcohol, ThePourShowsTheDiceHalfwayAndThawsAtItsEnd) {
  Alcohol a(shelf({{"bottle", 1}}));
  ASSERT_TRUE(a.tap("bottle"));
  ASSERT_TRUE(a.tap("pour"));
  EXPECT_EQ(a.s.heard(), (Heard{{4, Tavern::file(a.s.snd().bottle_sound)}}));
  EXPECT_TRUE(a.s.seen("pour1"));
  EXPECT_FALSE(a.s.seen("bottleUp"));
  EXPECT_FLOAT_EQ(a.s.get("backArrow")->alpha, 0);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButton->alpha, 0);
  for (const char* z : {"bottle", "glass", "close", "cap", "pour", "dice", "backArrow", "panelButton"})
    EXPECT_FALSE(a.s.touchable(z)) << z;

  a.s.h.advance(1450);
  EXPECT_FALSE(a.s.touchable("dice"));
  EXPECT_TRUE(a.s.heard().empty());
  a.s.h.advance(100);
  EXPECT_EQ(a.s.heard(), (Heard{{5, Tavern::file(a.s.snd().saikoro_glass_sound)}}));
  EXPECT_TRUE(a.s.seen("pour2"));
  EXPECT_EQ(a.s.get("pour2")->path, "img/tavern/tavern_alcohol_sosogu_full.jpg");
  ASSERT_TRUE(a.tap("dice"));  // during the second half
  EXPECT_EQ(a.s.heard(), (Heard{{30, Tavern::file(a.s.snd().item_get_sound)}}));
  EXPECT_EQ(a.s.get("closeUp")->path, "img/tavern/item_saikoro1_b.png");
  EXPECT_FLOAT_EQ(a.s.get("closeUp")->width, 200);
  EXPECT_FLOAT_EQ(a.s.get("backArrow")->alpha, 0);  // still frozen

  a.s.h.advance(1400);  // 2950 ms into the pour
  EXPECT_FLOAT_EQ(a.s.get("backArrow")->alpha, 0);
  a.s.h.advance(100);
  EXPECT_EQ(a.base(), "img/tavern/tavern_alcohol_full.jpg");
  EXPECT_FALSE(a.s.obj("pour2") && a.s.seen("pour2"));
  a.s.h.advance(550);
  EXPECT_FLOAT_EQ(a.s.get("backArrow")->alpha, 0.8f);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButton->alpha, 0.8f);
  for (const char* z : {"bottle", "glass", "close", "dice"}) EXPECT_FALSE(a.s.touchable(z)) << z;
  a.dismissCloseUp();
  a.s.walk({{"backArrow", "Tavern_Left"}});
  const eng::Json saved = a.s.saved();
  EXPECT_EQ(saved["bottle_alcohol"], 1);
  EXPECT_EQ(saved["item_saikoro"], 1);
  EXPECT_EQ(saved["item"][kDice - 1], 1);
}

// After the pour: the full glass and no close-ups, the dice until it is
// taken; before it, never the dice.
TEST(TavernAlcohol, LaterVisitsFindTheShelfAsItWasLeft) {
  const struct {
    int poured, diceTaken;
    const char* base;
    bool dice;
  } cases[] = {
      {0, 0, "img/tavern/tavern_alcohol.jpg", false},
      {1, 0, "img/tavern/tavern_alcohol_full.jpg", true},
      {1, 1, "img/tavern/tavern_alcohol_full.jpg", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base + std::string(c.dice ? " with the dice" : ""));
    Alcohol a(shelf({{"bottle", c.poured}, {"bottle_alcohol", c.poured}, {"item_saikoro", c.diceTaken}}));
    EXPECT_EQ(a.base(), c.base);
    EXPECT_EQ(a.s.touchable("dice"), c.dice);
    EXPECT_EQ(a.s.touchable("bottle"), !c.poured);
    EXPECT_EQ(a.s.touchable("glass"), !c.poured);
    EXPECT_EQ(static_cast<bool>(a.s.obj("bottleUp")), !c.poured);
    EXPECT_EQ(static_cast<bool>(a.s.obj("glassUp")), !c.poured);
  }
}

}  // namespace
