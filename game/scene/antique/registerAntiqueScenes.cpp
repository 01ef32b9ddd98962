#include "scene/registerScenes.h"

#include "engine/engine.h"
#include "pi/pickUpItemViewer_Antique.h"
#include "scene/antique/views.h"

namespace game {

void registerAntiqueScenes() {
  registerAntiqueItemViewer();
  auto& scenes = eng::E().scenes;
  scenes.registerView("scene.antique.Antique_Main", antique::makeAntique_Main);
  scenes.registerView("scene.antique.Antique_Left", antique::makeAntique_Left);
  scenes.registerView("scene.antique.Antique_Right", antique::makeAntique_Right);
  scenes.registerView("scene.antique.Antique_Wall", antique::makeAntique_Wall);
  scenes.registerView("scene.antique.Antique_Canvas", antique::makeAntique_Canvas);
  scenes.registerView("scene.antique.Antique_Canvas_Up", antique::makeAntique_Canvas_Up);
  scenes.registerView("scene.antique.Antique_Floor", antique::makeAntique_Floor);
  scenes.registerView("scene.antique.Antique_Door", antique::makeAntique_Door);
  scenes.registerView("scene.antique.Antique_Door_Sita", antique::makeAntique_Door_Sita);
  scenes.registerView("scene.antique.Antique_Door_Key", antique::makeAntique_Door_Key);
  scenes.registerView("scene.antique.Antique_Book", antique::makeAntique_Book);
  scenes.registerView("scene.antique.Antique_Bag", antique::makeAntique_Bag);
  scenes.registerView("scene.antique.Antique_Bag_Switch", antique::makeAntique_Bag_Switch);
  scenes.registerView("scene.antique.Antique_Boots", antique::makeAntique_Boots);
  scenes.registerView("scene.antique.Antique_Side_Desk", antique::makeAntique_Side_Desk);
  scenes.registerView("scene.antique.Antique_Clock", antique::makeAntique_Clock);
  scenes.registerView("scene.antique.Antique_Clock_Up", antique::makeAntique_Clock_Up);
  scenes.registerView("scene.antique.Antique_Desk", antique::makeAntique_Desk);
  scenes.registerView("scene.antique.Antique_Desk_Color", antique::makeAntique_Desk_Color);
  scenes.registerView("scene.antique.Antique_Desk_Left_Up", antique::makeAntique_Desk_Left_Up);
}

}  // namespace game
