// The antique shop played from a first launch to its exit, as a new player
// would: every item taken, every puzzle solved in its own view, walking from
// view to view through the zones. The save file is checked each time a view
// with something to keep has been left.
#include <gtest/gtest.h>

#include "antique_support.h"

using namespace antiquetest;
using game::G;

namespace {

enum Slot : int {
  kWindingKey = 1,
  kMemo,
  kBagBook,
  kBrush,
  kSideTableKey,
  kDeskBook,
  kWaterBrush,
  kScraper,
  kSmallKey,
};

class Walkthrough : public stagetest::Walkthrough<Shop> {
 public:
  Walkthrough() : stagetest::Walkthrough<Shop>(Shop::EmptyFolder{}) {}
};

TEST(AntiqueWalkthrough, ANewPlayerEscapesTheShop) {
  Walkthrough w;
  Shop& s = w.s;
  auto& h = w.h;

  // The title of a first launch, into the shop without a question.
  s.t.toIdle();
  w.tap("stageAntique");
  s.enter();
  EXPECT_TRUE(h.alerts().shown.empty());

  // The painting on the right wall: seven birds, the bag lock's clue.
  s.walk({{"right", "Antique_Right"}, {"wallPicture", "Antique_Wall"}, {"backArrow", "Antique_Right"}});
  w.savedHas({{"game_joutai", 1}});

  // The bag's switch lock: right, right, left, left, right, right, left.
  s.walk({{"bag", "Antique_Bag"}, {"flap", "Antique_Bag_Switch"}});
  for (const char* b : {"buttonRight", "buttonRight", "buttonLeft", "buttonLeft", "buttonRight", "buttonRight",
                        "buttonLeft"})
    w.tap(b);
  h.advance(1100);
  ASSERT_EQ(h.currentName(), view("Antique_Bag"));
  w.savedHas({{"bag_key", 1}});

  // The bag book from the open bag.
  w.tap("flap");
  w.tap("book");
  w.dismissCloseUp();
  s.walk({{"backArrow", "Antique_Right"}});
  w.savedHas({{"item_book1", 1}});
  w.slotsAre({{kBagBook, 1}});

  // The winding key from the hollow inside the bag book.
  s.openPage(kBagBook);
  w.tap("wholeBook");
  w.tap("windingKey");
  w.dismissCloseUp();
  w.tap("pageClose");

  // The clock face: the key in, three turns, then 10:15:30 (the cipher at the book's end).
  s.walk({{"clock", "Antique_Clock"}, {"face", "Antique_Clock_Up"}});
  w.use(kWindingKey, "keyhole");
  w.tap("winding");
  h.advance(2500);
  w.tap("circle", 10);
  w.tap("square", 3);
  w.tap("triangle", 6);
  h.advance(600);
  ASSERT_EQ(h.currentName(), view("Antique_Clock"));
  w.savedHas({{"clock_zennmai", 1}, {"clock_key", 1}, {"item_zennmai", 1}});
  w.slotsAre({{kWindingKey, 1}, {kBagBook, 2}});

  // The side-table key in the clock's drawer.
  w.tap("drawer");
  w.tap("key");
  w.dismissCloseUp();
  s.walk({{"backArrow", "Antique_Right"}});
  w.savedHas({{"item_key", 1}});
  w.slotsAre({{kSideTableKey, 1}});

  // The small key in the right-hand boot.
  s.walk({{"backArrow", "Antique_Main"}, {"left", "Antique_Left"}, {"boots", "Antique_Boots"}});
  w.tap("bootRight");
  w.tap("smallKey");
  w.dismissCloseUp();
  s.walk({{"backArrow", "Antique_Left"}});
  w.savedHas({{"item_mini_key", 1}});
  w.slotsAre({{kSmallKey, 1}});

  // The desk's left drawer, unlocked with the small key: the paint box and the brush.
  s.walk({{"backArrow", "Antique_Main"}, {"right", "Antique_Right"}, {"desk", "Antique_Desk"}});
  w.use(kSmallKey, "keyhole");
  w.tap("drawerLeft");
  s.walk({{"intoDrawer", "Antique_Desk_Left_Up"}});
  w.tap("paintBox");
  for (const char* tube : {"tube5", "tube4"}) w.tap(tube);
  w.tap("dismiss");
  w.tap("brush");
  w.dismissCloseUp();
  s.walk({{"backArrow", "Antique_Desk"}});
  w.savedHas({{"desk_left_key", 1}, {"item_brush", 1}});
  w.slotsAre({{kBrush, 1}});

  // The side table, unlocked with its key: the brush dipped into the water pot.
  s.walk({{"backArrow", "Antique_Right"}, {"sideTable", "Antique_Side_Desk"}});
  w.use(kSideTableKey, "lock");
  w.tap("door");
  w.tap("pot");
  w.use(kBrush, "water");
  h.advance(1000);
  w.dismissCloseUp();
  s.walk({{"backArrow", "Antique_Right"}});
  w.savedHas({{"side_table_key", 1}, {"item_brush", 2}, {"item_water_brush", 1}});
  w.slotsAre({{kBrush, 0}, {kWaterBrush, 1}});

  // The canvas, wetted with the water brush: a house with four windows.
  s.walk({{"backArrow", "Antique_Main"}, {"canvas", "Antique_Canvas"}});
  w.use(kWaterBrush, "canvas");
  h.advance(7500);
  s.walk({{"closeUp", "Antique_Canvas_Up"}, {"backArrow", "Antique_Canvas"}});
  w.savedHas({{"canvas", 1}});

  // The colour lock: orange, blank, red, orange.
  s.walk({{"right", "Antique_Right"}, {"desk", "Antique_Desk"}, {"colourLock", "Antique_Desk_Color"}});
  w.tap("square1", 2);
  w.tap("square3", 1);
  w.tap("square4", 2);
  w.tap("enter");
  h.advance(1100);
  ASSERT_EQ(h.currentName(), view("Antique_Desk"));
  w.savedHas({{"desk_color", 1}});

  // The desk book in the right drawer.
  w.tap("drawerRight");
  w.tap("deskBook");
  w.dismissCloseUp();
  s.walk({{"backArrow", "Antique_Right"}});
  w.savedHas({{"item_book2", 1}});
  w.slotsAre({{kDeskBook, 1}});

  // The bookcase: the shelf books slid right, the memo behind them, then
  // red, green, green, red, green (the memo's spines) with the two books.
  s.walk({{"bookcase", "Antique_Book"}});
  w.tap("upperDoor");
  for (const char* b : {"shelfBook3", "shelfBook4", "shelfBook2", "shelfBook1"}) w.tap(b);
  w.tap("memo");
  w.dismissCloseUp();
  w.use(kBagBook, "slot1");
  w.use(kDeskBook, "slot4");
  w.tap("drawer");
  w.tap("scraper");
  w.dismissCloseUp();
  s.walk({{"backArrow", "Antique_Right"}});
  w.savedHas({{"item_memo", 1}, {"item_sukureipa", 1}, {"item_book1", 2}, {"item_book2", 2}, {"book1", -1},
              {"book4", -2}});
  w.slotsAre({{kMemo, 1}, {kBagBook, 0}, {kDeskBook, 0}, {kScraper, 1}});

  // The floor stain, scraped off: the letters of the padlock.
  s.walk({{"backArrow", "Antique_Main"}, {"stain", "Antique_Floor"}});
  w.use(kScraper, "stain");
  h.advance(800);
  for (const char* writing : {"writing1", "writing2", "writing3", "writing4"}) w.tap(writing);
  s.walk({{"backArrow", "Antique_Main"}});
  w.savedHas({{"main_floor", 1}});

  // The letter padlock: E, N, D.
  s.toPadlock();
  w.tap("nextLeft", 4);
  w.tap("nextMiddle", 13);
  w.tap("nextRight", 3);
  h.advance(2500);
  ASSERT_EQ(h.currentName(), view("Antique_Door_Sita"));
  w.savedHas({{"last_key", 1}});

  // The padlock off, the bolt drawn, the door open.
  w.tap("padlockOpen");
  w.tap("bolt");
  h.advance(800);
  ASSERT_EQ(h.currentName(), view("Antique_Door"));
  w.savedHas({{"last_key", 3}});
  // Every item was found; the books stand on the shelf and the brush became the water brush.
  EXPECT_EQ(s.saved()["item"], eng::Json({1, 1, 0, 0, 1, 0, 1, 1, 1}));
  // Every view has written its fields, and only the stage's own.
  EXPECT_EQ(gametest::keysOf(s.saved()), gametest::keysOf(game::initSaveDataT::antiqueDefaults()));

  // The stage clear, back to the title with its mark.
  w.tap("knob");
  for (int i = 0; i < 400 && h.currentName() != "scene.Opening"; ++i) h.engine().tick();
  ASSERT_EQ(h.currentName(), "scene.Opening");
  s.t.rebuilt();
  EXPECT_EQ(s.saved(), game::initSaveDataT::antiqueDefaults());
  EXPECT_EQ(s.selectFile()["antique_clear"], 1);
  s.t.at(3600);
  EXPECT_NEAR(s.t.alpha("clearAntique"), 0.8f, 1e-3);
}

}  // namespace
