#include "engine/engine.h"
#include "scene/registerScenes.h"

namespace game {

std::unique_ptr<eng::View> makeConcreateMain();

void registerConcreateScenes() { eng::E().scenes.registerView("scene.concreate.main", makeConcreateMain); }

}  // namespace game
