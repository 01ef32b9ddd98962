// The default records of the save files.
#pragma once

#include "engine/scene.h"

namespace game::initSaveDataT {

eng::Json antiqueDefaults();
eng::Json tavernDefaults();
// The abandoned building's; the start-up's concreateDataInit (main.h) writes it.
eng::Json concreateDefaults();
eng::Json gameSelectDefaults();
// isFirstAccess: a record without fields.
eng::Json firstAccessDefaults();

// Write isFirstAccess, gameSelect, antiqueData and tavernData, in this order.
void init();
void antiqueInit();
void tavernInit();

}  // namespace game::initSaveDataT
