#include "pi/pickUpItemViewer_Tavern.h"

#include <array>
#include <memory>

#include "getItemPanelGroup.h"
#include "globals.h"
#include "scene/tavern/tavernStage.h"
#include "sounds.h"
#include "stage/itemPage.h"
#include "stage/zones.h"

namespace game {

namespace {

using stage::Box;
using stage::ItemPage;
using namespace tavern;

constexpr const char* kViewerName = "pi.pickUpItemViewer_Tavern";

struct PageOf {
  const char* img;
  float w = 200, h = 200;
};

// Slot order.
constexpr std::array<PageOf, 14> kPages{{
    {"img/tavern/item_sennnuki_b.png"},
    {"img/tavern/item_saikoro1_b.png"},  // the first of the faces below
    {"img/tavern/item_driver_b.png"},
    {"img/tavern/item_kanagu_b.png"},
    {"img/tavern/item_handle_omote_b.png"},
    {"img/tavern/item_memo1.png"},
    {"img/tavern/item_match_b.png"},
    {"img/tavern/item_coin.png"},
    {"img/tavern/item_memo2.png"},
    {"img/tavern/item_memo_gattai.png"},
    {"img/tavern/item_sugoroku_close.png", 270, 180},
    {"img/tavern/item_key_kakera_b.png"},
    {"img/tavern/item_sennnuki_key_b.png"},
    {"img/antique/item_key_b.png"},
}};

// Zones, over the page pictures (the page's centre is 240, 140).
constexpr Box kWholeItem{140, 40, 200, 200};   // a memo, the dice
constexpr Box kHole{130, 130, 90, 90};         // the opener's hole
constexpr Box kHoleUp{180, 60, 100, 100};      // the hole, close up
constexpr Box kPull{140, 115, 110, 110};       // the handle's ball
constexpr Box kHandleSocket{260, 60, 100, 100};  // the square socket on the handle's back
constexpr Box kSocketUp{215, 110, 80, 80};     // the socket, close up
constexpr Box kBoardBox{140, 40, 200, 180};    // the closed board-game box
constexpr Box kBoard{150, 150, 90, 90};        // the folded board in the open box
// The flip arrow and the down button share one place.
constexpr Box kPageButton{205, 202.5f, 70, 35};

// The dice's page shows five of its faces, the first on opening.
constexpr std::array<const char*, 5> kDiceFaces{{
    "img/tavern/item_saikoro1_b.png",
    "img/tavern/item_saikoro2_b.png",
    "img/tavern/item_saikoro3_b.png",
    "img/tavern/item_saikoro4_b.png",
    "img/tavern/item_saikoro5_b.png",
}};
constexpr int kJoinDelayMs = 800;

// What lives for one filling of the panel: the record whose `item` array
// the pages change.
using Filling = stage::PageRecord;
using stage::shown;

ItemPanel* panel() { return G().itemPanelHandler.get(); }

ItemPage openPage(int slot) {
  const PageOf& pg = kPages[static_cast<size_t>(slot - 1)];
  ItemPage p = stage::openItemPage(stage::tavern().page, slot, pg.img, pg.w, pg.h);
  p.picture->name = "item";
  return p;
}

// The down button that leaves a page's close-up, hidden until one is open.
eng::Obj downButton(const ItemPage& p, std::function<void()> onTap) {
  eng::Obj b = stage::tapZone(p.group, "under_b", kPageButton, std::move(onTap), {.picture = "img/under_button.png"});
  b->visible = false;
  return b;
}

eng::Obj hiddenZone(const ItemPage& p, const std::string& name, const Box& box, std::function<void()> onTap) {
  eng::Obj z = stage::pageZone(p.group, name, box, std::move(onTap));
  z->visible = false;
  return z;
}

// ---- memo 1 and memo 2 ----

// Either memo's page joins the other memo into the combined one.
void openMemo(const std::shared_ptr<Filling>& f, int slot, int other) {
  ItemPage p = openPage(slot);
  stage::pageZone(p.group, "memo", kWholeItem, [f, other] {
    if (stage::panelSelection() != other) return;
    f->set(kMemo1, 0);
    f->set(kMemo2, 0);
    f->set(kCombinedMemo, 1);
    play(G().snd.item_get_sound, 30);
    stage::panelView();
    openPage(kCombinedMemo);
  });
}

// ---- the dice ----

void openDice() {
  ItemPage p = openPage(kDice);
  auto face = std::make_shared<size_t>(0);
  eng::WeakObj pic = p.picture;
  stage::pageZone(p.group, "diceFace", kWholeItem, [face, pic] {
    *face = (*face + 1) % kDiceFaces.size();
    if (auto o = pic.lock()) o->path = kDiceFaces[*face];
  });
}

// ---- the bottle opener and the key bit ----

void joinKeyBit(const std::shared_ptr<Filling>& f) {
  play(G().snd.key_open_sound, 2);
  // The key is made in one change of the record, so that a view left in the
  // next 800 ms saves it whole; only what the player sees waits: the panel
  // shows the opener without the key bit until then.
  f->set(kKeyBit, 0);
  stage::panelView();
  f->set(kOpener, 0);
  f->set(kOpenerKey, 1);
  eng::WeakObj display = panel() ? panel()->group() : nullptr;
  eng::after(kJoinDelayMs, [display] {
    // Back on the title the panel has no display: nothing to show the key on.
    eng::Obj d = display.lock();
    if (!d || d->removed() || !panel() || panel()->group() != d) return;
    play(G().snd.item_get_sound, 30);
    stage::panelView();
    openPage(kOpenerKey);
  });
}

void openOpener(const std::shared_ptr<Filling>& f) {
  ItemPage p = openPage(kOpener);
  struct Opener {
    eng::WeakObj front, holeUp, holeWithKey, holeZone, holeUpZone, down;
  };
  auto o = std::make_shared<Opener>();
  o->front = p.picture;
  o->holeUp = stage::pagePicture(p, "holeUpPic", "img/tavern/item_sennnuki_ana_b.png", 200, 200, false);
  o->holeWithKey = stage::pagePicture(p, "holeKeyPic", "img/tavern/item_sennnuki_ana_key_b.png", 200, 200, false);
  auto closeUp = [o](bool open) {
    shown(o->front, !open);
    shown(o->holeZone, !open);
    shown(o->holeUp, open);
    shown(o->holeUpZone, open);
    shown(o->down, open);
  };
  o->holeZone = stage::pageZone(p.group, "hole", kHole, [closeUp] { closeUp(true); });
  o->holeUpZone = hiddenZone(p, "holeUp", kHoleUp, [f, o] {
    if (stage::panelSelection() != kKeyBit) return;
    // The key bit stays in the hole: no way back.
    shown(o->holeUp, false);
    shown(o->holeUpZone, false);
    shown(o->down, false);
    shown(o->holeWithKey, true);
    joinKeyBit(f);
  });
  o->down = downButton(p, [closeUp] { closeUp(false); });
}

// ---- the handle ----

// Two holds at once: the handle and the dice in it swap for their pulled pictures.
stage::Hold both(stage::Hold a, stage::Hold b) {
  return {.moved =
              [a, b](const eng::TouchEvent& e) {
                a.moved(e);
                b.moved(e);
              },
          .released = {},
          .ended =
              [a, b] {
                a.ended();
                b.ended();
              }};
}

void openHandle(const std::shared_ptr<Filling>& f) {
  ItemPage p = openPage(kHandle);
  enum class Side { Front, Back, Socket };
  struct Handle {
    Side side = Side::Front;
    eng::WeakObj front, frontPulled, back, backPulled, socketUp, diceBack, diceBackPulled, diceUp;
    eng::WeakObj pull, socket, socketUpZone, flip, down;
  };
  auto h = std::make_shared<Handle>();
  auto carriesDice = [f] { return f->slot(kHandle) == kHandleWithDice; };
  h->front = p.picture;
  h->frontPulled = stage::pagePicture(p, "frontPulled", "img/tavern/item_handle_omote_hiku_b.png", 200, 200, false);
  h->back = stage::pagePicture(p, "back", "img/tavern/item_handle_ura_b.png", 200, 200, false);
  h->backPulled = stage::pagePicture(p, "backPulled", "img/tavern/item_handle_ura_hiku_b.png", 200, 200, false);
  h->socketUp = stage::pagePicture(p, "socketUpPic", "img/tavern/item_handle_ura_up_b.png", 200, 200, false);
  h->diceUp =
      stage::pagePicture(p, "diceOnUp", "img/tavern/item_handle_ura_saikoro_b.jpg", 48.5f, 53.5f, 257.5f, 151.5f, false);
  h->diceBack =
      stage::pagePicture(p, "diceOnBack", "img/tavern/item_handle_saikoro_b.jpg", 21.5f, 20.5f, 306, 106, false);
  h->diceBackPulled = stage::pagePicture(p, "diceOnBackPulled", "img/tavern/item_handle_saikoro_hiku_b.jpg", 21,
                                         18.5f, 306, 106, false);

  h->pull = stage::pressZone(p.group, "pull", kPull, [h, carriesDice](const eng::TouchEvent&) -> stage::Hold {
    play(G().snd.handle_soutyaku_sound, G().seChannel);
    if (h->side == Side::Front) return stage::swapWhileHeld(h->frontPulled.lock(), h->front.lock());
    stage::Hold handle = stage::swapWhileHeld(h->backPulled.lock(), h->back.lock());
    if (!carriesDice()) return handle;
    return both(handle, stage::swapWhileHeld(h->diceBackPulled.lock(), h->diceBack.lock()));
  });
  h->socket = hiddenZone(p, "handleSocket", kHandleSocket, [h, carriesDice] {
    h->side = Side::Socket;
    shown(h->back, false);
    shown(h->diceBack, false);
    shown(h->socketUp, true);
    shown(h->diceUp, carriesDice());
    shown(h->pull, false);
    shown(h->socket, false);
    shown(h->socketUpZone, true);
    shown(h->flip, false);
    shown(h->down, true);
  });
  h->socketUpZone = hiddenZone(p, "socketUp", kSocketUp, [f, h, carriesDice] {
    if (stage::panelSelection() == kDice) {
      f->set(kDice, 0);
      f->set(kHandle, kHandleWithDice);
      play(G().snd.saikoro_bank_sound, 2);
      shown(h->diceUp, true);
      stage::panelView();
      stage::fadePageTextOut(300);
    } else if (carriesDice()) {
      // Whatever is selected, the dice comes out.
      f->set(kDice, 1);
      f->set(kHandle, 1);
      play(G().snd.saikoro_bank_sound, 2);
      shown(h->diceUp, false);
      stage::panelView();
    } else {
      stage::pageText("四角に窪んでいる", 185, 45, {0, 0, 0});
    }
  });

  h->flip = stage::tapZone(
      p.group, "yajirusi", kPageButton,
      [h, carriesDice] {
        const bool toBack = h->side == Side::Front;
        h->side = toBack ? Side::Back : Side::Front;
        shown(h->front, !toBack);
        shown(h->back, toBack);
        shown(h->socket, toBack);
        shown(h->diceBack, toBack && carriesDice());
      },
      {.swallowsTouches = true, .picture = "img/yajirusi_000.png"});
  h->down = downButton(p, [h, carriesDice] {
    h->side = Side::Back;
    shown(h->back, true);
    shown(h->diceBack, carriesDice());
    shown(h->socketUp, false);
    shown(h->diceUp, false);
    shown(h->pull, true);
    shown(h->socket, true);
    shown(h->socketUpZone, false);
    shown(h->flip, true);
    shown(h->down, false);
    stage::fadePageTextOut(300);
  });
}

// ---- the board-game box ----

void openBoardGame() {
  ItemPage p = openPage(kBoardGame);
  struct BoardGame {
    eng::WeakObj closed, open, board, boxZone, boardZone, down;
  };
  auto b = std::make_shared<BoardGame>();
  b->closed = p.picture;
  b->open = stage::pagePicture(p, "boxOpen", "img/tavern/item_sugoroku_open.png", 300, 200, false);
  b->board = stage::pagePicture(p, "boardUp", "img/tavern/item_sugoroku_up.png", 300, 200, false);
  b->boxZone = stage::pageZone(p.group, "boardBox", kBoardBox, [b] {
    play(G().snd.item_sound, 2);
    shown(b->closed, false);
    shown(b->open, true);
    shown(b->boxZone, false);
    shown(b->boardZone, true);
  });
  // The box cannot be shut again on the page.
  auto lookAtBoard = [b](bool up) {
    shown(b->open, !up);
    shown(b->board, up);
    shown(b->boardZone, !up);
    shown(b->down, up);
  };
  b->boardZone = hiddenZone(p, "board", kBoard, [lookAtBoard] { lookAtBoard(true); });
  // The open box is wider than the closed one and lies over the close
  // button, which still answers there: a picture takes no touch.
  b->down = downButton(p, [lookAtBoard] { lookAtBoard(false); });
}

struct TavernViewer : ItemViewer {};

std::unique_ptr<ItemViewer> build(const ItemList& list, const eng::Record& record, const eng::Obj&) {
  if (list.debugMode) G().tintPageZones = true;
  auto f = std::make_shared<Filling>();
  f->record = record;
  auto v = std::make_unique<TavernViewer>();
  for (int slot = 1; slot <= static_cast<int>(kPages.size()); ++slot) {
    switch (slot) {
      case kOpener:
        v->viewItem.push_back([f] { openOpener(f); });
        break;
      case kDice:
        v->viewItem.push_back([] { openDice(); });
        break;
      case kHandle:
        v->viewItem.push_back([f] { openHandle(f); });
        break;
      case kMemo1:
        v->viewItem.push_back([f] { openMemo(f, kMemo1, kMemo2); });
        break;
      case kMemo2:
        v->viewItem.push_back([f] { openMemo(f, kMemo2, kMemo1); });
        break;
      case kBoardGame:
        v->viewItem.push_back([] { openBoardGame(); });
        break;
      default:
        v->viewItem.push_back([slot] { openPage(slot); });
    }
  }
  return v;
}

}  // namespace

void registerTavernItemViewer() { registerItemViewer(kViewerName, build); }

}  // namespace game
