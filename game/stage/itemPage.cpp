/*
 * Builds, tracks and closes the one item page that can stand on the display. openItemPage stores
 * the page's group in both `pickUpImgGroup` and `itemPage` and its slot in `itemPageSlot`;
 * openPageSlot compares these to tell whether the page still stands, and closeItemPage drops the
 * first. The viewer text is a shared object outside the page's group, so opening, closing and
 * leaving a close-up each have to deal with it separately.
 */
#include "stage/itemPage.h"

#include "data/stageRecord.h"
#include "getItemPanelGroup.h"
#include "globals.h"

namespace game::stage {

float ItemPage::centreX() { return G().W / 2; }
// With an H of 320 this is 140, so the 200 high back picture covers y 40 to 240.
float ItemPage::centreY() { return G().H / 2 - 20; }

// `itemPageSlot` keeps its number after a close, so it counts only while the page's group is
// alive, not removed and still the current `pickUpImgGroup`. Another picture put in that place
// also makes this 0.
int openPageSlot() {
  auto p = G().itemPage.lock();
  if (!p || p->removed() || p != G().pickUpImgGroup) return 0;
  return G().itemPageSlot;
}

void closeItemPage(const PageStyle& style) {
  game::play(G().snd.button_sound, 29);
  if (G().pickUpImgGroup) G().pickUpImgGroup->remove();
  G().pickUpImgGroup = nullptr;
  if (style.emptiesMessage) {
    // Only the words go; the alphas of the bar and its backing stay as they are.
    if (G().gameTextZone) G().gameTextZone->text.clear();
  } else {
    itemTextOut();
  }
}

ItemPage openItemPage(const PageStyle& style, int slot, const std::string& img, float w, float h) {
  // Must come before the new group takes over `pickUpImgGroup` below, or the old page would stay
  // on the display with nothing pointing to it here.
  if (G().pickUpImgGroup) G().pickUpImgGroup->remove();
  // The last page's text goes at once, even while it is still fading in.
  itemTextOut();
  ItemPage page;
  page.slot = slot;
  page.group = eng::newGroup();
  page.group->name = "itemPage";
  const float W = G().W, H = G().H;

  // The screen leaves the panel strip (the bottom 48 units) free.
  const int tint = style.screenTint < 0 ? 0 : style.screenTint;
  // A negative tint gives black at opacity 0. A tint of 255 with opacity 128 gives a half
  // see-through white.
  page.screen = eng::newRect(W, H - 48, {tint, tint, tint}, style.screenTint < 0 ? 0 : style.screenOpacity,
                             page.group);
  page.screen->name = "pageScreen";
  page.screen->setLeftTop(0, 0);
  if (G().tintPageZones && style.screenTint < 0) {
    // Debugging the zones: a clear screen shows grey.
    page.screen->fill = {100, 100, 100};
    page.screen->fillOpacity = 125;
  }
  page.screen->hitTestable = true;
  // The style is copied into the handler, which outlives this call's reference. Every phase is
  // reported as handled, but only the release closes.
  page.screen->onTouch = [style](const eng::TouchEvent& e) {
    if (e.phase == eng::Phase::Ended) closeItemPage(style);
    return true;
  };

  page.back = eng::newImage(style.back, 300, 200, page.group);
  page.back->name = "pageBack";
  page.back->setAnchor(eng::Anchor::Center);
  page.back->x = ItemPage::centreX();
  page.back->y = ItemPage::centreY();
  page.back->alpha = style.backAlpha;
  // Without these two handlers a touch on the back picture would reach the screen beneath and
  // close the page.
  page.back->onTouch = [](const eng::TouchEvent&) { return true; };
  page.back->onTap = [](const eng::TapEvent&) { return true; };

  page.picture = eng::newImage(img, w, h, page.group);
  page.picture->setAnchor(eng::Anchor::Center);
  page.picture->x = ItemPage::centreX();
  page.picture->y = ItemPage::centreY();

  // Placed by fixed numbers: with W 480 and H 320 the back picture covers x 90 to 390 from y 40
  // down, which puts the button in its top right corner.
  page.closeButton = eng::newButton({.image = "img/remove_002_4848.png",
                                     .pressed = "img/remove_002_over_4848.png",
                                     .left = 340,
                                     .top = 40,
                                     .width = 48,
                                     .height = 48,
                                     .name = "pageClose",
                                     .handler =
                                         [style](const eng::TouchEvent& e) {
                                           if (e.phase == eng::Phase::Ended) closeItemPage(style);
                                           return true;
                                         }},
                                    page.group);
  page.closeButton->alpha = 0.8f;

  G().pickUpImgGroup = page.group;
  G().itemPage = page.group;
  G().itemPageSlot = slot;
  return page;
}

// The fade starts from whatever alpha the text has now. Tweens are cancelled first, because a
// fade-out still running from fadePageTextOut would work against it, and the text is brought to
// the front to lie above the page.
void pageText(const std::string& text, float left, float top, eng::Color color) {
  const eng::Obj& t = G().itemText;
  if (!t) return;
  t->text = text;
  t->setAnchor(eng::Anchor::TopLeft);
  t->x = left;
  t->y = top;
  t->textColor = color;
  t->type = "sceneMes";
  t->toFront();
  eng::cancelTweens(t);
  eng::tween(t, {.alpha = 0.8f}, {.time = 250});
}

// The string itself stays in place; only its alpha goes to 0.
void fadePageTextOut(int ms) {
  const eng::Obj& t = G().itemText;
  if (!t) return;
  eng::cancelTweens(t);
  eng::tween(t, {.alpha = 0.f}, {.time = ms});
}

eng::Obj pagePicture(const ItemPage& page, const std::string& name, const std::string& img, float w, float h,
                     bool shown) {
  return pagePicture(page, name, img, w, h, ItemPage::centreX(), ItemPage::centreY(), shown);
}

// The picture joins the page's group, so it is removed with the page, and pictures made later lie
// above earlier ones. One made with `shown` false can be revealed through shown().
eng::Obj pagePicture(const ItemPage& page, const std::string& name, const std::string& img, float w, float h,
                     float cx, float cy, bool shown) {
  eng::Obj o = eng::newImage(img, w, h, page.group);
  o->name = name;
  o->setAnchor(eng::Anchor::Center);
  o->x = cx;
  o->y = cy;
  o->visible = shown;
  return o;
}

eng::Obj pageZone(const eng::Obj& parent, const std::string& name, const Box& box, std::function<void()> onTap) {
  return tapZone(parent, name, box, std::move(onTap), {.tinted = G().tintPageZones});
}

// `record` must be set before either call, since both dereference it.
int PageRecord::slot(int s) const { return itemSlot(*record, s); }
void PageRecord::set(int s, int value) { setItemSlot(*record, s, value); }

int panelSelection() { return G().itemPanelHandler ? G().itemPanelHandler->getSelectItem() : 0; }

void panelView(int slot) {
  if (G().itemPanelHandler) G().itemPanelHandler->view(slot);
}

// Holding the object weakly lets a late callback run after its page has closed; it then does
// nothing.
void shown(const eng::WeakObj& o, bool on) {
  if (auto obj = o.lock()) obj->visible = on;
}

}  // namespace game::stage
