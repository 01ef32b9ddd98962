// The tavern's views, each made by the function of its own file.
#pragma once

#include <memory>

#include "engine/scene.h"

namespace game::tavern {

std::unique_ptr<eng::View> makeTavern_Main();
std::unique_ptr<eng::View> makeTavern_Left();
std::unique_ptr<eng::View> makeTavern_Right();
std::unique_ptr<eng::View> makeTavern_Pokerchip();
std::unique_ptr<eng::View> makeTavern_Door();

}  // namespace game::tavern
