// The wooden box's dial lock: three dials of six positions, each stepped on
// by a tap. It opens in the step that lands the last dial on its digit.
#include <array>
#include <memory>

#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"
#include "stage/wheel.h"

namespace game::tavern {

namespace {

using stage::Box;
using stage::Rotation;

struct Dial {
  const char* name;
  const char* pictureName;
  Point centre;
  Box zone;
  int target;
  // Click channels: from `clickStart`, then `clickFirst` to `clickLast` over and over.
  int clickStart, clickFirst, clickLast;
};

// A dial's index here is also its index in `dials`, in the targets and in lock->step(), so the
// three must keep one order.
constexpr std::array<Dial, 3> kDials{{
    {"dial1", "dial1Pic", {109, 131}, {60, 80, 100, 100}, 3, 1, 1, 8},
    {"dial2", "dial2Pic", {242, 131}, {193, 80, 100, 100}, 5, 11, 11, 16},
    {"dial3", "dial3Pic", {373, 131}, {324, 80, 100, 100}, 1, 16, 17, 24},
}};

// A tap turns a picture here and steps the same index in `lock`, which decides when the box opens.
// Dial positions are not written to the record, so a new view starts with its pictures at angle 0.
class Tavern_Woodbox_Key : public TavernView {
  static constexpr float kDialSize = 123.5f;
  static constexpr Point kFittingCentre{240, 226};
  static constexpr float kFittingW = 172.5f, kFittingH = 34.5f;
  static constexpr int kPositions = 6;
  // Six steps of 60 degrees make one full turn, so this and kPositions must change together.
  static constexpr float kStepDegrees = -60;  // anticlockwise
  static constexpr int kTurnMs = 50;
  static constexpr int kSolvedPauseMs = 500;

  struct Turning {
    Rotation click;
    eng::Obj picture{};
    float angle = 0;  // piles up (-60, -120, ... -420 ...): every step turns the same way
  };
  std::vector<Turning> dials;
  std::unique_ptr<stage::WheelLock> lock;

  // Turns a centre into a top-left corner: dial 1 at (109, 131) with size 123.5 starts at (47.25,
  // 69.25).
  static Box centredAt(Point c, float w, float h) { return {c.x - w / 2, c.y - h / 2, w, h}; }

  void build() override {
    background("img/tavern/tavern_woodbox_key.jpg");
    pic("fittingPic", "img/tavern/tavern_woodbox_key_kanagu.jpg", centredAt(kFittingCentre, kFittingW, kFittingH),
        num("woodbox_kanagu") != 1);
    for (const Dial& d : kDials) {
      dials.push_back({.click = Rotation(d.clickFirst, d.clickLast, Rotation::PlayThenAdvance, d.clickStart)});
      dials.back().picture =
          pic(d.pictureName, "img/tavern/tavern_woodbox_key_mawasu.png", centredAt(d.centre, kDialSize, kDialSize));
    }
    std::vector<int> targets;
    for (const Dial& d : kDials) targets.push_back(d.target);
    lock = std::make_unique<stage::WheelLock>(kPositions, targets, nullptr, [this] { solved(); });
    for (size_t i = 0; i < kDials.size(); ++i) zone(kDials[i].name, kDials[i].zone, [this, i] { step(i); });
    backArrow(scene("Tavern_Left_Shelf"));
  }

  void step(size_t i) {
    Turning& d = dials[i];
    d.click.play(snd().woodbox_key_sound);
    d.angle += kStepDegrees;
    // A quick second tap may find the last turn still running. That turn is dropped and the
    // picture heads for the new total, so no step is lost.
    eng::cancelTweens(d.picture);
    tween(d.picture, {.rotation = d.angle}, {.time = kTurnMs});
    // Comes last because it can lead to solved(): the click and the turn are started before the
    // freeze.
    lock->step(static_cast<int>(i));
  }

  void solved() {
    game::play(snd().key_open_sound, 25);
    rec()["woodbox_key"] = 1;
    freeze();
    // The 500 ms pause outlasts the 50 ms turn, so the last dial is seen to settle before the view
    // changes.
    thawAndGo(kSolvedPauseMs, scene("Tavern_Left_Shelf"));
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Woodbox_Key() { return std::make_unique<Tavern_Woodbox_Key>(); }

}  // namespace game::tavern
