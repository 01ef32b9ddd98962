/*
 * Gives the item panel nine page openers in slot order, which share one Filling with the stage
 * record and the book sounds. Seven slots open a plain picture, while the bag book can be leafed
 * through and the desk book opens and shuts. How far a book is open is forgotten with its page,
 * but taking the winding key is written to the record.
 */
#include "pi/pickUpItemViewer_Antique.h"

#include <array>
#include <memory>

#include "data/stageRecord.h"
#include "getItemPanelGroup.h"
#include "globals.h"
#include "sounds.h"
#include "stage/itemPage.h"
#include "stage/stageView.h"
#include "standAloneItem.h"

namespace game {

namespace {

using stage::Rotation;

constexpr const char* kViewerName = "pi.pickUpItemViewer_Antique";
constexpr const char* kBookCover = "img/antique/item_book_b.png";
constexpr float kBookW = 270, kBookH = 180;

struct PageOf {
  const char* img;
  float w, h;
};

// Slot order.
constexpr std::array<PageOf, 9> kPages{{
    {"img/antique/item_zennmai_b.png", 200, 200},
    {"img/antique/item_memo_b.png", 200, 200},
    {kBookCover, kBookW, kBookH},
    {"img/antique/item_brush_b.png", 200, 200},
    {"img/antique/item_key_b.png", 200, 200},
    {kBookCover, kBookW, kBookH},
    {"img/antique/item_water_brush_b.png", 200, 200},
    {"img/antique/item_sukureipa_b.png", 200, 200},
    {"img/antique/item_mini_key_b.png", 200, 200},
}};

// Slots count from 1 while kPages counts from 0, so slots 3 and 6 are kPages[2] and kPages[5], the
// two entries with the book cover.
constexpr int kWindingKey = 1, kBagBook = 3, kDeskBook = 6;

// The bag book, leafed from its cover (0) to the cipher spread (6).
constexpr std::array<const char*, 7> kSpreads{{
    kBookCover,
    "img/antique/item_book_open_ana_b.png",  // the hollow holding the winding key
    "img/antique/item_book_open_b.png",
    "img/antique/item_book_open2_b.png",
    "img/antique/item_book_open_b.png",
    "img/antique/item_book_open2_b.png",
    "img/antique/item_book_open_angou_b.png",
}};
constexpr int kHollow = 1, kLastSpread = 6;

// Book zones, over the 270 x 180 book picture.
constexpr stage::Box kWholeBook{105, 50, 270, 180};
// The halves meet at 105 + 135 = 240 and together cover the whole book, so each tap on an open
// spread turns one way.
constexpr stage::Box kLeftHalf{105, 50, 135, 180};
constexpr stage::Box kRightHalf{240, 50, 135, 180};
constexpr stage::Box kKeyInHollow{136, 92, 84, 100};

// What lives for one filling of the panel: the record and the book sounds.
struct Filling {
  eng::Record record;
  Rotation bookClose{11, 15};
  Rotation bookTurn{16, 20};

