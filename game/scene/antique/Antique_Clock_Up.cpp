// The clock face. The winding key goes into the keyhole and is wound with
// three turns; then the three switches below the face each step one hand by
// a twelfth, and the lock opens when the hands show the right time.
#include <array>

#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {

using stage::Box;
using stage::Hold;

// One switch and the hand that it steps.
struct Switch {
  const char* name;
  const char* picture;
  Box box;
  const char* handName;
  const char* handPicture;
  int target;  // steps from where the hand is drawn
  int clickFirst, clickLast, handFirst, handLast;
};

// 10:15:30, counted in twelfths of a turn from XII.
constexpr std::array<Switch, 3> kSwitches{{
    {"circle", "img/antique/antique_clock_switch_maru.jpg", {148, 230, 52, 42}, "hourHand",
     "img/antique/antique_clock_tannsinn.png", 10, 1, 3, 4, 6},
    {"square", "img/antique/antique_clock_switch_sikaku.jpg", {214, 230, 52, 42}, "minuteHand",
     "img/antique/antique_clock_tyousinn.png", 3, 7, 9, 11, 13},
    {"triangle", "img/antique/antique_clock_switch_sankaku.jpg", {280, 230, 52, 42}, "secondHand",
     "img/antique/antique_clock_byousinn.png", 6, 14, 17, 18, 20},
}};

class Antique_Clock_Up : public AntiqueView {
  static constexpr Box kHand{140, 18, 200, 200};  // turns about the face's centre
  static constexpr Box kCap{226, 104, 28, 28};
  static constexpr Box kKeyInHole{212, 150, 56, 56};
  static constexpr Box kKeyhole{222, 160, 36, 36};
  static constexpr float kBackArrowAlpha = 0.6f;
  static constexpr float kStepDegrees = 30;
  static constexpr int kStepsPerTurn = 12;
  static constexpr int kHandMs = 50;
  static constexpr float kKeyTurnDegrees = 100;
  static constexpr int kKeyTurnMs = 300;
  static constexpr int kBetweenTurnsMs = 500;
  static constexpr int kSolvedPauseMs = 500;

  struct Hand {
    stage::Rotation click, step;
    eng::Obj picture{}, switchPicture{}, zone{};
    float angle = 0;  // grows past 360: the hand always moves on clockwise
    int count = 0;
  };
  std::vector<Hand> hands;
  eng::Obj keyInHole, keyhole, winding;
  float keyAngle = 0;
  bool windingRuns = false;
  bool keyUnwoundInHole = false;  // the key sits in the keyhole and is still to come back

  bool wound() const { return num("clock_zennmai") == 1; }

  void build() override {
    background("img/antique/antique_clock_up.jpg");
    // Drawn from the bottom: second, minute, hour hand.
    for (const Switch& s : kSwitches)
      hands.push_back({.click = {s.clickFirst, s.clickLast}, .step = {s.handFirst, s.handLast}});
    for (size_t i = kSwitches.size(); i-- > 0;) hands[i].picture = pic(kSwitches[i].handName, kSwitches[i].handPicture, kHand);
    pic("cap", "img/antique/antique_clock_center.png", kCap);
    for (size_t i = 0; i < kSwitches.size(); ++i) hands[i].switchPicture = pic(kSwitches[i].name, kSwitches[i].picture, kSwitches[i].box);
    keyInHole = pic("keyInHole", "img/antique/antique_clock_zennmai.png", kKeyInHole, false);

    for (size_t i = 0; i < kSwitches.size(); ++i)
      hands[i].zone = pressZone(kSwitches[i].name, kSwitches[i].box, [this, i](const eng::TouchEvent&) { return press(i); });
    keyhole = zone("keyhole", kKeyhole, [this] {
      if (selected() == kWindingKey) keyIn();
    });
    showIf(keyhole, !wound());
    winding = zone("winding", kKeyhole, [this] {
      if (!windingRuns) wind();
    });
    showIf(winding, false);
    backArrow(scene("Antique_Clock"), kBackArrowAlpha);
  }

  void leaving() override {
    if (keyUnwoundInHole) giveKeyBack();
  }

  // ---- the hands ----

  Hold press(size_t i) {
    Hand& h = hands[i];
    h.click.play(snd().switch_4_sound);
    Hold held = hideWhileHeld(h.switchPicture);
    if (!wound()) return held;  // an unwound clock only clicks
    h.step.play(snd().clock_hari_sound);
    h.angle += kStepDegrees;
    eng::cancelTweens(h.picture);
    eng::tween(h.picture, {.rotation = h.angle}, {.time = kHandMs});
    h.count = (h.count + 1) % kStepsPerTurn;
    if (showsTheTime()) solved();
    return held;
  }

  bool showsTheTime() const {
    for (size_t i = 0; i < kSwitches.size(); ++i)
      if (hands[i].count != kSwitches[i].target) return false;
    return true;
  }

  void solved() {
    game::play(snd().key_open_sound, 25);
    rec()["clock_key"] = 1;
    freeze();
    thawAndGo(kSolvedPauseMs, scene("Antique_Clock"));
  }

  // ---- the winding key ----

  void giveKeyBack() {
    rec()["item_zennmai"] = 1;
    setItem(kWindingKey, 1);
  }

  void keyIn() {
    game::play(snd().clock_zennmai_in_sound, 25);
    showIf(keyInHole, true);
    showIf(keyhole, false);
    showIf(winding, true);
    rec()["item_zennmai"] = 0;
    useUp(kWindingKey);  // the panel shows again without the key, nothing selected
    keyUnwoundInHole = true;
  }

  // Three turns: the first one winds the clock and gives the key back, the
  // other two run frozen.
  void wind() {
    windingRuns = true;
    turnKey([this] {
      rec()["clock_zennmai"] = 1;
      giveKeyBack();
      keyUnwoundInHole = false;
      freeze({hands[0].zone, hands[1].zone, hands[2].zone, winding});
      later(kBetweenTurnsMs, [this] {
        turnKey([this] { later(kBetweenTurnsMs, [this] { turnKey([this] { windingDone(); }); }); });
      });
    });
  }

  void windingDone() {
    windingRuns = false;
    thaw();
    showIf(keyInHole, false);
    for (Hand& h : hands) showIf(h.zone, true);
  }

  void turnKey(std::function<void()> then) {
    game::play(snd().clock_zennmai_sound, 24);
    keyAngle += kKeyTurnDegrees;
    // A turn still under way when the view is left does nothing more.
    tween(keyInHole, {.rotation = keyAngle}, {.time = kKeyTurnMs, .onComplete = std::move(then)});
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Clock_Up() { return std::make_unique<Antique_Clock_Up>(); }

}  // namespace game::antique
