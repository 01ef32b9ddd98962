#include "pi/pickUpItemViewer_Antique.h"

namespace game {

// The pages come with the antique shop.
void registerAntiqueItemViewer() {}

}  // namespace game
