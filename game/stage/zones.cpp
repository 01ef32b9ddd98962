/*
 * Builds touch areas on a parent group and turns engine touch phases into callbacks. Press and
 * drag zones share one handler: the press callback returns a Hold, which is kept for the length of
 * the touch, fed by the moves and used up at the lift or cancel. Release zones, pass-through areas
 * and tap zones keep no state between events. The hold helpers build Holds for the press callbacks
 * to return, so their effect starts at the press and is undone through the Hold.
 */
#include "stage/zones.h"

#include <memory>
#include <vector>

namespace game::stage {

namespace {

constexpr const char* kZonePicture = "img/sikaku.png";
constexpr int kTintOpacity = 125;

eng::Obj zoneButton(const eng::Obj& parent, const std::string& name, const Box& box, eng::TouchHandler handler) {
  eng::Obj z = eng::newButton({.image = kZonePicture, .width = box.width, .height = box.height, .name = name,
                               .handler = std::move(handler)},
                              parent);
  place(z, box);
  return z;
}

// Runs a press zone's Hold through the touch; `anyLift` also hands it a lift
// away from the zone (drags).
eng::TouchHandler holding(std::function<Hold(const eng::TouchEvent&)> onPress, bool anyLift) {
  // Shared, so that every call of the handler, and every copy of it, sees the Hold that the press
  // stored.
  auto held = std::make_shared<Hold>();
  return [fn = std::move(onPress), held, anyLift](const eng::TouchEvent& e) {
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
        // For a drag zone a Cancelled counts as a release too, but only while the target still
        // takes input: a zone hidden in mid-drag does not release.
        const bool lifted = e.phase == eng::Phase::Ended || (anyLift && e.target->takesInput());
        if (lifted && h.released) h.released(e);
        // `ended` comes last, so `released` and `lifted` still find what it clears away, such as a
        // drag picture.
        if (e.lifted && h.lifted) h.lifted();
        if (h.ended) h.ended();
        break;
      }
    }
    return true;
  };
}

// Pictures shown and hidden from the press until the finger moves or lifts;
// null ones are skipped.
Hold swapping(std::vector<eng::Obj> shown, std::vector<eng::Obj> hidden) {
  // The one-sided holds pass a null for the side they lack, which the loops below would
  // dereference.
  std::erase(shown, nullptr);
  std::erase(hidden, nullptr);
  for (const eng::Obj& p : shown) p->visible = true;
  for (const eng::Obj& p : hidden) p->visible = false;
  // Sets fixed states instead of restoring earlier ones: a picture in `hidden` ends up visible
  // even if it was not before the press. Repeating it is harmless: press, two moves and a lift run
  // it three times.
  auto back = [shown, hidden] {
    for (const eng::Obj& p : shown) p->visible = false;
    for (const eng::Obj& p : hidden) p->visible = true;
  };
  return {.moved = [back](const eng::TouchEvent&) { back(); }, .released = {}, .ended = back};
}

}  // namespace

void place(const eng::Obj& o, const Box& box) {
  if (box.turn == Turn::AboutTopLeft) {
    o->setAnchor(eng::Anchor::TopLeft);
    o->x = box.left;
    o->y = box.top;
  } else {
    // The position is given by the corner although the anchor is the centre: a box at 100, 50
    // sized 40 by 20 turns about 120, 60.
    o->setAnchor(eng::Anchor::Center);
    o->setLeftTop(box.left, box.top);
  }
  o->rotation = box.rotation;
}

eng::Obj releaseZone(const eng::Obj& parent, const std::string& name, const Box& box, std::function<void()> onRelease) {
  return zoneButton(parent, name, box, [fn = std::move(onRelease)](const eng::TouchEvent& e) {
    // A cancelled touch does nothing here, yet every phase is claimed.
    if (e.phase == eng::Phase::Ended && fn) fn();
    return true;
  });
}

eng::Obj pressZone(const eng::Obj& parent, const std::string& name, const Box& box,
                   std::function<Hold(const eng::TouchEvent&)> onPress) {
  return zoneButton(parent, name, box, holding(std::move(onPress), false));
}

eng::Obj dragZone(const eng::Obj& parent, const std::string& name, const Box& box,
                  std::function<Hold(const eng::TouchEvent&)> onPress) {
  return zoneButton(parent, name, box, holding(std::move(onPress), true));
}

eng::Obj passThrough(const eng::Obj& parent, const std::string& name, const Box& box, std::function<void()> onPress) {
  eng::Obj a = eng::newRect(box.width, box.height, {0, 0, 0}, 0, parent);
  a->name = name;
  place(a, box);
  a->alpha = 0;
  // At alpha 0 the area would otherwise take no touch.
  a->hitTestable = true;
  a->onTouch = [fn = std::move(onPress)](const eng::TouchEvent& e) {
    if (e.phase == eng::Phase::Began && fn) fn();
    return false;  // the touch goes on
  };
  return a;
}

eng::Obj tapZone(const eng::Obj& parent, const std::string& name, const Box& box, std::function<void()> onTap,
                 const TapZoneStyle& style) {
  // A picture takes precedence over `tinted`, which colours only the plain rectangle.
  eng::Obj z = style.picture.empty()
                   ? eng::newRect(box.width, box.height, {255, 0, 0}, style.tinted ? kTintOpacity : 0, parent)
                   : eng::newImage(style.picture, box.width, box.height, parent);
  z->name = name;
  place(z, box);
  z->onTap = [fn = std::move(onTap)](const eng::TapEvent&) {
    if (fn) fn();
    return true;
  };
  if (style.swallowsTouches) z->onTouch = [](const eng::TouchEvent&) { return true; };
  return z;
}

Hold showWhileHeld(const eng::Obj& picture) { return swapWhileHeld(picture, nullptr); }

Hold hideWhileHeld(const eng::Obj& picture) { return swapWhileHeld(nullptr, picture); }

Hold showWhileHeld(std::initializer_list<eng::Obj> pictures) { return swapping(pictures, {}); }

Hold swapWhileHeld(const eng::Obj& shown, const eng::Obj& hidden) { return swapping({shown}, {hidden}); }

// The event's coordinates are used unconverted, so `parent` must share their origin and scale.
// Removal hangs on `ended`, which also runs on a cancel.
Hold dragOverlay(const eng::Obj& parent, const DragPicture& pic, const eng::TouchEvent& press) {
  eng::Obj d = eng::newImage(pic.img, pic.w, pic.h, parent);
  d->name = pic.name;
  d->setAnchor(pic.anchor);
  d->x = press.x;
  d->y = press.y;
  return {.moved =
              [d](const eng::TouchEvent& e) {
                d->x = e.x;
                d->y = e.y;
              },
          .released = {},
          .ended = [d] { d->remove(); }};
}

}  // namespace game::stage
