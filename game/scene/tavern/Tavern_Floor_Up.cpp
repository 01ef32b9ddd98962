// The fitting's place on the floor hatch, close up: the metal fitting is set
// on it, then screwed on with the screwdriver, and the hatch can open.
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;

class Tavern_Floor_Up : public TavernView {
  static constexpr Box kPlace{110, 70, 140, 170};
  static constexpr Box kLooseFitting{104, 34, 246.5f, 210.5f};
  static constexpr Box kScrewedFitting{109.5f, 38.5f, 135.5f, 213.5f};
  static constexpr int kBackAfterMs = 1000;

  eng::Obj place, looseFitting, screwedFitting;

  void build() override {
    const bool set = num("item_kanagu") == 2;
    background("img/tavern/tavern_floor_up.jpg");
    // Anything but the fitting, or nothing, selected: nothing happens.
    place = zone("place", kPlace, [this] {
      if (selected() != kFitting) return;
      game::play(snd().kanagu_oku_sound, 1);
      showIf(place, false);
      showIf(looseFitting, true);
      rec()["item_kanagu"] = 2;
      useUp(kFitting);  // the panel shows again, nothing selected
    });
    showIf(place, !set);
    looseFitting = button("looseFitting", "img/tavern/tavern_floor_up_kanagu_totyuu.jpg", kLooseFitting, [this] {
      if (selected() != kScrewdriver) return;
      game::play(snd().neji_sound, 2);
      rec()["item_kanagu"] = 3;
      freeze();
      showIf(screwedFitting, true);
      thawAndGo(kBackAfterMs, scene("Tavern_Floor"));  // the change of view hides the panel
    });
    showIf(looseFitting, set);
    screwedFitting = pic("screwedFitting", "img/tavern/tavern_floor_up_kanagu.jpg", kScrewedFitting, false);
    backArrow(scene("Tavern_Floor"));
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Floor_Up() { return std::make_unique<Tavern_Floor_Up>(); }

}  // namespace game::tavern
