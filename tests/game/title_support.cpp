/*
 * Provides a plain antique view whose record is read on entry and written back on exit, registered
 * when its name is still free.
 */
#include "title_support.h"

#include "lib/birdBox.h"

namespace titletest {

void PlainAntiqueMain::create(const eng::SceneParams&) {
  auto r = game::birdBox::getValue("antiqueData");
  // With no saved record, exit writes just game_joutai.
  rec = r ? *r : eng::Json::object();
  rec["game_joutai"] = 1;
}

void PlainAntiqueMain::exit() { game::birdBox::setFile("antiqueData", rec); }

void Title::ensureAntiqueFirstView() {
  auto& scenes = h.engine().scenes;
  if (!scenes.registered("scene.antique.Antique_Main"))
    scenes.registerView("scene.antique.Antique_Main", [] { return std::make_unique<PlainAntiqueMain>(); });
}

}  // namespace titletest
