// The tavern's item pages: the plain pages, the memo join, the dice faces,
// the key bit in the bottle opener's hole, the handle with its socket and
// the board-game box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/itemPage.h"
#include "tavern_support.h"

using namespace taverntest;
using game::G;

namespace {

// A game in progress carrying these slots, entered and settled.
struct Carrying {
  explicit Carrying(std::initializer_list<std::pair<int, int>> slots)
      : s(tavernRecord({{"game_joutai", 1}, {"item", carrying(slots)}})) {
    s.enter();
  }
  Tavern s;
  game::ItemPanel& panel() { return *G().itemPanelHandler; }
  bool inPanel(int slot) { return panel().itemButtons()[static_cast<size_t>(slot - 1)]->alpha > 0; }
  // The record's slots as the next view's exit writes them.
  eng::Json savedItems() {
    if (G().pickUpImgGroup) s.h.tapName("pageClose");
    s.walk({{"left", "Tavern_Left"}});
    return s.saved()["item"];
  }
};

std::string pagePath(Tavern& s) { return s.get("item")->path; }

TEST(TavernViewer, PlainPagesShowTheirPicture) {
  struct Page {
    int slot;
    const char* img;
    float w, h;
  };
  auto check = [](Tavern& s, const Page& p) {
    SCOPED_TRACE(p.slot);
    s.openPage(p.slot);
    EXPECT_EQ(game::stage::openPageSlot(), p.slot);
    s.pageShows(p.img, p.w, p.h);
  };
  const Page pages[] = {
      {kScrewdriver, "img/tavern/item_driver_b.png", 200, 200},
      {kFitting, "img/tavern/item_kanagu_b.png", 200, 200},
      {kMatch, "img/tavern/item_match_b.png", 200, 200},
      {kCoin, "img/tavern/item_coin.png", 200, 200},
      {kCombinedMemo, "img/tavern/item_memo_gattai.png", 200, 200},
      {kBoardGame, "img/tavern/item_sugoroku_close.png", 270, 180},
      {kOpenerKey, "img/tavern/item_sennnuki_key_b.png", 200, 200},
      {kDoorKey, "img/antique/item_key_b.png", 200, 200},
  };
  Carrying c({{kScrewdriver, 1}, {kFitting, 1}, {kMatch, 1}, {kCoin, 1}, {kCombinedMemo, 1}, {kBoardGame, 1},
              {kOpenerKey, 1}, {kDoorKey, 1}});
  Tavern& s = c.s;
  for (const Page& p : pages) check(s, p);
  // The page's screen closes it; the back picture does not.
  s.h.tap(95, 45);
  EXPECT_TRUE(G().pickUpImgGroup);
  s.heard();
  s.h.tap(440, 20);
  EXPECT_FALSE(G().pickUpImgGroup);
  EXPECT_EQ(s.heard(), (Heard{{29, Tavern::file(s.snd().button_sound)}}));
  // The key bit shares its place with the board-game box: never carried together.
  Carrying k({{kKeyBit, 1}});
  check(k.s, {kKeyBit, "img/tavern/item_key_kakera_b.png", 200, 200});
}

// Memo 1 and memo 2 join from either memo's page; the combined memo takes
// memo 1's place on the strip.
TEST(TavernViewer, TheMemosJoinFromEitherPage) {
  struct Case {
    int page, other;
  };
  for (const Case& k : {Case{kMemo1, kMemo2}, Case{kMemo2, kMemo1}}) {
    SCOPED_TRACE(k.page);
    Carrying c({{kMemo1, 1}, {kMemo2, 1}, {kMatch, 1}});
    Tavern& s = c.s;
    s.openPage(k.page);
    EXPECT_EQ(pagePath(s), k.page == kMemo1 ? "img/tavern/item_memo1.png" : "img/tavern/item_memo2.png");
    // The memo itself or another item selected: nothing.
    for (int sel : {k.page, static_cast<int>(kMatch)}) {
      if (sel != k.page) s.select(sel);
      ASSERT_TRUE(s.h.tapName("memo"));
      EXPECT_TRUE(s.heard().empty());
      EXPECT_EQ(game::stage::openPageSlot(), k.page);
      EXPECT_TRUE(c.inPanel(kMemo1) && c.inPanel(kMemo2));
    }
    s.select(k.other);
    ASSERT_TRUE(s.h.tapName("memo"));
    EXPECT_EQ(s.heard(), (Heard{{30, Tavern::file(s.snd().item_get_sound)}}));
    EXPECT_EQ(game::stage::openPageSlot(), kCombinedMemo);
    EXPECT_EQ(pagePath(s), "img/tavern/item_memo_gattai.png");
    EXPECT_TRUE(c.panel().isOpen());
    EXPECT_EQ(c.panel().getSelectItem(), 0);
    EXPECT_FALSE(c.inPanel(kMemo1));
    EXPECT_FALSE(c.inPanel(kMemo2));
    EXPECT_TRUE(c.inPanel(kCombinedMemo));
    EXPECT_FLOAT_EQ(c.panel().itemX(kCombinedMemo), c.panel().itemX(kMemo1));
    EXPECT_EQ(c.savedItems(), carrying({{kCombinedMemo, 1}, {kMatch, 1}}));
    EXPECT_EQ(c.s.saved()["item_memo1"], 0);  // found flags stay
  }
}

TEST(TavernViewer, TheDiceShowsFiveFacesAndStartsAtTheFirst) {
  Carrying c({{kDice, 1}});
  Tavern& s = c.s;
  s.openPage(kDice);
  EXPECT_EQ(pagePath(s), "img/tavern/item_saikoro1_b.png");
  for (int face : {2, 3, 4, 5, 1, 2}) {
    ASSERT_TRUE(s.h.tapName("diceFace"));
    EXPECT_EQ(pagePath(s), "img/tavern/item_saikoro" + std::to_string(face) + "_b.png");
  }
  EXPECT_TRUE(s.heard().empty());
  ASSERT_TRUE(s.h.tapName("pageClose"));
  s.openPage(kDice);
  EXPECT_EQ(pagePath(s), "img/tavern/item_saikoro1_b.png");
  EXPECT_EQ(c.savedItems(), carrying({{kDice, 1}}));
}

// The key bit joins only in the hole's close-up, at the first tap there. The
// record takes the whole join at once; the panel and the key's page follow
// 800 ms later.
TEST(TavernViewer, TheKeyBitJoinsInTheHoleCloseUp) {
  Carrying c({{kOpener, 1}, {kKeyBit, 1}, {kDice, 1}});
  Tavern& s = c.s;
  s.openPage(kOpener);
  EXPECT_FALSE(s.touchable("holeUp"));
  EXPECT_FALSE(s.touchable("under_b"));
  s.select(kKeyBit);
  ASSERT_TRUE(s.h.tapName("hole"));  // the front has nothing to take it: the close-up opens
  EXPECT_EQ(pagePath(s), "img/tavern/item_sennnuki_b.png");
  EXPECT_FALSE(s.seen("item"));
  EXPECT_TRUE(s.seen("holeUpPic"));
  EXPECT_FALSE(s.touchable("hole"));
  EXPECT_TRUE(c.inPanel(kKeyBit));
  // Down and up again: the opener, then the close-up.
  ASSERT_TRUE(s.h.tapName("under_b"));
  EXPECT_TRUE(s.seen("item"));
  EXPECT_FALSE(s.seen("holeUpPic"));
  EXPECT_FALSE(s.touchable("under_b"));
  ASSERT_TRUE(s.h.tapName("hole"));
  // Anything but the key bit does nothing there.
  s.select(kDice);
  ASSERT_TRUE(s.h.tapName("holeUp"));
  EXPECT_TRUE(s.heard().empty());
  EXPECT_TRUE(s.seen("holeUpPic"));

  s.select(kKeyBit);
  ASSERT_TRUE(s.h.tapName("holeUp"));
  EXPECT_EQ(s.heard(), (Heard{{2, Tavern::file(s.snd().key_open_sound)}}));
  EXPECT_TRUE(s.seen("holeKeyPic"));
  for (const char* z : {"holeUp", "under_b", "hole"}) EXPECT_FALSE(s.touchable(z)) << z;
  EXPECT_EQ(c.panel().getSelectItem(), 0);
  EXPECT_FALSE(c.inPanel(kKeyBit));
  EXPECT_TRUE(c.inPanel(kOpener));  // until the key is made
  EXPECT_FALSE(c.inPanel(kOpenerKey));
  s.h.advance(750);
  EXPECT_TRUE(s.heard().empty());
  EXPECT_EQ(game::stage::openPageSlot(), kOpener);
  s.h.advance(100);
  EXPECT_EQ(s.heard(), (Heard{{30, Tavern::file(s.snd().item_get_sound)}}));
  EXPECT_EQ(game::stage::openPageSlot(), kOpenerKey);
  EXPECT_EQ(pagePath(s), "img/tavern/item_sennnuki_key_b.png");
  EXPECT_FALSE(c.inPanel(kOpener));
  EXPECT_TRUE(c.inPanel(kOpenerKey));
  EXPECT_FLOAT_EQ(c.panel().itemX(kOpenerKey), c.panel().itemX(kOpener));
  EXPECT_EQ(c.savedItems(), carrying({{kOpenerKey, 1}, {kDice, 1}}));
  EXPECT_EQ(s.saved()["item_key_kakera"], 0);
  EXPECT_EQ(s.saved()["item_sennnuki"], 0);
  EXPECT_EQ(s.saved()["item_gattai_key"], 0);
}

// A view left during the 800 ms saves the join finished; the key's page then
// opens over the next view. Back on the title there is no panel to show it.
TEST(TavernViewer, AViewLeftDuringTheJoinSavesItFinished) {
  auto join = [](Carrying& c) {
    c.s.openPage(kOpener);
    ASSERT_TRUE(c.s.h.tapName("hole"));
    c.s.select(kKeyBit);
    ASSERT_TRUE(c.s.h.tapName("holeUp"));
    c.s.heard();
  };
  {
    Carrying c({{kOpener, 1}, {kKeyBit, 1}});
    join(c);
    ASSERT_TRUE(c.s.h.tapName("pageClose"));
    c.s.walk({{"left", "Tavern_Left"}});
    EXPECT_EQ(c.s.saved()["item"], carrying({{kOpenerKey, 1}}));
    c.s.heard();
    c.s.h.advance(850);
    EXPECT_EQ(c.s.heard(), (Heard{{30, Tavern::file(c.s.snd().item_get_sound)}}));
    EXPECT_EQ(game::stage::openPageSlot(), kOpenerKey);
    EXPECT_EQ(c.s.h.currentName(), view("Tavern_Left"));
    EXPECT_TRUE(c.panel().isOpen());
    EXPECT_TRUE(c.inPanel(kOpenerKey));
  }
  {
    Carrying c({{kOpener, 1}, {kKeyBit, 1}});
    join(c);
    // As the menu's way back does: the panel's display goes, the title comes.
    c.panel().deletePanel();
    c.s.t.backToTitle();
    EXPECT_EQ(c.s.saved()["item"], carrying({{kOpenerKey, 1}}));
    c.s.h.advance(900);
    for (const auto& [ch, file] : c.s.heard()) EXPECT_NE(ch, 30) << file;
    EXPECT_FALSE(G().pickUpImgGroup);
    EXPECT_FALSE(c.panel().group());
    EXPECT_EQ(c.s.h.currentName(), "scene.Opening");
  }
}

// The handle's page: the pull, the flip arrow, the socket's close-up.
TEST(TavernViewer, TheHandleShowsTheDiceOnlyOnItsBackAndInTheCloseUp) {
  Carrying c({{kHandle, kHandleWithDice}});
  Tavern& s = c.s;
  s.openPage(kHandle);
  EXPECT_EQ(pagePath(s), "img/tavern/item_handle_omote_b.png");
  EXPECT_TRUE(s.seen("item"));
  for (const char* p : {"diceOnBack", "diceOnUp", "back"}) EXPECT_FALSE(s.seen(p)) << p;
  EXPECT_FALSE(s.touchable("handleSocket"));
  EXPECT_TRUE(s.touchable("yajirusi"));
  EXPECT_EQ(s.get("yajirusi")->path, "img/yajirusi_000.png");
  EXPECT_FALSE(s.touchable("under_b"));

  // The pull on the front: the front pulled while held, no dice.
  const std::string pullSound = Tavern::file(s.snd().handle_soutyaku_sound);
  ASSERT_TRUE(s.h.pressName("pull"));
  EXPECT_EQ(s.heard(), (Heard{{1, pullSound}}));
  EXPECT_TRUE(s.seen("frontPulled"));
  EXPECT_FALSE(s.seen("item"));
  EXPECT_FALSE(s.seen("diceOnBackPulled"));
  s.h.releaseName("pull");
  EXPECT_TRUE(s.seen("item"));
  EXPECT_FALSE(s.seen("frontPulled"));
  EXPECT_TRUE(G().pickUpImgGroup);

  // Turned over: the small dice in the socket; the arrow's touch stays its own.
  ASSERT_TRUE(s.h.tapName("yajirusi"));
  EXPECT_TRUE(s.heard().empty());  // the pull beneath heard nothing
  EXPECT_TRUE(G().pickUpImgGroup);
  EXPECT_TRUE(s.seen("back"));
  EXPECT_FALSE(s.seen("item"));
  EXPECT_TRUE(s.seen("diceOnBack"));
  EXPECT_TRUE(s.touchable("handleSocket"));
  // The pull on the back swaps the dice too, and a move puts both back.
  ASSERT_TRUE(s.h.pressName("pull"));
  EXPECT_EQ(s.heard(), (Heard{{1, pullSound}}));
  EXPECT_TRUE(s.seen("backPulled") && s.seen("diceOnBackPulled"));
  EXPECT_FALSE(s.seen("back") || s.seen("diceOnBack"));
  s.h.move(200, 175);
  EXPECT_TRUE(s.seen("back") && s.seen("diceOnBack"));
  EXPECT_FALSE(s.seen("backPulled") || s.seen("diceOnBackPulled"));
  s.h.release(200, 175);

  // The socket close-up: the bigger dice, the down button in the arrow's place.
  ASSERT_TRUE(s.h.tapName("handleSocket"));
  EXPECT_TRUE(s.seen("socketUpPic"));
  EXPECT_TRUE(s.seen("diceOnUp"));
  EXPECT_FALSE(s.seen("diceOnBack") || s.seen("back"));
  for (const char* z : {"pull", "handleSocket", "yajirusi"}) EXPECT_FALSE(s.touchable(z)) << z;
  EXPECT_TRUE(s.touchable("socketUp"));
  EXPECT_TRUE(s.touchable("under_b"));
  ASSERT_TRUE(s.h.tapName("under_b"));
  EXPECT_TRUE(s.seen("back") && s.seen("diceOnBack"));
  EXPECT_FALSE(s.seen("socketUpPic") || s.seen("diceOnUp"));
  ASSERT_TRUE(s.h.tapName("yajirusi"));
  EXPECT_TRUE(s.seen("item"));
  EXPECT_FALSE(s.seen("diceOnBack") || s.seen("back"));
  EXPECT_FALSE(s.touchable("handleSocket"));
  EXPECT_EQ(c.savedItems(), carrying({{kHandle, kHandleWithDice}}));
}

// The socket close-up's tap, in its order of tests: the dice selected goes
// in; else a dice inside comes out, whatever is selected; else the text.
TEST(TavernViewer, TheSocketTakesTheDiceGivesItBackOrSaysWhatItIs) {
  struct Case {
    const char* what;
    int dice, handle;  // slots 2 and 5 before
    int select;        // 0: the handle itself (the page's own selection)
    int diceAfter, handleAfter;
    bool sound, diceShown, text;
  };
  const Case cases[] = {
      {"dice selected: in", 1, 1, kDice, 0, kHandleWithDice, true, true, false},
      {"dice inside, the handle selected: out", 0, kHandleWithDice, 0, 1, 1, true, false, false},
      {"dice inside, another item selected: out", 0, kHandleWithDice, kMatch, 1, 1, true, false, false},
      {"no dice, the handle selected: the text", 1, 1, 0, 1, 1, false, false, true},
      {"no dice, another item selected: the text", 1, 1, kMatch, 1, 1, false, false, true},
      {"no dice in the panel at all: the text", 0, 1, 0, 0, 1, false, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Carrying c({{kDice, k.dice}, {kHandle, k.handle}, {kMatch, 1}});
    Tavern& s = c.s;
    s.openPage(kHandle);
    ASSERT_TRUE(s.h.tapName("yajirusi"));
    ASSERT_TRUE(s.h.tapName("handleSocket"));
    if (k.select) s.select(k.select);
    G().itemText->alpha = 0;
    G().itemText->text.clear();
    ASSERT_TRUE(s.h.tapName("socketUp"));
    const Heard click{{2, Tavern::file(s.snd().saikoro_bank_sound)}};
    EXPECT_EQ(s.heard(), k.sound ? click : Heard{});
    EXPECT_EQ(s.seen("diceOnUp"), k.diceShown);
    s.h.advance(300);
    if (k.text) {
      EXPECT_EQ(G().itemText->text, "四角に窪んでいる");
      EXPECT_NEAR(G().itemText->alpha, 0.8f, 1e-3);
      EXPECT_FLOAT_EQ(G().itemText->x, 185);
      EXPECT_FLOAT_EQ(G().itemText->y, 45);
      EXPECT_EQ(G().itemText->textColor.r, 0);
      EXPECT_EQ(G().itemText->type, "sceneMes");
      EXPECT_EQ(c.panel().getSelectItem(), k.select ? k.select : kHandle);  // the selection stays
    } else {
      EXPECT_FLOAT_EQ(G().itemText->alpha, 0);
      EXPECT_TRUE(c.panel().isOpen());
      EXPECT_EQ(c.panel().getSelectItem(), 0);
      EXPECT_EQ(c.inPanel(kDice), k.diceAfter != 0);
    }
    EXPECT_EQ(c.savedItems(), carrying({{kDice, k.diceAfter}, {kHandle, k.handleAfter}, {kMatch, 1}}));
    EXPECT_EQ(s.saved()["item_saikoro"], 0);  // the flags stay
    EXPECT_EQ(s.saved()["item_handle"], 0);
  }
}

// The viewer text on the handle page: put in and taken out again with
// nothing selected, then the text at every tap; the down button fades it,
// closing the page hides it at once.
TEST(TavernViewer, TheSocketsTextFadesWithTheCloseUpAndGoesWithThePage) {
  Carrying c({{kDice, 1}, {kHandle, 1}});
  Tavern& s = c.s;
  s.openPage(kHandle);
  ASSERT_TRUE(s.h.tapName("yajirusi"));
  ASSERT_TRUE(s.h.tapName("handleSocket"));
  const eng::Obj text = G().itemText;
  ASSERT_TRUE(s.h.tapName("socketUp"));  // the handle selected, no dice in
  s.h.advance(300);
  EXPECT_NEAR(text->alpha, 0.8f, 1e-3);
  s.select(kDice);
  ASSERT_TRUE(s.h.tapName("socketUp"));  // in: the text fades in 300 ms
  s.h.advance(150);
  EXPECT_GT(text->alpha, 0);
  EXPECT_LT(text->alpha, 0.8f);
  s.h.advance(200);
  EXPECT_FLOAT_EQ(text->alpha, 0);
  ASSERT_TRUE(s.h.tapName("socketUp"));  // out again, nothing selected
  EXPECT_FALSE(s.seen("diceOnUp"));
  EXPECT_TRUE(c.inPanel(kDice));
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(s.h.tapName("socketUp"));
    s.h.advance(300);
    EXPECT_NEAR(text->alpha, 0.8f, 1e-3);
  }
  ASSERT_TRUE(s.h.tapName("under_b"));
  s.h.advance(150);
  EXPECT_GT(text->alpha, 0);
  s.h.advance(200);
  EXPECT_FLOAT_EQ(text->alpha, 0);
  ASSERT_TRUE(s.h.tapName("handleSocket"));
  ASSERT_TRUE(s.h.tapName("socketUp"));
  s.h.advance(300);
  EXPECT_NEAR(text->alpha, 0.8f, 1e-3);
  ASSERT_TRUE(s.h.tapName("pageClose"));
  EXPECT_FLOAT_EQ(text->alpha, 0);
  // Reopened, the page starts on the handle's front.
  s.openPage(kHandle);
  EXPECT_TRUE(s.seen("item"));
  EXPECT_FALSE(s.seen("back"));
}

TEST(TavernViewer, TheBoardGameBoxOpensOnceAndShowsItsBoard) {
  Carrying c({{kBoardGame, 1}});
  Tavern& s = c.s;
  s.openPage(kBoardGame);
  EXPECT_FALSE(s.touchable("board"));
  ASSERT_TRUE(s.h.tapName("boardBox"));
  EXPECT_EQ(s.heard(), (Heard{{2, Tavern::file(s.snd().item_sound)}}));
  EXPECT_FALSE(s.seen("item"));
  EXPECT_TRUE(s.seen("boxOpen"));
  EXPECT_FLOAT_EQ(s.get("boxOpen")->width, 300);
  EXPECT_FALSE(s.touchable("boardBox"));
  // The page's own parts first, then the box's pictures, zones and button: the
  // open box lies over the close button, which still answers at its place.
  std::vector<std::string> order;
  for (const eng::Obj& o : s.page()->children()) order.push_back(o->name);
  EXPECT_EQ(order, (std::vector<std::string>{"pageScreen", "pageBack", "item", "pageClose", "boxOpen", "boardUp", "boardBox",
                                             "board", "under_b"}));
  ASSERT_TRUE(s.h.tapName("board"));
  EXPECT_TRUE(s.seen("boardUp"));
  EXPECT_FALSE(s.seen("boxOpen"));
  EXPECT_FALSE(s.touchable("board"));
  ASSERT_TRUE(s.h.tapName("under_b"));
  EXPECT_TRUE(s.seen("boxOpen"));
  EXPECT_FALSE(s.seen("boardUp"));
  EXPECT_TRUE(s.touchable("board"));
  EXPECT_FALSE(s.touchable("under_b"));
  EXPECT_TRUE(s.heard().empty());
  s.h.tap(340 + 2, 40 + 2);  // just inside the close button's corner, under the open box
  EXPECT_FALSE(G().pickUpImgGroup);
  EXPECT_EQ(s.heard(), (Heard{{29, Tavern::file(s.snd().button_sound)}}));
  s.openPage(kBoardGame);
  EXPECT_TRUE(s.seen("item"));
  EXPECT_FALSE(s.seen("boxOpen"));
}

// An item list asking for it tints the pages' zones red and their screen
// grey, for the rest of the run.
TEST(TavernViewer, ADebugListTintsThePagesZones) {
  Carrying c({{kOpener, 1}});
  Tavern& s = c.s;
  s.openPage(kOpener);
  EXPECT_EQ(s.get("hole")->fillOpacity, 0);
  EXPECT_EQ(s.get("pageScreen")->fillOpacity, 0);
  ASSERT_TRUE(s.h.tapName("pageClose"));
  game::ItemList debug = game::tavern::tavernItems();
  debug.debugMode = true;
  c.panel().newPanel(game::stage::tavern().panel, debug, std::make_shared<eng::Json>(tavernRecord(
                         {{"item", carrying({{kOpener, 1}})}})), "big");
  s.openPage(kOpener);
  const eng::Obj hole = s.get("hole"), screen = s.get("pageScreen");
  EXPECT_EQ(hole->fillOpacity, 125);
  EXPECT_EQ(hole->fill.r, 255);
  EXPECT_EQ(screen->fillOpacity, 125);
  EXPECT_EQ(screen->fill.r, 100);
  G().tintPageZones = false;
}

}  // namespace
