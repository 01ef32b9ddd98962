/*
 * Ties the tavern's view names to the functions that make them and registers them all in one call.
 * registerTavernScenes first registers the item viewer and then the table from views(). The same
 * table serves scene() in tavernStage.cpp, so registration and navigation take their scene names
 * from one place.
 */
#include "engine/engine.h"
#include "pi/pickUpItemViewer_Tavern.h"
#include "scene/registerScenes.h"
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game {

namespace tavern {

const stage::ViewTable& views() {
  // Built on the first call and shared from then on, so a caller needs no set-up step before
  // asking for a scene name. A name here must match the text passed to scene() exactly, capitals
  // included.
  static const stage::ViewTable table("scene.tavern.", {
      {"Tavern_Main", makeTavern_Main},
      {"Tavern_Left", makeTavern_Left},
      {"Tavern_Right", makeTavern_Right},
      {"Tavern_Pokerchip", makeTavern_Pokerchip},
      {"Tavern_Door", makeTavern_Door},
      {"Tavern_Alcohol", makeTavern_Alcohol},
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
      {"Tavern_Wall", makeTavern_Wall},
      {"Tavern_Minibox", makeTavern_Minibox},
      {"Tavern_Minibox_Key", makeTavern_Minibox_Key},
      {"Tavern_Floor", makeTavern_Floor},
      {"Tavern_Floor_Up", makeTavern_Floor_Up},
      {"Tavern_Floor_Naka", makeTavern_Floor_Naka},
  });
  return table;
}

}  // namespace tavern

void registerTavernScenes() {
  registerTavernItemViewer();
  tavern::views().registerAll();
}

}  // namespace game
