#include "engine/engine.h"
#include "scene/registerScenes.h"

namespace game {

std::unique_ptr<eng::View> makeTavernMain();

void registerTavernScenes() { eng::E().scenes.registerView("scene.tavern.Tavern_Main", makeTavernMain); }

}  // namespace game
