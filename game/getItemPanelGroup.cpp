/*
 * Runs the sliding item strip at the bottom of the screen. newPanel() builds it closed, the panel
 * button switches between view() and hide(), and deletePanel() takes it down. view() reads the
 * shared record afresh at each opening to decide which items show. A first release on an item
 * selects it and a second opens its page through the viewer registered under G().piLink; hit_,
 * selectItemNum_ and the frame's x together hold that selection and must change together.
 */
#include "getItemPanelGroup.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/log.h"
#include "globals.h"

namespace game {

namespace {

constexpr float kButtonSize = 55;  // the panel button, also the strip's x
constexpr float kItemSize = 48;
constexpr float kFrameSize = 43;
// Strip positions relative to the group, whose origin is the bottom edge of the screen. At -48 the
// 48 high strip stands just inside the screen; at 10 it lies wholly below it.
constexpr float kOpenY = -48, kClosedY = 10;
constexpr float kParkedX = -1000;

// Created on first use, so viewers can be registered during another file's static set-up.
std::map<std::string, ItemViewerModule>& viewerModules() {
  static std::map<std::string, ItemViewerModule> modules;
  return modules;
}

bool messageBarIsScene() { return G().gameTextZone && G().gameTextZone->type == "sceneMes"; }

void removeItemPage() {
  if (G().pickUpImgGroup) G().pickUpImgGroup->remove();
  G().pickUpImgGroup = nullptr;
}

// The pointer can outlast the page, so a page that was removed elsewhere has to count as closed.
bool itemPageOpen() { return G().pickUpImgGroup && !G().pickUpImgGroup->removed(); }

void fadeOut(const eng::Obj& o, int ms) {
  if (o) eng::tween(o, {.alpha = 0.f}, {.time = ms});
}

}  // namespace

// Registering a name again replaces its earlier module.
void registerItemViewer(const std::string& name, ItemViewerModule module) {
  viewerModules()[name] = std::move(module);
}

// Gives the centre x of each entry. The strip is divided by the number of distinct frameNum
// values, so entries with the same frameNum share one place. With 377 px and 9 places the step is
// 41: frame 1 lands at 41 + 7 - 24 = 24 and frame 2 at 65.
std::vector<float> itemPlaces(const ItemList& list, float stripWidth) {
  std::set<int> places;
  for (const auto& e : list.entries) places.insert(e.frameNum);
  std::vector<float> xs;
  if (places.empty()) return xs;
  const float step = std::floor(stripWidth / static_cast<float>(places.size()));
  for (const auto& e : list.entries)
    xs.push_back(step * static_cast<float>(e.frameNum) + (kButtonSize - kItemSize) -
                 (step + kButtonSize - kItemSize) / 2);
  return xs;
}

// The button handlers capture this, so the ItemPanel must stay at its address while its buttons
// can be touched.
eng::Obj ItemPanel::newPanel(const PanelStyle& style, const ItemList& list, const eng::Record& record,
                             const std::string& size) {
  if (group_) deletePanel();  // never leave an orphaned strip on screen
  const Globals& g = G();
  entryCount_ = static_cast<int>(list.entries.size());
  record_ = record;
  open_ = false;
  firstOpen_ = true;
  selectItemNum_ = 0;

  group_ = eng::newGroup();
  group_->name = "itemPanel";
  group_->x = 0;
  group_->y = g.H;
  auto button = eng::newButton({.image = "img/panelButton_001_4848.png",
                                .pressed = "img/panelButton_001_over_4848.png",
                                .left = 0,
                                .top = -kButtonSize,
                                .width = kButtonSize,
                                .height = kButtonSize,
                                .name = "panelButton",
                                .handler =
                                    [this](const eng::TouchEvent& e) {
                                      if (e.phase != eng::Phase::Ended) return true;
                                      if (!open_) {
                                        view();
                                        play(G().snd.item_sound, 31);
                                      } else {
                                        hide();
                                        fadeOut(G().gameTextZone, 300);
                                        fadeOut(G().gameTextBack, 300);
                                        play(G().snd.item_sound, 32);
                                      }
                                      return true;
                                    }},
                               group_);

  // On a 480 wide screen this is 377, or 425 for "big", which does not keep an item's width free.
  const float stripWidth = g.W - kButtonSize - (size == "big" ? 0 : kItemSize);
  strip_ = eng::newGroup(group_);
  strip_->name = "movingPanelGroup";
  strip_->x = kButtonSize;
  strip_->y = kClosedY;
  auto back = eng::newImage(style.backImg, stripWidth + style.w, kItemSize, strip_);
  back->name = "panelBack";
  back->setAnchor(eng::Anchor::TopLeft);
  // Touches and taps on the bare strip are claimed here, so that they do not act on the view
  // behind it.
  back->onTouch = [](const eng::TouchEvent&) { return true; };
  back->onTap = [](const eng::TapEvent&) { return true; };

  // The viewer module is loaded once per run; its first load forgets any page.
  viewer_.reset();
  auto mod = viewerModules().find(g.piLink);
  // A missing viewer is not fatal: the strip still works, and openPage() then does nothing.
  if (mod == viewerModules().end()) {
    eng::warn() << "item panel: no item viewer named \"" << g.piLink << "\"";
  } else {
    if (std::find(loadedViewers_.begin(), loadedViewers_.end(), g.piLink) == loadedViewers_.end()) {
      loadedViewers_.push_back(g.piLink);
      G().pickUpImgGroup = nullptr;
    }
    // This runs for each new panel, not once per run, because the viewer is given this panel's
    // list, record and strip.
    if (mod->second) viewer_ = mod->second(list, record, strip_);
  }

  itemX_ = itemPlaces(list, stripWidth);
  hit_.assign(static_cast<size_t>(entryCount_), 0);
  items_.clear();
  for (int slot = 1; slot <= entryCount_; ++slot) {
    const auto& entry = list.entries[static_cast<size_t>(slot - 1)];
    const float cx = itemX_[static_cast<size_t>(slot - 1)];
    auto b = eng::newButton({.image = entry.img,
                             .left = cx - kItemSize / 2,
                             .top = kItemSize / 2 + 3 - kItemSize / 2,
                             .width = kItemSize,
                             .height = kItemSize,
                             .name = "item" + std::to_string(slot),
                             .handler =
                                 [this, slot](const eng::TouchEvent& e) {
                                   if (e.phase == eng::Phase::Ended) onItemRelease(slot);
                                   return true;
                                 }},
                            strip_);
    // Items start invisible; view() shows the carried ones.
    b->alpha = 0;
    items_.push_back(b);
  }

  frame_ = eng::newImage(style.frameImg, kFrameSize, kFrameSize, strip_);
  frame_->name = "itemFrame";
  frame_->setAnchor(eng::Anchor::TopCenter);
  frame_->x = 0;
  frame_->y = 5;
  frame_->alpha = 0;

  itemButton = button;
  return group_;
}

float ItemPanel::itemX(int slot) const {
  return validSlot(slot) ? itemX_[static_cast<size_t>(slot - 1)] : kParkedX;
}

bool ItemPanel::hit(int slot) const { return validSlot(slot) && hit_[static_cast<size_t>(slot - 1)] == 1; }

// Moving the frame away matters as much as hiding it. onItemRelease() compares its x with the
// item's place, so a frame left there would make the first release after reopening open the page
// instead of just selecting.
void ItemPanel::parkFrame() {
  selectItemNum_ = 0;
  if (!frame_) return;
  frame_->alpha = 0;
  frame_->x = kParkedX;
}

// A slide still running is cancelled first, or two tweens would pull the strip to different
// heights.
void ItemPanel::slideTo(float y) {
  slide_.cancel();
  if (strip_) slide_ = eng::tween(strip_, {.y = y}, {.easing = eng::Ease::OutExpo});
}

void ItemPanel::view(int preselect) {
  slide_.cancel();
  if (!group_) return;
  open_ = true;
  // Must come before the preselection below, which it would otherwise wipe out.
  parkFrame();
  const eng::Json* items = nullptr;
  if (record_ && record_->is_object() && record_->contains("item") && (*record_)["item"].is_array())
    items = &(*record_)["item"];
  for (int slot = 1; slot <= entryCount_; ++slot) {
    const size_t i = static_cast<size_t>(slot - 1);
    // A slot the array does not hold counts as not carried.
    bool carried = false;
    if (items && i < items->size()) {
      const auto& v = (*items)[i];
      // Anything but 0 and null counts as carried, so a slot holding 2 shows its item just as one
      // holding 1 does.
      carried = !(v.is_number() && v.get<double>() == 0) && !v.is_null();
    }
    items_[i]->alpha = carried ? 1.f : 0.f;
    hit_[i] = 0;
  }
  // A preselected slot is marked as already hit, so the next release on it opens its page.
  if (validSlot(preselect)) {
    selectItemNum_ = preselect;
    hit_[static_cast<size_t>(preselect - 1)] = 1;
    frame_->x = itemX(preselect);
    frame_->alpha = 0.8f;
  }
  slideTo(kOpenY);
}

void itemTextOut() {
  if (!G().itemText) return;
  // A fade still running would go on writing alpha after it is set to 0.
  eng::cancelTweens(G().itemText);
  G().itemText->alpha = 0;
}

// Closes the strip but keeps its buttons and record for the next view(). Clearing the hits makes
// each opening start from selecting again.
void ItemPanel::hide() {
  slide_.cancel();
  if (messageBarIsScene()) itemTextOut();
  open_ = false;
  parkFrame();
  removeItemPage();
  std::fill(hit_.begin(), hit_.end(), 0);
  slideTo(kClosedY);
}

// Can be called without a panel, as each step tolerates null or empty members. loadedViewers_ is
// kept, so a later panel with the same viewer does not count as its first load.
void ItemPanel::deletePanel() {
  open_ = false;
  removeItemPage();
  slide_.cancel();
  if (group_) group_->remove();
  group_ = strip_ = frame_ = nullptr;
  itemButton = nullptr;
  items_.clear();
  itemX_.clear();
  hit_.clear();
  entryCount_ = 0;
  selectItemNum_ = 0;
  record_ = nullptr;
}

// Does nothing when there is no viewer, when it has fewer openers than the panel has slots, or
// when the slot's opener is empty.
void ItemPanel::openPage(int slot) {
  if (!viewer_) return;
  const size_t i = static_cast<size_t>(slot - 1);
  if (i < viewer_->viewItem.size() && viewer_->viewItem[i]) viewer_->viewItem[i]();
}

void ItemPanel::onItemRelease(int slot) {
  if (!validSlot(slot) || !frame_) return;
  const size_t i = static_cast<size_t>(slot - 1);
  // Dropping the other hits keeps one slot selected at most.
  for (size_t k = 0; k < hit_.size(); ++k)
    if (k != i) hit_[k] = 0;

  if (hit_[i] == 0) {
    play(G().snd.item_select_sound, 29);
    selectItemNum_ = slot;
    // The frame's x was copied from itemX_, so exact comparison works. It already matches when the
    // entry selected before shares this place, and then the page opens on this first release.
    if (frame_->x == itemX_[i]) {
      openPage(slot);
    } else {
      frame_->x = itemX_[i];
      frame_->alpha = 0.8f;
    }
    firstOpen_ = true;
    // The opener may have rebuilt the strip's state; keep this slot selected.
    if (validSlot(slot)) hit_[i] = 1;
    return;
  }

  // The sound plays on the first opening after a selection or when no page is showing, so repeated
  // releases over an open page stay silent.
  if (firstOpen_ || !itemPageOpen()) {
    firstOpen_ = false;
    play(G().snd.menu_sound, 29);
  }
  // A scene message is faded out before the page opens; other kinds of message bar are left alone.
  if (messageBarIsScene()) {
    fadeOut(G().gameTextZone, 300);
    fadeOut(G().gameTextBack, 300);
    itemTextOut();
  }
  openPage(slot);
}

}  // namespace game
