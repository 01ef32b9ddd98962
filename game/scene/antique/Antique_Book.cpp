// The bookcase. Behind its upper door five slots hold three books that slide
// into a free neighbour; the player's two books can stand there too. The
// drawer below opens only for the right row of books.
#include <array>

#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {

using stage::Box;
using stage::Hold;

// A neighbour a shelf book tries, with the channel its move sounds on.
struct Try {
  int step = 0;  // +1 right, -1 left, 0 none
  int channel = 0;
};
using Tries = std::array<Try, 2>;  // in order

class Antique_Book : public AntiqueView {
  static constexpr Box kUpperDoor{144, 24, 192, 152};
  static constexpr Box kWing{96, 16, 54, 166};
  static constexpr Box kMemoPlace{152, 126, 32, 44};
  static constexpr Box kDrawer{160, 198, 160, 56};
  static constexpr Box kDrawerOpen{140, 186, 200, 84};
  static constexpr Box kScraperPlace{196, 204, 88, 30};
  static constexpr int kSlots = 5;
  static constexpr Box slotBox(int n) { return {150.f + 36 * (n - 1), 52, 36, 118}; }

  // What a slot holds (`book1` .. `book5`): a shelf book by the way it last
  // moved, or one of the player's books.
  enum Holds : int { kFree = 0, kMovedRight = 1, kMovedLeft = 2, kBagBookHere = -1, kDeskBookHere = -2 };
  static bool shelfBook(int v) { return v > 0; }
  static bool playerBook(int v) { return v < 0; }

  // The neighbours tried, by slot, then by the book's value (moved right, moved left).
  static constexpr std::array<std::array<Tries, 2>, kSlots> kTries{{
      {{{{{+1, 3}, {}}}, {{{+1, 3}, {}}}}},
      {{{{{+1, 4}, {-1, 5}}}, {{{-1, 6}, {+1, 7}}}}},
      {{{{{+1, 8}, {-1, 9}}}, {{{-1, 11}, {+1, 12}}}}},
      {{{{{+1, 13}, {-1, 14}}}, {{{-1, 15}, {+1, 16}}}}},
      {{{{{-1, 17}, {}}}, {{{-1, 17}, {}}}}},
  }};

  // The drawer's answer, slot by slot: a player book, shelf, shelf, player, shelf.
  static constexpr std::array<bool, kSlots> kPlayerBookIn{true, false, false, true, false};

  struct SlotForms {
    eng::Obj free, shelf, player;
  };
  std::array<SlotForms, kSlots> slots;
  eng::Obj closedDoor, wingPic, doorZone, wingZone, memoPic, memoZone;
  eng::Obj drawerZone, ajar, openPic, openZone, scraper;
  stage::Rotation drawerRattle{18, 20};
  bool upperOpen = false, drawerOpen = false;

  int holds(int n) const { return num("book" + std::to_string(n)); }
  void put(int n, int v) { rec()["book" + std::to_string(n)] = v; }

