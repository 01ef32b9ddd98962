#include "engine/engine.h"
#include "scene/concreate/concreateStage.h"
#include "scene/registerScenes.h"

namespace game {

std::unique_ptr<eng::View> makeConcreateMain();

namespace concreate {

const stage::ViewTable& views() {
  static const stage::ViewTable table("scene.concreate.", {
      {"main", makeConcreateMain},
  });
  return table;
}

std::string scene(const std::string& view) { return views().scene(view); }

}  // namespace concreate

void registerConcreateScenes() { concreate::views().registerAll(); }

}  // namespace game
