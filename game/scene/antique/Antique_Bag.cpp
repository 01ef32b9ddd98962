// The bag. Its flap leads to the lock until the lock is open; then it opens
// here, and the bag book lies inside until taken.
#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {

using stage::Box;

// Shows the bag shut or open, with the book inside. The flap and open-bag handlers flip `open` and
// call `show`, which derives the picture and the zones from that flag and the record. The
// unlocking is kept in the record as `bag_key`, while `open` belongs to the view and starts false.
class Antique_Bag : public AntiqueView {
  static constexpr Box kFull{0, 0, 480, 320};
  static constexpr Box kLockOpen{210, 164, 60, 56};
  static constexpr Box kFlap{110, 90, 260, 132};
  static constexpr Box kOpenBag{80, 30, 330, 240};
  static constexpr Box kBook{180, 112, 120, 62};

  eng::Obj base, lockOpen, flap, openBag, book;
  bool open = false;

  void build() override {
    base = pic("bagBase", "", kFull);
    lockOpen = pic("lockOpen", "img/antique/antique_bag_key_open.jpg", kLockOpen);
    flap = zone("flap", kFlap, [this] {
      if (num("bag_key") == 1) {
        game::play(snd().bag_open_sound, G().seChannel);
        open = true;
        show();
      } else {
        go(scene("Antique_Bag_Switch"));
      }
    });
    openBag = zone("openBag", kOpenBag, [this] {
      game::play(snd().bag_open_sound, G().seChannel);
      open = false;
      show();
    });
    // Built after `openBag`, whose box encloses this one, so that a press on the book does not
    // shut the bag.
    book = button("book", "img/antique/antique_bag_book1.jpg", kBook, [this] {
      pickUp({.slot = kBagBook, .flag = "item_book1", .closeUp = "img/antique/item_book_b.png", .w = 270, .h = 180},
             {book});
    });
    show();
    backArrow(scene("Antique_Right"));
  }

  void show() {
    base->path = open ? "img/antique/antique_bag_open.jpg" : "img/antique/antique_bag.jpg";
    showIf(lockOpen, !open && num("bag_key") == 1);
    showIf(flap, !open);
    showIf(openBag, open);
    // Only 0 means never taken: the bookcase sets 2 when the book is shelved and 1 when it is
    // taken back.
    showIf(book, open && num("item_book1") == 0);
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Bag() { return std::make_unique<Antique_Bag>(); }

}  // namespace game::antique
