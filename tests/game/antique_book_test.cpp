// The bookcase: the sliding shelf books, the player's two books, the memo
// behind slot 1, and the drawer that opens for the right row.
#include <gtest/gtest.h>

#include <array>

#include "antique_room.h"

using antiquetest::Heard;
using antiquetest::Shop;
using antiquetest::shopRecord;
using antiquetest::view;
using game::G;

namespace {

using Shelf = std::array<int, 5>;

// A record with the shelf as given; a player book on it is no longer held.
eng::Json withShelf(const Shelf& shelf, std::initializer_list<std::pair<const char*, eng::Json>> more = {}) {
  eng::Json r = shopRecord({{"item", {0, 0, 1, 0, 0, 1, 0, 0, 0}}, {"item_book1", 1}, {"item_book2", 1}});
  for (int n = 0; n < 5; ++n) {
    r["book" + std::to_string(n + 1)] = shelf[n];
    if (shelf[n] == -1) r["item_book1"] = 2, r["item"][2] = 0;
    if (shelf[n] == -2) r["item_book2"] = 2, r["item"][5] = 0;
  }
  for (const auto& [k, v] : more) r[k] = v;
  return r;
}

class Bookcase : public antiquetest::Room {
 public:
  explicit Bookcase(const eng::Json& r) : Room(r, {{"right", "Antique_Right"}, {"bookcase", "Antique_Book"}}) {}

