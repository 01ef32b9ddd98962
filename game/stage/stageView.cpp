/*
 * Carries a stage view from creation to saving and gives it the pictures, zones, locks, pickups
 * and messages it is built from. create takes the record passed on by the last view, or loads it
 * from the save file, and settles any inherited freeze before build; go passes the same record on,
 * and exit finishes pending changes and writes it. The menu button, panel and message bar are
 * globals that outlive the view, so a freeze is handed over through globals too. Covers lie
 * outside the view's group and are removed by the view itself.
 */
#include "stage/stageView.h"

#include <algorithm>

#include "data/stageRecord.h"
#include "getItemPanelGroup.h"
#include "lib/birdBox.h"
#include "standAloneItem.h"
#include "viewMenu.h"

namespace game::stage {

namespace {

// thaw brings the buttons and the arrow back to this value, and takeFreezeOver restores the shared
// buttons to it.
constexpr float kShownAlpha = 0.8f;  // menu button, panel button, back arrow

ItemPanel* panel() { return G().itemPanelHandler.get(); }
// The panel only answers while it has a display.
bool panelShown() { return panel() && panel()->group() && !panel()->group()->removed(); }

// Null without a shown panel, which sharedSet and sharedFade accept.
eng::Obj panelButton() { return panelShown() ? panel()->itemButton : nullptr; }

// Runs every record step still pending, once each.
void finishRecordSteps() {
  // The list is moved out before anything runs, so a change that registers a further step adds it
  // to the fresh list and does not disturb this loop.
  auto steps = std::move(G().recordSteps);
  G().recordSteps.clear();
  for (const auto& step : steps)
    if (step && *step) {
      // The step is emptied before its change runs, so the callback handed out by beforeSave finds
      // nothing left to do, even if the change leads back to it.
      auto change = std::move(*step);
      *step = nullptr;
      change();
    }
}

}  // namespace

// ---- channel rotation ----

Rotation::Rotation(int first, int last, Order order, int start)
    : first_(first), last_(last), at_(start > 0 ? start : first), order_(order) {}

// For channels 4 to 9 with no start given, AdvanceThenPlay yields 5, 6, 7, 8, 9, 4, while the
// other order yields 4, 5, 6, 7, 8, 9 and then 4 again.
int Rotation::next() {
  // Up by one, and from the last channel (or past it) back to the first; a
  // counter started below the range climbs into it.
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

// One step is shared by the global list and the returned callback. Whichever comes first makes the
// change: the callback, say at the end of an animation, or finishRecordSteps when the view is
// left. That way a change still waiting on an animation gets into the save.
std::function<void()> beforeSave(std::function<void()> change) {
  auto step = std::make_shared<std::function<void()>>(std::move(change));
  G().recordSteps.push_back(step);
  return [step] {
    if (!*step) return;  // made already, by a view that was left
    auto c = std::move(*step);
    *step = nullptr;
    c();
  };
}

// ---- record and change of view ----

StageView::~StageView() { removeCovers(); }

// The order matters: build reads the record through num and item, and backArrow reads `frozen_`,
// which takeFreezeOver sets.
void StageView::create(const eng::SceneParams& p) {
  record = p.data ? p.data : loadStageRecord(stage.file);
  takeFreezeOver();
  build();
}

// leaving() and the pending steps may still change the record, so both come before the write;
// afterSave can count on the file being written.
void StageView::exit() {
  leaving();
  finishRecordSteps();
  leaveFreeze();
  writeRecord();
  if (fadeMessageOnExit) fadeMessageOut(500);
  afterSave();
}

// The record as exit writes it: put right by the view and with the changes
// still due made; nothing else of leaving.
void StageView::quit() {
  leaving();
  finishRecordSteps();
  writeRecord();
}

void StageView::writeRecord() {
  // After a clear the defaults replace the save, and this view's record is not written.
  if (cleared_) {
    stage.writeDefaults();
  } else {
    birdBox::setFile(stage.file, rec());
  }
}

// The destructor calls removeCovers as well; the second call finds an empty list.
void StageView::destroy() { removeCovers(); }

int StageView::item(int slot) const { return itemSlot(*record, slot); }

void StageView::setItem(int slot, int value) { setItemSlot(*record, slot, value); }

// A field never written counts as 0, so a check such as num("item_driver") == 0 holds in a record
// that has no such field yet.
int StageView::num(const std::string& field) const {
  auto it = record->find(field);
  return it != record->end() ? wholeNumberOf(*it) : 0;
}

void StageView::go(const std::string& scene, int crossFadeMs, PanelAndMenu pm) {
  if (pm == PanelAndMenu::Hide) {
    hideStrip();
    if (G().viewGroup) G().viewGroup->hide();
  }
  eng::E().scenes.gotoScene(scene, {.data = record}, crossFadeMs);
}

// The mark is set before go because leaveFreeze reads it on exit. If the view is not frozen,
// nothing is carried; if it is, the next view starts frozen and has to call thaw itself.
void StageView::goFrozen(const std::string& scene, int crossFadeMs, PanelAndMenu pm) {
  carryFreeze_ = frozen_;
  go(scene, crossFadeMs, pm);
}

bool StageView::cameFrom(const std::string& scene) const { return eng::E().scenes.previous() == scene; }

// Tied to life() because callers such as thawAndGo capture `this`.
eng::Handle StageView::later(int ms, std::function<void()> fn) { return eng::after(ms, std::move(fn), life()); }

eng::Handle StageView::tween(const eng::Obj& o, const eng::Props& to, eng::TweenOpts opts) {
  // Only the completion callback is guarded by the view's life; the movement itself is passed on
  // as it is.
  if (opts.onComplete) opts.onComplete = life().guard(std::move(opts.onComplete));
  return eng::tween(o, to, opts);
}

void StageView::hideStrip() {
  if (panelShown()) panel()->hide();
}

// ---- pictures ----

eng::Obj StageView::picture(const std::string& path, float left, float top, float w, float h, bool shown) {
  return picture(path, Box{left, top, w, h}, shown);
}

eng::Obj StageView::picture(const std::string& path, const Box& at, bool shown) {
  eng::Obj o = eng::newImage(path, at.width, at.height, group);
  place(o, at);
  o->visible = shown;
  return o;
}

eng::Obj StageView::background(const std::string& path) {
  eng::Obj o = picture(path, 0, 0, G().W, G().H);
  // changeBackground uses the first background as its anchor, so later ones do not replace it.
  if (!firstBackground_) firstBackground_ = o;
  return o;
}

eng::Obj StageView::pic(const char* name, const std::string& path, const Box& at, bool shown) {
  eng::Obj o = picture(path, at, shown);
  o->name = name;
  return o;
}

// picture() adds to the top of the group, where it would cover the whole view, so the new
// background is moved to just above the first one, or to the bottom if there is none. The first
// stays underneath; a further change replaces only the changed one.
eng::Obj StageView::changeBackground(const std::string& path) {
  if (changedBackground_) changedBackground_->remove();
  changedBackground_ = picture(path, 0, 0, G().W, G().H);
  if (firstBackground_) {
    placeAbove(changedBackground_, firstBackground_);
  } else {
    group->insertAt(0, changedBackground_);
  }
  return changedBackground_;
}

// Null is accepted, which lets an Opening or a pickup leave out parts it does not have.
void StageView::showIf(const eng::Obj& o, bool shown) {
  if (o) o->visible = shown;
}

void StageView::placeAbove(const eng::Obj& o, const eng::Obj& below) {
  eng::DisplayObject* g = below ? below->parent() : nullptr;
  if (!g || !o || o == below) return;
  const auto& kids = g->children();
  // With the first background at index 0 and the new picture last, the picture is inserted at 1,
  // below everything else.
  const auto at = std::find(kids.begin(), kids.end(), below) - kids.begin();
  g->insertAt(static_cast<size_t>(at) + 1, o);
}

// ---- zones ----

eng::Obj StageView::own(eng::Obj zone) {
  // Zones listed here are the ones freeze(Panel) hides. passThrough does not go through here, so
  // its zone stays up.
  zones_.push_back(zone);
  return zone;
}

eng::Obj StageView::zone(const std::string& name, Box box, std::function<void()> onRelease) {
  return own(releaseZone(group, name, box, std::move(onRelease)));
}

eng::Obj StageView::zoneTo(const std::string& name, Box box, const std::string& scene) {
  return zone(name, box, [this, scene] { go(scene); });
}

eng::Obj StageView::button(const std::string& name, const std::string& img, Box box,
                           std::function<void()> onRelease) {
  // The picture is the zone itself, so hiding the button also stops its touches, and a freeze
  // takes the picture away with the zone.
  eng::Obj b = zone(name, box, std::move(onRelease));
  b->path = img;
  return b;
}

eng::Obj StageView::pressZone(const std::string& name, Box box,
                              std::function<Hold(const eng::TouchEvent&)> onPress) {
  // The stage:: is needed: inside the class the bare name would find this member instead of the
  // free function.
  return own(stage::pressZone(group, name, box, std::move(onPress)));
}

eng::Obj StageView::dragZone(const std::string& name, Box box, std::function<Hold(const eng::TouchEvent&)> onPress) {
  return own(stage::dragZone(group, name, box, std::move(onPress)));
}

eng::Obj StageView::passThrough(const std::string& name, Box box, std::function<void()> onPress) {
  return stage::passThrough(group, name, box, std::move(onPress));
}

// Each press is judged afresh in this order: already open, fitting key, wrong key, otherwise a
// rattle. In Tavern_Wall a press with slot 13 selected sets `wall_key` to 1 and ends there; the
// next press finds isOpen true and opens the drawer. With nothing selected, the drawer rattles and
// shows its ajar picture while held.
eng::Obj StageView::lockZone(const std::string& name, Box box, Lock lock) {
  // What the press decided, for its release.
  enum class AtLift { Nothing, Open, Key };
  // Shared between the press and the release handlers, which both run after lockZone has returned;
  // every press resets it.
  auto decided = std::make_shared<AtLift>(AtLift::Nothing);
  eng::Obj z = pressZone(name, box, [this, lock, decided](const eng::TouchEvent&) -> Hold {
    *decided = AtLift::Nothing;
    auto atRelease = [this, lock, decided](AtLift what) {
      *decided = what;
      return Hold{.moved = {}, .released = [this, lock, decided](const eng::TouchEvent&) {
                    if (*decided == AtLift::Open && lock.open) lock.open();
                    if (*decided == AtLift::Key) {
                      unlock(lock.unlockChannel);
                      if (lock.unlocked) lock.unlocked();
                    }
                  }};
    };
    // Asked at each press and not once at build, so an unlocking counts from the very next touch.
    if (lock.isOpen && lock.isOpen()) {
      if (lock.opensOnRelease) return atRelease(AtLift::Open);
      if (lock.open) lock.open();
      return {};
    }
    switch (use(lock.key, lock.wrongKey)) {
      case Use::Fits:
        if (lock.keyOnRelease) return atRelease(AtLift::Key);
        unlock(lock.unlockChannel);
        if (lock.unlocked) lock.unlocked();
        return {};
      case Use::WrongKey:
        wrongKey(lock.wrongKeyOffset);
        return {};
      case Use::Other:
        break;
    }
    // The rotations are held by pointer, so they must live as long as the zone; as members of the
    // view they do.
    for (const Rattle& r : lock.rattle)
      if (r.rotation) r.rotation->play(r.sound);
    if (!lock.message.empty()) message(lock.message, lock.messageOffset);
    Hold held = swapWhileHeld(lock.ajar, lock.givesWay);
    // The knob springs back wherever the finger lifts; a touch the system
    // cancels lets it go without a sound.
    if (lock.onLift.rotation) held.lifted = [lift = lock.onLift] { lift.rotation->play(lift.sound); };
    return held;
  });
  return z;
}

// Opener and closer are always shown in opposition, so one press cannot meet both. What lies
// inside shows only when open and not yet taken: in Tavern_Wall, once `item_sugoroku` is 1,
// reopening shows the drawer without the box. An absent stillInside counts as still there.
void StageView::setOpen(const Opening& o, bool open) {
  play(open ? o.opens : o.shuts);
  showIf(o.picture, open);
  showIf(o.opener, !open);
  showIf(o.closer, open);
  showIf(o.inside, open && (!o.stillInside || o.stillInside()));
}

// A negative `alpha` asks for the stage's own value.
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
                                     if (e.phase == eng::Phase::Ended) go(parentScene);
                                     return true;
                                   }},
                              group);
  // A view that starts under a carried freeze shows its arrow at the thaw.
  backArrow_->alpha = frozen_ ? 0 : alpha < 0 ? s.alpha : alpha;
  return backArrow_;
}

