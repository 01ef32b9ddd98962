// The antique shop played from a first launch to its exit, as a new player
// would: every item taken, every puzzle solved in its own view, walking from
// view to view. Every tap lands where the layout tables put the zone, the
// panel's item or the close-up, so that where things are, not their names,
// decides whether the player escapes. The save file is checked each time a
// view with something to keep has been left.
#include <gtest/gtest.h>

#include "antique_support.h"
#include "layout_antique.h"
#include "layout_player.h"
#include "layout_title.h"

using namespace antiquetest;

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

using namespace antiquelayout;

TEST(AntiqueWalkthrough, ANewPlayerEscapesTheShop) {
  layout::Player<Shop> w(kPanel, Shop::EmptyFolder{});
  Shop& s = w.s;
  auto& h = w.h;

  // The title of a first launch, into the shop without a question.
  s.t.toIdle();
  w.at(titlelayout::kTitle, "stageAntique");
  w.enterByDoor("Antique_Main");
  EXPECT_TRUE(h.alerts().shown.empty());

  // The painting on the right wall: seven birds, the bag lock's clue.
  w.into(kMain, "right", "Antique_Right");
  w.into(kRight, "wallPicture", "Antique_Wall");
  w.into(kWall, "backArrow", "Antique_Right");
  w.savedHas({{"game_joutai", 1}});

  // The bag's switch lock: right, right, left, left, right, right, left.
  w.into(kRight, "bag", "Antique_Bag");
  w.into(kBag, "flap", "Antique_Bag_Switch");
  for (const char* b :
       {"buttonRight", "buttonRight", "buttonLeft", "buttonLeft", "buttonRight", "buttonRight", "buttonLeft"})
    w.at(kBagSwitch, b);
  h.advance(1100);
  ASSERT_EQ(h.currentName(), view("Antique_Bag"));
  w.savedHas({{"bag_key", 1}});

  // The bag book from the open bag.
  w.at(kBag, "flap");
  w.at(kBag, "book");
  w.dismissCloseUp();
  w.into(kBag, "backArrow", "Antique_Right");
  w.savedHas({{"item_book1", 1}});
  w.slotsAre({{kBagBook, 1}});

  // The winding key from the hollow inside the bag book.
  w.page(kBagBook);
  w.at(kPage, "wholeBook");
  w.at(kPage, "windingKey");
  w.dismissCloseUp();
  ASSERT_NO_FATAL_FAILURE(w.closePage(kPage));

  // The clock face: the key in, three turns, then 10:15:30 (the cipher at the book's end).
  w.into(kRight, "clock", "Antique_Clock");
  w.into(kClock, "face", "Antique_Clock_Up");
  w.use(kWindingKey, kClockUp, "keyhole");
  w.at(kClockUp, "winding");
  h.advance(2500);
  w.at(kClockUp, "circle", 10);
  w.at(kClockUp, "square", 3);
  w.at(kClockUp, "triangle", 6);
  h.advance(600);
  ASSERT_EQ(h.currentName(), view("Antique_Clock"));
  w.savedHas({{"clock_zennmai", 1}, {"clock_key", 1}, {"item_zennmai", 1}});
  w.slotsAre({{kWindingKey, 1}, {kBagBook, 2}});

  // The side-table key in the clock's drawer.
  w.at(kClock, "drawer");
  w.at(kClock, "key");
  w.dismissCloseUp();
  w.into(kClock, "backArrow", "Antique_Right");
  w.savedHas({{"item_key", 1}});
  w.slotsAre({{kSideTableKey, 1}});

  // The small key in the right-hand boot.
  w.into(kRight, "backArrow", "Antique_Main");
  w.into(kMain, "left", "Antique_Left");
  w.into(kLeft, "boots", "Antique_Boots");
  w.at(kBoots, "bootRight");
  w.at(kBoots, "smallKey");
  w.dismissCloseUp();
  w.into(kBoots, "backArrow", "Antique_Left");
  w.savedHas({{"item_mini_key", 1}});
  w.slotsAre({{kSmallKey, 1}});

  // The desk's left drawer, unlocked with the small key: the paint box and the brush.
  w.into(kLeft, "backArrow", "Antique_Main");
  w.into(kMain, "right", "Antique_Right");
  w.into(kRight, "desk", "Antique_Desk");
  w.use(kSmallKey, kDesk, "keyhole");
  w.at(kDesk, "drawerLeft");
  w.into(kDesk, "intoDrawer", "Antique_Desk_Left_Up");
  w.at(kDeskLeftUp, "paintBox");
  for (const char* tube : {"tube5", "tube4"}) w.at(kDeskLeftUp, tube);
  w.at(kDeskLeftUp, "dismiss");
  w.at(kDeskLeftUp, "brush");
  w.dismissCloseUp();
  w.into(kDeskLeftUp, "backArrow", "Antique_Desk");
  w.savedHas({{"desk_left_key", 1}, {"item_brush", 1}});
  w.slotsAre({{kBrush, 1}});

  // The side table, unlocked with its key: the brush dipped into the water pot.
  w.into(kDesk, "backArrow", "Antique_Right");
  w.into(kRight, "sideTable", "Antique_Side_Desk");
  w.use(kSideTableKey, kSideDesk, "lock");
  w.at(kSideDesk, "door");
  w.at(kSideDesk, "pot");
  w.use(kBrush, kSideDesk, "water");
  h.advance(1000);
  w.dismissCloseUp();
  w.into(kSideDesk, "backArrow", "Antique_Right");
  w.savedHas({{"side_table_key", 1}, {"item_brush", 2}, {"item_water_brush", 1}});
  w.slotsAre({{kBrush, 0}, {kWaterBrush, 1}});

  // The canvas, wetted with the water brush: a house with four windows.
  w.into(kRight, "backArrow", "Antique_Main");
  w.into(kMain, "canvas", "Antique_Canvas");
  w.use(kWaterBrush, kCanvas, "canvas");
  h.advance(7500);
  w.into(kCanvas, "closeUp", "Antique_Canvas_Up");
  w.into(kCanvasUp, "backArrow", "Antique_Canvas");
  w.savedHas({{"canvas", 1}});

  // The colour lock: orange, blank, red, orange.
  w.into(kCanvas, "right", "Antique_Right");
  w.into(kRight, "desk", "Antique_Desk");
  w.into(kDesk, "colourLock", "Antique_Desk_Color");
  w.at(kDeskColor, "square1", 2);
  w.at(kDeskColor, "square3", 1);
  w.at(kDeskColor, "square4", 2);
  w.at(kDeskColor, "enter");
  h.advance(1100);
  ASSERT_EQ(h.currentName(), view("Antique_Desk"));
  w.savedHas({{"desk_color", 1}});

  // The desk book in the right drawer.
  w.at(kDesk, "drawerRight");
  w.at(kDesk, "deskBook");
  w.dismissCloseUp();
  w.into(kDesk, "backArrow", "Antique_Right");
  w.savedHas({{"item_book2", 1}});
  w.slotsAre({{kDeskBook, 1}});

  // The bookcase: the shelf books slid right, the memo behind them, then
  // red, green, green, red, green (the memo's spines) with the two books.
  w.into(kRight, "bookcase", "Antique_Book");
  w.at(kBook, "upperDoor");
  for (const char* b : {"shelfBook3", "shelfBook4", "shelfBook2", "shelfBook1"}) w.at(kBook, b);
  w.at(kBook, "memo");
  w.dismissCloseUp();
  w.use(kBagBook, kBook, "slot1");
  w.use(kDeskBook, kBook, "slot4");
  w.at(kBook, "drawer");
  w.at(kBook, "scraper");
  w.dismissCloseUp();
  w.into(kBook, "backArrow", "Antique_Right");
  w.savedHas(
      {{"item_memo", 1}, {"item_sukureipa", 1}, {"item_book1", 2}, {"item_book2", 2}, {"book1", -1}, {"book4", -2}});
  w.slotsAre({{kMemo, 1}, {kBagBook, 0}, {kDeskBook, 0}, {kScraper, 1}});

  // The floor stain, scraped off: the letters of the padlock.
  w.into(kRight, "backArrow", "Antique_Main");
  w.into(kMain, "stain", "Antique_Floor");
  w.use(kScraper, kFloor, "stain");
  h.advance(800);
  for (const char* writing : {"writing1", "writing2", "writing3", "writing4"}) w.at(kFloor, writing);
  w.into(kFloor, "backArrow", "Antique_Main");
  w.savedHas({{"main_floor", 1}});

  // The letter padlock: E, N, D.
  w.into(kMain, "left", "Antique_Left");
  w.into(kLeft, "door", "Antique_Door");
  w.into(kDoor, "foot", "Antique_Door_Sita");
  w.into(kDoorSita, "padlock", "Antique_Door_Key");
  w.at(kDoorKey, "nextLeft", 4);
  w.at(kDoorKey, "nextMiddle", 13);
  w.at(kDoorKey, "nextRight", 3);
  h.advance(2500);
  ASSERT_EQ(h.currentName(), view("Antique_Door_Sita"));
  w.savedHas({{"last_key", 1}});

  // The padlock off, the bolt drawn, the door open.
  w.at(kDoorSita, "padlockOpen");
  w.at(kDoorSita, "bolt");
  h.advance(800);
  ASSERT_EQ(h.currentName(), view("Antique_Door"));
  w.savedHas({{"last_key", 3}});
  // Every item was found; the books stand on the shelf and the brush became the water brush.
  EXPECT_EQ(s.saved()["item"], eng::Json({1, 1, 0, 0, 1, 0, 1, 1, 1}));
  // Every view has written its fields, and only the stage's own.
  EXPECT_EQ(gametest::keysOf(s.saved()), gametest::keysOf(game::initSaveDataT::antiqueDefaults()));

  // The stage clear, back to the title with its mark.
  w.at(kDoor, "knob");
  for (int i = 0; i < 400 && h.currentName() != "scene.Opening"; ++i) h.engine().tick();
  ASSERT_EQ(h.currentName(), "scene.Opening");
  s.t.rebuilt();
  EXPECT_EQ(s.saved(), game::initSaveDataT::antiqueDefaults());
  EXPECT_EQ(s.selectFile()["antique_clear"], 1);
  s.t.at(3600);
  EXPECT_NEAR(s.t.alpha("clearAntique"), 0.8f, 1e-3);
}

}  // namespace
