// Tap zones and the other touch helpers, on any parent group: a view's own
// group (StageView wraps them) or an item page, which lives outside the views.
//
// A zone's handler lives in the zone: it holds the objects of its own group
// weakly (eng::WeakObj), or the group and the zone keep each other alive.
//
// A zone is a see-through button ("img/sikaku.png") placed by its box: it
// claims the touches that begin on it and takes none while hidden (or at
// alpha 0), so showing and hiding zones enables and disables them. A zone
// hidden while the finger is down does not act on that touch's lift.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/engine.h"

namespace game::stage {

// How a box's rotation is applied.
enum class Turn { AboutCentre, AboutTopLeft };

// A rectangle: top-left corner and size in screen units, turned by
// `rotation` degrees (clockwise) about its centre, or about its top-left
// corner (the corner then stays where the box names it).
struct Box {
  float left = 0, top = 0, width = 0, height = 0, rotation = 0;
  Turn turn = Turn::AboutCentre;
};

// Places an object (of its own width and height) at the box, turned as the box says.
void place(const eng::Obj& o, const Box& box);

// What a touch taken by a press zone goes on to do. The press decided it;
// moves and the lift only carry it on.
struct Hold {
  std::function<void(const eng::TouchEvent&)> moved{};     // every move
  std::function<void(const eng::TouchEvent&)> released{};  // lift over the zone (a drag zone: any lift)
  std::function<void()> lifted{};                          // any lift, wherever the finger is; not a cancel
  std::function<void()> ended{};                           // any lift or cancel, last
};

// A zone acting on the release over it.
eng::Obj releaseZone(const eng::Obj& parent, const std::string& name, const Box& box, std::function<void()> onRelease);
// A zone that decides at the press; the Hold carries the moves and the lift.
eng::Obj pressZone(const eng::Obj& parent, const std::string& name, const Box& box,
                   std::function<Hold(const eng::TouchEvent&)> onPress);
// A press zone for drags: its Hold's `released` hears the lift wherever the
// finger is by then (a press zone's only hears it over the zone).
eng::Obj dragZone(const eng::Obj& parent, const std::string& name, const Box& box,
                  std::function<Hold(const eng::TouchEvent&)> onPress);
// An invisible area that hears the press and lets the touch go on to what
// lies beneath (a switch below still claims it); it sounds in every state.
eng::Obj passThrough(const eng::Obj& parent, const std::string& name, const Box& box, std::function<void()> onPress);

// Item pages' zones act on a tap (press and release in place). A tap zone is
// a see-through rectangle, tinted red while `tinted`; one that swallows
// touches keeps them from what lies beneath (a page's screen would close the
// page on their release). With a picture it is a picture that acts on a tap.
struct TapZoneStyle {
  bool swallowsTouches = false;
  bool tinted = false;     // debug: red at opacity 125
  std::string picture{};   // a picture instead of the see-through rectangle
};
eng::Obj tapZone(const eng::Obj& parent, const std::string& name, const Box& box, std::function<void()> onTap,
                 const TapZoneStyle& style = {});

// Holds: a picture shown (or hidden) from the press until the finger moves or lifts.
Hold showWhileHeld(const eng::Obj& picture);
Hold hideWhileHeld(const eng::Obj& picture);
// Several pictures shown together (a door and what lies on it); null ones are skipped.
Hold showWhileHeld(std::initializer_list<eng::Obj> pictures);
// Both at once: `shown` comes and `hidden` goes while held (a pulled handle).
Hold swapWhileHeld(const eng::Obj& shown, const eng::Obj& hidden);

// A picture dragged under the finger (drag overlay), held at its anchor.
struct DragPicture {
  std::string img;
  float w = 0, h = 0;
  eng::Anchor anchor = eng::Anchor::Center;
  std::string name = "dragOverlay";
};
// The picture on top of `parent`, under the finger from the press until the
// finger lifts or the touch is cancelled.
Hold dragOverlay(const eng::Obj& parent, const DragPicture& pic, const eng::TouchEvent& press);

}  // namespace game::stage
