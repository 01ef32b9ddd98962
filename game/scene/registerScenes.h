// Each stage folder registers its views (and its item viewer) here.
#pragma once

namespace game {

void registerOpeningScene();
void registerAntiqueScenes();
void registerTavernScenes();
void registerConcreateScenes();

}  // namespace game
