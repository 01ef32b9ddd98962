// The desk's colour lock: four squares that each step blank, red, orange,
// blue, and an enter button that tests them. The squares answer the release,
// the enter button the press.
#include <array>

#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {

using stage::Box;
using stage::Hold;

// The values index both picture tables, so kColours must stay last: it is their length and also
// the modulus in step.
enum Colour : int { kBlank, kRed, kOrange, kBlue, kColours };

struct Square {
  const char* name;
  Box box;
  int firstChannel, lastChannel;
};

constexpr std::array<Square, 4> kSquares{{
    {"square1", {84, 122, 64, 64}, 1, 4},
    {"square2", {158, 122, 64, 64}, 5, 9},
    {"square3", {232, 122, 64, 64}, 11, 14},
    {"square4", {306, 122, 64, 64}, 15, 18},
}};

// The pictures of red, orange and blue; blank shows the background.
constexpr std::array<const char*, kColours> kColourPictures{
    nullptr, "img/antique/antique_color_red.jpg", "img/antique/antique_color_orange.jpg",
    "img/antique/antique_color_blue.jpg"};
constexpr std::array<const char*, kColours> kColourNames{nullptr, "red", "orange", "blue"};

// Left to right: orange, blank, red, orange. From four blank squares that takes 2, 0, 1 and 2
// taps, and the blank one has to match like the rest.
constexpr std::array<int, 4> kAnswer{kOrange, kBlank, kRed, kOrange};

class Antique_Desk_Color : public AntiqueView {
  static constexpr Box kEnter{388, 126, 58, 56};
  static constexpr float kBackArrowAlpha = 0.6f;
  static constexpr int kOpenedPauseMs = 1000;

  struct SquareState {
    // The entry for kBlank stays an empty handle, which is why the loops over the pictures start
    // at kRed.
    std::array<eng::Obj, kColours> pictures{};
    stage::Rotation click;
    int colour = kBlank;
  };
  // Filled by build in the order of kSquares, so one index finds a square's layout, its state and
  // its place in the answer.
  std::vector<SquareState> squares;
  stage::Rotation enterClick{19, 22};
  eng::Obj enterPicture;

  void build() override {
    background("img/antique/antique_desk_color.jpg");
    for (const Square& sq : kSquares) {
      SquareState s{.click = {sq.firstChannel, sq.lastChannel}};
      for (int c = kRed; c < kColours; ++c) {
        const std::string name = std::string(sq.name) + "_" + kColourNames[c];
        s.pictures[c] = pic(name.c_str(), kColourPictures[c], sq.box, false);
      }
      squares.push_back(std::move(s));
    }
    enterPicture = pic("enter", "img/antique/antique_color_enter.jpg", kEnter);

    for (size_t i = 0; i < kSquares.size(); ++i) zone(kSquares[i].name, kSquares[i].box, [this, i] { step(i); });
    pressZone("enter", kEnter, [this](const eng::TouchEvent&) { return test(); });
    backArrow(scene("Antique_Desk"), kBackArrowAlpha);
  }

  void step(size_t i) {
    SquareState& s = squares[i];
    s.click.play(snd().switch_1_sound);
    // Blue is 3, and (3 + 1) % 4 gives 0, blank. The loop below then finds no match and hides all
    // three pictures.
    s.colour = (s.colour + 1) % kColours;
    for (int c = kRed; c < kColours; ++c) showIf(s.pictures[c], c == s.colour);
  }

  Hold test() {
    // Taken before the pattern is checked, because both returns below hand it back to the press
    // zone, for a wrong pattern as for the right one.
    Hold held = hideWhileHeld(enterPicture);
    enterClick.play(snd().switch_4_sound);
    for (size_t i = 0; i < kAnswer.size(); ++i)
      if (squares[i].colour != kAnswer[i]) return held;  // a wrong pattern only clicks
    game::play(snd().key_open_sound, 23);
    // Recorded at once and not after the pause, so the solved state doesn't hang on the delayed
    // move to the desk.
    rec()["desk_color"] = 1;
    freeze();
    thawAndGo(kOpenedPauseMs, scene("Antique_Desk"));
    return held;
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Desk_Color() { return std::make_unique<Antique_Desk_Color>(); }

}  // namespace game::antique
