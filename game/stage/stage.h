// What the three stages' views share, as data: each stage gives only its own
// values (save file, unlock sounds, back arrow, logo, panel, exit door, item
// pages). The views read them through StageView::stage.
#pragma once

#include <array>
#include <string>

#include "getItemPanelGroup.h"
#include "main.h"
#include "sounds.h"

namespace game::stage {

// A sound on a fixed channel; no sound when `sound` is null.
struct Cue {
  eng::Sound Sounds::*sound = nullptr;
  int channel = 0;
};
void play(const Cue& cue);

struct BackArrowStyle {
  float left = -2.5f, top = 185, alpha = 0.8f;
};

// The stage logo, centred at (W/2, H/2 + dy).
struct Logo {
  std::string img;
  float w = 0, h = 0, dy = 0;
};

// The stage clear sequence's values.
struct ClearValues {
  Cue atRelease{};                 // played at the release on the door
  int firstDelay = 0;              // release -> first door picture
  Cue second{};                    // played with the first picture's fade
  std::array<std::string, 3> doors{};
  std::array<int, 3> fades{};      // door pictures' fade times
  int pause = 0;                   // between two fades
  int zoomPause = 0;               // third fade -> zoom
  Cue success{};
  std::string clearFlag;           // field of "gameSelect"
};

// An item viewer's page look.
struct PageStyle {
  std::string back;        // back picture, 300 x 200
  float backAlpha = 1;
  int screenTint = -1;     // grey level of the page screen, -1 for clear
  int screenOpacity = 0;   // 0-255
  bool emptiesMessage = true;  // closing empties the message bar (else hides the viewer text)
};

struct Stage {
  int game = 0;              // its number in "gameSelect" (1 antique shop, 2 tavern, 3 abandoned building)
  std::string file;          // the record's save file
  void (*writeDefaults)();   // writes the stage's defaults to `file`
  Cue unlock, unlock2;       // the fitting key's sounds
  BackArrowStyle backArrow;
  Logo logo;
  std::string viewer;        // item viewer module (`piLink`)
  PanelStyle panel;
  std::string panelSize;     // "big" or ""
  ClearValues clear;
  PageStyle page;
};

const Stage& antique();
const Stage& tavern();
const Stage& concreate();

}  // namespace game::stage
