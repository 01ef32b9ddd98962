// The in-game menu under the menu button: the way back to the title, and the
// stages' message boards.
#pragma once

#include <string>

#include "engine/engine.h"

namespace game {

class ViewMenu {
 public:
  explicit ViewMenu(std::string layout) : layout_(std::move(layout)) {}
  void view();
  void hide();
  void allHide();

  enum class Board { Closed, Buttons, Web };
  Board boardState() const { return board_; }
  eng::Obj g;  // the menu group while shown

 private:
  std::string layout_;
  Board board_ = Board::Closed;
  eng::Obj boardButtons_, boardCover_;
  eng::Web boardWeb_;
};

}  // namespace game
