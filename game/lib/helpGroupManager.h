// The four-page help overlay of the title screen.
#pragma once

#include <array>
#include <vector>

#include "engine/display.h"
#include "lib/monkeySlider.h"
#include "lib/overlayOwner.h"

namespace game::helpGroupManager {

struct HelpPage {
  eng::Obj group;  // "viewGroup000".."viewGroup003"
  eng::Obj backGround, view, text;
  eng::Obj view2, view3;  // the second page's two small button pictures
};

struct HelpOverlay {
  eng::Obj group;
  std::array<HelpPage, 4> pages;
  std::vector<eng::Obj> viewGroupSet;
  eng::Obj sliderCover;
  monkeySlider::TurnFn turn;
  eng::Obj arrows, closeButton;
};

// Builds the overlay. The caller keeps `group` in owner.helpGroup and adds it
// to its display; the close button removes it from there.
HelpOverlay build(OverlayOwner& owner);

}  // namespace game::helpGroupManager
