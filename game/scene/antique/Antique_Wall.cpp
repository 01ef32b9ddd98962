// The painting on the right wall.
#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {

class Antique_Wall : public AntiqueView {
  void build() override {
    background("img/antique/antique_wall.jpg");
    backArrow(scene("Antique_Right"));
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Wall() { return std::make_unique<Antique_Wall>(); }

}  // namespace game::antique
