// The keypad on the bank's drawers: nine buttons, 1 to 3 on the top row and
// 7 to 9 on the bottom one. It follows two codes side by side, 5 4 1 5 6 2
// for the upper drawer and 8 4 7 3 for the lower one; a press counts the
// moment the finger touches a button.
#include <array>
#include <string>
#include <vector>

#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;
using stage::Hold;

class Tavern_Bank_Hikidasi_Key : public TavernView {
  // The buttons row by row: each picture is the button at rest, its zone lies over it.
  struct Button {
    Box at;
    const char* picture;
  };
  static constexpr std::array<Button, 9> kButtons{{
      {{141, 34, 62, 58}, "img/tavern/tavern_bank_hikidasi_1.jpg"},
      {{209, 34, 62, 58}, "img/tavern/tavern_bank_hikidasi_2.jpg"},
      {{277, 34, 62, 58}, "img/tavern/tavern_bank_hikidasi_3.jpg"},
      {{141, 106, 62, 58}, "img/tavern/tavern_bank_hikidasi_4.jpg"},
      {{209, 106, 62, 58}, "img/tavern/tavern_bank_hikidasi_5.jpg"},
      {{277, 106, 62, 58}, "img/tavern/tavern_bank_hikidasi_6.jpg"},
      {{141, 224, 62, 58}, "img/tavern/tavern_bank_hikidasi_7.jpg"},
      {{209, 224, 62, 58}, "img/tavern/tavern_bank_hikidasi_8.jpg"},
      {{277, 224, 62, 58}, "img/tavern/tavern_bank_hikidasi_9.jpg"},
  }};
  static constexpr Box kLowerOpenPicture{24, 196, 432, 124};
  static constexpr int kBackAfterMs = 1000;

  // What a button does to one code's count of presses in a row: `to` when the
  // count stood at `after`, else `otherwise` (a button that begins the code
  // counts as its first press again).
  struct Step {
    int after, to, otherwise;
  };
  static constexpr int kNever = -1;
  static constexpr int kOpens = 99;
  static constexpr Step kElse0{kNever, 0, 0};
  static constexpr std::array<Step, 9> kUpperCode{{
      {2, 3, 0},       // 1
      {5, kOpens, 0},  // 2
      kElse0,          // 3
      {1, 2, 0},       // 4
      {3, 4, 1},       // 5
      {4, 5, 0},       // 6
      kElse0,          // 7
      kElse0,          // 8
      kElse0,          // 9
  }};
  static constexpr std::array<Step, 9> kLowerCode{{
      kElse0,          // 1
      kElse0,          // 2
      {3, kOpens, 0},  // 3
      {1, 2, 0},       // 4
      kElse0,          // 5
      kElse0,          // 6
      {2, 3, 0},       // 7
      {kNever, 0, 1},  // 8
      kElse0,          // 9
  }};
  // Each button's click cycles over three channels of its own.
  static constexpr std::array<int, 9> kFirstChannel{1, 4, 7, 11, 14, 17, 20, 23, 26};

  int upperStep = 0, lowerStep = 0;
  std::vector<stage::Rotation> clicks;

  static int after(const Step& s, int count) { return count == s.after ? s.to : s.otherwise; }

  void build() override {
    // The open lower drawer hides the bottom row.
    const bool lowerOpen = num("bank_hikidasi_sita") == 1;
    background("img/tavern/tavern_bank_hikidasi_key.jpg");
    for (int b = 1; b <= 9; ++b) {
      const int first = kFirstChannel[static_cast<size_t>(b - 1)];
      clicks.emplace_back(first, first + 2);
    }
    for (int b = 1; b <= 9; ++b) {
      const Button& button = kButtons[static_cast<size_t>(b - 1)];
      const std::string name = "button" + std::to_string(b);
      const bool shown = !(lowerOpen && b >= 7);
      eng::Obj atRest = pic((name + "Pic").c_str(), button.picture, button.at, shown);
      eng::Obj z = pressZone(name, button.at, [this, b, atRest](const eng::TouchEvent&) { return press(b, atRest); });
      showIf(z, shown);
    }
    pic("lowerOpen", "img/tavern/tavern_bank_hikidasi_key_sita_open.jpg", kLowerOpenPicture, lowerOpen);
    backArrow(scene("Tavern_Bank_Hikidasi"));
  }

  Hold press(int b, const eng::Obj& button) {
    const auto i = static_cast<size_t>(b - 1);
    clicks[i].play(snd().bank_switch_sound);
    Hold held = hideWhileHeld(button);
    upperStep = after(kUpperCode[i], upperStep);
    lowerStep = after(kLowerCode[i], lowerStep);
    if (upperStep == kOpens) {
      rec()["bank_hikidasi_ue"] = 1;
      opened();
    } else if (lowerStep == kOpens) {
      rec()["bank_hikidasi_sita"] = 1;
      rec()["bank_hikidasi_sound"] = 1;  // the drawers play its sound when next built
      opened();
    }
    return held;
  }

  void opened() {
    freeze();
    game::play(snd().key_open_sound, 29);
    thawAndGo(kBackAfterMs, scene("Tavern_Bank_Hikidasi"));
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Bank_Hikidasi_Key() { return std::make_unique<Tavern_Bank_Hikidasi_Key>(); }

}  // namespace game::tavern
