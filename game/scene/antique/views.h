// The antique shop's views, each made by the function of its own file.
#pragma once

#include <memory>
#include <string>

#include "engine/scene.h"

namespace game::antique {

// Each function takes no arguments and returns a unique_ptr, so the caller owns the new view
// outright and is the one to keep it alive. Since nothing is passed in, a view cannot learn from
// its maker how it was entered or what has been solved; it has to read such state for itself when
// it is built.
std::unique_ptr<eng::View> makeAntique_Main();
std::unique_ptr<eng::View> makeAntique_Left();
std::unique_ptr<eng::View> makeAntique_Right();
std::unique_ptr<eng::View> makeAntique_Wall();
std::unique_ptr<eng::View> makeAntique_Canvas();
std::unique_ptr<eng::View> makeAntique_Canvas_Up();
std::unique_ptr<eng::View> makeAntique_Floor();
std::unique_ptr<eng::View> makeAntique_Door();
std::unique_ptr<eng::View> makeAntique_Door_Sita();
std::unique_ptr<eng::View> makeAntique_Door_Key();
std::unique_ptr<eng::View> makeAntique_Book();
std::unique_ptr<eng::View> makeAntique_Bag();
std::unique_ptr<eng::View> makeAntique_Bag_Switch();
std::unique_ptr<eng::View> makeAntique_Boots();
std::unique_ptr<eng::View> makeAntique_Side_Desk();
std::unique_ptr<eng::View> makeAntique_Clock();
std::unique_ptr<eng::View> makeAntique_Clock_Up();
std::unique_ptr<eng::View> makeAntique_Desk();
std::unique_ptr<eng::View> makeAntique_Desk_Color();
std::unique_ptr<eng::View> makeAntique_Desk_Left_Up();

}  // namespace game::antique
