/*
 * Ties the name of each antique view to the function that makes it and registers them all. The
 * table is built on the first call of views() and shared from then on, so scene() in
 * antiqueStage.cpp builds its scene names from the same table that is registered here.
 * registerAntiqueScenes is the way in from outside: it sets up the item viewer, then the views.
 */
#include "engine/engine.h"
#include "pi/pickUpItemViewer_Antique.h"
#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"
#include "scene/registerScenes.h"

namespace game {

namespace antique {

const stage::ViewTable& views() {
  static const stage::ViewTable table("scene.antique.", {
      {"Antique_Main", makeAntique_Main},
      {"Antique_Left", makeAntique_Left},
      {"Antique_Right", makeAntique_Right},
      {"Antique_Wall", makeAntique_Wall},
      {"Antique_Canvas", makeAntique_Canvas},
      {"Antique_Canvas_Up", makeAntique_Canvas_Up},
      {"Antique_Floor", makeAntique_Floor},
      {"Antique_Door", makeAntique_Door},
      {"Antique_Door_Sita", makeAntique_Door_Sita},
      {"Antique_Door_Key", makeAntique_Door_Key},
      {"Antique_Book", makeAntique_Book},
      {"Antique_Bag", makeAntique_Bag},
      {"Antique_Bag_Switch", makeAntique_Bag_Switch},
      {"Antique_Boots", makeAntique_Boots},
      {"Antique_Side_Desk", makeAntique_Side_Desk},
      {"Antique_Clock", makeAntique_Clock},
      {"Antique_Clock_Up", makeAntique_Clock_Up},
      {"Antique_Desk", makeAntique_Desk},
      {"Antique_Desk_Color", makeAntique_Desk_Color},
      {"Antique_Desk_Left_Up", makeAntique_Desk_Left_Up},
  });
  return table;
}

}  // namespace antique

void registerAntiqueScenes() {
  registerAntiqueItemViewer();
  antique::views().registerAll();
}

}  // namespace game