  void build() override {
    background("img/antique/antique_book.jpg");
    closedDoor = pic("upperDoorPic", "img/antique/antique_book_ue_close.jpg", kUpperDoor);
    wingPic = pic("wingPic", "img/antique/antique_book_ue_open.png", kWing);
    for (int n = 1; n <= kSlots; ++n) {
      const std::string i = std::to_string(n);
      SlotForms& s = slots[n - 1];
      s.free = zone("slot" + i, slotBox(n), [this, n] { place(n); });
      s.shelf = button("shelfBook" + i, "img/antique/antique_book" + i + ".png", slotBox(n), [this, n] { slide(n); });
      s.player = button("playerBook" + i, "img/antique/antique_book1_book" + i + ".png", slotBox(n),
                        [this, n] { takeBack(n); });
    }
    // Over the lower part of slot 1's zone.
    memoPic = pic("memoPic", "img/antique/antique_book_memo.jpg", kMemoPlace);
    memoZone = pickupZone("memo", kMemoPlace, {.slot = kMemo, .flag = "item_memo", .closeUp = "img/antique/item_memo_b.png"},
                          memoPic);
    doorZone = zone("upperDoor", kUpperDoor, [this] {
      game::play(snd().desk_hikidasi_open_sound, 23);
      upperOpen = true;
      show();
    });
    wingZone = zone("wing", kWing, [this] {
      game::play(snd().desk_hikidasi_close_sound, 24);
      upperOpen = false;
      show();
    });

    ajar = pic("drawerAjar", "img/antique/antique_book_tyotto_open.jpg", kDrawerOpen, false);
    openPic = pic("drawerOpenPic", "img/antique/antique_book_sita_open.jpg", kDrawerOpen);
    drawerZone = lockZone("drawer", kDrawer,
                          {.isOpen = [this] { return answered(); },
                           .open =
                               [this] {
                                 hidePanel();
                                 game::play(snd().desk_hikidasi_open_sound, 21);
                                 drawerOpen = true;
                                 show();
                               },
                           .ajar = ajar,
                           .rattle = {{snd().hikidasi_locked_sound, &drawerRattle}}});
    openZone = zone("drawerOpen", kDrawerOpen, [this] {
      game::play(snd().desk_hikidasi_close_sound, 22);
      drawerOpen = false;
      show();
    });
    scraper = button("scraper", "img/antique/antique_book_sukureipa.jpg", kScraperPlace, [this] {
      pickUp({.slot = kScraper, .flag = "item_sukureipa", .closeUp = "img/antique/item_sukureipa_b.png"}, {scraper});
    });
    show();
    backArrow(scene("Antique_Right"));
  }

  // Every picture and zone as the door, the drawer and the record have them.
  void show() {
    showIf(closedDoor, !upperOpen);
    showIf(doorZone, !upperOpen);
    showIf(wingPic, upperOpen);
    showIf(wingZone, upperOpen);
    for (int n = 1; n <= kSlots; ++n) {
      const SlotForms& s = slots[n - 1];
      showIf(s.free, upperOpen && holds(n) == kFree);
      showIf(s.shelf, upperOpen && shelfBook(holds(n)));
      showIf(s.player, upperOpen && playerBook(holds(n)));
    }
    const bool memoThere = upperOpen && holds(1) == kFree && num("item_memo") == 0;
    showIf(memoPic, memoThere);
    showIf(memoZone, memoThere);
    showIf(drawerZone, !drawerOpen);
    showIf(openPic, drawerOpen);
    showIf(openZone, drawerOpen);
    showIf(scraper, drawerOpen && num("item_sukureipa") == 0);
  }

  // A shelf book moves into the first free neighbour it tries; a player book blocks like a shelf book.
  void slide(int n) {
    const int v = holds(n);
    for (const Try& t : kTries[n - 1][v == kMovedLeft ? 1 : 0]) {
      if (t.step == 0 || holds(n + t.step) != kFree) continue;
      game::play(snd().book_move_sound, t.channel);
      put(n + t.step, t.step > 0 ? kMovedRight : kMovedLeft);
      put(n, kFree);
      show();
      return;
    }
  }

  void place(int n) {
    int here = 0;
    const char* flag = nullptr;
    switch (selected()) {
      case kBagBook:
        here = kBagBookHere, flag = "item_book1";
        break;
      case kDeskBook:
        here = kDeskBookHere, flag = "item_book2";
        break;
      default:
        return;
    }
    game::play(snd().book_move_sound, 1);
    rec()[flag] = 2;
    useUp(here == kBagBookHere ? kBagBook : kDeskBook);
    put(n, here);
    show();
  }

  void takeBack(int n) {
    game::play(snd().book_move_sound, 2);
    const bool bag = holds(n) == kBagBookHere;
    rec()[bag ? "item_book1" : "item_book2"] = 1;
    setItem(bag ? kBagBook : kDeskBook, 1);
    showPanel();
    put(n, kFree);
    show();
  }

  bool answered() const {
    for (int n = 1; n <= kSlots; ++n) {
      const int v = holds(n);
      if (kPlayerBookIn[n - 1] ? !playerBook(v) : !shelfBook(v)) return false;
    }
    return true;
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Book() { return std::make_unique<Antique_Book>(); }

}  // namespace game::antique
