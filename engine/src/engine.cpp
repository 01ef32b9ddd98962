/*
 * Steps the clock frame by frame and routes touches and keys into the display tree. A press builds
 * two lists: audience_, the objects that hear the rest of the gesture, and underPress_, the
 * objects a tap may reach. Later phases go to audience_ through deliver(), and a short press and
 * release then becomes a tap. Handlers may remove objects or call setFocus() while a loop runs, so
 * the loops hold their own lists and recheck each object.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "engine/recording.h"

namespace eng {

namespace {
Engine* g_current = nullptr;
}

void Services::fillMissing() {
  if (!audio) audio = std::make_unique<RecordingAudio>();
  if (!alerts) alerts = std::make_unique<RecordingAlerts>();
  if (!web) web = std::make_unique<RecordingWebViews>();
  if (!links) links = std::make_unique<RecordingLinks>();
  if (!files) files = std::make_unique<MemoryFiles>();
  if (!device) device = std::make_unique<Device>();
  if (!text) text = std::make_unique<TextMetrics>();
}

Engine::Engine(Services services, uint32_t seed) : svc(std::move(services)), rng(seed) {
  svc.fillMissing();
  prev_ = g_current;
  g_current = this;
  root = std::make_shared<DisplayObject>(Kind::Group);
  root->anchorX = root->anchorY = 0;
  root->isRoot_ = true;
  root->name = "root";
  scenes.layer = newGroup();
  scenes.layer->name = "sceneLayer";
}

Engine::~Engine() {
  // Views go first, while the engine they use still stands.
  scenes = Scenes();
  // An engine that is no longer current leaves g_current alone, so a newer one keeps its place.
  if (g_current == this) g_current = prev_;
}

Engine& Engine::current() {
  if (!g_current) throw std::logic_error("no engine");
  return *g_current;
}

bool Engine::hasCurrent() { return g_current != nullptr; }

std::string Engine::resolvePicture(const std::string& path) const {
  return screenScale < 2 ? path : doubleSizeFile(path);
}

std::string Engine::doubleSizeFile(const std::string& path) {
  auto dot = path.rfind('.');
  if (dot == std::string::npos) return path + "@2x";
  return path.substr(0, dot) + "@2x" + path.substr(dot);
}

// Starting from the later of target_ and the clock gives the full ms even after direct calls to
// tick(). A negative ms counts as zero.
void Engine::advance(int ms) {
  // Time not yet worth a frame carries over to the next call.
  target_ = std::max(target_, clock.now()) + static_cast<Ticks>(std::max(0, ms)) * kUnitsPerMs;
  while (clock.now() + kUnitsPerFrame <= target_) tick();
}

void Engine::tick() {
  scenes.collect();  // views left during the last event go now, with nothing of theirs running
  clock.tick();
}

int Engine::random(int lo, int hi) {
  if (hi < lo) return lo;
  std::uniform_int_distribution<int> d(lo, hi);
  return d(rng);
}

namespace {
// Topmost first: a group's children (last first), then the group itself.
void collectHits(const Obj& o, float x, float y, std::vector<Obj>& out) {
  if (o->removed()) return;
  // A hidden object shuts off its children, yet may be hit itself when hitTestable is set.
  if (o->visible) {
    const auto& kids = o->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectHits(*it, x, y, out);
  } else if (!o->hitTestable) {
    return;
  }
  if (o->kind == Kind::Group && o->parent() == nullptr) return;  // the root
  if (o->takesInput() && o->contains(x, y)) out.push_back(o);
}
}  // namespace

std::vector<Obj> Engine::hitList(float x, float y) const {
  std::vector<Obj> out;
  collectHits(root, x, y, out);
  return out;
}

Obj Engine::findTouchable(const std::string& name) const {
  // Walk the tree topmost first; the first named object that takes input.
  // Whatever lies over it still gets a touch at its centre, as under a finger.
  std::vector<Obj> order;
  std::function<void(const Obj&)> walk = [&](const Obj& o) {
    if (o->removed()) return;
    if (!o->visible && !o->hitTestable) return;
    const auto& kids = o->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) walk(*it);
    if (o->name == name && o->takesInput()) order.push_back(o);
  };
  walk(root);
  return order.empty() ? nullptr : order.front();
}

// Called from a handler, this makes obj the gesture's one listener, or leaves none when it is
// null; captured_ stops the running dispatch loop.
void Engine::setFocus(const Obj& obj) {
  audience_.clear();
  if (obj) audience_.push_back(obj);
  captured_ = true;
}

Web Engine::webViewAt(float x, float y) {
  auto all = web().all();
  // Searched from the back, so of overlapping views the later one wins. Left 10 and width 20 cover
  // 10 up to, but not including, 30.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    const Web& w = *it;
    if (w && !w->removed && x >= w->left && y >= w->top && x < w->left + w->width && y < w->top + w->height)
      return w;
  }
  return nullptr;
}

bool Engine::buttonTouch(DisplayObject& b, const TouchEvent& e) {
  TouchEvent ev = e;
  ev.target = &b;
  // A button hidden while the finger is down is no longer under it.
  const bool inside = b.takesInput() && b.contains(e.x, e.y);
  if (e.phase == Phase::Began) {
    b.pressed = true;
  } else if (e.phase == Phase::Moved) {
    b.pressed = inside;
  } else {
    b.pressed = false;
    // Lifting the finger off the button must not fire it, so the handler hears Cancelled instead
    // of Ended.
    if (e.phase == Phase::Ended && !inside) ev.phase = Phase::Cancelled;
  }
  if (!b.onTouch) return true;
  return b.onTouch(ev);
}

bool Engine::deliver(DisplayObject& o, const TouchEvent& e) {
  if (o.kind == Kind::Button) return buttonTouch(o, e);
  if (!o.onTouch) return false;
  TouchEvent ev = e;
  ev.target = &o;
  // Unlike for buttons, position is not tested: a plain listener hears Ended wherever the finger
  // lifts, unless it has stopped taking input.
  if (e.phase == Phase::Ended && !o.takesInput()) ev.phase = Phase::Cancelled;
  return o.onTouch(ev);
}

void Engine::dispatchPress(const TouchEvent& e) {
  audience_.clear();
  underPress_.clear();
  captured_ = false;
  // These handles keep the objects alive while handlers run. underPress_ is filled first, so a
  // consumed press can still end in a tap on an object behind.
  const std::vector<Obj> hits = hitList(e.x, e.y);
  for (const Obj& o : hits) underPress_.push_back(o);
  bool claimed = false;
  for (const Obj& o : hits) {
    if (o->removed()) continue;
    if (o->kind == Kind::Button) {
      // Buttons behind the first are skipped even if it returns false; plain listeners behind it
      // still get their turn.
      if (claimed) continue;  // one button claims a touch
      claimed = true;
    } else if (!o->onTouch) {
      continue;
    }
    // Added before the call: a handler that calls setFocus() replaces the list, and adding
    // afterwards would put this object back in.
    audience_.push_back(o);
    const bool consumed = deliver(*o, e);
    if (consumed || captured_) return;
  }
}

void Engine::dispatchTouch(const TouchEvent& e) {
  if (e.phase == Phase::Began) {
    dispatchPress(e);
    return;
  }
  captured_ = false;
  const std::vector<WeakObj> listeners = audience_;  // a handler may capture the touch
  for (const WeakObj& w : listeners) {
    Obj o = w.lock();
    if (!o || o->removed()) continue;
    if (deliver(*o, e) || captured_) return;
  }
}

void Engine::dispatchTap(float x, float y) {
  const double now = clock.nowMs();
  // Each tap is measured against the one before, not the first, so the count runs 1, 2, 3 while
  // each step is close enough in time and place.
  if (now - lastTapMs_ <= kMultiTapMs && std::hypot(x - lastTapX_, y - lastTapY_) <= kMultiTapSlop)
    ++tapCount_;
  else
    tapCount_ = 1;
  lastTapMs_ = now;
  lastTapX_ = x;
  lastTapY_ = y;
  TapEvent t{x, y, tapCount_, nullptr};
  auto wasUnderPress = [this](const Obj& o) {
    return std::any_of(underPress_.begin(), underPress_.end(), [&](const WeakObj& w) { return w.lock() == o; });
  };
  for (const Obj& o : hitList(x, y)) {
    if (o->removed() || !o->onTap || !wasUnderPress(o)) continue;
    t.target = o.get();
    if (o->onTap(t)) return;
  }
}

void Engine::touch(Phase phase, float x, float y) {
  scenes.collect();
  if (phase == Phase::Began) {
    if (fingerDown_) return;  // a second finger
    fingerDown_ = true;
    pressX_ = x;
    pressY_ = y;
    audience_.clear();
    underPress_.clear();
    // Decided once at the press, so a gesture begun over a web view stays ignored after it leaves
    // the view.
    ignoringTouch_ = alerts().isOpen() || scenes.transitioning() || webViewAt(x, y);
  } else if (!fingerDown_) {
    return;
  }
  const bool ends = phase == Phase::Ended || phase == Phase::Cancelled;
  // Cleared before the early return below; otherwise an ignored gesture would block the next
  // press.
  if (ends) fingerDown_ = false;
  if (ignoringTouch_ || alerts().isOpen()) {
    if (ends) audience_.clear();
    return;
  }
  TouchEvent e{phase, x, y, pressX_, pressY_, nullptr, phase == Phase::Ended};
  dispatchTouch(e);
  // The slop is measured straight from press to release: 3 across and 4 down is 5. dispatchTap()
  // still needs underPress_, so it is cleared afterwards.
  if (phase == Phase::Ended && std::hypot(x - pressX_, y - pressY_) <= kTapSlop) dispatchTap(x, y);
  if (ends) {
    audience_.clear();
    underPress_.clear();
  }
}

bool Engine::key(const std::string& name, const std::string& phase) {
  scenes.collect();
  for (auto it = keyListeners_.rbegin(); it != keyListeners_.rend(); ++it)
    if ((*it)(name, phase)) return true;
  return false;
}

}  // namespace eng
