// The display tree: groups, pictures, rectangles, text boxes and buttons.
//
// Objects are held through shared handles (Obj). Removing an object marks it
// and its whole subtree as removed; a removed object stays a valid handle, but
// every tree operation on it does nothing and it takes no input.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/life.h"

namespace eng {

class DisplayObject;
using Obj = std::shared_ptr<DisplayObject>;
using WeakObj = std::weak_ptr<DisplayObject>;

enum class Kind { Group, Image, Rect, Text, Button };

// Where the point (x, y) lies on the object's own box. Rotation and scale
// act about that point.
enum class Anchor { TopLeft, TopCenter, Center, CenterRight, TopRight, BottomRight, CenterLeft, BottomLeft, BottomCenter };

struct Color {
  int r = 255, g = 255, b = 255;
  bool operator==(const Color&) const = default;
};

enum class Phase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  Phase phase = Phase::Began;
  float x = 0, y = 0;            // content units
  float xStart = 0, yStart = 0;  // where the press began
  DisplayObject* target = nullptr;
  // The finger left the screen: every Ended touch, and the Cancelled one a
  // button hears when the finger lifts off it; never a cancel by the system.
  bool lifted = false;
};

struct TapEvent {
  float x = 0, y = 0;
  int numTaps = 1;
  DisplayObject* target = nullptr;
};

// Handlers answer true to consume the event.
using TouchHandler = std::function<bool(const TouchEvent&)>;
using TapHandler = std::function<bool(const TapEvent&)>;

// A 2D affine transform: (x', y') = (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Transform then(const Transform& local) const;  // this * local
  void apply(float x, float y, float& ox, float& oy) const;
  bool invert(Transform& out) const;
};

// A picture mask over a group: the group is drawn only where the mask
// picture is opaque, its alpha giving the coverage, and its objects take
// touches only where at least half of them shows (kMaskHitCoverage). The
// picture is width x height in the group's units, centred on (x, y) of the
// group, scaled and then turned (degrees, clockwise) about that centre;
// outside the picture nothing of the group shows.
struct Mask {
  std::string path;
  float width = 0, height = 0;
  float x = 0, y = 0;
  float xScale = 1, yScale = 1;
  float rotation = 0;
  // From the picture's own units (its centre at 0, 0) to the group's.
  Transform transform() const;
  bool operator==(const Mask&) const = default;
};
inline constexpr float kMaskHitCoverage = 0.5f;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  explicit DisplayObject(Kind k) : kind(k) {}
  virtual ~DisplayObject() = default;

  const Kind kind;
  std::string name;  // stable name for scripts and tests

  float x = 0, y = 0;
  float xScale = 1, yScale = 1;
  float rotation = 0;  // degrees, clockwise on screen
  float alpha = 1;
  bool visible = true;
  bool hitTestable = false;  // takes input even while hidden or at alpha 0
  float anchorX = 0.5f, anchorY = 0.5f;
  float width = 0, height = 0;  // groups: unused

  // Pictures and buttons.
  std::string path;
  // Rectangles.
  Color fill{255, 255, 255};
  int fillOpacity = 255;  // 0-255, separate from alpha
  // Text boxes.
  std::string text;
  float fontSize = 16;
  float lineHeight = 0;  // distance between the lines' tops; 0: the font's own
  Color textColor{255, 255, 255};
  std::string type;  // free-form tag (e.g. "sceneMes")
  // Groups: the picture mask, if any.
  std::optional<Mask> mask;

  TouchHandler onTouch;
  TapHandler onTap;

  void setAnchor(Anchor a);
  // Places the object so that its box's top-left corner is at (left, top),
  // keeping its anchor.
  void setLeftTop(float left, float top);

  // Tree operations (no-ops on removed objects).
  DisplayObject* parent() const { return parent_; }
  bool removed() const { return removed_; }
  const std::vector<Obj>& children() const { return children_; }
  void insert(const Obj& child);             // on top of this group
  void insertAt(size_t index, const Obj& child);
  void remove();                             // with the whole subtree
  void toFront();                            // top of the whole display
  int numChildren() const { return static_cast<int>(children_.size()); }

  // Local box corners (before the object's own transform): left/top edges.
  float boxLeft() const { return -anchorX * width; }
  float boxTop() const { return -anchorY * height; }

  Transform localTransform() const;
  Transform worldTransform() const;
  // Alpha as drawn: own alpha times every ancestor's.
  float worldAlpha() const;
  bool visibleInTree() const;  // this and every ancestor visible, attached to the root
  // Whether the point (content units) lies inside the object's box (groups:
  // inside any child that takes input, ignoring listeners).
  bool contains(float px, float py) const;
  // Whether the object can take a touch at all (visibility, alpha, hit-testable).
  bool takesInput() const;
  // How much of the object the masks of it and its ancestors let through at
  // the point (content units): 1 without masks, 0 outside a mask's picture.
  float maskCoverage(float px, float py) const;

  // Buttons: set by the engine while a finger is held over it.
  bool pressed = false;
  std::string pressedPath;

  // Stands until the object is removed (or goes).
  Life life();

 private:
  friend class Engine;
  DisplayObject* parent_ = nullptr;
  std::vector<Obj> children_;
  bool removed_ = false;
  bool isRoot_ = false;
  std::unique_ptr<LifeSpan> span_;  // made when a life is first asked for
  void markRemoved();
};

// Creation helpers. Without a parent, an object goes on top of the root.
Obj newGroup(const Obj& parent = nullptr);
Obj newImage(const std::string& path, float w, float h, const Obj& parent = nullptr);
Obj newRect(float w, float h, Color fill, int opacity = 255, const Obj& parent = nullptr);
Obj newText(const std::string& text, float w, float h, float fontSize, const Obj& parent = nullptr);

// A button: the normal picture, and the pressed one (if any) while the finger
// is over it. Placed by its top-left corner (left, top); its x/y is then its
// centre, and rotation and scale act about that centre. The handler sees
// press, move, release (lift inside) and cancel (lift outside); the button
// captures its touch at the press.
struct ButtonSpec {
  std::string image{}, pressed{};
  float left = 0, top = 0, width = 0, height = 0;
  std::string name{};
  TouchHandler handler{};
};
Obj newButton(const ButtonSpec& spec, const Obj& parent = nullptr);

}  // namespace eng
