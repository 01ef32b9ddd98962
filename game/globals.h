// The state that outlives single views, shared by every module of the game.
// One instance per run of the app, made by the start-up (main.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "sounds.h"

namespace game {

class ItemPanel;
class ViewMenu;

struct Point {
  float x = 0, y = 0;
};

// Where each advert view sits (left, top, width, height).
struct AdPlace {
  float left = 0, top = 0, width = 0, height = 0;
};

struct Globals {
  // Screen and device.
  float W = 480, H = 320;
  std::string lang;
  std::string platformName;

  // Objects that live for the whole run.
  std::unique_ptr<ItemPanel> itemPanelHandler;
  eng::Obj gameTextZone;  // message text
  eng::Obj gameTextBack;  // message backdrop
  eng::Obj itemText;      // viewer text of item pages
  eng::Obj baseBackdrop;
  eng::Obj backToOpeningButton;  // the menu button
  eng::Obj nowLoading;           // loading cover, removed by the title
  eng::Obj pillarLeft, pillarRight;

  // Channels.
  int seChannel = 1, natureChannel = 2, biyoyonChannel = 3, hippariChannel = 4;
  std::vector<int> sChannel;  // sChannel[i] == i for 1..32 (index 0 unused)

  Sounds snd;

  Point homeButtonPos{55, 120};
  std::unique_ptr<ViewMenu> viewGroup;
  bool isViewMunu = false;
  eng::Obj white_back;

  // Adverts.
  std::vector<eng::Web> webAdView;  // banner, icon, multi-icon (0..2)
  std::string adScene = "opening";
  AdPlace bannerPlace, iconPlace, multiIconPlace;

  // Item viewer.
  std::string piLink;
  eng::Obj pickUpImgGroup;
  // The open item page (`pickUpImgGroup` while it stands) and its slot.
  eng::WeakObj itemPage;
  int itemPageSlot = 0;
  // Once an item list asks for it, item pages tint their zones for the rest of the run.
  bool tintPageZones = false;

  // A control freeze that outlives the view that made it: carried into the
  // next stage view on purpose, or left behind by a view left while frozen.
  enum class Freeze { None, Carried, LeftBehind };
  Freeze stageFreeze = Freeze::None;
  bool stageFreezePanelStays = false;
  // Record changes that a timer makes later; a stage view left before they
  // are due makes them first (stage::beforeSave).
  std::vector<std::shared_ptr<std::function<void()>>> recordSteps;

  // Advert views removed by a rebuild that started inside one of their own
  // request listeners, kept until the next rebuild.
  std::vector<eng::Web> retiredAdViews;
  // Every frame-rate group the debug overlay made.
  std::vector<eng::Obj> fpsGroups;
};

// The current run's globals. Valid from the start-up on.
Globals& G();
// Makes a fresh set (the start-up calls it; tests through the start-up).
Globals& resetGlobals();

}  // namespace game
