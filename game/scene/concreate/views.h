// The abandoned building's views, each made by the function of its own file.
#pragma once

#include <memory>

#include "engine/scene.h"

namespace game::concreate {

std::unique_ptr<eng::View> make_main();
std::unique_ptr<eng::View> make_door();

}  // namespace game::concreate
