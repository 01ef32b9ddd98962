// The in-game menu under the menu button: the way back to the title, and the
// stages' message boards.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

namespace game {

class ViewMenu {
 public:
  explicit ViewMenu(std::string layout) : layout_(std::move(layout)) {}
  // Opens the menu (or brings back one that is sliding out).
  void view();
  // Slides the menu out and removes it; an open board closes at once.
  void hide();
  // Removes the menu and any board at once and hides the menu button.
  void allHide();

  enum class Board { Closed, Buttons, Web };
  Board boardState() const { return board_; }
  eng::Obj g;  // the menu group while shown
  eng::Web boardWeb() const { return boardWeb_; }
  // Between YES on the return alert and the title scene.
  bool returning() const { return returning_; }

 private:
  void build();
  void onReturnRelease();
  void returnToTitle();
  void onBoardRelease();
  void openBoard(const std::string& url);
  void removeBoardPage();  // a shown board and its cover
  void removeBoard();      // also the board list
  void closeBoard();
  float shownX() const;
  float shownY() const;

  std::string layout_;
  Board board_ = Board::Closed;
  eng::Obj boardButtons_, boardCover_;
  eng::Web boardWeb_;
  eng::Handle slide_;
  bool slidingOut_ = false;
  bool returning_ = false;
  // Late callbacks (alert, road timer) do nothing once the menu is gone.
  eng::LifeSpan alive_;
};

}  // namespace game
