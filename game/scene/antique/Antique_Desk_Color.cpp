#include "scene/antique/views.h"

namespace game::antique {

// Stand-in until this view is built.
std::unique_ptr<eng::View> makeAntique_Desk_Color() { return makeStandIn("scene.antique.Antique_Desk"); }

}  // namespace game::antique
