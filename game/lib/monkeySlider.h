// A horizontal swipe pager over page groups standing one screen width apart,
// with a turn function for buttons.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display.h"

namespace game::monkeySlider {

// Told the current page number after each touch on the cover ends.
using ChangePageNum = std::function<void(int)>;

// Turns one page ("next" or "prev") where there is one; gives the current
// page number afterwards.
using TurnFn = std::function<int(const std::string&)>;

struct Slider {
  eng::Obj cover;  // W x H, invisible, takes every touch; lay it above the pages
  TurnFn turn;
};

// Pages count from 1. With a start page above 1 the pages are laid out about
// it; with 1 they keep the places the caller gave them.
Slider newMonkeySlider(const std::vector<eng::Obj>& pages, int startPage, ChangePageNum pager = {});

}  // namespace game::monkeySlider
