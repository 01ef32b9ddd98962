// The message-board buttons of the menu: a dim cover over the screen and one
// button per stage, each handing its board's address to the caller.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "globals.h"

namespace game {

// The boards' addresses (configuration values, one page per stage).
struct BoardAddresses {
  std::string atelier = "https://bbs.tovalune.example/atelier.html";
  std::string tavern = "https://bbs.tovalune.example/tavern.html";
  std::string abandoned = "https://bbs.tovalune.example/abandoned.html";
};
BoardAddresses& boardAddresses();

// Builds the buttons for a menu shown at menuPlace; choose gets the chosen
// board's address. The caller puts the group into the menu.
eng::Obj viewBbsButton(Point menuPlace, std::function<void(const std::string& url)> choose);

}  // namespace game