  Shelf shelf() {
    Shelf out{};
    // Read back from the file, after leaving and coming back.
    s.walk({{"backArrow", "Antique_Right"}});
    for (int n = 0; n < 5; ++n) out[n] = s.saved()["book" + std::to_string(n + 1)];
    s.walk({{"bookcase", "Antique_Book"}});
    return out;
  }
  void openUpper() {
    ASSERT_TRUE(s.h.tapName("upperDoor"));
    s.heard();
  }
  bool shows(const std::string& name) { return s.touchable(name); }
};

std::string n(const char* what, int slot) { return what + std::to_string(slot); }

Heard moved(int channel) { return channel ? Heard{{channel, "sound/tm2_pon002.wav"}} : Heard{}; }

TEST(Bookcase, ShelfBooksSlideByTheirSlotsRules) {
  struct Case {
    Shelf from;
    int tapped;
    Shelf to;
    int channel;  // 0: no move, no sound
  };
  const Case cases[] = {
      // The defaults: the books in slots 1 and 2 are stuck, slot 3's goes right.
      {{1, 1, 1, 0, 0}, 1, {1, 1, 1, 0, 0}, 0},
      {{1, 1, 1, 0, 0}, 2, {1, 1, 1, 0, 0}, 0},
      {{1, 1, 1, 0, 0}, 3, {1, 1, 0, 1, 0}, 8},
      // Slot 1 tries only the right, slot 5 only the left, whatever the value.
      {{2, 0, 1, 1, 0}, 1, {0, 1, 1, 1, 0}, 3},
      {{1, 0, 1, 1, 0}, 1, {0, 1, 1, 1, 0}, 3},
      {{1, 0, 0, 1, 1}, 5, {1, 0, 0, 1, 1}, 0},
      {{1, 1, 0, 0, 1}, 5, {1, 1, 0, 2, 0}, 17},
      {{0, 0, 1, 0, 2}, 5, {0, 0, 1, 2, 0}, 17},
      // Slots 2 to 4: value 1 tries the right first, value 2 the left.
      {{0, 1, 0, 1, 1}, 2, {0, 0, 1, 1, 1}, 4},
      {{0, 2, 0, 1, 1}, 2, {2, 0, 0, 1, 1}, 6},
      {{0, 1, 1, 0, 0}, 2, {2, 0, 1, 0, 0}, 5},
      {{0, 2, 1, 0, 0}, 2, {2, 0, 1, 0, 0}, 6},
      {{1, 2, 0, 1, 0}, 2, {1, 0, 1, 1, 0}, 7},
      {{0, 0, 1, 0, 0}, 3, {0, 0, 0, 1, 0}, 8},
      {{0, 0, 1, 1, 1}, 3, {0, 2, 0, 1, 1}, 9},
      {{0, 0, 2, 0, 0}, 3, {0, 2, 0, 0, 0}, 11},
      {{1, 1, 2, 0, 0}, 3, {1, 1, 0, 1, 0}, 12},
      {{0, 0, 1, 1, 0}, 4, {0, 0, 1, 0, 1}, 13},
      {{1, 1, 0, 1, 0}, 4, {1, 1, 0, 0, 1}, 13},
      {{0, 0, 0, 1, 1}, 4, {0, 0, 2, 0, 1}, 14},
      {{0, 0, 0, 2, 0}, 4, {0, 0, 2, 0, 0}, 15},
      {{0, 0, 1, 2, 0}, 4, {0, 0, 1, 0, 1}, 16},
      // A player book blocks like a shelf book.
      {{1, -1, 1, 1, 0}, 1, {1, -1, 1, 1, 0}, 0},
      {{-1, 1, -2, 1, 1}, 2, {-1, 1, -2, 1, 1}, 0},
      {{1, -1, 1, -2, 1}, 3, {1, -1, 1, -2, 1}, 0},
      {{1, -1, 1, -2, 1}, 5, {1, -1, 1, -2, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.tapped << " of " << testing::PrintToString(c.from));
    Bookcase b(withShelf(c.from));
    b.openUpper();
    ASSERT_TRUE(b.tap(n("shelfBook", c.tapped)));
    EXPECT_EQ(b.s.heard(), moved(c.channel));
    for (int slot = 1; slot <= 5; ++slot) {
      EXPECT_EQ(b.shows(n("shelfBook", slot)), c.to[slot - 1] > 0) << slot;
      EXPECT_EQ(b.shows(n("slot", slot)), c.to[slot - 1] == 0) << slot;
    }
    EXPECT_EQ(b.shelf(), c.to);
  }
}

TEST(Bookcase, TheAnswerOpensTheDrawerAndTheScraperIsTaken) {
  Bookcase b(withShelf({1, 1, 1, 0, 0}));
  b.openUpper();
  for (int slot : {3, 4, 2, 1}) ASSERT_TRUE(b.tap(n("shelfBook", slot))) << slot;
  EXPECT_EQ(b.s.heard(), (Heard{{8, "sound/tm2_pon002.wav"}, {13, "sound/tm2_pon002.wav"},
                                {4, "sound/tm2_pon002.wav"}, {3, "sound/tm2_pon002.wav"}}));
  // The player's books stand in slots 1 and 4; the panel comes back each time, unselected.
  b.select(3);
  ASSERT_TRUE(b.tap("slot1"));
  EXPECT_EQ(b.s.heard(), moved(1));
  EXPECT_TRUE(G().itemPanelHandler->isOpen());
  EXPECT_EQ(G().itemPanelHandler->getSelectItem(), 0);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButtons()[2]->alpha, 0);
  b.select(6);
  ASSERT_TRUE(b.tap("slot4"));
  EXPECT_TRUE(b.shows("playerBook1"));
  EXPECT_TRUE(b.shows("playerBook4"));
  b.s.heard();

  // The drawer opens at the press; the open drawer under the finger does not take the lift.
  eng::Obj drawer = b.s.h.engine().findTouchable("drawer");
  ASSERT_TRUE(drawer);
  b.s.h.press(drawer->x, drawer->y);
  EXPECT_EQ(b.s.heard(), (Heard{{21, "sound/open49.wav"}}));
  EXPECT_FALSE(G().itemPanelHandler->isOpen());
  EXPECT_TRUE(b.s.seen("drawerOpenPic"));
  b.s.h.release(drawer->x, drawer->y);
  EXPECT_TRUE(b.s.heard().empty());
  EXPECT_TRUE(b.shows("drawerOpen"));
  ASSERT_TRUE(b.tap("scraper"));
  EXPECT_EQ(b.s.heard(), (Heard{{30, "sound/item03.wav"}}));
  EXPECT_TRUE(b.s.byPath("img/antique/item_sukureipa_b.png"));
  EXPECT_FALSE(b.shows("scraper"));
  EXPECT_TRUE(b.s.seen("drawerOpenPic"));  // the drawer stays open
  b.dismissCloseUp();

  b.s.walk({{"backArrow", "Antique_Right"}});
  eng::Json saved = b.s.saved();
  for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(saved[n("book", slot)], (Shelf{-1, 1, 1, -2, 1})[slot - 1]);
  EXPECT_EQ(saved["item_book1"], 2);
  EXPECT_EQ(saved["item_book2"], 2);
  EXPECT_EQ(saved["item_sukureipa"], 1);
  EXPECT_EQ(saved["item"], eng::Json({0, 0, 0, 0, 0, 0, 0, 1, 0}));
}

TEST(Bookcase, TheDrawerTestsTheRowAtEveryPress) {
  const std::pair<Shelf, bool> cases[] = {
      {{-1, 1, 2, -2, 2}, true},   // directions do not matter
      {{-2, 2, 1, -1, 1}, true},   // nor which player book stands where
      {{-1, 1, 1, 0, 1}, false},   // the desk book still held
      {{1, 1, -1, -2, 1}, false},
      {{-1, -2, 1, 1, 1}, false},
      {{1, 1, 1, 0, 0}, false},
  };
  for (const auto& [shelf, opens] : cases) {
    SCOPED_TRACE(testing::PrintToString(shelf));
    Bookcase b(withShelf(shelf));  // the upper door stays shut
    eng::Obj drawer = b.s.h.engine().findTouchable("drawer");
    ASSERT_TRUE(drawer);
    b.s.h.press(drawer->x, drawer->y);
    if (opens) {
      EXPECT_EQ(b.s.heard(), (Heard{{21, "sound/open49.wav"}}));
      EXPECT_TRUE(b.shows("scraper"));
    } else {
      EXPECT_EQ(b.s.heard(), (Heard{{19, "sound/open_tyotto2.wav"}}));
      EXPECT_TRUE(b.s.seen("drawerAjar"));
      b.s.h.move(drawer->x + 4, drawer->y);
      EXPECT_FALSE(b.s.seen("drawerAjar"));
      EXPECT_FALSE(b.s.seen("drawerOpenPic"));
    }
    b.s.h.release(drawer->x + 4, drawer->y);
  }
}

TEST(Bookcase, RattlesRotateAndTheOpenDrawerCloses) {
  Bookcase b(withShelf({-1, 1, 1, -2, 1}, {{"item_sukureipa", 1}, {"book5", 0}, {"book3", 0}, {"book2", 1}}));
  // book3 and book5 emptied: no answer.
  std::vector<int> channels;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(b.tap("drawer"));
    for (const auto& [ch, f] : b.s.heard()) channels.push_back(ch);
  }
  EXPECT_EQ(channels, (std::vector<int>{19, 20, 18, 19}));
}

