// The base of every stage view: the record, the change of view, and the
// behaviours that all stages' views share (zones, back arrow, pickup, item
// use, locks, freeze and thaw, covers, messages, stage entry and clear).
//
// A view derives from StageView, gives its stage, and builds itself in
// build(): pictures first, then zones, then the back arrow. Timers started
// with later() and completions of tweens started with tween() do nothing once
// the view is left; fades of the shared menu button, panel button and message
// bar run on after it (they carry no callbacks). A freeze still standing when
// the view is left is undone by the next stage view, unless it was carried
// into that view on purpose (goFrozen); the title never undoes one.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "globals.h"
#include "stage/stage.h"
#include "stage/zones.h"

namespace game::stage {

// The pickup of one item.
struct Pickup {
  int slot = 0;               // `item` slot, set to 1
  std::string flag{};         // found flag, set to 1 (none when empty)
  std::string closeUp{};      // the large picture
  float w = 200, h = 200;     // its size
  bool thaw = false;          // ends a frozen animation: thaw instead of hiding the panel
  // What the pickup keeps: its flag and slot set in the record.
  void into(eng::Json& record) const;
};

// What the panel's selection is to a zone that takes an item.
enum class Use { Fits, WrongKey, Other };

// A small range of channels that a repeating sound cycles through: the
// counter starts at `start` (the range's first channel unless given) with the
// view and wraps from `last` back to `first`. AdvanceThenPlay steps before
// each play (first play on start + 1), PlayThenAdvance after it.
class Rotation {
 public:
  enum Order { AdvanceThenPlay, PlayThenAdvance };
  Rotation(int first, int last, Order order = AdvanceThenPlay, int start = 0);
  int next();  // the channel for this play
  void play(const eng::Sound& s);

 private:
  int first_, last_, at_;
  Order order_;
};

// One sound of a lock rattle and the rotation it plays on.
struct Rattle {
  eng::Sound sound{};
  Rotation* rotation = nullptr;  // none: no sound
};

// A locked press zone (a door, a lid, a drawer). At the press, the first case
// that holds:
//  1. open (`isOpen` says so): `open` runs, at the press, or at the release
//     when `opensOnRelease` (the press then does nothing);
//  2. the fitting key (`key`) selected: the unlock (the stage's sounds, the
//     panel hides, the message bar fades out), then `unlocked`, where the view
//     sets its flag and swaps its zones; at the release instead when
//     `keyOnRelease` (its press does nothing);
//  3. the wrong key (`wrongKey`) selected: "ここの鍵では無いようだ";
//  4. otherwise the rattle: each sound on its rotation, the message if there
//     is one, `ajar` shown (and `givesWay` hidden) until the finger moves or
//     lifts, and `onLift` when the finger lifts (not when the system cancels the touch).
struct Lock {
  std::function<bool()> isOpen{};
  std::function<void()> open{};
  bool opensOnRelease = false;
  int key = 0;
  std::function<void()> unlocked{};
  int unlockChannel = 0;  // the first unlock sound's channel, when not the stage's
  bool keyOnRelease = false;
  int wrongKey = 0;
  float wrongKeyOffset = 0;
  eng::Obj ajar{}, givesWay{};
  std::vector<Rattle> rattle{};
  Rattle onLift{};
  std::string message{};
  float messageOffset = 0;
};

// A drawer or a lid that opens where it stands. Opened: its sound, its open
// picture, the zone that opened it gives way to the one that shuts it, and
// what lies inside shows while `stillInside` says it is there. Shut: the
// reverse, with its own sound.
struct Opening {
  eng::Obj picture{}, opener{}, closer{};
  eng::Obj inside{};
  std::function<bool()> stillInside{};
  Cue opens{}, shuts{};
};

// The end of a timed step, as the record has it (the string in hand after
// its cut): a step that has written its first change registers here the
// change that its last timer makes. Leaving the view or the app ending before
// then makes it first, so that no record is saved half a step. The change
// runs once, whichever comes first; the timer calls the function given back.
std::function<void()> beforeSave(std::function<void()> change);

class StageView : public eng::View {
 public:
  explicit StageView(const Stage& s) : stage(s) {}
  ~StageView() override;
  void create(const eng::SceneParams& p) final;
  void exit() final;
  void destroy() final;
  // The app ends here: the record is written as leaving would write it, and
  // nothing else of leaving runs.
  void quit() final;

