/*
 * Keeps the tree of display objects: its structure, their placement on screen, hit testing, and
 * the factories that build them. A parent owns its children through shared pointers, while a child
 * holds a plain pointer back, which must be cleared whenever the two part. World transform, alpha,
 * visibility and mask coverage are worked out by walking up those pointers on each call, so
 * nothing cached can go stale. Removal is final: a removed object and its descendants cannot be
 * inserted again.
 */
#include "engine/display.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace eng {

// Combines two transforms so that l acts first and this one second. With a parent scaled by 2 and
// moved to 10, a child at 5 lands at 2 * 5 + 10 = 20.
Transform Transform::then(const Transform& l) const {
  Transform r;
  r.a = a * l.a + c * l.b;
  r.b = b * l.a + d * l.b;
  r.c = a * l.c + c * l.d;
  r.d = b * l.c + d * l.d;
  r.tx = a * l.tx + c * l.ty + tx;
  r.ty = b * l.tx + d * l.ty + ty;
  return r;
}

void Transform::apply(float px, float py, float& ox, float& oy) const {
  ox = a * px + c * py + tx;
  oy = b * px + d * py + ty;
}

bool Transform::invert(Transform& o) const {
  float det = a * d - b * c;
  // A scale of 0 flattens the plane and has no inverse; o is then left untouched.
  if (std::fabs(det) < 1e-9f) return false;
  o.a = d / det;
  o.b = -b / det;
  o.c = -c / det;
  o.d = a / det;
  o.tx = -(o.a * tx + o.c * ty);
  o.ty = -(o.b * tx + o.d * ty);
  return true;
}

void DisplayObject::setAnchor(Anchor an) {
  switch (an) {
    case Anchor::TopLeft: anchorX = 0, anchorY = 0; break;
    case Anchor::TopCenter: anchorX = 0.5f, anchorY = 0; break;
    case Anchor::Center: anchorX = 0.5f, anchorY = 0.5f; break;
    case Anchor::CenterRight: anchorX = 1, anchorY = 0.5f; break;
    case Anchor::TopRight: anchorX = 1, anchorY = 0; break;
    case Anchor::BottomRight: anchorX = 1, anchorY = 1; break;
    case Anchor::CenterLeft: anchorX = 0, anchorY = 0.5f; break;
    case Anchor::BottomLeft: anchorX = 0, anchorY = 1; break;
    case Anchor::BottomCenter: anchorX = 0.5f, anchorY = 1; break;
  }
}

// Uses the anchor and size as they are now, so set both first. With a centre anchor and width 100,
// left 20 gives x = 70.
void DisplayObject::setLeftTop(float left, float top) {
  x = left + anchorX * width;
  y = top + anchorY * height;
}

// Appends the child; one that is already here moves to the end.
void DisplayObject::insert(const Obj& child) {
  if (!child || removed_ || child->removed_ || child.get() == this) return;
  insertAt(children_.size(), child);
}

// The index is counted before the child leaves its old place, and one past the end is cut to the
// end.
void DisplayObject::insertAt(size_t index, const Obj& child) {
  if (!child || removed_ || child->removed_ || child.get() == this) return;
  Obj keep = child;  // detaching may drop the last other reference
  if (keep->parent_) {
    auto& sib = keep->parent_->children_;
    auto it = std::find(sib.begin(), sib.end(), keep);
    if (it != sib.end()) {
      // Taking out an earlier sibling shifts the rest down by one. Moving A to index 2 in A, B, C
      // gives B, A, C: A still lands just before C.
      if (keep->parent_ == this && static_cast<size_t>(it - sib.begin()) < index) index--;
      sib.erase(it);
    }
  }
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<long>(index), keep);
  keep->parent_ = this;
}

// The span is made on first request. An object already removed hands out a life that has ended.
Life DisplayObject::life() {
  if (!span_) span_ = std::make_unique<LifeSpan>();
  if (removed_) span_->end();
  return span_->life();
}

// Ending the span makes the clock drop timers owned by this object, and its tweens are cancelled
// too. The same happens all the way down the subtree.
void DisplayObject::markRemoved() {
  removed_ = true;
  if (span_) span_->end();
  if (Engine::hasCurrent()) E().clock.cancelTweensOf(this);
  for (auto& c : children_) {
    c->markRemoved();
    c->parent_ = nullptr;  // the group may be freed before its children's handles
  }
  children_.clear();
}

void DisplayObject::remove() {
  if (removed_ || isRoot_) return;
  // The parent's list may hold the last reference, and erasing it would free this object in the
  // middle of the call.
  Obj keep = shared_from_this();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), keep), sib.end());
    parent_ = nullptr;
  }
  markRemoved();
}

// Moves the object out of its group to the end of the root's children. Its x and y stay the same
// numbers, now relative to the root.
void DisplayObject::toFront() {
  if (removed_ || isRoot_ || !Engine::hasCurrent()) return;
  E().root->insert(shared_from_this());
}

