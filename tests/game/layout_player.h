// A player who taps where the layout tables put things: a view's zones, the
// panel's items, the close-up's picture, the title's door. Which of them
// takes the tap is up to the game, as it is for a player.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "globals.h"
#include "layout_check.h"
#include "layout_title.h"
#include "layout_walk.h"
#include "stage/itemPage.h"
#include "stage_support.h"

namespace layout {

template <class Stage>
class Player : public stagetest::Walkthrough<Stage> {
 public:
  // `panel`: the stage's table of the item panel.
  template <class... Args>
  explicit Player(const Table& panel, Args&&... args)
      : stagetest::Walkthrough<Stage>(std::forward<Args>(args)...), panel_(panel) {}

  // Taps the middle of a row of a table.
  void at(const Table& t, const std::string& name, int times = 1) {
    for (int i = 0; i < times; ++i) tapAt(this->h, t, name);
  }
  // A finger pressed there and held, and lifted there.
  void press(const Table& t, const std::string& name) {
    const auto [x, y] = middleOf(t, name);
    this->h.press(x, y);
  }
  void lift(const Table& t, const std::string& name) {
    const auto [x, y] = middleOf(t, name);
    this->h.release(x, y);
  }
  // Taps a row that leads to another view.
  void into(const Table& t, const std::string& name, const std::string& to) {
    at(t, name);
    ASSERT_EQ(this->h.currentName(), this->s.view(to)) << "after a tap on " << name;
  }
  // The panel opened with its button and an item tapped once where the strip shows it.
  void select(int slot) {
    if (!game::G().itemPanelHandler->isOpen()) at(panel_, "panelButton");
    this->h.advance(600);  // the strip has slid up
    at(panel_, "item" + std::to_string(slot));
    ASSERT_EQ(game::G().itemPanelHandler->getSelectItem(), slot) << "item " << slot << " not selected";
  }
  void use(int slot, const Table& t, const std::string& zone) {
    select(slot);
    at(t, zone);
  }
  // The second tap on a selected item opens its page.
  void page(int slot) {
    select(slot);
    at(panel_, "item" + std::to_string(slot));
    ASSERT_EQ(game::stage::openPageSlot(), slot) << "no page of item " << slot;
  }
  // The open page's close button, where the page's table puts it.
  void closePage(const Table& page) {
    at(page, "pageClose");
    ASSERT_FALSE(game::G().pickUpImgGroup) << "the page is still open";
  }
  // Through the title's door, tapped where the title shows it, into the stage's first view.
  void enterByDoor(const std::string& firstView) {
    at(titlelayout::kTitle, "door");
    for (int i = 0; i < 400 && this->h.currentName() != this->s.view(firstView); ++i) this->h.engine().tick();
    ASSERT_EQ(this->h.currentName(), this->s.view(firstView));
    this->h.advance(5100);  // the stage entry is over
  }
  // The close-up's picture, once it listens.
  void dismissCloseUp() { layout::dismissCloseUp(this->s); }

 private:
  const Table& panel_;
};

}  // namespace layout
