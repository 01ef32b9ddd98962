// The poker chips scattered on the card table, close up. Three neat stacks
// among them are the wooden box's dial code; the view only says what it is.
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;

class Tavern_Pokerchip : public TavernView {
  static constexpr Box kChips{70, 40, 300, 230};

  void build() override {
    fadeMessageOnExit = true;
    background("img/tavern/tavern_pokerchip.jpg");
    zone("chips", kChips, [this] { message("ポーカーチップが散らばっている・・・", 20); });
    backArrow(scene("Tavern_Left"));
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Pokerchip() { return std::make_unique<Tavern_Pokerchip>(); }

}  // namespace game::tavern
