// The engine: one display tree, one virtual clock, the input dispatcher, the
// scene manager and the platform services. Single-threaded and deterministic:
// the desktop app drives the clock from wall time, tests with advance().
//
// One Engine is "current" at a time (the last one made); the free functions
// in display.h and anim.h act on it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/anim.h"
#include "engine/display.h"
#include "engine/pictures.h"
#include "engine/scene.h"
#include "engine/services.h"

namespace eng {

inline constexpr int kFps = 30;
inline constexpr float kContentW = 480, kContentH = 320;
// A release this close to its press (content units) is also a tap.
inline constexpr float kTapSlop = 10;
// Taps this close in time (ms) and place count up (double tap).
inline constexpr int kMultiTapMs = 350;
inline constexpr float kMultiTapSlop = 20;

// Virtual time runs in thirds of a millisecond, so that one frame (1000/30 ms)
// is exactly 100 units.
using Ticks = int64_t;
inline constexpr Ticks kUnitsPerMs = 3;
inline constexpr Ticks kUnitsPerFrame = 100;

class Clock {
 public:
  Ticks now() const { return now_; }
  double nowMs() const { return static_cast<double>(now_) / kUnitsPerMs; }
  int64_t frame() const { return frame_; }

  Handle addTimer(int ms, std::function<void()> fn, const Life& owner);
  Handle addTween(const Obj& obj, const Props& to, const TweenOpts& opts);
  void cancelTweensOf(const DisplayObject* obj);
  // Runs one frame: due timers, then every tween's step, then the tweens'
  // completion callbacks.
  void tick();
  bool animating() const;                  // a tween is running
  std::optional<Ticks> nextTimerDue() const;  // earliest pending timer
  size_t pendingTimers() const { return timers_.size(); }
  size_t runningTweens() const { return tweens_.size(); }

 private:
  struct Timer {
    Ticks due;
    uint64_t seq;
    std::function<void()> fn;
    Life owner;
    std::shared_ptr<Handle::State> st;
  };
  struct Tween {
    WeakObj obj;
    Props to, from;
    Ticks start, duration;
    bool started;
    uint64_t seq;
    Ease easing;
    std::function<void()> onComplete;
    std::shared_ptr<Handle::State> st;
  };
  Ticks now_ = 0;
  int64_t frame_ = 0;
  uint64_t seq_ = 0;
  std::vector<Timer> timers_;
  std::vector<Tween> tweens_;
};

struct Services {
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Alerts> alerts;
  std::unique_ptr<WebViews> web;
  std::unique_ptr<Links> links;
  std::unique_ptr<Files> files;
  std::unique_ptr<Device> device;
  std::unique_ptr<TextMetrics> text;
  // Each one left empty is filled with its recording (or in-memory) kind.
  void fillMissing();
};

using KeyListener = std::function<bool(const std::string& key, const std::string& phase)>;

class Engine {
 public:
  explicit Engine(Services services = {}, uint32_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  static Engine& current();
  static bool hasCurrent();

  Obj root;
  Clock clock;
  Scenes scenes;
  Services svc;

  Audio& audio() { return *svc.audio; }
  Alerts& alerts() { return *svc.alerts; }
  WebViews& web() { return *svc.web; }
  Links& links() { return *svc.links; }
  Files& files() { return *svc.files; }
  Device& device() { return *svc.device; }
  TextMetrics& text() { return *svc.text; }

  // Screen scale (device pixels per content unit); pictures get "@2x" at >= 2.
  float screenScale = 1;
  std::string resolvePicture(const std::string& path) const;
  // The "@2x" file of a picture: "img/a.png" -> "img/a@2x.png".
  static std::string doubleSizeFile(const std::string& path);
  // A mask picture's alpha, read once from the asset tree; null when it
  // cannot be read (the mask then lets nothing through).
  const AlphaMap* maskPicture(const std::string& path) { return alphaMaps.get(device().assetRoot, path); }
  AlphaMaps alphaMaps;

  // Clock.
  void advance(int ms);  // runs every frame tick due within ms
  void tick();

  // Input, in content units. A second finger is ignored, and so is a touch
  // that begins inside a shown web view (the view keeps it, as on the phone).
  //
  // A press goes to the objects under the finger, topmost first, until one
  // consumes it. The first button among them claims the touch (no other
  // button hears it); the plain listeners it reaches hear it too. The rest of
  // the touch (moves, the lift) goes to those same objects, in the same order,
  // until one consumes it: an object shown by the press never hears that
  // touch, and one hidden since hears its lift as a cancel. The tap of a
  // release goes to the objects that lay under the finger at the press.
  void touch(Phase phase, float x, float y);
  void press(float x, float y) { touch(Phase::Began, x, y); }
  void move(float x, float y) { touch(Phase::Moved, x, y); }
  void release(float x, float y) { touch(Phase::Ended, x, y); }
  void tap(float x, float y) { press(x, y), release(x, y); }
  bool key(const std::string& name, const std::string& phase);
  void addKeyListener(KeyListener l) { keyListeners_.push_back(std::move(l)); }
  // Capture the current touch for obj until it ends: no other object hears
  // the rest of it (null: nothing does).
  void setFocus(const Obj& obj);
  bool fingerDown() const { return fingerDown_; }
  // The topmost shown web view holding the point, if any.
  Web webViewAt(float x, float y);

  // The topmost object under the point that takes input, with the given name
  // (for the driver's `tap NAME`).
  Obj findTouchable(const std::string& name) const;
  // All objects under the point that take input, topmost first.
  std::vector<Obj> hitList(float x, float y) const;

  // Random numbers from an injectable, seeded source. Inclusive range.
  int random(int lo, int hi);
  std::mt19937 rng;

 private:
  void dispatchPress(const TouchEvent& e);
  void dispatchTouch(const TouchEvent& e);
  void dispatchTap(float x, float y);
  bool deliver(DisplayObject& o, const TouchEvent& e);
  bool buttonTouch(DisplayObject& b, const TouchEvent& e);
  Ticks target_ = 0;
  bool fingerDown_ = false;
  bool ignoringTouch_ = false;  // the current touch began while input was blocked
  float pressX_ = 0, pressY_ = 0;
  std::vector<WeakObj> audience_;   // who hears the current touch, topmost first
  bool captured_ = false;           // a handler took the touch for itself
  std::vector<WeakObj> underPress_;  // what lay under the finger at the press
  double lastTapMs_ = -1e9;
  float lastTapX_ = -1e9, lastTapY_ = -1e9;
  int tapCount_ = 0;
  std::vector<KeyListener> keyListeners_;
  Engine* prev_ = nullptr;
};

// Shorthands for the current engine.
inline Engine& E() { return Engine::current(); }

}  // namespace eng
