#include "pi/pickUpItemViewer_concreate.h"

#include <array>
#include <memory>
#include <vector>

#include "getItemPanelGroup.h"
#include "globals.h"
#include "scene/concreate/concreateStage.h"
#include "sounds.h"
#include "stage/itemPage.h"
#include "standAloneItem.h"

namespace game {

namespace {

using namespace concreate;  // the item slots
using stage::Box;

constexpr const char* kViewerName = "pi.pickUpItemViewer_concreate";

// Slot order; every item is 200 x 200 at the page's centre.
constexpr std::array<const char*, 16> kPages{{
    "img/concreate/item_omori1.png",
    "img/concreate/item_omori2.png",
    "img/concreate/item_hasigo.png",
    "img/concreate/item_bouennkyou.png",
    "img/concreate/item_memo.png",
    "img/concreate/item_hasami.png",
    "img/concreate/item_himo.png",
    "img/concreate/item_omori3.png",
    "img/concreate/item_key_b.png",
    "img/concreate/item_monosasi.png",
    "img/concreate/item_omori4.png",
    "img/concreate/item_last_key.png",
    "img/concreate/item_bouennkyou_nobasu.png",
    "img/concreate/item_monosasi_nobasu.png",
    "img/concreate/item_memo_open.png",
    "img/concreate/item_memo_cut.png",
}};
constexpr float kItemSize = 200;

// The turn-over arrows, turned a quarter anticlockwise about their top-left
// corner: upright strips at the weight's left side.
constexpr Box kToBack{120, 201, 80, 40, -90, stage::Turn::AboutTopLeft};
constexpr Box kToFront{120, 207, 80, 40, -90, stage::Turn::AboutTopLeft};
constexpr float kArrowAlpha = 0.8f;

// Weight 1's back.
constexpr struct {
  float w, h, cx, cy;
} kKeyInCompartment{58.5f, 52.5f, 242.2f, 148.3f};  // its centre
constexpr Box kCompartment{210, 130, 60, 80};
constexpr Box kLidClose{130, 110, 70, 90};
constexpr Box kLidOpen{190, 120, 90, 90};
// Weight 2's hook button, weight 4's mark.
constexpr Box kHookButton{210, 80, 100, 100};
constexpr Box kNotEqualMark{180, 90, 130, 130};
constexpr float kMarkTextLeft = 145, kMarkTextTop = 45;
constexpr int kMarkTextFadeMs = 300;
// The telescope's, the memo's and the ruler's zone, over the item.
constexpr Box kItemZone{140, 60, 200, 200};
// The cut's cover, over everything on the screen.
constexpr Box kCuttingCover{0, 0, 480, 360};
constexpr int kCutMs = 1500;

// What lives for one filling of the panel: the record whose `item` array the
// panel and the views share.
using Filling = stage::PageRecord;
using stage::panelView;
using stage::shown;

stage::ItemPage openPage(int slot) {
  stage::ItemPage p =
      stage::openItemPage(stage::concreate().page, slot, kPages[static_cast<size_t>(slot - 1)], kItemSize, kItemSize);
  p.picture->name = "item";
  return p;
}

// A further picture of the item, where its picture stands; hidden until used.
eng::Obj itemPicture(const stage::ItemPage& p, const char* name, const char* img) {
  return stage::pagePicture(p, name, img, kItemSize, kItemSize, false);
}

// A page zone acting on a tap. It takes its touches, so that where it reaches
// past the back picture the screen below does not close the page.
eng::Obj tapZone(const stage::ItemPage& p, const char* name, const Box& b, std::function<void()> onTap,
                 bool on = true) {
  eng::Obj z = stage::tapZone(p.group, name, b, std::move(onTap),
                              {.swallowsTouches = true, .tinted = G().tintPageZones});
  z->visible = on;
  return z;
}

// A page zone deciding at the press. In the debug mode its tint lies under
// it, the two in a group of their own that shows and hides as one.
eng::Obj pressZone(const stage::ItemPage& p, const char* name, const Box& b,
                   std::function<stage::Hold(const eng::TouchEvent&)> onPress) {
  if (!G().tintPageZones) return stage::pressZone(p.group, name, b, std::move(onPress));
  eng::Obj both = eng::newGroup(p.group);
  stage::place(eng::newRect(b.width, b.height, {255, 0, 0}, 125, both), b);
  stage::pressZone(both, name, b, std::move(onPress));
  return both;
}

// A weight's two sides, turned over by its two arrows. A page always opens
// on the front.
struct Sides {
  std::vector<eng::WeakObj> front;   // shown with the front: the item's picture, the front's zone
  std::vector<eng::WeakObj> backUp;  // shown when the back is turned up
  std::vector<eng::WeakObj> back;    // everything of the back, hidden when the front is turned up
  std::function<void()> frontUp{};   // more to do when the front comes up
};

void showAll(const std::vector<eng::WeakObj>& objs, bool on) {
  for (const eng::WeakObj& o : objs) shown(o, on);
}

// The arrows, standing upright at the weight's left; the page fills in the
// sides as it builds them.
std::shared_ptr<Sides> turnOverArrows(const stage::ItemPage& p) {
  auto sides = std::make_shared<Sides>();
  struct Arrows {
    eng::WeakObj toBack, toFront;
  };
  auto a = std::make_shared<Arrows>();
  auto arrow = [&](const char* name, const char* img, const Box& b, bool toTheBack) {
    eng::Obj o = stage::tapZone(
        p.group, name, b,
        [a, sides, toTheBack] {  // no sound
          shown(a->toBack, !toTheBack);
          shown(a->toFront, toTheBack);
          if (toTheBack) {
            showAll(sides->front, false);
            showAll(sides->backUp, true);
          } else {
            showAll(sides->back, false);
            showAll(sides->front, true);
            if (sides->frontUp) sides->frontUp();
          }
        },
        {.swallowsTouches = true, .picture = img});
    o->alpha = kArrowAlpha;
    return o;
  };
  a->toBack = arrow("toBack", "img/yajirusi_000.png", kToBack, true);
  eng::Obj toFront = arrow("toFront", "img/yajirusi_001.png", kToFront, false);
  toFront->visible = false;
  a->toFront = toFront;
  return sides;
}

// ---- weight 1: the lid and the key compartment on its back ----

void openWeight1(const std::shared_ptr<Filling>& f) {
  stage::ItemPage p = openPage(kWeight1);
  struct Back {
    eng::WeakObj open, shut, key, compartment, lidClose, lidOpen;
  };
  auto w = std::make_shared<Back>();
  w->open = itemPicture(p, "weight1BackOpen", "img/concreate/item_omori1_ura_open.png");
  w->shut = itemPicture(p, "weight1Back", "img/concreate/item_omori1_ura.png");
  w->key = stage::pagePicture(p, "keyInCompartment", "img/concreate/item_omori1_ura_open_key.jpg", kKeyInCompartment.w,
                              kKeyInCompartment.h, kKeyInCompartment.cx, kKeyInCompartment.cy, false);

  auto lid = [f, w](bool open) {
    play(G().snd.omori1_open_sound, open ? 3 : 4);
    shown(w->open, open);
    shown(w->shut, !open);
    shown(w->lidOpen, !open);
    shown(w->lidClose, open);
    shown(w->compartment, open);
    shown(w->key, open && f->slot(kSmallKey) == 0);
  };
  w->compartment = tapZone(
      p, "compartment", kCompartment,
      [f, w] {
        if (stage::panelSelection() == kSmallKey) {  // put back
          play(G().snd.key_put_sound, 5);
          shown(w->key, true);
          f->set(kSmallKey, 0);
          panelView();
        } else if (f->slot(kSmallKey) == 0) {  // taken out, whatever is selected
          shown(w->key, false);
          f->set(kSmallKey, 1);
          play(G().snd.item_get_sound, 30);
          standAloneItem("img/concreate/item_key_b.png", 200, 200);
          panelView();  // unlike a pickup the panel shows, and the page stays under the close-up
        }
      },
      false);
  auto sides = turnOverArrows(p);
  // Above the arrow to the front: where they overlap, the lid shuts.
  w->lidClose = tapZone(p, "lidClose", kLidClose, [lid] { lid(false); }, false);
  w->lidOpen = tapZone(p, "lidOpen", kLidOpen, [lid] { lid(true); }, false);
  sides->front = {p.picture};
  sides->backUp = {w->shut, w->lidOpen};  // always with the lid shut
  sides->back = {w->open, w->shut, w->key, w->compartment, w->lidClose, w->lidOpen};
}

// ---- weight 2: the hook button on its front ----

void openWeight2(const std::shared_ptr<Filling>&) {
  stage::ItemPage p = openPage(kWeight2);
  eng::Obj back = itemPicture(p, "weight2Back", "img/concreate/item_omori2_ura.png");
  eng::Obj pressed = itemPicture(p, "weight2Pressed", "img/concreate/item_omori2_move.png");
  auto sides = turnOverArrows(p);
  auto click = std::make_shared<stage::Rotation>(1, 5);  // restarts with the page
  eng::Obj button = pressZone(p, "hookButton", kHookButton,
                              [click, pressed = eng::WeakObj(pressed), item = eng::WeakObj(p.picture)](
                                  const eng::TouchEvent&) {
                                click->play(G().snd.door_1_sound);
                                return stage::swapWhileHeld(pressed.lock(), item.lock());
                              });
  sides->front = {p.picture, button};
  sides->backUp = sides->back = {back};
}

// ---- weight 4: the not-equal mark on its back ----

void openWeight4(const std::shared_ptr<Filling>&) {
  stage::ItemPage p = openPage(kWeight4);
  eng::Obj back = itemPicture(p, "weight4Back", "img/concreate/item_omori4_ura.png");
  auto sides = turnOverArrows(p);
  eng::Obj mark = pressZone(p, "notEqualMark", kNotEqualMark, [](const eng::TouchEvent&) {
    stage::pageText("ノットイコールの記号だ", kMarkTextLeft, kMarkTextTop, {200, 200, 200});
    return stage::Hold{};
  });
  mark->visible = false;
  sides->front = {p.picture};
  sides->backUp = sides->back = {back, mark};
  sides->frontUp = [] { stage::fadePageTextOut(kMarkTextFadeMs); };
}

// ---- the telescope: extended once, then turned over ----

void openTelescope(const std::shared_ptr<Filling>& f, int slot) {
  stage::ItemPage p = openPage(slot);
  struct Telescope {
    eng::WeakObj item, longBack, longFront;
    bool backUp = false;
  };
  auto t = std::make_shared<Telescope>();
  t->item = p.picture;
  t->longBack = itemPicture(p, "telescopeLongBack", "img/concreate/item_bouennkyou_nobasu_ura.png");
  t->longFront = itemPicture(p, "telescopeLong", "img/concreate/item_bouennkyou_nobasu.png");
  tapZone(p, "telescopeZone", kItemZone, [f, t] {
    shown(t->item, false);
    if (f->slot(kLongTelescope) == 0) {
      play(G().snd.nobasu_sound, 2);
      f->set(kTelescope, 0);
      f->set(kLongTelescope, 1);
      shown(t->longFront, true);
      t->backUp = false;
      panelView(kLongTelescope);  // its next tap in the panel opens its page
      return;
    }
    t->backUp = !t->backUp;  // the back first; nothing folds it again
    shown(t->longBack, t->backUp);
    shown(t->longFront, !t->backUp);
  });
}

// ---- the memo: opened, then cut with the scissors ----

void openMemo(const std::shared_ptr<Filling>& f, int slot) {
  stage::ItemPage p = openPage(slot);
  struct Memo {
    eng::WeakObj item, cut, opened, cover;
  };
  auto m = std::make_shared<Memo>();
  m->item = p.picture;
  m->cut = itemPicture(p, "memoCut", "img/concreate/item_memo_cut.png");
  m->opened = itemPicture(p, "memoOpen", "img/concreate/item_memo_open.png");
  tapZone(p, "memoZone", kItemZone, [f, m, page = eng::WeakObj(p.group)] {
    if (f->slot(kCutMemo) == 1) return;
    if (f->slot(kOpenedMemo) == 1) {
      if (stage::panelSelection() != kScissors) return;
      shown(m->cover, true);
      play(G().snd.hasami_memo_sound, 11);
      f->set(kOpenedMemo, 0);
      f->set(kCutMemo, 1);
      // The panel keeps the opened memo until the cut is done.
      eng::after(
          kCutMs,
          [m] {
            shown(m->cover, false);
            shown(m->item, false);
            shown(m->opened, false);
            shown(m->cut, true);
            panelView();
          },
          page.lock());
      return;
    }
    if (f->slot(kMemo) == 1) {  // whatever is selected
      play(G().snd.book_sound, 2);
      f->set(kMemo, 0);
      f->set(kOpenedMemo, 1);
      shown(m->item, false);
      shown(m->opened, true);
      panelView(kOpenedMemo);
    }
  });
  // While the scissors cut, nothing on the screen takes a touch.
  eng::Obj cover = eng::newRect(kCuttingCover.width, kCuttingCover.height, {0, 0, 0}, 0, p.group);
  cover->name = "cuttingCover";
  stage::place(cover, kCuttingCover);
  cover->onTouch = [](const eng::TouchEvent&) { return true; };
  cover->onTap = [](const eng::TapEvent&) { return true; };
  cover->visible = false;
  m->cover = cover;
}

// ---- the ruler: every tap extends or folds it ----

void openRuler(const std::shared_ptr<Filling>& f, int slot) {
  stage::ItemPage p = openPage(slot);
  struct Ruler {
    eng::WeakObj item, ruler, longRuler;
  };
  auto r = std::make_shared<Ruler>();
  r->item = p.picture;
  r->ruler = itemPicture(p, "rulerPic", "img/concreate/item_monosasi.png");
  r->longRuler = itemPicture(p, "rulerLong", "img/concreate/item_monosasi_nobasu.png");
  tapZone(p, "rulerZone", kItemZone, [f, r] {
    const bool fold = f->slot(kLongRuler) == 1;
    play(G().snd.monosasi_sound, fold ? 2 : 3);
    f->set(kRuler, fold ? 1 : 0);
    f->set(kLongRuler, fold ? 0 : 1);
    panelView(fold ? kRuler : kLongRuler);
    shown(r->item, false);
    shown(r->ruler, fold);
    shown(r->longRuler, !fold);
  });
}

struct ConcreateViewer : ItemViewer {};

std::unique_ptr<ItemViewer> build(const ItemList& list, const eng::Record& record, const eng::Obj&) {
  if (list.debugMode) G().tintPageZones = true;
  auto f = std::make_shared<Filling>();
  f->record = record;
  auto v = std::make_unique<ConcreateViewer>();
  for (int slot = 1; slot <= static_cast<int>(kPages.size()); ++slot) {
    std::function<void()> open;
    switch (slot) {
      case kWeight1: open = [f] { openWeight1(f); }; break;
      case kWeight2: open = [f] { openWeight2(f); }; break;
      case kWeight4: open = [f] { openWeight4(f); }; break;
      case kTelescope:
      case kLongTelescope: open = [f, slot] { openTelescope(f, slot); }; break;
      case kMemo:
      case kOpenedMemo: open = [f, slot] { openMemo(f, slot); }; break;
      case kRuler:
      case kLongRuler: open = [f, slot] { openRuler(f, slot); }; break;
      default: open = [slot] { openPage(slot); }; break;  // only shows the item
    }
    v->viewItem.push_back(std::move(open));
  }
  return v;
}

}  // namespace

void registerConcreateItemViewer() { registerItemViewer(kViewerName, build); }

}  // namespace game
