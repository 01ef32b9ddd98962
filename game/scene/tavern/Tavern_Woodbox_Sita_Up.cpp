// A close look at the carving under the moved box. Coming back finds the box
// still aside.
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

class Tavern_Woodbox_Sita_Up : public TavernView {
  void build() override {
    background("img/tavern/tavern_woodbox_sita_up.jpg");
    backArrow(scene("Tavern_Woodbox_Sita"));
    builtAt(kAtWoodboxSitaUp);  // under the box draws itself moved aside
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Woodbox_Sita_Up() { return std::make_unique<Tavern_Woodbox_Sita_Up>(); }

}  // namespace game::tavern
