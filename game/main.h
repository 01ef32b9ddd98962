// The start-up: runs once when the app is launched.
#pragma once

#include <string>

#include "globals.h"

namespace game {

// Registers every view and item viewer of the game with the current engine.
void registerModules();
// Runs the start-up on the current engine (its services must be in place).
void startUp();
// Writes the abandoned building's default record (initSaveDataT::concreateDefaults).
void concreateDataInit();

// The title scene's registered name: stages start from it and return to it.
inline constexpr const char* kTitleScene = "scene.Opening";
// The empty item-viewer template's module name.
inline constexpr const char* kFugaFugaViewer = "pi.pickUpItemViewer_FugaFuga";

}  // namespace game
