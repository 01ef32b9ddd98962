// The floor hatch on the tavern's right side, with the place where the metal
// fitting belongs. Until the fitting is screwed on, its place leads to the
// close-up where it is set and screwed; then the same tap opens the hatch,
// and the open hatch leads down inside.
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;

class Tavern_Floor : public TavernView {
  static constexpr Box kHatchOpen{0, 0, 428.5f, 300};
  static constexpr Box kFittingScrewed{93, 160, 78, 78};
  static constexpr Box kFittingLoose{96, 151, 94, 85.5f};
  static constexpr Box kFitting{80, 140, 100, 110};
  // Turned about their centres: the opening, and the raised lid lying back.
  static constexpr Box kInside{125, 110, 230, 140, -30};
  static constexpr Box kLid{55, -48, 150, 200, 50};

  eng::Obj hatchOpen, fittingScrewed, fittingLoose, fitting, inside, lid;

  bool screwed() const { return num("item_kanagu") == 3; }

  void build() override {
    background("img/tavern/tavern_floor.jpg");
    hatchOpen = pic("hatchOpen", "img/tavern/tavern_floor_open.jpg", kHatchOpen, false);
    fittingScrewed = pic("fittingScrewed", "img/tavern/tavern_floor_kanagu.jpg", kFittingScrewed, false);
    fittingLoose = pic("fittingLoose", "img/tavern/tavern_floor_kanagu_totyuu.jpg", kFittingLoose, false);
    fitting = zone("fitting", kFitting, [this] {
      if (!screwed()) {
        go(scene("Tavern_Floor_Up"));
        return;
      }
      game::play(snd().floor_open_sound, 1);
      showHatch(true);
    });
    inside = zoneTo("inside", kInside, scene("Tavern_Floor_Naka"));
    lid = zone("lid", kLid, [this] {
      game::play(snd().floor_close_sound, 2);
      showHatch(false);
    });

    // Back from inside, the hatch stands open as it was left; otherwise it
    // is shut, with the fitting as it lies.
    showHatch(num("iti_jouhou") == kAtFloorNaka);
    backArrow(scene("Tavern_Right"));
    builtAt(kAtFloor);
  }

  void showHatch(bool open) {
    showIf(hatchOpen, open);
    showIf(fittingScrewed, !open && screwed());
    showIf(fittingLoose, !open && num("item_kanagu") == 2);
    showIf(fitting, !open);
    showIf(inside, open);
    showIf(lid, open);
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Floor() { return std::make_unique<Tavern_Floor>(); }

}  // namespace game::tavern
