// The small box's switch lock: four switches that open it for one sequence of
// seven presses (2, 1, 2, 4, 3, 3, 4), made within one visit.
#include <array>

#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;
using stage::Hold;

class Tavern_Minibox_Key : public TavernView {
  static constexpr int kBackAfterMs = 800;
  static constexpr int kSolved = 7;
  // The progress after a press, by the progress before it (rows) and the
  // switch pressed (columns). A press of switch 2 that does not advance
  // starts the sequence anew; any other wrong press starts from nothing.
  static constexpr std::array<std::array<int, 4>, 7> kNext{{
      // 1  2  3  4
      {0, 1, 0, 0},
      {2, 1, 0, 0},
      {0, 3, 0, 0},
      {0, 1, 0, 4},
      {0, 1, 5, 0},
      {0, 1, 6, 0},
      {0, 1, 0, kSolved},
  }};

  struct Switch {
    const char* pic;
    const char* name;
    const char* picture;
    Box at, zone;
  };
  static constexpr std::array<Switch, 4> kSwitches{{
      {"switch1Pic", "switch1", "img/tavern/tavern_minibox_switch1.jpg", {151.5f, 40.5f, 182.5f, 41}, {150, 35, 170, 45}},
      {"switch2Pic", "switch2", "img/tavern/tavern_minibox_switch2.jpg", {155, 93, 165.5f, 37}, {150, 86, 170, 45}},
      {"switch3Pic", "switch3", "img/tavern/tavern_minibox_switch3.jpg", {161, 140.5f, 154, 39}, {155, 135, 170, 45}},
      {"switch4Pic", "switch4", "img/tavern/tavern_minibox_switch4.jpg", {158.5f, 182.3f, 163, 46.5f}, {155, 180, 160, 45}},
  }};

  int progress = 0;
  // Each switch clicks on a rotation of its own, switch by switch.
  std::array<stage::Rotation, 4> clicks{{{1, 3}, {4, 6}, {7, 9}, {11, 13}}};

  void build() override {
    background("img/tavern/tavern_minibox_key.jpg");
    std::array<eng::Obj, 4> pictures;
    for (size_t i = 0; i < kSwitches.size(); ++i) pictures[i] = pic(kSwitches[i].pic, kSwitches[i].picture, kSwitches[i].at);
    for (size_t i = 0; i < kSwitches.size(); ++i)
      pressZone(kSwitches[i].name, kSwitches[i].zone,
                [this, i, picture = pictures[i]](const eng::TouchEvent&) { return press(i, picture); });
    backArrow(scene("Tavern_Minibox"));
  }

  Hold press(size_t i, const eng::Obj& picture) {
    clicks[i].play(snd().minibox_switch_sound);
    Hold held = hideWhileHeld(picture);
    progress = kNext[static_cast<size_t>(progress)][i];
    if (progress == kSolved) solved();
    return held;
  }

  void solved() {
    game::play(snd().key_open_sound, 14);
    rec()["minibox_key"] = 1;
    freeze();
    thawAndGo(kBackAfterMs, scene("Tavern_Minibox"));
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Minibox_Key() { return std::make_unique<Tavern_Minibox_Key>(); }

}  // namespace game::tavern
