// An item viewer's page: a screen over all but the panel strip that closes
// the page on release, the back picture (swallowing touches), the item's
// picture at its centre and a close button. The page is `pickUpImgGroup`.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "stage/stage.h"
#include "stage/zones.h"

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
// The viewer text faded out (a close-up left on the page).
void fadePageTextOut(int ms);

// A further picture of a page, centred on the page's centre or at (cx, cy).
eng::Obj pagePicture(const ItemPage& page, const std::string& name, const std::string& img, float w, float h,
                     bool shown = true);
eng::Obj pagePicture(const ItemPage& page, const std::string& name, const std::string& img, float w, float h,
                     float cx, float cy, bool shown = true);
// A page's tap zone (zones.h), tinted while the item list asked for it.
eng::Obj pageZone(const eng::Obj& parent, const std::string& name, const Box& box, std::function<void()> onTap);

// What an item viewer keeps for one filling of the panel: the record whose
// `item` array the panel, the views and the pages share.
struct PageRecord {
  eng::Record record;
  int slot(int s) const;
  void set(int s, int value);
};
// The panel's selected slot (0 for none), as a page asks for it.
int panelSelection();
// The panel shows the record's items anew, the page left open; `slot`
// selected when given.
void panelView(int slot = 0);
// Shows or hides one of a page's objects, if it still stands.
void shown(const eng::WeakObj& o, bool on);

}  // namespace game::stage
