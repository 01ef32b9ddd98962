// The base of every stage view: the record, the change of view, and the
// behaviours that all stages' views share (zones, back arrow, pickup, item
// use, lock rattle, freeze and thaw, messages, stage entry and clear).
//
// A view derives from StageView, gives its stage, and builds itself in
// build(): pictures first, then zones, then the back arrow. Timers started
// with later() die with the view; fades of the shared menu button, panel
// button and message bar run on after it (they carry no callbacks), and a
// freeze that was never thawed is thawed at once when the view is left.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "globals.h"
#include "stage/stage.h"

namespace game::stage {

// A zone's rectangle: top-left corner and size in screen units, turned by
// `rotation` degrees about its centre.
struct Box {
  float left = 0, top = 0, width = 0, height = 0, rotation = 0;
};

// What a touch taken by a press zone goes on to do. The press decided it;
// moves and the lift only carry it on.
struct Hold {
  std::function<void(const eng::TouchEvent&)> moved{};     // every move
  std::function<void(const eng::TouchEvent&)> released{};  // lift over the zone
  std::function<void()> ended{};                           // any lift or cancel, last
};

// The pickup of one item.
struct Pickup {
  int slot = 0;               // `item` slot, set to 1
  std::string flag{};         // found flag, set to 1 (none when empty)
  std::string closeUp{};      // the large picture
  float w = 200, h = 200;     // its size
  bool thaw = false;          // ends a frozen animation: thaw instead of hiding the panel
};

// What the panel's selection is to a zone that takes an item.
enum class Use { Fits, WrongKey, Other };

// A picture dragged under the finger (drag overlay), held at its anchor.
struct DragPicture {
  std::string img;
  float w = 0, h = 0;
  eng::Anchor anchor = eng::Anchor::Center;
};

// A small range of channels that a repeating sound cycles through. The
// counter starts at `first` with the view; AdvanceThenPlay steps before each
// play (first play on first + 1), PlayThenAdvance after it.
class Rotation {
 public:
  enum Order { AdvanceThenPlay, PlayThenAdvance };
  Rotation(int first, int last, Order order = AdvanceThenPlay);
  int next();  // the channel for this play
  void play(const eng::Sound& s);

 private:
  int first_, last_, at_;
  Order order_;
};

class StageView : public eng::View {
 public:
  explicit StageView(const Stage& s) : stage(s) {}
  void create(const eng::SceneParams& p) final;
  void exit() final;

 protected:
  // The view's own build; the record is in place.
  virtual void build() = 0;
  // Runs first when the view is left, before the record is written.
  virtual void leaving() {}

  const Stage& stage;
  eng::Record record;
  eng::Json& rec() { return *record; }
  eng::Json& item(int slot) { return rec()["item"][slot - 1]; }
  int num(const std::string& field) const;  // a record number, 0 when absent
  Sounds& snd() { return G().snd; }

  // Set in build() by views that show messages and views reached from them:
  // leaving fades the message bar out in 500 ms.
  bool fadeMessageOnExit = false;

  // Pictures in the view group, by their top-left corner.
  eng::Obj picture(const std::string& path, float left, float top, float w, float h, bool shown = true);
  eng::Obj picture(const std::string& path, const Box& at, bool shown = true);  // at the box (no turn)
  eng::Obj background(const std::string& path);  // full screen
  static void showIf(const eng::Obj& o, bool shown);
  // Restacks `o` directly above `below`, in below's group.
  static void placeAbove(const eng::Obj& o, const eng::Obj& below);

  // Change of view: panel and menu hide, the target gets the record.
  void go(const std::string& scene, int crossFadeMs = 0);
  // A one-shot timer that dies with the view.
  eng::Handle later(int ms, std::function<void()> fn);

  // Tap zones ("img/sikaku.png"). A hidden zone takes no touch.
  eng::Obj zone(const std::string& name, Box box, std::function<void()> onRelease);
  eng::Obj zoneTo(const std::string& name, Box box, const std::string& scene);  // leads to a view
  // A picture that is its own tap zone, acting on release.
  eng::Obj button(const std::string& name, const std::string& img, Box box, std::function<void()> onRelease);
  eng::Obj pressZone(const std::string& name, Box box, std::function<Hold(const eng::TouchEvent&)> onPress);
  // The back arrow ("backArrow"), on release to the parent view; alpha < 0: the stage's.
  eng::Obj backArrow(const std::string& parentScene, float alpha = -1);
  const std::vector<eng::Obj>& zones() const { return zones_; }

  // Holds: a picture shown (or hidden) from the press until the finger moves or lifts.
  static Hold showWhileHeld(const eng::Obj& picture);
  static Hold hideWhileHeld(const eng::Obj& picture);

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
  struct Rattle {
    eng::Sound sound;
    Rotation* rotation;
  };
  Hold rattle(const eng::Obj& ajar, std::initializer_list<Rattle> sounds);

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
  eng::Obj zoneButton(const std::string& name, Box box, eng::TouchHandler handler);
  std::vector<eng::Obj> zones_;
  eng::Obj backArrow_;
  bool frozen_ = false, finalFreeze_ = false, panelStays_ = false;
  bool cleared_ = false;
  eng::Obj drag_;
};

}  // namespace game::stage
