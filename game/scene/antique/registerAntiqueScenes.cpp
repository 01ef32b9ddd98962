#include "scene/registerScenes.h"

namespace game {

void registerAntiqueScenes() {}

}  // namespace game
