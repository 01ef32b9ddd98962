// The side table: its lock (the key, the wrong key, the rattle), its door,
// and the water pot that makes the water brush.
#include <gtest/gtest.h>

#include "antique_room.h"

using antiquetest::Heard;
using antiquetest::Shop;
using antiquetest::shopRecord;
using antiquetest::view;
using game::G;

namespace {

// Brush (4), side-table key (5), desk book (6) and small key (9) held.
eng::Json holding(std::initializer_list<std::pair<const char*, eng::Json>> more = {}) {
  eng::Json r = shopRecord({{"item", {0, 0, 0, 1, 1, 1, 0, 0, 1}}, {"item_brush", 1}, {"item_key", 1}});
  // Entries in `more` replace whole values: passing "item" swaps the complete slot array and does
  // not merge with the one above.
  for (const auto& [k, v] : more) r[k] = v;
  return r;
}

class SideTable : public antiquetest::Room {
 public:
  // Room walks in and empties the sound list, so a test starts at the side table and its first
  // heard() holds nothing from the way there.
  explicit SideTable(const eng::Json& r) : Room(r, {{"right", "Antique_Right"}, {"sideTable", "Antique_Side_Desk"}}) {}
  std::string picture() { return s.get("sideDeskBase")->path; }
  // Looks the lock up among the things that can be touched now, so it has to be fetched before the
  // press that unlocks it. The tests check the result before reading its position.
  eng::Obj lock() { return s.h.engine().findTouchable("lock"); }
  const eng::Obj& text() { return G().gameTextZone; }
};

TEST(SideTable, TheKeyUnlocksAtThePressAndTheDoorOpensAtTheNextTap) {
  SideTable t(holding());
  t.select(5);
  eng::Obj lock = t.lock();
  ASSERT_TRUE(lock);
  // Press and lift are separate here because the unlocking happens at the press and puts the door
  // where the lock was. The lift at the same point must stay silent and leave the door closed.
  t.s.h.press(lock->x, lock->y);
  EXPECT_EQ(t.s.heard(), (Heard{{1, "sound/key_sound.wav"}, {2, "sound/kachi20.wav"}}));
  EXPECT_FALSE(G().itemPanelHandler->isOpen());
  EXPECT_FALSE(t.s.touchable("lock"));
  EXPECT_TRUE(t.s.touchable("door"));
  // The door under the finger does not take this touch's lift.
  t.s.h.release(lock->x, lock->y);
  EXPECT_TRUE(t.s.heard().empty());
  EXPECT_EQ(t.picture(), "img/antique/antique_side_desk.jpg");
  ASSERT_TRUE(t.s.h.tapName("door"));
  EXPECT_EQ(t.s.heard(), (Heard{{3, "sound/open49.wav"}}));
  EXPECT_EQ(t.picture(), "img/antique/antique_side_desk_open.jpg");

  t.s.walk({{"backArrow", "Antique_Right"}});
  EXPECT_EQ(t.s.saved()["side_table_key"], 1);
  EXPECT_EQ(t.s.saved()["item"][4], 1);  // the key stays
  // Closed again on the next visit, and open at the first tap.
  t.s.walk({{"sideTable", "Antique_Side_Desk"}});
  EXPECT_EQ(t.picture(), "img/antique/antique_side_desk.jpg");
  EXPECT_FALSE(t.s.touchable("lock"));
  t.s.heard();
  ASSERT_TRUE(t.s.h.tapName("door"));
  EXPECT_EQ(t.picture(), "img/antique/antique_side_desk_open.jpg");
}

TEST(SideTable, TheSmallKeyIsTheWrongKey) {
  SideTable t(holding());
  t.select(9);
  // The second tap shows that the wrong key changes nothing: the lock gives the same silent
  // answer, and the key stays selected with the panel open.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(t.s.h.tapName("lock"));
    EXPECT_TRUE(t.s.heard().empty());
    EXPECT_FALSE(t.s.seen("doorAjar"));
  }
  t.s.h.advance(300);
  EXPECT_EQ(t.text()->text, "ここの鍵では無いようだ");
  EXPECT_FLOAT_EQ(t.text()->x, 240 + 60);
  EXPECT_TRUE(G().itemPanelHandler->isOpen());
  EXPECT_EQ(G().itemPanelHandler->getSelectItem(), 9);
  EXPECT_TRUE(t.s.touchable("lock"));
}

TEST(SideTable, AnythingElseRattlesOnItsRotation) {
  SideTable t(holding());
  std::vector<int> channels;
  // One press, a three-pixel slide and a lift. The ajar door goes at the slide, and the channels
  // are collected over all the calls so that the rotation can be checked at the end.
  auto rattle = [&] {
    eng::Obj lock = t.lock();
    ASSERT_TRUE(lock);
    t.s.h.press(lock->x, lock->y);
    EXPECT_TRUE(t.s.seen("doorAjar"));
    t.s.h.move(lock->x + 3, lock->y);
    EXPECT_FALSE(t.s.seen("doorAjar"));
    t.s.h.release(lock->x + 3, lock->y);
    for (const auto& [ch, file] : t.s.heard()) {
      EXPECT_EQ(file, "sound/open_tyotto2.wav");
      channels.push_back(ch);
    }
  };
  for (int i = 0; i < 4; ++i) rattle();  // nothing selected
  t.select(6);  // the desk book
  rattle();
  t.select(4);  // the brush
  rattle();
  // Six rattles on a rotation of channels 11 to 15 that starts at 12: 12, 13, 14, 15, then 11 and
  // 12 again. Changing the selected item does not restart it.
  EXPECT_EQ(channels, (std::vector<int>{12, 13, 14, 15, 11, 12}));
  EXPECT_EQ(t.picture(), "img/antique/antique_side_desk.jpg");
}

