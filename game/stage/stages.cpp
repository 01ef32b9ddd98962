/*
 * Supplies the settings record of three stages: save file, sounds, logo, item panel, door sequence
 * and page look. A record is built on the first call of its function and then shared by const
 * reference, so callers read the same object and cannot change it. antique() and tavern() fill
 * their door and page parts through the helpers woodenDoor() and plainPage(), while concreate()
 * spells its own out. Sounds are stored as Cues, which name a member of Sounds and a channel;
 * play() turns one into actual playback.
 */
#include "data/initSaveDataT.h"
#include "main.h"
#include "stage/stage.h"

namespace game::stage {

// The cue holds a pointer to member, resolved against G().snd at the moment of playing, so a
// record can be built without touching the sounds themselves. A cue whose sound is null stays
// silent.
void play(const Cue& cue) {
  if (cue.sound) game::play(G().snd.*cue.sound, cue.channel);
}

namespace {

// The antique shop and the tavern open their exit doors the same way.
ClearValues woodenDoor(const std::string& dir, const std::string& stem, const std::string& flag) {
  ClearValues c;
  c.atRelease = {&Sounds::door_open_sound, 11};
  c.firstDelay = 900;
  c.second = {&Sounds::door_open2_sound, 12};
  // The folder and the file stem are separate parts: "tavern" and "tavern" give
  // img/tavern/tavern_door_open1.jpg up to 3.
  c.doors = {"img/" + dir + "/" + stem + "_door_open1.jpg", "img/" + dir + "/" + stem + "_door_open2.jpg",
             "img/" + dir + "/" + stem + "_door_open3.jpg"};
  c.fades = {600, 600, 600};
  c.success = {&Sounds::success_sound, 15};
  c.clearFlag = flag;
  return c;
}

// The two wooden-door stages share the back picture and differ in emptiesMessage: true for
// antique, false for tavern.
PageStyle plainPage(bool emptiesMessage) {
  PageStyle p;
  p.back = "img/back_003.png";
  p.emptiesMessage = emptiesMessage;
  return p;
}

}  // namespace

const Stage& antique() {
  // Designated initialisers must follow the order in which Stage declares its fields, so a new
  // field goes at its declared place.
  static const Stage s{
      .game = 1,
      .file = "antiqueData",
      .writeDefaults = &initSaveDataT::antiqueInit,
      .unlock = {&Sounds::key_open2_sound, 1},
      .unlock2 = {&Sounds::key_open_sound, 2},
      .backArrow = {},
      .logo = {"img/logo_antique.png", 250, 110, -50},
      .viewer = "pi.pickUpItemViewer_Antique",
      .panel = {"img/itemPanel_003_38448.png", "img/itemFrame_003_4848.png", 10},
      .panelSize = "",
      .clear = woodenDoor("antique", "antique", "antique_clear"),
      .page = plainPage(true),
  };
  return s;
}

const Stage& tavern() {
  static const Stage s{
      .game = 2,
      .file = "tavernData",
      .writeDefaults = &initSaveDataT::tavernInit,
      .unlock = {&Sounds::key_open2_sound, 1},
      .unlock2 = {&Sounds::key_open_sound, 2},
      .backArrow = {},
      .logo = {"img/logo_tavern.png", 250, 110, -50},
      .viewer = "pi.pickUpItemViewer_Tavern",
      .panel = {"img/itemPanel_003_43248.png", "img/itemFrame_003_4848.png", 0},
      .panelSize = "big",
      .clear = woodenDoor("tavern", "tavern", "tavern_clear"),
      .page = plainPage(false),
  };
  return s;
}

// Unlike the other two stages, this one names a single unlock cue, shifts its back arrow and sets
// extra pauses in the door sequence. Its first delay is 500 against their 900.
const Stage& concreate() {
  static const Stage s{
      .game = 3,
      .file = "concreateData",
      .writeDefaults = &concreateDataInit,
      .unlock = {&Sounds::con_key_open_sound, 4},
      .unlock2 = {},
      .backArrow = {.left = -5, .top = 215},
      .logo = {"img/logo_abandoned.png", 320, 78, -30},
      .viewer = "pi.pickUpItemViewer_concreate",
      .panel = {"img/itemPanel_003_43248.png", "img/itemFrame_003_4848.png", 0},
      .panelSize = "big",
      .clear =
          {
              .atRelease = {},  // the knob sound is the view's own
              .firstDelay = 500,
              .second = {&Sounds::saigo_door_sound, 14},
              .doors = {"img/concreate/door_open1.jpg", "img/concreate/door_open2.jpg",
                        "img/concreate/door_open3.jpg"},
              .fades = {400, 500, 500},
              .pause = 100,
              .zoomPause = 300,
              .success = {&Sounds::success_sound, 18},
              .clearFlag = "concreate_clear",
          },
      .page = {.back = "img/back_002.png", .backAlpha = 0.5f, .screenTint = 50, .screenOpacity = 50,
               .emptiesMessage = false},
  };
  return s;
}

}  // namespace game::stage