// ---- covers ----

eng::Obj StageView::cover(const std::string& name) {
  eng::Obj c = eng::newRect(G().W, G().H, {0, 0, 0}, 0);  // on top of the root, outside the view
  c->name = name;
  c->setAnchor(eng::Anchor::TopLeft);
  c->setLeftTop(0, 0);
  c->alpha = 0;
  // The cover is at alpha 0 but still has to catch touches, which is its whole purpose.
  c->hitTestable = true;
  c->onTouch = [](const eng::TouchEvent&) { return true; };
  c->onTap = [](const eng::TapEvent&) { return true; };
  // Removing the view's group does not take the cover along, so it is listed for removeCovers.
  covers_.push_back(c);
  return c;
}

void StageView::removeCovers() {
  // A cover left behind would swallow every touch of the game.
  for (const eng::Obj& c : covers_) c->remove();
  covers_.clear();
}

// ---- pickup and item use ----

void Pickup::into(eng::Json& record) const {
  // Either part may be left out: an empty flag or a slot of 0 is skipped. The board game in
  // Tavern_Wall has both, setting `item_sugoroku` to 1 and slot 11 to 1.
  if (!flag.empty()) record[flag] = 1;
  if (slot > 0) setItemSlot(record, slot, 1);
}

// The objects in `hide` may be null. A pickup that ends a frozen scene sets `thaw`, which can
// bring the panel back; otherwise the strip is hidden.
void StageView::pickUp(const Pickup& p, std::initializer_list<eng::Obj> hide) {
  for (const eng::Obj& o : hide) showIf(o, false);
  game::play(snd().item_get_sound, 30);
  standAloneItem(p.closeUp, p.w, p.h);
  p.into(rec());
  if (p.thaw) {
    thaw();
  } else {
    hideStrip();
  }
}

