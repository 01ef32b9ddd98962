// What the tavern's views share: their table and their scene names.
#pragma once

#include <string>

#include "stage/viewTable.h"

namespace game::tavern {

// The tavern's views, by the names they are registered with.
const stage::ViewTable& views();
// The scene name of a tavern view ("Tavern_Door" -> "scene.tavern.Tavern_Door").
std::string scene(const std::string& view);

}  // namespace game::tavern
