#include "engine/engine.h"
#include "scene/registerScenes.h"
#include "scene/tavern/tavernStage.h"

namespace game {

std::unique_ptr<eng::View> makeTavernMain();

namespace tavern {

const stage::ViewTable& views() {
  static const stage::ViewTable table("scene.tavern.", {
      {"Tavern_Main", makeTavernMain},
  });
  return table;
}

std::string scene(const std::string& view) { return views().scene(view); }

}  // namespace tavern

void registerTavernScenes() { tavern::views().registerAll(); }

}  // namespace game
