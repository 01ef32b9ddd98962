#include "engine/engine.h"
#include "pi/pickUpItemViewer_Tavern.h"
#include "scene/registerScenes.h"
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"
#include "stage/standInView.h"

namespace game {

namespace tavern {

namespace {

// A view of a later tavern issue, until it is built: its back arrow leads to
// its parent.
std::unique_ptr<eng::View> standIn(const char* view, const char* parent) {
  return std::make_unique<stage::StandInView>(stage::tavern(), view, scene(parent));
}

}  // namespace

const stage::ViewTable& views() {
  static const stage::ViewTable table("scene.tavern.", {
      {"Tavern_Main", makeTavern_Main},
      {"Tavern_Left", makeTavern_Left},
      {"Tavern_Right", makeTavern_Right},
      {"Tavern_Pokerchip", makeTavern_Pokerchip},
      {"Tavern_Door", makeTavern_Door},
      {"Tavern_Alcohol", [] { return standIn("Tavern_Alcohol", "Tavern_Left"); }},
      {"Tavern_Left_Shelf", makeTavern_Left_Shelf},
      {"Tavern_Woodbox_Key", makeTavern_Woodbox_Key},
      {"Tavern_Woodbox_Sita", makeTavern_Woodbox_Sita},
      {"Tavern_Woodbox_Sita_Up", makeTavern_Woodbox_Sita_Up},
      {"Tavern_Slot", makeTavern_Slot},
      {"Tavern_Slot_Handle_Nemoto", makeTavern_Slot_Handle_Nemoto},
      {"Tavern_Slot_Up", makeTavern_Slot_Up},
      {"Tavern_Bank", makeTavern_Bank},
      {"Tavern_Bank_Hikidasi", makeTavern_Bank_Hikidasi},
      {"Tavern_Bank_Hikidasi_Key", makeTavern_Bank_Hikidasi_Key},
      {"Tavern_Bank_Key", makeTavern_Bank_Key},
      {"Tavern_Wall", [] { return standIn("Tavern_Wall", "Tavern_Right"); }},
      {"Tavern_Minibox", [] { return standIn("Tavern_Minibox", "Tavern_Wall"); }},
      {"Tavern_Minibox_Key", [] { return standIn("Tavern_Minibox_Key", "Tavern_Minibox"); }},
      {"Tavern_Floor", [] { return standIn("Tavern_Floor", "Tavern_Right"); }},
      {"Tavern_Floor_Up", [] { return standIn("Tavern_Floor_Up", "Tavern_Floor"); }},
      {"Tavern_Floor_Naka", [] { return standIn("Tavern_Floor_Naka", "Tavern_Floor"); }},
  });
  return table;
}

}  // namespace tavern

void registerTavernScenes() {
  registerTavernItemViewer();
  tavern::views().registerAll();
}

}  // namespace game
