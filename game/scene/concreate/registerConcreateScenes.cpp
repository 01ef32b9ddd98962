#include "scene/registerScenes.h"

namespace game {

void registerConcreateScenes() {}

}  // namespace game
