// What the abandoned building's views share: their table and their scene names.
#pragma once

#include <string>

#include "stage/viewTable.h"

namespace game::concreate {

// The abandoned building's views, by the names they are registered with.
const stage::ViewTable& views();
// The scene name of one of its views ("door" -> "scene.concreate.door").
std::string scene(const std::string& view);

}  // namespace game::concreate
