/*
 * Tracks the position of several wheels, redraws a wheel when it turns and runs a callback once
 * when the positions match the targets. The symbol lists and pictures() supply the usual way to
 * draw them.
 */
#include "stage/wheel.h"

namespace game::stage {

WheelLock::WheelLock(int positions, std::vector<int> targets, Draw draw, std::function<void()> onSolved)
    : positions_(positions),
      targets_(std::move(targets)),
      at_(targets_.size(), 0),
      draw_(std::move(draw)),
      onSolved_(std::move(onSolved)) {
  if (draw_)
    for (int w = 0; w < static_cast<int>(at_.size()); ++w) draw_(w, 0);
}

void WheelLock::step(int w, int delta) {
  if (solved_ || w < 0 || w >= static_cast<int>(at_.size()) || positions_ <= 0) return;
  // The remainder keeps the sign of its left side, so a backward step needs the second pass: from
  // 0 by -1 with 26 positions gives -1, then 25.
  at_[w] = ((at_[w] + delta) % positions_ + positions_) % positions_;
  if (draw_) draw_(w, at_[w]);
  // Only the step that lands this wheel on its target looks at the others.
  if (at_[w] != targets_[w]) return;
  for (size_t i = 0; i < at_.size(); ++i)
    if (at_[i] != targets_[i]) return;
  // Set before the callback, so a step made from inside it is ignored.
  solved_ = true;
  if (onSolved_) onSolved_();
}

WheelLock::Draw WheelLock::pictures(std::vector<eng::Obj> windows, std::vector<std::string> symbols) {
  // A wheel without a window, or a position without a symbol, is left undrawn.
  return [windows = std::move(windows), symbols = std::move(symbols)](int w, int position) {
    if (w < static_cast<int>(windows.size()) && position < static_cast<int>(symbols.size()))
      windows[w]->path = symbols[position];
  };
}

std::vector<std::string> letterSymbols() {
  std::vector<std::string> out;
  for (char c = 'a'; c <= 'z'; ++c) out.push_back("img/alpha/alfabet_" + std::string(1, c) + ".png");
  return out;
}

std::vector<std::string> digitSymbols() {
  std::vector<std::string> out;
  for (int d = 0; d <= 9; ++d) out.push_back("img/suuji/suuji_" + std::to_string(d) + ".png");
  return out;
}

}  // namespace game::stage