eng::Obj StageView::pickupZone(const std::string& name, Box box, Pickup p, const eng::Obj& picture) {
  // The handler must hide its own zone, which does not exist yet when the handler is made, so the
  // pointer is filled in afterwards. It is weak because a strong one would make the zone own
  // itself through its handler and never be freed.
  auto self = std::make_shared<std::weak_ptr<eng::DisplayObject>>();
  eng::Obj z = zone(name, box, [this, self, p = std::move(p), picture] { pickUp(p, {picture, self->lock()}); });
  *self = z;
  return z;
}

// Also 0 while the panel has no display, so a leftover selection cannot work a lock.
int StageView::selected() const { return panelShown() ? panel()->getSelectItem() : 0; }

Use StageView::use(int fittingSlot, int otherKeySlot) const {
  const int s = selected();
  // The test against 0 keeps a lock without a key, slot 0, from being opened by an empty
  // selection.
  if (s != 0 && s == fittingSlot) return Use::Fits;
  if (s != 0 && s == otherKeySlot) return Use::WrongKey;
  return Use::Other;
}

void StageView::unlock(int firstChannel) {
  Cue first = stage.unlock;
  // Only the first sound can be moved to another channel; the second keeps the stage's.
  if (firstChannel > 0) first.channel = firstChannel;
  play(first);
  play(stage.unlock2);
  hideStrip();
  fadeMessageOut(300);
}