TEST(Bookcase, AnEmptyDrawerOpensAfterTheScraperWasTakenAndCloses) {
  Bookcase b(withShelf({-1, 1, 1, -2, 1}, {{"item_sukureipa", 1}}));
  ASSERT_TRUE(b.tap("drawer"));
  EXPECT_TRUE(b.s.seen("drawerOpenPic"));
  EXPECT_FALSE(b.s.seen("scraper"));
  b.s.heard();
  ASSERT_TRUE(b.tap("drawerOpen"));
  EXPECT_EQ(b.s.heard(), (Heard{{22, "sound/close03.wav"}}));
  EXPECT_FALSE(b.s.seen("drawerOpenPic"));
  EXPECT_TRUE(b.shows("drawer"));
}

TEST(Bookcase, TheMemoLiesBehindAnEmptySlotOne) {
  Bookcase b(withShelf({0, 1, 1, 1, 0}, {{"item", {0, 0, 2, 0, 0, 1, 0, 0, 0}}}));
  EXPECT_FALSE(b.s.seen("memoPic"));  // upper door shut
  b.openUpper();
  EXPECT_TRUE(b.s.seen("memoPic"));
  ASSERT_TRUE(b.tap("wing"));
  EXPECT_EQ(b.s.heard(), (Heard{{24, "sound/close03.wav"}}));
  EXPECT_FALSE(b.s.seen("memoPic"));
  EXPECT_FALSE(b.shows("shelfBook2"));
  ASSERT_TRUE(b.tap("upperDoor"));
  EXPECT_EQ(b.s.heard(), (Heard{{23, "sound/open49.wav"}}));

  // A shelf book sliding into slot 1 covers it; sliding out uncovers it.
  ASSERT_TRUE(b.tap("shelfBook2"));  // right blocked: to slot 1
  EXPECT_FALSE(b.s.seen("memoPic"));
  ASSERT_TRUE(b.tap("shelfBook1"));
  EXPECT_TRUE(b.s.seen("memoPic"));

  // The upper part of slot 1 still takes a book while the memo lies there.
  b.select(3);
  b.s.h.tap(168, 70);
  EXPECT_EQ(b.s.heard(), moved(1));
  EXPECT_TRUE(b.shows("playerBook1"));
  EXPECT_FALSE(b.s.seen("memoPic"));
  ASSERT_TRUE(b.tap("playerBook1"));
  EXPECT_EQ(b.s.heard(), moved(2));
  EXPECT_TRUE(G().itemPanelHandler->isOpen());
  EXPECT_TRUE(b.s.seen("memoPic"));
  ASSERT_TRUE(b.tap("memo"));
  EXPECT_EQ(b.s.heard(), (Heard{{30, "sound/item03.wav"}}));
  EXPECT_TRUE(b.s.byPath("img/antique/item_memo_b.png"));
  EXPECT_FALSE(b.s.seen("memoPic"));
  b.dismissCloseUp();

  // Taken: standing and removing a book no longer shows it.
  b.select(3);
  ASSERT_TRUE(b.tap("slot1"));
  ASSERT_TRUE(b.tap("playerBook1"));
  EXPECT_FALSE(b.s.seen("memoPic"));

  // The bag book comes back as 1 even though its hollow was emptied before.
  b.s.walk({{"backArrow", "Antique_Right"}});
  eng::Json saved = b.s.saved();
  EXPECT_EQ(saved["item"], eng::Json({0, 1, 1, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(saved["item_memo"], 1);
  EXPECT_EQ(saved["item_book1"], 1);
  EXPECT_EQ(saved["book1"], 0);
}

TEST(Bookcase, EveryVisitStartsShutAndKeepsTheShelf) {
  Bookcase b(withShelf({-1, 1, 1, -2, 1}));
  b.openUpper();
  ASSERT_TRUE(b.tap("drawer"));
  ASSERT_TRUE(b.tap("playerBook4"));  // out of the answer: the open drawer stays open
  EXPECT_TRUE(b.s.seen("drawerOpenPic"));
  b.s.walk({{"backArrow", "Antique_Right"}, {"bookcase", "Antique_Book"}});
  EXPECT_TRUE(b.shows("upperDoor"));
  EXPECT_FALSE(b.shows("slot4"));
  EXPECT_TRUE(b.shows("drawer"));
  EXPECT_FALSE(b.s.seen("drawerOpenPic"));
  EXPECT_EQ(b.shelf(), (Shelf{-1, 1, 1, 0, 1}));
  // The next press tests the row again.
  b.s.heard();
  ASSERT_TRUE(b.tap("drawer"));
  EXPECT_EQ(b.s.heard(), (Heard{{19, "sound/open_tyotto2.wav"}}));
}

}  // namespace
