// The tavern's views, each made by the function of its own file.
#pragma once

#include <memory>

#include "engine/scene.h"

namespace game::tavern {

// Each function hands its new view to the caller, who owns it through the std::unique_ptr to the
// eng::View base; the concrete classes need not be known here. The signatures match so that all of
// them fit the rows of the table in views(). A new view needs both a declaration here and a row
// there, since registerAll works from the table and not from this list.
std::unique_ptr<eng::View> makeTavern_Main();
std::unique_ptr<eng::View> makeTavern_Left();
std::unique_ptr<eng::View> makeTavern_Right();
std::unique_ptr<eng::View> makeTavern_Pokerchip();
std::unique_ptr<eng::View> makeTavern_Door();
std::unique_ptr<eng::View> makeTavern_Left_Shelf();
std::unique_ptr<eng::View> makeTavern_Woodbox_Key();
std::unique_ptr<eng::View> makeTavern_Woodbox_Sita();
std::unique_ptr<eng::View> makeTavern_Woodbox_Sita_Up();
std::unique_ptr<eng::View> makeTavern_Slot();
std::unique_ptr<eng::View> makeTavern_Slot_Handle_Nemoto();
std::unique_ptr<eng::View> makeTavern_Slot_Up();
std::unique_ptr<eng::View> makeTavern_Bank();
std::unique_ptr<eng::View> makeTavern_Bank_Hikidasi();
std::unique_ptr<eng::View> makeTavern_Bank_Hikidasi_Key();
std::unique_ptr<eng::View> makeTavern_Bank_Key();
std::unique_ptr<eng::View> makeTavern_Alcohol();
std::unique_ptr<eng::View> makeTavern_Wall();
std::unique_ptr<eng::View> makeTavern_Minibox();
std::unique_ptr<eng::View> makeTavern_Minibox_Key();
std::unique_ptr<eng::View> makeTavern_Floor();
std::unique_ptr<eng::View> makeTavern_Floor_Up();
std::unique_ptr<eng::View> makeTavern_Floor_Naka();

}  // namespace game::tavern