TEST(SideTable, TheBrushDippedBecomesTheWaterBrush) {
  SideTable t(holding({{"side_table_key", 1}}));
  ASSERT_TRUE(t.s.h.tapName("door"));
  ASSERT_TRUE(t.s.h.tapName("pot"));
  EXPECT_EQ(t.picture(), "img/antique/antique_side_desk_water.jpg");
  t.s.h.advance(300);
  EXPECT_EQ(t.text()->text, "中に水が入っている");
  EXPECT_FLOAT_EQ(t.text()->x, 240 + 80);
  t.select(4);
  ASSERT_TRUE(t.s.h.tapName("water"));
  EXPECT_EQ(t.s.heard(), (Heard{{5, "sound/brush_sound2.wav"}}));
  for (const char* z : {"close", "water", "pot", "backArrow", "panelButton"}) EXPECT_FALSE(t.s.touchable(z)) << z;
  EXPECT_FALSE(G().itemPanelHandler->isOpen());
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0);
  t.s.h.advance(320);
  EXPECT_FLOAT_EQ(t.text()->alpha, 0);

  // 320 + 550 ms makes 870, still silent, and 50 more makes 920, so the new item appears between
  // the two.
  t.s.h.advance(550);  // 870 ms
  EXPECT_TRUE(t.s.heard().empty());
  t.s.h.advance(50);  // 920 ms
  EXPECT_EQ(t.s.heard(), (Heard{{30, "sound/item03.wav"}}));
  eng::Obj closeUp = t.s.obj("closeUp");
  ASSERT_TRUE(closeUp);
  EXPECT_EQ(closeUp->path, "img/antique/item_water_brush_b.png");
  EXPECT_FLOAT_EQ(closeUp->width, 200);
  EXPECT_EQ(t.picture(), "img/antique/antique_side_desk_water.jpg");
  t.s.h.advance(520);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButton->alpha, 0.8f);
  ASSERT_TRUE(t.s.h.tapName("closeUp"));
  // Dismissing the close-up returns to the pot and not to the open table, so water and close
  // answer again while the pot zone stays off.
  EXPECT_TRUE(t.s.touchable("water"));
  EXPECT_TRUE(t.s.touchable("close"));
  EXPECT_FALSE(t.s.touchable("pot"));

  t.s.walk({{"backArrow", "Antique_Right"}});
  eng::Json saved = t.s.saved();
  // item_brush 2 marks the brush as used up. In the slot array, slot 4 is emptied and slot 7
  // filled.
  EXPECT_EQ(saved["item_brush"], 2);
  EXPECT_EQ(saved["item_water_brush"], 1);
  EXPECT_EQ(saved["item"], eng::Json({0, 0, 0, 0, 1, 1, 1, 0, 1}));
}

TEST(SideTable, WaterWithoutTheBrushAndClosingFromThePot) {
  SideTable t(holding({{"side_table_key", 1}, {"item", {0, 0, 0, 0, 1, 1, 1, 0, 1}}}));
  ASSERT_TRUE(t.s.h.tapName("door"));
  for (int slot : {0, 7}) {  // nothing, then the water brush
    ASSERT_TRUE(t.s.h.tapName("pot"));
    if (slot) t.select(slot);
    // With slot 0 nothing is selected and select() does not empty the list, so the sounds of
    // tapping the pot have to be cleared here.
    t.s.heard();
    ASSERT_TRUE(t.s.h.tapName("water"));
    // Both rounds give channels 6 and 7, so unlike the rattle these two sounds keep fixed
    // channels. Holding the finished water brush counts the same as holding nothing.
    EXPECT_EQ(t.s.heard(), (Heard{{6, "sound/tm2_pon002.wav"}, {7, "sound/woodbox_dokeru.wav"}}));
    EXPECT_EQ(t.picture(), "img/antique/antique_side_desk_open.jpg");
    t.s.h.advance(320);
    EXPECT_FLOAT_EQ(t.text()->alpha, 0);
  }
  // Closing from the pot fades its message in 300 ms.
  ASSERT_TRUE(t.s.h.tapName("pot"));
  t.s.h.advance(300);
  t.s.heard();
  ASSERT_TRUE(t.s.h.tapName("close"));
  EXPECT_EQ(t.s.heard(), (Heard{{4, "sound/close03.wav"}}));
  EXPECT_EQ(t.picture(), "img/antique/antique_side_desk.jpg");
  EXPECT_TRUE(t.s.touchable("door"));
  t.s.h.advance(150);
  EXPECT_GT(t.text()->alpha, 0);
  // 150 + 170 ms is 320, just past the 300 ms fade, after the earlier check found the text still
  // partly visible.
  t.s.h.advance(170);
  EXPECT_FLOAT_EQ(t.text()->alpha, 0);
  // Leaving with a message shown fades it in 500 ms.
  ASSERT_TRUE(t.s.h.tapName("door"));
  ASSERT_TRUE(t.s.h.tapName("pot"));
  t.s.h.advance(300);
  t.s.walk({{"backArrow", "Antique_Right"}});
  // The text zone is global and outlives the view, so its fade can be followed from the wall:
  // visible at 400 ms and gone at 520.
  t.s.h.advance(400);
  EXPECT_GT(t.text()->alpha, 0);
  t.s.h.advance(120);
  EXPECT_FLOAT_EQ(t.text()->alpha, 0);
}

}  // namespace
