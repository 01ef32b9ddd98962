// The letter padlock on the door's bolt: three letter wheels, a button below
// each for the next letter and one above for the previous.
#include <array>
#include <memory>

#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"
#include "stage/wheel.h"

namespace game::antique {

namespace {

using stage::Box;
using stage::Hold;

// A button turns one wheel, 0 to 2 from the left, by delta: +1 for the row below the wheels and -1
// for the row above.
struct Button {
  const char* name;
  const char* picture;
  Box box;
  int wheel, delta;
  int firstChannel, lastChannel;
};

constexpr std::array<Button, 6> kButtons{{
    {"nextLeft", "img/antique/antique_door_key_hidarisita.jpg", {157, 181, 45, 38}, 0, +1, 1, 3},
    {"nextMiddle", "img/antique/antique_door_key_mannnakasita.jpg", {217, 181, 45, 38}, 1, +1, 4, 6},
    {"nextRight", "img/antique/antique_door_key_migisita.jpg", {277, 181, 45, 38}, 2, +1, 7, 9},
    {"prevLeft", "img/antique/antique_door_key_hidariue.jpg", {157, 84, 45, 38}, 0, -1, 11, 13},
    {"prevMiddle", "img/antique/antique_door_key_mannnakaue.jpg", {217, 84, 45, 38}, 1, -1, 14, 17},
    {"prevRight", "img/antique/antique_door_key_migiue.jpg", {277, 84, 45, 38}, 2, -1, 18, 20},
}};

class Antique_Door_Key : public AntiqueView {
  static constexpr std::array<Box, 3> kWheels{{{160, 132, 39, 39}, {220, 132, 39, 39}, {280, 132, 39, 39}}};
  static constexpr const char* kWheelNames[] = {"wheel1", "wheel2", "wheel3"};
  static constexpr float kOpenedDrop = 53;  // the opened body hangs lower
  static constexpr int kPauseMs = 1200;
  // E, N, D, counted from A = 0.
  static inline const std::vector<int> kAnswer{4, 13, 3};

  // One rotation per button, in the order of kButtons. buttonPictures keeps the same order, so
  // step can use a single index for all three.
  std::vector<stage::Rotation> clicks;
  std::vector<eng::Obj> wheels, buttonPictures;
  // Made in build once the wheel pictures exist, because it is given them; it reports the right
  // word by calling solved.
  std::unique_ptr<stage::WheelLock> lock;
  eng::Obj opened;
  bool open = false;  // the opened padlock shows: the buttons stay hidden

  void build() override {
    background("img/antique/antique_door_key.jpg");
    opened = pic("opened", "img/antique/antique_door_key_open.jpg", {0, 0, G().W, G().H}, false);
    for (size_t w = 0; w < kWheels.size(); ++w) wheels.push_back(pic(kWheelNames[w], "", kWheels[w]));
    // Each wheel has 26 places, one per letter, and kAnswer holds one place for each of the three
    // wheels. A wheel's position in the list is the number that Button::wheel refers to.
    lock = std::make_unique<stage::WheelLock>(26, kAnswer, stage::WheelLock::pictures(wheels, stage::letterSymbols()),
                                              [this] { solved(); });
    for (const Button& b : kButtons) {
      clicks.emplace_back(b.firstChannel, b.lastChannel);
      buttonPictures.push_back(pic(b.name, b.picture, b.box));
    }
    for (size_t i = 0; i < kButtons.size(); ++i)
      pressZone(kButtons[i].name, kButtons[i].box, [this, i](const eng::TouchEvent&) { return step(i); });
    backArrow(scene("Antique_Door_Sita"));
  }

  // One letter per press; the button's picture is away while it is held.
  Hold step(size_t i) {
    const Button& b = kButtons[i];
    clicks[i].play(snd().bank_switch_sound);
    eng::Obj picture = buttonPictures[i];
    picture->visible = false;
    // Reads open when it runs, not when the press starts. If the padlock opens while a button is
    // still held, the picture therefore stays hidden instead of coming back over the opened body.
    auto back = [this, picture] { showIf(picture, !open); };
    lock->step(b.wheel, b.delta);
    // Moving and ending both bring the picture back. The release has nothing left to do, as the
    // wheel was already turned on the press.
    return {.moved = [back](const eng::TouchEvent&) { back(); }, .released = {}, .ended = back};
  }

  void solved() {
    game::play(snd().antique_key_sound, 21);
    // Written before the two pauses. The door's foot reads it when it is built and then shows the
    // opened padlock.
    rec()["last_key"] = kPadlockOpened;
    freeze();
    later(kPauseMs, [this] {
      game::play(snd().kanagu_oku_sound, 22);
      // Set before the button pictures are hidden, so that a hold ending later can't show one
      // again.
      open = true;
      showIf(opened, true);
      for (const eng::Obj& p : buttonPictures) showIf(p, false);
      // The letters move down with the body: a wheel's top edge goes from 132 to 185.
      for (const eng::Obj& w : wheels) w->y += kOpenedDrop;
      // A second pause of the same length, so the way from the right word to the door's foot takes
      // about 2 x 1200 = 2400 ms.
      thawAndGo(kPauseMs, scene("Antique_Door_Sita"));
    });
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Door_Key() { return std::make_unique<Antique_Door_Key>(); }

}  // namespace game::antique
