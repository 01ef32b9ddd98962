#include "stage/stageView.h"

#include <algorithm>

#include "data/stageRecord.h"
#include "getItemPanelGroup.h"
#include "lib/birdBox.h"
#include "standAloneItem.h"
#include "viewMenu.h"

namespace game::stage {

namespace {

constexpr float kShownAlpha = 0.8f;  // menu button, panel button, back arrow
constexpr const char* kZonePicture = "img/sikaku.png";

ItemPanel* panel() { return G().itemPanelHandler.get(); }
// The panel only answers while it has a display.
bool panelShown() { return panel() && panel()->group() && !panel()->group()->removed(); }

eng::Obj panelButton() { return panelShown() ? panel()->itemButton : nullptr; }

}  // namespace

// ---- channel rotation ----

Rotation::Rotation(int first, int last, Order order) : first_(first), last_(last), at_(first), order_(order) {}

int Rotation::next() {
  auto advance = [this] { at_ = at_ >= last_ ? first_ : at_ + 1; };
  if (order_ == AdvanceThenPlay) {
    advance();
    return at_;
  }
  const int ch = at_;
  advance();
  return ch;
}

void Rotation::play(const eng::Sound& s) { game::play(s, next()); }

// ---- record and change of view ----

void StageView::create(const eng::SceneParams& p) {
  record = p.data ? p.data : loadStageRecord(stage.file);
  build();
}

void StageView::exit() {
  leaving();
  // A freeze cut short by leaving must not strand the shared buttons at 0.
  if (frozen_ && !finalFreeze_) {
    sharedSet(G().backToOpeningButton, kShownAlpha);
    sharedSet(panelButton(), kShownAlpha);
  }
  if (cleared_) {
    stage.writeDefaults();
  } else {
    birdBox::setFile(stage.file, rec());
  }
  if (fadeMessageOnExit) fadeMessageOut(500);
}

int StageView::num(const std::string& field) const {
  auto it = record->find(field);
  return it != record->end() && it->is_number() ? it->get<int>() : 0;
}

void StageView::go(const std::string& scene, int crossFadeMs) {
  hideStrip();
  if (G().viewGroup) G().viewGroup->hide();
  eng::E().scenes.gotoScene(scene, {.data = record}, crossFadeMs);
}

eng::Handle StageView::later(int ms, std::function<void()> fn) { return eng::after(ms, std::move(fn), group); }

void StageView::hideStrip() {
  if (panelShown()) panel()->hide();
}

// ---- pictures ----

eng::Obj StageView::picture(const std::string& path, float left, float top, float w, float h, bool shown) {
  eng::Obj o = eng::newImage(path, w, h, group);
  o->setLeftTop(left, top);
  o->visible = shown;
  return o;
}

eng::Obj StageView::picture(const std::string& path, const Box& at, bool shown) {
  return picture(path, at.left, at.top, at.width, at.height, shown);
}

eng::Obj StageView::background(const std::string& path) { return picture(path, 0, 0, G().W, G().H); }

void StageView::showIf(const eng::Obj& o, bool shown) {
  if (o) o->visible = shown;
}

void StageView::placeAbove(const eng::Obj& o, const eng::Obj& below) {
  eng::DisplayObject* g = below ? below->parent() : nullptr;
  if (!g || !o || o == below) return;
  const auto& kids = g->children();
  const auto at = std::find(kids.begin(), kids.end(), below) - kids.begin();
  g->insertAt(static_cast<size_t>(at) + 1, o);
}

// ---- tap zones ----

eng::Obj StageView::zoneButton(const std::string& name, Box box, eng::TouchHandler handler) {
  eng::Obj z = eng::newButton({.image = kZonePicture,
                               .left = box.left,
                               .top = box.top,
                               .width = box.width,
                               .height = box.height,
                               .name = name,
                               .handler = std::move(handler)},
                              group);
  z->rotation = box.rotation;
  zones_.push_back(z);
  return z;
}

eng::Obj StageView::zone(const std::string& name, Box box, std::function<void()> onRelease) {
  return zoneButton(name, box, [fn = std::move(onRelease)](const eng::TouchEvent& e) {
    // A zone hidden while the finger was down stays quiet.
    if (e.phase == eng::Phase::Ended && e.target->takesInput()) fn();
    return true;
  });
}

eng::Obj StageView::zoneTo(const std::string& name, Box box, const std::string& scene) {
  return zone(name, box, [this, scene] { go(scene); });
}

eng::Obj StageView::button(const std::string& name, const std::string& img, Box box,
                           std::function<void()> onRelease) {
  eng::Obj b = zone(name, box, std::move(onRelease));
  b->path = img;
  return b;
}

eng::Obj StageView::pressZone(const std::string& name, Box box,
                              std::function<Hold(const eng::TouchEvent&)> onPress) {
  auto held = std::make_shared<Hold>();
  return zoneButton(name, box, [fn = std::move(onPress), held](const eng::TouchEvent& e) {
    switch (e.phase) {
      case eng::Phase::Began:
        *held = fn(e);
        break;
      case eng::Phase::Moved:
        if (held->moved) held->moved(e);
        break;
      case eng::Phase::Ended:
      case eng::Phase::Cancelled: {
        Hold h = std::move(*held);  // the touch is over: nothing of it runs again
        *held = {};
        if (e.phase == eng::Phase::Ended && h.released) h.released(e);
        if (h.ended) h.ended();
        break;
      }
    }
    return true;
  });
}

eng::Obj StageView::backArrow(const std::string& parentScene, float alpha) {
  const BackArrowStyle& s = stage.backArrow;
  backArrow_ = eng::newButton({.image = "img/arrow_002.png",
                               .pressed = "img/arrow_002_over.png",
                               .left = s.left,
                               .top = s.top,
                               .width = 60,
                               .height = 45,
                               .name = "backArrow",
                               .handler =
                                   [this, parentScene](const eng::TouchEvent& e) {
                                     if (e.phase == eng::Phase::Ended && e.target->takesInput()) go(parentScene);
                                     return true;
                                   }},
                              group);
  backArrow_->alpha = alpha < 0 ? s.alpha : alpha;
  return backArrow_;
}

Hold StageView::showWhileHeld(const eng::Obj& picture) {
  picture->visible = true;
  auto off = [picture] { picture->visible = false; };
  return {.moved = [off](const eng::TouchEvent&) { off(); }, .released = {}, .ended = off};
}

Hold StageView::hideWhileHeld(const eng::Obj& picture) {
  picture->visible = false;
  auto on = [picture] { picture->visible = true; };
  return {.moved = [on](const eng::TouchEvent&) { on(); }, .released = {}, .ended = on};
}

// ---- pickup and item use ----

void StageView::pickUp(const Pickup& p, std::initializer_list<eng::Obj> hide) {
  for (const eng::Obj& o : hide) showIf(o, false);
  game::play(snd().item_get_sound, 30);
  standAloneItem(p.closeUp, p.w, p.h);
  if (!p.flag.empty()) rec()[p.flag] = 1;
  if (p.slot > 0) item(p.slot) = 1;
  if (p.thaw) {
    thaw();
  } else {
    hideStrip();
  }
}

eng::Obj StageView::pickupZone(const std::string& name, Box box, Pickup p, const eng::Obj& picture) {
  auto self = std::make_shared<std::weak_ptr<eng::DisplayObject>>();
  eng::Obj z = zone(name, box, [this, self, p = std::move(p), picture] { pickUp(p, {picture, self->lock()}); });
  *self = z;
  return z;
}

int StageView::selected() const { return panelShown() ? panel()->getSelectItem() : 0; }

Use StageView::use(int fittingSlot, int otherKeySlot) const {
  const int s = selected();
  if (s != 0 && s == fittingSlot) return Use::Fits;
  if (s != 0 && s == otherKeySlot) return Use::WrongKey;
  return Use::Other;
}

void StageView::unlock(int firstChannel) {
  Cue first = stage.unlock;
  if (firstChannel > 0) first.channel = firstChannel;
  play(first);
  play(stage.unlock2);
  hideStrip();
  fadeMessageOut(300);
}

void StageView::wrongKey(float offset) { message("ここの鍵では無いようだ", offset); }

void StageView::useUp(int slot, bool panelAgain) {
  item(slot) = 0;
  if (!panelShown()) return;
  if (panelAgain) {
    showPanel();
  } else {
    panel()->hide();
  }
}

void StageView::showPanel() {
  if (panelShown()) panel()->view();
}

Hold StageView::rattle(const eng::Obj& ajar, std::initializer_list<Rattle> sounds) {
  for (const Rattle& r : sounds) r.rotation->play(r.sound);
  return showWhileHeld(ajar);
}

// ---- freeze and thaw ----

void StageView::freeze(Panel p) { freeze(zones_, p); }

void StageView::freeze(std::vector<eng::Obj> zonesToHide, Panel p) {
  if (G().viewGroup) G().viewGroup->allHide();
  sharedSet(G().backToOpeningButton, 0);
  sharedSet(panelButton(), 0);
  if (backArrow_) {
    eng::cancelTweens(backArrow_);
    backArrow_->alpha = 0;
  }
  panelStays_ = p == Panel::Stays;
  if (!panelStays_) hideStrip();
  for (const eng::Obj& z : zonesToHide) showIf(z, false);
  frozen_ = true;
}

void StageView::thaw() {
  sharedFade(G().backToOpeningButton, kShownAlpha, 500);
  sharedFade(panelButton(), kShownAlpha, 500);
  if (backArrow_) eng::tween(backArrow_, {.alpha = kShownAlpha}, {.time = 500});
  if (panelStays_ && panelShown()) panel()->view();
  frozen_ = false;
  panelStays_ = false;
}

// ---- message bar ----

void StageView::sharedFade(const eng::Obj& o, float alpha, int ms, int delay, eng::Ease e) {
  if (!o) return;
  eng::cancelTweens(o);
  eng::tween(o, {.alpha = alpha}, {.time = ms, .delay = delay, .easing = e});
}

void StageView::sharedSet(const eng::Obj& o, float alpha) {
  if (!o) return;
  eng::cancelTweens(o);
  o->alpha = alpha;
}

void StageView::message(const std::string& text, float offset) {
  const eng::Obj& t = G().gameTextZone;
  if (!t) return;
  t->text = text;
  t->setAnchor(eng::Anchor::TopCenter);
  t->x = G().W / 2 + offset;
  t->y = text.find('\n') == std::string::npos ? 20 : 10;
  t->type = "sceneMes";
  t->toFront();
  sharedFade(t, 0.6f, 250);
  sharedFade(G().gameTextBack, 0.6f, 250);
}

void StageView::fadeMessageOut(int ms, int delay) {
  sharedFade(G().gameTextZone, 0, ms, delay);
  sharedFade(G().gameTextBack, 0, ms, delay);
}

// ---- drag overlay ----

Hold StageView::dragOverlay(const DragPicture& pic, const eng::TouchEvent& press) {
  if (drag_) drag_->remove();
  drag_ = eng::newImage(pic.img, pic.w, pic.h, group);
  drag_->setAnchor(pic.anchor);
  drag_->x = press.x;
  drag_->y = press.y;
  eng::Obj d = drag_;
  return {.moved =
              [d](const eng::TouchEvent& e) {
                d->x = e.x;
                d->y = e.y;
              },
          .released = {},
          .ended =
              [this, d] {
                d->remove();
                if (drag_ == d) drag_.reset();
              }};
}

}  // namespace game::stage
