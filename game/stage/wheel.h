// A lock of wheels: each wheel starts at its first symbol on every visit, a
// step turns one wheel by one, and the answer is tested only in the step that
// brings a wheel onto its target.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace game::stage {

class WheelLock {
 public:
  // Shows wheel `w` at its position.
  using Draw = std::function<void(int w, int position)>;
  // targets[w] is wheel w's target position (0 = first symbol).
  WheelLock(int positions, std::vector<int> targets, Draw draw, std::function<void()> onSolved);
  // Turns wheel w by delta (+1 next, -1 previous), wrapping; after the
  // solving step nothing turns any more.
  void step(int w, int delta = +1);
  int at(int w) const { return at_[w]; }
  bool solved() const { return solved_; }

  // A Draw that sets each wheel's window picture to its symbol.
  static Draw pictures(std::vector<eng::Obj> windows, std::vector<std::string> symbols);

 private:
  int positions_;
  std::vector<int> targets_, at_;
  Draw draw_;
  std::function<void()> onSolved_;
  bool solved_ = false;
};

// "img/alpha/alfabet_a.png" .. "img/alpha/alfabet_z.png"
std::vector<std::string> letterSymbols();
// "img/suuji/suuji_0.png" .. "img/suuji/suuji_9.png"
std::vector<std::string> digitSymbols();

}  // namespace game::stage
