// The title screen and stage select.
#pragma once

#include <array>
#include <string>

#include "engine/engine.h"
#include "lib/overlayOwner.h"

namespace game {

class Opening : public eng::View, public OverlayOwner {
 public:
  void create(const eng::SceneParams&) override;
  // The app ends here: a door sequence that has erased its stage writes its
  // choice of stage, as its end would.
  void quit() override;

  // The records as read at the build; `gameSelect` changes in memory.
  eng::Json antiqueData, tavernData, concreateData, gameSelect;
  bool firstArrival = false;
  struct Stage;  // one row per stage: its record, reset and first view

 private:
  struct Frame {
    eng::Obj picture, antiquePlate, abandonedPlate;
  };
  void readRecords();
  void buildDisplay();
  void runTimeline();
  void showPlate(int game);
  void clickA();
  void clickB();
  void onDoor();
  void askErase(const Stage& s);
  void openDoor(const Stage& s, bool reset);
  void showThanks();
  void showExit();
  void openHelp();
  void openOtherApps();
  // An alert callback that does nothing once the view is gone.
  eng::AlertCallback guarded(std::function<void(int)> onButton);

  int rotA_ = 1, rotB_ = 4;
  bool erasedAtDoor_ = false;
  eng::Obj plateAntique_, plateAbandoned_;
  Frame ajar_, frame1_, frame2_;
  eng::Obj frame3_, smoke_, blackCover_;
  std::array<eng::Obj, 3> stageButtons_, clearMarks_;
  eng::Obj thanks_, help_, other_, badge_, exit_, door_, whiteCover_, logo_;
};

void registerOpeningScene();

}  // namespace game