 protected:
  // The view's own build; the record is in place.
  virtual void build() = 0;
  // Runs first when the view is left, before the record is written (also
  // when the app ends here): puts the record right, as an item still held.
  virtual void leaving() {}
  // Runs last when the view is left, once the record is written.
  virtual void afterSave() {}

  const Stage& stage;
  eng::Record record;
  eng::Json& rec() { return *record; }
  // One `item` slot (from 1); 0 for a slot the stage has not (0: nothing selected).
  int item(int slot) const;
  void setItem(int slot, int value);
  int num(const std::string& field) const;  // a record number, 0 when absent
  Sounds& snd() { return G().snd; }

  // Set in build() by views that show messages and views reached from them:
  // leaving fades the message bar out in 500 ms.
  bool fadeMessageOnExit = false;

  // Pictures in the view group, by their top-left corner.
  eng::Obj picture(const std::string& path, float left, float top, float w, float h, bool shown = true);
  eng::Obj picture(const std::string& path, const Box& at, bool shown = true);  // at the box, turned as it says
  eng::Obj background(const std::string& path);  // full screen
  // A picture at its box under a name of its own (scripts and dumps read it).
  eng::Obj pic(const char* name, const std::string& path, const Box& at, bool shown = true);
  // A full-screen picture directly above the first background, below every
  // other picture and zone, replacing the one an earlier change put there.
  eng::Obj changeBackground(const std::string& path);
  static void showIf(const eng::Obj& o, bool shown);
  // Restacks `o` directly above `below`, in below's group.
  static void placeAbove(const eng::Obj& o, const eng::Obj& below);

  // What a change of view does to the item panel and the menu: it hides
  // them, or (the stopped reels going back to their machine) leaves them as
  // they are.
  enum class PanelAndMenu { Hide, AsTheyAre };
  // Change of view: panel and menu hide, the target gets the record.
  void go(const std::string& scene, int crossFadeMs = 0, PanelAndMenu pm = PanelAndMenu::Hide);
  // The same, with the freeze carried on: the next view starts frozen (its
  // back arrow at 0) and ends the freeze with its own thaw (or carries it on).
  void goFrozen(const std::string& scene, int crossFadeMs = 0, PanelAndMenu pm = PanelAndMenu::Hide);
  // After ms: the thaw and, in the same moment, the change of view (the
  // thaw's fades run on in the next view). How a solved lock goes back.
  void thawAndGo(int ms, const std::string& scene);
  // Whether the view was entered from that view.
  bool cameFrom(const std::string& scene) const;
  // A one-shot timer that does nothing once the view is left.
  eng::Handle later(int ms, std::function<void()> fn);
  // A tween whose completion does nothing once the view is left.
  eng::Handle tween(const eng::Obj& o, const eng::Props& to, eng::TweenOpts opts = {});

  // Zones in the view group (see zones.h). A hidden zone takes no touch.
  eng::Obj zone(const std::string& name, Box box, std::function<void()> onRelease);
  eng::Obj zoneTo(const std::string& name, Box box, const std::string& scene);  // leads to a view
  // A picture that is its own tap zone, acting on release.
  eng::Obj button(const std::string& name, const std::string& img, Box box, std::function<void()> onRelease);
  eng::Obj pressZone(const std::string& name, Box box, std::function<Hold(const eng::TouchEvent&)> onPress);
  eng::Obj dragZone(const std::string& name, Box box, std::function<Hold(const eng::TouchEvent&)> onPress);
  eng::Obj passThrough(const std::string& name, Box box, std::function<void()> onPress);
  eng::Obj lockZone(const std::string& name, Box box, Lock lock);
  // Opens or shuts a drawer or a lid in place.
  void setOpen(const Opening& o, bool open);
  // The back arrow ("backArrow"), on release to the parent view; alpha < 0: the stage's.
  eng::Obj backArrow(const std::string& parentScene, float alpha = -1);
  const std::vector<eng::Obj>& zones() const { return zones_; }