namespace {
// Scaled, then turned, then moved to (x, y).
Transform placed(float x, float y, float xScale, float yScale, float rotation) {
  // Angles are in degrees, and y grows downwards, so a positive angle turns clockwise: at 90
  // degrees the point (1, 0) goes to (0, 1).
  const float rad = rotation * 3.14159265358979f / 180.f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  Transform t;
  t.a = cs * xScale;
  t.b = sn * xScale;
  t.c = -sn * yScale;
  t.d = cs * yScale;
  t.tx = x;
  t.ty = y;
  return t;
}
}  // namespace

Transform DisplayObject::localTransform() const { return placed(x, y, xScale, yScale, rotation); }

Transform DisplayObject::worldTransform() const {
  if (!parent_) return localTransform();
  return parent_->worldTransform().then(localTransform());
}

// Multiplies down the chain: 0.5 inside a group at 0.5 gives 0.25.
float DisplayObject::worldAlpha() const {
  float a = alpha;
  for (const DisplayObject* p = parent_; p; p = p->parent_) a *= p->alpha;
  return a;
}

// True only if the walk up reaches the root, so a detached object counts as not visible.
bool DisplayObject::visibleInTree() const {
  const DisplayObject* o = this;
  for (; o; o = o->parent_) {
    if (!o->visible || o->removed_) return false;
    if (o->isRoot_) return true;
  }
  return false;
}

// A hidden ancestor blocks input. hitTestable overrides the object's own visibility and alpha, and
// the alpha of ancestors is not consulted.
bool DisplayObject::takesInput() const {
  if (removed_) return false;
  for (const DisplayObject* p = parent_; p; p = p->parent_)
    if (!p->visible) return false;
  if (hitTestable) return true;
  return visible && alpha > 0;
}

// A group has no area of its own: it contains what its visible children contain. Other kinds test
// the point in their own coordinates, edges included.
bool DisplayObject::contains(float px, float py) const {
  if (kind == Kind::Group) {
    for (const auto& c : children_)
      if (c->visible && c->contains(px, py)) return true;
    return false;
  }
  Transform inv;
  if (!worldTransform().invert(inv)) return false;
  float lx, ly;
  inv.apply(px, py, lx, ly);
  const float l = boxLeft(), t = boxTop();
  if (!(lx >= l && lx <= l + width && ly >= t && ly <= t + height)) return false;
  // What a mask hides cannot be touched.
  return maskCoverage(px, py) >= kMaskHitCoverage;
}

Transform Mask::transform() const { return placed(x, y, xScale, yScale, rotation); }

// Multiplies the coverage of the object's own mask and those of its ancestors; without masks it is
// 1. A mask whose picture is unavailable, or that has no size, hides everything.
float DisplayObject::maskCoverage(float px, float py) const {
  float coverage = 1;
  for (const DisplayObject* o = this; o; o = o->parent_) {
    if (!o->mask) continue;
    const Mask& m = *o->mask;
    const AlphaMap* map = Engine::hasCurrent() ? E().maskPicture(m.path) : nullptr;
    Transform inv;
    if (!map || !(m.width > 0) || !(m.height > 0) || !o->worldTransform().then(m.transform()).invert(inv)) return 0;
    float lx, ly;
    inv.apply(px, py, lx, ly);
    // The mask's box is centred on its position, hence the half: with width 200, lx = -100 maps to
    // 0 and lx = 50 to 0.75.
    coverage *= map->at(lx / m.width + 0.5f, ly / m.height + 0.5f);
    if (!(coverage > 0)) return 0;
  }
  return coverage;
}

namespace {
// Without a parent the object goes under the root; without an engine it stays detached, held by
// the caller alone.
Obj attach(Obj o, const Obj& parent) {
  if (parent) {
    parent->insert(o);
  } else if (Engine::hasCurrent()) {
    E().root->insert(o);
  }
  return o;
}
}  // namespace

Obj newGroup(const Obj& parent) {
  auto g = std::make_shared<DisplayObject>(Kind::Group);
  g->anchorX = g->anchorY = 0;
  return attach(g, parent);
}

Obj newImage(const std::string& path, float w, float h, const Obj& parent) {
  auto o = std::make_shared<DisplayObject>(Kind::Image);
  o->path = path;
  o->width = w;
  o->height = h;
  return attach(o, parent);
}

Obj newRect(float w, float h, Color fill, int opacity, const Obj& parent) {
  auto o = std::make_shared<DisplayObject>(Kind::Rect);
  o->width = w;
  o->height = h;
  o->fill = fill;
  o->fillOpacity = opacity;
  return attach(o, parent);
}

Obj newText(const std::string& text, float w, float h, float fontSize, const Obj& parent) {
  auto o = std::make_shared<DisplayObject>(Kind::Text);
  o->text = text;
  o->width = w;
  o->height = h;
  o->fontSize = fontSize;
  return attach(o, parent);
}

Obj newButton(const ButtonSpec& spec, const Obj& parent) {
  auto o = std::make_shared<DisplayObject>(Kind::Button);
  o->path = spec.image;
  o->pressedPath = spec.pressed;
  o->width = spec.width;
  o->height = spec.height;
  o->name = spec.name;
  o->onTouch = spec.handler;
  // Anchor and size must be in place before setLeftTop(), which derives x and y from them. A
  // button 80 wide with left 10 gets x = 50.
  o->setAnchor(Anchor::Center);
  o->setLeftTop(spec.left, spec.top);
  return attach(o, parent);
}

}  // namespace eng
