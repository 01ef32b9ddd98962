// The painting that came out on the wetted canvas, close up.
#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {

class Antique_Canvas_Up : public AntiqueView {
  void build() override {
    background("img/antique/antique_canvas_up.jpg");
    backArrow(scene("Antique_Canvas"));
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Canvas_Up() { return std::make_unique<Antique_Canvas_Up>(); }

}  // namespace game::antique