  // A cover over the whole display, on top of everything and outside the
  // view, that takes every touch and tap while it stands; removed when the
  // view is discarded, or earlier by removing it.
  eng::Obj cover(const std::string& name = "viewCover");

  // Pickup: the pictures and zones given hide, the item comes into the record.
  void pickUp(const Pickup& p, std::initializer_list<eng::Obj> hide = {});
  // A zone over an item's picture that picks it up on release (picture and zone hide).
  eng::Obj pickupZone(const std::string& name, Box box, Pickup p, const eng::Obj& picture);

  // Item use.
  int selected() const;  // the panel's selected slot, 0 for none
  Use use(int fittingSlot, int otherKeySlot = 0) const;
  // The fitting key: unlock sounds (first channel overridable), panel hides,
  // message bar out in 300 ms. The view sets its flag.
  void unlock(int firstChannel = 0);
  void wrongKey(float offset);  // "ここの鍵では無いようだ"
  // A used-up item leaves the panel; the panel shows the rest again, or hides.
  void useUp(int slot, bool showPanel = true);
  // The panel shown again with the record's items (selection cleared), or hidden.
  void showPanel();
  void hidePanel() { hideStrip(); }

  // Lock rattle: each sound on its rotation, then the ajar picture while held.
  Hold rattle(const eng::Obj& ajar, std::initializer_list<Rattle> sounds);
  // The holds of zones.h, by their short names in the views.
  static Hold showWhileHeld(const eng::Obj& p) { return stage::showWhileHeld(p); }
  static Hold showWhileHeld(std::initializer_list<eng::Obj> ps) { return stage::showWhileHeld(ps); }
  static Hold hideWhileHeld(const eng::Obj& p) { return stage::hideWhileHeld(p); }
  static Hold swapWhileHeld(const eng::Obj& shown, const eng::Obj& hidden) {
    return stage::swapWhileHeld(shown, hidden);
  }

  // Control freeze and thaw. The freeze hides every zone of the view, or only
  // the ones given; Panel::Stays leaves the panel shown (and shows it anew at the thaw).
  enum class Panel { Hides, Stays };
  void freeze(Panel panel = Panel::Hides);
  void freeze(std::vector<eng::Obj> zonesToHide, Panel panel = Panel::Hides);
  void thaw();
  bool frozen() const { return frozen_; }

  // Message bar: top centre at x W/2 + offset, y 20 (10 when the text has
  // two lines), faded in to 0.6 in 250 ms.
  void message(const std::string& text, float offset);
  void fadeMessageOut(int ms = 300, int delay = 0);
  // A fade of a shared object (menu button, panel button, message bar) that
  // replaces any fade running on it.
  static void sharedFade(const eng::Obj& o, float alpha, int ms, int delay = 0, eng::Ease e = eng::Ease::Linear);
  static void sharedSet(const eng::Obj& o, float alpha);  // at once

  // Drag overlay: the picture under the finger, above everything in the view,
  // until the finger lifts.
  Hold dragOverlay(const DragPicture& pic, const eng::TouchEvent& press);

  // Stage entry, at the end of the first view's build: advert layout and
  // `game_joutai`; from the title also logo, panel, fades, cover and adverts.
  void stageEntry(const ItemList& items);
  bool enteredFromTitle() const;
  // Stage clear, at the release on the opened exit door (after the view's
  // own picture and sound): freeze, door pictures, clear flag, title.
  void stageClear();
  bool cleared() const { return cleared_; }

 private:
  void hideStrip();
  eng::Obj own(eng::Obj zone);
  void takeFreezeOver();
  void leaveFreeze();
  void removeCovers();
  void writeRecord();
  std::vector<eng::Obj> zones_;
  std::vector<eng::Obj> covers_;
  eng::Obj backArrow_, firstBackground_, changedBackground_;
  bool frozen_ = false, finalFreeze_ = false, panelStays_ = false, carryFreeze_ = false;
  bool cleared_ = false;
  eng::Obj drag_;
};

}  // namespace game::stage