void StageView::wrongKey(float offset) { message("ここの鍵では無いようだ", offset); }

void StageView::useUp(int slot, bool panelAgain) {
  // The slot is emptied before the panel is shown again, so that it shows the record without the
  // item.
  setItem(slot, 0);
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
  for (const Rattle& r : sounds)
    if (r.rotation) r.rotation->play(r.sound);
  return showWhileHeld(ajar);
}

// ---- freeze and thaw ----

void StageView::freeze(Panel p) { freeze(zones_, p); }

// Takes the list by value, so hiding works on a copy even when the caller passes `zones_`.
void StageView::freeze(std::vector<eng::Obj> zonesToHide, Panel p) {
  // The menu's road to the title, once under way, takes the menu down itself.
  if (G().viewGroup && !G().viewGroup->returning()) G().viewGroup->allHide();
  sharedSet(G().backToOpeningButton, 0);
  sharedSet(panelButton(), 0);
  if (backArrow_) {
    // A fade begun by an earlier thaw would otherwise lift the arrow back into view.
    eng::cancelTweens(backArrow_);
    backArrow_->alpha = 0;
  }
  // Remembered so that thaw shows the panel again only if the freeze left it up.
  panelStays_ = p == Panel::Stays;
  if (!panelStays_) hideStrip();
  for (const eng::Obj& z : zonesToHide) showIf(z, false);
  frozen_ = true;
}

