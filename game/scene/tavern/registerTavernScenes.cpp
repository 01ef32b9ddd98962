#include "scene/registerScenes.h"

namespace game {

void registerTavernScenes() {}

}  // namespace game
