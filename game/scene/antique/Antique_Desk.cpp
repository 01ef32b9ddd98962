// The desk and its two drawers. The left one has a keyhole for the small key
// and leads into its close-up once open; the right one is held by the colour
// lock and holds the desk book.
#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {

using stage::Box;

// Runs two drawers that open and shut independently over one desk picture. Each drawer has a lock
// zone that opens it and a front zone that shuts it; the open and shut methods set the drawer's
// flag, redraw the desk through `showDrawers` and swap the zones. Whether a lock is undone is read
// from the record, which the keyhole here writes for the left drawer. Which drawers stand open is
// known only to the view.
class Antique_Desk : public AntiqueView {
  static constexpr Box kLeftAjar{78, 94, 154, 66};
  static constexpr Box kRightAjar{248, 94, 154, 66};
  static constexpr Box kBrushPicture{100, 110, 110, 34};
  static constexpr Box kDeskBookPicture{280, 106, 94, 40};
  static constexpr Box kDrawerRight{255, 100, 140, 50};
  static constexpr Box kColourLock{342, 96, 58, 36};
  static constexpr Box kDrawerLeft{85, 100, 140, 50};
  static constexpr Box kFrontLeft{80, 150, 150, 54};
  static constexpr Box kFrontRight{250, 150, 150, 54};
  static constexpr Box kKeyhole{82, 96, 40, 34};
  static constexpr float kBackArrowAlpha = 0.6f;
  static constexpr float kWrongKeyOffset = 60;

  stage::Rotation leftRattle{11, 15}, rightRattle{16, 20};
  // Both drawers start shut in a new view, even when their locks are already undone in the record.
  bool leftOpen = false, rightOpen = false;
  // The desk in its drawer state lies in a layer of its own, over the
  // picture of the build and under everything else.
  eng::Obj stateLayer, statePicture;
  eng::Obj brush, book, drawerLeft, drawerRight, colourLock, frontLeft, frontRight, intoDrawer;

  void build() override {
    fadeMessageOnExit = true;
    background("img/antique/antique_desk.jpg");
    // The layer is made between the background and the other pictures because `showDrawers` adds
    // its image later: inside this layer the new image still stays below the brush, the book and
    // the zones.
    stateLayer = eng::newGroup(group);
    stateLayer->name = "drawerState";
    eng::Obj leftAjar = pic("leftAjar", "img/antique/antique_desk_left_tyotto.jpg", kLeftAjar, false);
    eng::Obj rightAjar = pic("rightAjar", "img/antique/antique_desk_right_tyotto.jpg", kRightAjar, false);
    brush = pic("brushPic", "img/antique/antique_desk_left_brush.jpg", kBrushPicture, false);

    book = button("deskBook", "img/antique/antique_desk_book2.jpg", kDeskBookPicture, [this] {
      pickUp({.slot = kDeskBook, .flag = "item_book2", .closeUp = "img/antique/item_book_b.png", .w = 270, .h = 180},
             {book});
    });
    showIf(book, false);
    drawerRight = lockZone("drawerRight", kDrawerRight,
                           {.isOpen = [this] { return num("desk_color") == 1; },
                            .open = [this] { openRight(); },
                            .ajar = rightAjar,
                            .rattle = {{snd().hikidasi_locked_sound, &rightRattle}}});
    // Overlaps the right end of the drawer's zone and is built after it, so a press there leads to
    // the lock instead of rattling the drawer.
    colourLock = zoneTo("colourLock", kColourLock, scene("Antique_Desk_Color"));
    showIf(colourLock, num("desk_color") != 1);
    drawerLeft = lockZone("drawerLeft", kDrawerLeft,
                          {.isOpen = [this] { return num("desk_left_key") == 1; },
                           .open = [this] { openLeft(); },
                           .ajar = leftAjar,
                           .rattle = {{snd().hikidasi_locked_sound, &leftRattle}}});
    // The front zones begin at y 150, just where the drawer zones end (100 + 50), so shutting a
    // drawer and looking into it do not compete for a press.
    frontLeft = zone("frontLeft", kFrontLeft, [this] { shutLeft(); });
    frontRight = zone("frontRight", kFrontRight, [this] { shutRight(); });
    intoDrawer = zoneTo("intoDrawer", kDrawerLeft, scene("Antique_Desk_Left_Up"));
    for (const eng::Obj& z : {frontLeft, frontRight, intoDrawer}) showIf(z, false);
    // The handler needs the zone that it belongs to, which exists only once `zone` has returned.
    // The weak reference is filled in afterwards and keeps the zone from owning itself through its
    // own handler.
    auto self = std::make_shared<eng::WeakObj>();
    eng::Obj keyhole = zone("keyhole", kKeyhole, [this, self] { keyholeUse(self->lock()); });
    *self = keyhole;
    showIf(keyhole, num("desk_left_key") != 1);
    backArrow(scene("Antique_Right"), kBackArrowAlpha);
  }

  void keyholeUse(const eng::Obj& keyhole) {
    switch (use(kSmallKey, kSideTableKey)) {
      case stage::Use::Fits:
        unlock(7);
        // The keyhole covers part of the left drawer's zone, so it has to go for presses there to
        // reach the drawer.
        showIf(keyhole, false);
        rec()["desk_left_key"] = 1;  // the drawer opens at its next press
        break;
      case stage::Use::WrongKey:
        wrongKey(kWrongKeyOffset);
        break;
      case stage::Use::Other:
        break;
    }
  }

  // The desk's picture for the drawers as they stand now.
  void showDrawers() {
    // Indexed by left, then right: with only the left drawer open, `[1][0]` gives the left-open
    // picture.
    static constexpr const char* kPictures[2][2] = {
        {"img/antique/antique_desk.jpg", "img/antique/antique_desk_right.jpg"},
        {"img/antique/antique_desk_left.jpg", "img/antique/antique_desk_open.jpg"},
    };
    // There is no state picture until a drawer first moves; after that the old one is removed so
    // that images do not pile up in the layer.
    if (statePicture) statePicture->remove();
    statePicture = eng::newImage(kPictures[leftOpen][rightOpen], G().W, G().H, stateLayer);
    statePicture->setLeftTop(0, 0);
  }

  void openLeft() {
    game::play(snd().desk_hikidasi_open_sound, 3);
    leftOpen = true;
    showDrawers();
    // `intoDrawer` has the same box as this zone, so one is hidden as the other is shown.
    showIf(drawerLeft, false);
    showIf(frontLeft, true);
    showIf(intoDrawer, true);
    // The brush is only a picture here; a press on it falls to `intoDrawer` and leads to the
    // close-up.
    showIf(brush, num("item_brush") == 0);
  }

  void openRight() {
    game::play(snd().desk_hikidasi_open_sound, 4);
    rightOpen = true;
    showDrawers();
    showIf(drawerRight, false);
    showIf(colourLock, false);
    showIf(frontRight, true);
    showIf(book, num("item_book2") == 0);
  }

  void shutLeft() {
    game::play(snd().desk_hikidasi_close_sound, 5);
    leftOpen = false;
    showDrawers();
    showIf(frontLeft, false);
    showIf(intoDrawer, false);
    // Hidden whether taken or not; `openLeft` asks the record again.
    showIf(brush, false);
    showIf(drawerLeft, true);
  }

  void shutRight() {
    game::play(snd().desk_hikidasi_close_sound, 6);
    rightOpen = false;
    showDrawers();
    showIf(frontRight, false);
    showIf(book, false);
    showIf(drawerRight, true);  // the colour lock stays away: it is open
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Desk() { return std::make_unique<Antique_Desk>(); }

}  // namespace game::antique
