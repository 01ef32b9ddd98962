// An item viewer's page: a screen over all but the panel strip that closes
// the page on release, the back picture (swallowing touches), the item's
// picture at its centre and a close button. The page is `pickUpImgGroup`.
#pragma once

#include <string>

#include "engine/engine.h"
#include "stage/stage.h"

namespace game::stage {

struct ItemPage {
  eng::Obj group, screen, back, picture, closeButton;
  int slot = 0;
  // The centre of the back picture (W/2, H/2 - 20).
  static float centreX();
  static float centreY();
};

// Removes the open page and builds the page of `slot` on top of the display.
ItemPage openItemPage(const PageStyle& style, int slot, const std::string& img, float w, float h);
// The slot of the open page, 0 when none is open.
int openPageSlot();
// Closing: button click on channel 29, the page goes, then the message bar
// is emptied or the viewer text hidden, as the stage's pages do.
void closeItemPage(const PageStyle& style);
// The viewer text on a page: top-left at (left, top), faded alone to 0.8 in 250 ms.
void pageText(const std::string& text, float left, float top, eng::Color color);

}  // namespace game::stage
