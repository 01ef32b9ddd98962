#include "scene/antique/views.h"

namespace game::antique {

// Stand-in until this view is built.
std::unique_ptr<eng::View> makeAntique_Canvas() { return makeStandIn("scene.antique.Antique_Main"); }

}  // namespace game::antique