  int slot(int s) const { return itemSlot(*record, s); }
  void set(int s, int value) { setItemSlot(*record, s, value); }
};

eng::Obj placed(eng::Obj o, const stage::Box& b, const std::string& name) {
  stage::place(o, b);
  o->name = name;
  return o;
}

// A book zone: answers taps, not touches (the back picture beneath swallows those).
eng::Obj bookZone(const eng::Obj& page, const stage::Box& b, const std::string& name, std::function<void()> onTap) {
  return stage::pageZone(page, name, b, std::move(onTap));
}

// The slot must lie in 1 to 9, as the array access does not check it.
stage::ItemPage openPage(int slot) {
  const PageOf& pg = kPages[static_cast<size_t>(slot - 1)];
  stage::ItemPage p = stage::openItemPage(stage::antique().page, slot, pg.img, pg.w, pg.h);
  p.picture->name = "item";
  return p;
}

// The bag book: leafed through; the winding key lies in its hollow spread.
void openBagBook(const std::shared_ptr<Filling>& f) {
  stage::ItemPage p = openPage(kBagBook);
  eng::Obj spread = eng::newImage(kSpreads[kHollow], kBookW, kBookH, p.group);
  spread->name = "spread";
  spread->setAnchor(eng::Anchor::Center);
  spread->x = stage::ItemPage::centreX();
  spread->y = stage::ItemPage::centreY();

  // The page's zones hold the book; the book only looks at the page's objects.
  struct Book {
    // The references are weak because the zones' handlers hold the book; strong ones would close a
    // cycle and keep the page alive.
    int step = 0;
    eng::WeakObj cover, spread, whole, left, right, key, keyZone;
  };
  auto book = std::make_shared<Book>();
  book->cover = p.picture;
  book->spread = spread;
  auto shown = [](const eng::WeakObj& w, bool on) {
    if (auto o = w.lock()) o->visible = on;
  };

  // Sets the visibility of every picture and zone from the step alone, so that moving to a step
  // needs no knowledge of the one before it.
  auto show = [f, book, shown](int step) {
    book->step = step;
    const bool open = step > 0;
    shown(book->cover, !open);
    shown(book->spread, open);
    if (auto s = book->spread.lock(); s && open) s->path = kSpreads[static_cast<size_t>(step)];
    shown(book->whole, !open);
    shown(book->left, open);
    shown(book->right, open);
    // The key depends on the record as well as the step, so leafing back to the hollow after
    // taking it does not bring it back.
    const bool keyThere = step == kHollow && f->slot(kWindingKey) == 0;
    shown(book->key, keyThere);
    shown(book->keyZone, keyThere);
  };
  auto turn = [f, book, show](int delta) {
    const int to = book->step + delta;
    // From step 1 a turn back gives 0, and from step 6 a turn on gives 7; both end at the cover,
    // whereas step 3 turned on simply shows step 4.
    if (to < kHollow || to > kLastSpread) {  // past either end: the book shuts
      f->bookClose.play(G().snd.book_close_sound);
      show(0);
    } else {
      f->bookTurn.play(G().snd.book_sound);
      show(to);
    }
  };

  // The handlers copy show and turn, but the copies share one book, so they also reach the zones
  // that are assigned further down.
  book->whole = bookZone(p.group, kWholeBook, "wholeBook", [f, show] {
    f->bookClose.play(G().snd.book_close_sound);
    show(kHollow);
  });
  book->left = bookZone(p.group, kLeftHalf, "leftHalf", [turn] { turn(-1); });
  book->right = bookZone(p.group, kRightHalf, "rightHalf", [turn] { turn(+1); });
  book->key = placed(eng::newImage("img/antique/item_book_open_zennmai.jpg", kKeyInHollow.width, kKeyInHollow.height,
                                   p.group),
                     kKeyInHollow, "windingKeyPic");
  // Made after the left half, which it overlaps (136 to 220 lies within 105 to 240), so that it
  // lies above that zone.
  book->keyZone = bookZone(p.group, kKeyInHollow, "windingKey", [f, book, shown] {
    // The record is changed before the panel is shown again below, and slot 1 no longer being 0 is
    // what keeps the key from reappearing.
    f->set(kBagBook, 2);
    f->set(kWindingKey, 1);
    play(G().snd.item_get_sound, 30);
    standAloneItem("img/antique/item_zennmai_b.png", 200, 200);
    shown(book->key, false);
    shown(book->keyZone, false);
    if (G().itemPanelHandler) G().itemPanelHandler->view();
  });
  // Inserted again to lift the close button above the pictures and zones added since the page was
  // opened.
  p.group->insert(p.closeButton);
  // Must come last: show skips whatever the book does not yet refer to, and an earlier call would
  // leave later zones in the wrong state.
  show(0);
}

// The desk book: each tap opens or shuts it.
void openDeskBook(const std::shared_ptr<Filling>& f) {
  stage::ItemPage p = openPage(kDeskBook);
  eng::Obj open = placed(eng::newImage("img/antique/item_book2_open.png", kBookW, kBookH, p.group), kWholeBook,
                         "bookOpen");
  open->visible = false;
  // The open picture lies over the cover, so switching it alone is enough. Nothing goes into the
  // record, and the book is shut whenever its page opens.
  bookZone(p.group, kWholeBook, "wholeBook", [f, open] {
    f->bookClose.play(G().snd.book_close_sound);
    open->visible = !open->visible;
  });
  p.group->insert(p.closeButton);
}

struct AntiqueViewer : ItemViewer {};

std::unique_ptr<ItemViewer> build(const ItemList& list, const eng::Record& record, const eng::Obj&) {
  if (list.debugMode) G().tintPageZones = true;
  auto f = std::make_shared<Filling>();
  f->record = record;
  auto v = std::make_unique<AntiqueViewer>();
  // The position in viewItem follows the slot, with slot 1 at index 0, so each slot must push
  // exactly one opener, in order.
  for (int slot = 1; slot <= static_cast<int>(kPages.size()); ++slot) {
    if (slot == kBagBook) {
      v->viewItem.push_back([f] { openBagBook(f); });
    } else if (slot == kDeskBook) {
      v->viewItem.push_back([f] { openDeskBook(f); });
    } else {
      v->viewItem.push_back([slot] { openPage(slot); });
    }
  }
  return v;
}

}  // namespace

void registerAntiqueItemViewer() { registerItemViewer(kViewerName, build); }

}  // namespace game
