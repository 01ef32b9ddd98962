// The wall clock and the drawer beneath it. Until the hands are set the face
// leads to its close-up and the drawer only rattles; once they are, the face
// shows the set time and the drawer opens on the side-table key.
#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {

using stage::Box;

class Antique_Clock : public AntiqueView {
  static constexpr Box kFace{180, 35, 120, 120};
  static constexpr Box kDrawerPicture{168, 200, 144, 72};
  static constexpr Box kKey{212, 214, 56, 24};
  static constexpr Box kDrawer{185, 210, 110, 48};
  static constexpr Box kDrawerFront{178, 240, 124, 30};

  stage::Rotation rattleClick{11, 15};
  eng::Obj key;
  stage::Opening opening;  // the drawer's

  bool handsSet() const { return num("clock_key") == 1; }

  void build() override {
    background("img/antique/antique_clock.jpg");
    pic("faceSolved", "img/antique/antique_clock_seikai.jpg", kFace, handsSet());
    eng::Obj ajar = pic("drawerAjar", "img/antique/antique_clock_hikidasi_akanai.jpg", kDrawerPicture, false);
    eng::Obj drawerOpen = pic("drawerOpen", "img/antique/antique_clock_open.jpg", kDrawerPicture, false);

    eng::Obj face = zoneTo("face", kFace, scene("Antique_Clock_Up"));
    showIf(face, !handsSet());
    eng::Obj drawer = lockZone("drawer", kDrawer,
                               {.isOpen = [this] { return handsSet(); },
                                .open = [this] { setOpen(opening, true); },
                                .ajar = ajar,
                                .rattle = {{snd().woodbox_tyotto_open_sound, &rattleClick}}});
    eng::Obj drawerFront = zone("drawerFront", kDrawerFront, [this] { setOpen(opening, false); });
    showIf(drawerFront, false);
    key = button("key", "img/antique/antique_clock_key.jpg", kKey, [this] {
      pickUp({.slot = kSideTableKey, .flag = "item_key", .closeUp = "img/antique/item_key_b.png"}, {key});
    });
    showIf(key, false);
    opening = {.picture = drawerOpen,
               .opener = drawer,
               .closer = drawerFront,
               .inside = key,
               .stillInside = [this] { return num("item_key") == 0; },
               .opens = {&Sounds::woodbox_open_sound, 2},
               .shuts = {&Sounds::woodbox_close_sound, 3}};
    backArrow(scene("Antique_Right"));
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Clock() { return std::make_unique<Antique_Clock>(); }

}  // namespace game::antique
