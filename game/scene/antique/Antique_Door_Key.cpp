#include "scene/antique/views.h"

namespace game::antique {

// Stand-in until this view is built.
std::unique_ptr<eng::View> makeAntique_Door_Key() { return makeStandIn("scene.antique.Antique_Door_Sita"); }

}  // namespace game::antique
