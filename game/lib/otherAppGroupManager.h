// The overlay with the maker's other apps: twelve icons that open their
// store pages.
#pragma once

#include <string>
#include <vector>

#include "engine/display.h"
#include "lib/overlayOwner.h"

namespace game::otherAppGroupManager {

struct OtherApp {
  std::string icon;     // under "img/other_app/"
  std::string caption;  // two lines: name, then a short description
  std::string package;  // store id
  float captionShift;   // how far the caption's left edge lies left of the icon's
};

// The twelve entries, row by row.
const std::vector<OtherApp>& apps();
std::string storeLink(const OtherApp& app);

struct OtherAppOverlay {
  eng::Obj group;
  eng::Obj viewGroup001;
  std::vector<eng::Obj> viewGroupSet;
  std::vector<eng::Obj> icons, captions, badges;
  eng::Obj closeButton;
};

// Builds the overlay. The caller keeps `group` in owner.otherAppGroup and adds
// it to its display; the close button removes it from there.
OtherAppOverlay build(OverlayOwner& owner);

}  // namespace game::otherAppGroupManager
