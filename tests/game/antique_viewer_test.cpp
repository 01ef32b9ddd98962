// The antique item pages: the plain pages, the bag book leafed through with
// the winding key in its hollow, and the desk book.
#include <gtest/gtest.h>

#include "antique_support.h"

using antiquetest::Heard;
using antiquetest::Shop;
using antiquetest::shopRecord;
using antiquetest::view;
using game::G;

namespace {

const char* kCover = "img/antique/item_book_b.png";
const char* kHollow = "img/antique/item_book_open_ana_b.png";
const char* kSpreadA = "img/antique/item_book_open_b.png";
const char* kSpreadB = "img/antique/item_book_open2_b.png";
const char* kCipher = "img/antique/item_book_open_angou_b.png";

// Every item carried; the winding key still in the bag book.
eng::Json allCarried(int windingKey = 0) {
  return shopRecord({{"item", {windingKey, 1, 1, 1, 1, 1, 0, 1, 1}}, {"item_book1", 1}});
}

// What the bag book's page shows now: the cover or the spread's picture.
std::string bookShows(Shop& s) {
  if (s.seen("item") && !s.seen("spread")) return s.get("item")->path;
  return s.seen("spread") ? s.get("spread")->path : "";
}

TEST(AntiqueViewer, PlainPagesShowTheirPicture) {
  struct Page {
    int slot;
    const char* img;
    float w, h;
  };
  const Page pages[] = {
      {2, "img/antique/item_memo_b.png", 200, 200},      {3, kCover, 270, 180},
      {4, "img/antique/item_brush_b.png", 200, 200},     {5, "img/antique/item_key_b.png", 200, 200},
      {6, kCover, 270, 180},                             {8, "img/antique/item_sukureipa_b.png", 200, 200},
      {9, "img/antique/item_mini_key_b.png", 200, 200},
  };
  Shop s(allCarried());
  s.enter();
  for (const Page& p : pages) {
    SCOPED_TRACE(p.slot);
    s.openPage(p.slot);
    s.pageShows(p.img, p.w, p.h);
  }
  // The water brush and the winding key, with their own records.
  Shop w(shopRecord({{"item", {1, 0, 0, 0, 0, 0, 1, 0, 0}}}));
  w.enter();
  w.openPage(7);
  EXPECT_EQ(w.get("item")->path, "img/antique/item_water_brush_b.png");
  w.openPage(1);
  EXPECT_EQ(w.get("item")->path, "img/antique/item_zennmai_b.png");
}

TEST(AntiqueViewer, BagBookLeafsForwardRoundToItsCover) {
  Shop s(allCarried(1));  // the key is already taken
  s.enter();
  s.openPage(3);
  EXPECT_EQ(bookShows(s), kCover);
  s.heard();
  ASSERT_TRUE(s.h.tapName("wholeBook"));
  EXPECT_EQ(bookShows(s), kHollow);
  EXPECT_FALSE(s.seen("windingKeyPic"));
  const std::string close = Shop::file(s.snd().book_close_sound), turn = Shop::file(s.snd().book_sound);
  EXPECT_EQ(s.heard(), (Heard{{12, close}}));
  const char* forward[] = {kSpreadA, kSpreadB, kSpreadA, kSpreadB, kCipher, kCover};
  for (const char* want : forward) {
    ASSERT_TRUE(s.h.tapName("rightHalf"));
    EXPECT_EQ(bookShows(s), want);
  }
  EXPECT_EQ(s.heard(), (Heard{{17, turn}, {18, turn}, {19, turn}, {20, turn}, {16, turn}, {13, close}}));
  EXPECT_FALSE(s.touchable("rightHalf"));
  ASSERT_TRUE(s.h.tapName("wholeBook"));
  EXPECT_EQ(bookShows(s), kHollow);
  // Back from the hollow the book shuts at once; back from spread A it turns.
  ASSERT_TRUE(s.h.tapName("rightHalf"));
  ASSERT_TRUE(s.h.tapName("leftHalf"));
  EXPECT_EQ(bookShows(s), kHollow);
  ASSERT_TRUE(s.h.tapName("leftHalf"));
  EXPECT_EQ(bookShows(s), kCover);
  // Tapping the book never closes the page; reopening starts at the cover.
  EXPECT_TRUE(G().pickUpImgGroup);
  ASSERT_TRUE(s.h.tapName("wholeBook"));
  ASSERT_TRUE(s.h.tapName("rightHalf"));
  ASSERT_TRUE(s.h.tapName("pageClose"));
  EXPECT_FALSE(G().pickUpImgGroup);
  s.openPage(3);
  EXPECT_EQ(bookShows(s), kCover);
}

TEST(AntiqueViewer, WindingKeyTakenFromTheHollow) {
  Shop s(allCarried(0));
  s.enter();
  s.openPage(3);
  ASSERT_TRUE(s.h.tapName("wholeBook"));
  EXPECT_TRUE(s.seen("windingKeyPic"));
  // The key's spread only: it goes with the page turned.
  ASSERT_TRUE(s.h.tapName("rightHalf"));
  EXPECT_FALSE(s.seen("windingKeyPic"));
  ASSERT_TRUE(s.h.tapName("leftHalf"));
  EXPECT_TRUE(s.seen("windingKeyPic"));
  s.heard();
  ASSERT_TRUE(s.h.tapName("windingKey"));
  EXPECT_EQ(s.heard(), (Heard{{30, Shop::file(s.snd().item_get_sound)}}));
  EXPECT_EQ(bookShows(s), kHollow);  // the page does not turn
  EXPECT_FALSE(s.seen("windingKeyPic"));
  EXPECT_FALSE(s.touchable("windingKey"));
  EXPECT_EQ(s.get("closeUp")->path, "img/antique/item_zennmai_b.png");
  EXPECT_FLOAT_EQ(s.get("closeUp")->width, 200);
  auto& panel = *G().itemPanelHandler;
  EXPECT_FLOAT_EQ(panel.itemButtons()[0]->alpha, 1);
  EXPECT_EQ(panel.getSelectItem(), 0);
  s.h.advance(400);  // a single tap, not the second of a double one
  ASSERT_TRUE(s.h.tapName("closeUp"));
  EXPECT_FALSE(s.obj("closeUp"));
  EXPECT_TRUE(G().pickUpImgGroup);  // the page stays under the close-up
  ASSERT_TRUE(s.h.tapName("pageClose"));
  EXPECT_FALSE(G().pickUpImgGroup);
  s.openPage(3);
  ASSERT_TRUE(s.h.tapName("wholeBook"));
  EXPECT_EQ(bookShows(s), kHollow);
  EXPECT_FALSE(s.seen("windingKeyPic"));
  // The slots reach the file with the next exit; the found flag stays.
  ASSERT_TRUE(s.h.tapName("pageClose"));
  s.walk({{"left", "Antique_Left"}});
  EXPECT_EQ(s.saved()["item"], (eng::Json{1, 1, 2, 1, 1, 1, 0, 1, 1}));
  EXPECT_EQ(s.saved()["item_zennmai"], 0);
}

TEST(AntiqueViewer, DeskBookOpensAndShutsOnTheSharedRotation) {
  Shop s(allCarried(1));
  s.enter();
  const std::string close = Shop::file(s.snd().book_close_sound);
  s.openPage(3);
  ASSERT_TRUE(s.h.tapName("wholeBook"));
  EXPECT_EQ(s.heard(), (Heard{{12, close}}));
  s.openPage(6);
  EXPECT_FALSE(s.seen("bookOpen"));
  ASSERT_TRUE(s.h.tapName("wholeBook"));
  EXPECT_TRUE(s.seen("bookOpen"));
  ASSERT_TRUE(s.h.tapName("wholeBook"));
  EXPECT_FALSE(s.seen("bookOpen"));
  EXPECT_EQ(s.heard(), (Heard{{13, close}, {14, close}}));
  // Reopened, it is shut again.
  ASSERT_TRUE(s.h.tapName("wholeBook"));
  ASSERT_TRUE(s.h.tapName("pageClose"));
  EXPECT_FALSE(G().pickUpImgGroup);
  s.openPage(6);
  EXPECT_FALSE(s.seen("bookOpen"));
}

TEST(AntiqueViewer, OnlyTheScreenOutsideTheBackClosesThePage) {
  Shop s(allCarried(1));
  s.enter();
  s.openPage(3);
  G().gameTextZone->text = "まだ";
  s.heard();
  s.h.tap(95, 45);  // the back picture's corner, beside the book
  EXPECT_TRUE(G().pickUpImgGroup);
  ASSERT_TRUE(s.h.tapName("wholeBook"));
  EXPECT_TRUE(G().pickUpImgGroup);
  s.heard();
  s.h.tap(440, 20);  // the screen, clear of the icon advert at the top left
  EXPECT_FALSE(G().pickUpImgGroup);
  EXPECT_EQ(s.heard(), (Heard{{29, Shop::file(s.snd().button_sound)}}));
  EXPECT_TRUE(G().gameTextZone->text.empty());
  EXPECT_EQ(s.h.currentName(), view("Antique_Main"));
}

// The book sounds keep their place in the rotation from page to page and view
// to view; a new entry from the title starts them again.
TEST(AntiqueViewer, BookRotationsRunOnUntilTheNextEntry) {
  Shop s(allCarried(1));
  s.enter();
  const std::string close = Shop::file(s.snd().book_close_sound), turn = Shop::file(s.snd().book_sound);
  s.openPage(3);
  ASSERT_TRUE(s.h.tapName("wholeBook"));
  ASSERT_TRUE(s.h.tapName("rightHalf"));
  ASSERT_TRUE(s.h.tapName("pageClose"));
  s.walk({{"left", "Antique_Left"}});
  s.heard();
  s.openPage(3);
  ASSERT_TRUE(s.h.tapName("wholeBook"));
  ASSERT_TRUE(s.h.tapName("rightHalf"));
  EXPECT_EQ(s.heard(), (Heard{{13, close}, {18, turn}}));

  G().itemPanelHandler->deletePanel();  // as the menu's way back does
  s.t.backToTitle();
  s.enter();
  s.openPage(3);
  ASSERT_TRUE(s.h.tapName("wholeBook"));
  ASSERT_TRUE(s.h.tapName("rightHalf"));
  EXPECT_EQ(s.heard(), (Heard{{12, close}, {17, turn}}));
}

// With the winding key back out of the book (in the clock, unwound), the
// hollow shows it again and it can be taken again; the book keeps its 2.
TEST(AntiqueViewer, TheKeyComesBackToTheHollowWhileItIsOutOfThePanel) {
  Shop s(shopRecord({{"item", {0, 0, 2, 0, 0, 0, 0, 0, 0}}, {"item_book1", 1}}));
  s.enter();
  s.openPage(3);
  ASSERT_TRUE(s.h.tapName("wholeBook"));
  EXPECT_TRUE(s.seen("windingKeyPic"));
  ASSERT_TRUE(s.h.tapName("windingKey"));
  const auto& buttons = G().itemPanelHandler->itemButtons();
  EXPECT_FLOAT_EQ(buttons[0]->alpha, 1);
  EXPECT_FLOAT_EQ(buttons[2]->alpha, 1);
  s.h.advance(400);
  ASSERT_TRUE(s.h.tapName("closeUp"));
  ASSERT_TRUE(s.h.tapName("pageClose"));
  s.walk({{"left", "Antique_Left"}});
  EXPECT_EQ(s.saved()["item"], (eng::Json{1, 0, 2, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