void StageView::thawAndGo(int ms, const std::string& scene) {
  later(ms, [this, scene] {
    // Thawing first clears `frozen_`, so leaveFreeze hands no freeze to the next view.
    thaw();
    go(scene);
  });
}

// Zones hidden by freeze are not shown again here; the view does that itself if it goes on.
void StageView::thaw() {
  sharedFade(G().backToOpeningButton, kShownAlpha, 500);
  sharedFade(panelButton(), kShownAlpha, 500);
  if (backArrow_) eng::tween(backArrow_, {.alpha = kShownAlpha}, {.time = 500});
  if (panelStays_ && panelShown()) panel()->view();
  frozen_ = false;
  panelStays_ = false;
}

// Runs once per view and resets the globals at the end, so a freeze is inherited by one view only.
// A carried one leaves the buttons hidden for this view's thaw.
void StageView::takeFreezeOver() {
  Globals& g = G();
  switch (g.stageFreeze) {
    case Globals::Freeze::Carried:
      frozen_ = true;  // this view thaws it
      panelStays_ = g.stageFreezePanelStays;
      break;
    case Globals::Freeze::LeftBehind:
      // A freeze cut short by leaving its view must not strand the shared
      // buttons at 0; the way in from the title sets them up itself.
      if (!enteredFromTitle()) {
        sharedSet(g.backToOpeningButton, kShownAlpha);
        sharedSet(panelButton(), kShownAlpha);
      }
      break;
    case Globals::Freeze::None:
      break;
  }
  g.stageFreeze = Globals::Freeze::None;
  g.stageFreezePanelStays = false;
}

void StageView::leaveFreeze() {
  Globals& g = G();
  g.stageFreeze = Globals::Freeze::None;
  if (!frozen_ || finalFreeze_) return;
  // Leaving a frozen view by plain go gives LeftBehind, and the next view restores the buttons at
  // once; leaving by goFrozen gives Carried.
  g.stageFreeze = carryFreeze_ ? Globals::Freeze::Carried : Globals::Freeze::LeftBehind;
  g.stageFreezePanelStays = panelStays_;
}

// ---- message bar ----

void StageView::sharedFade(const eng::Obj& o, float alpha, int ms, int delay, eng::Ease e) {
  if (!o) return;
  // An older fade on the same object would go on changing its alpha alongside the new one.
  eng::cancelTweens(o);
  eng::tween(o, {.alpha = alpha}, {.time = ms, .delay = delay, .easing = e});
}

void StageView::sharedSet(const eng::Obj& o, float alpha) {
  if (!o) return;
  eng::cancelTweens(o);
  o->alpha = alpha;
}

// Stays up until fadeMessageOut is called, for instance by unlock or, where `fadeMessageOnExit` is
// set, by exit.
void StageView::message(const std::string& text, float offset) {
  const eng::Obj& t = G().gameTextZone;
  if (!t) return;
  t->text = text;
  t->setAnchor(eng::Anchor::TopCenter);
  t->x = G().W / 2 + offset;
  // Text with a line break starts 10 units higher to make room for its second line.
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
  Hold h = stage::dragOverlay(group, pic, press);
  // Relies on the overlay being the last child just added to the group. It is kept so that the
  // next drag can remove it, leaving one overlay at a time.
  drag_ = group->children().back();
  return h;
}

}  // namespace game::stage
