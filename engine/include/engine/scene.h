// The scene manager: views registered by name, entered with parameters.
//
// One change of view runs: old exit, new create, new enter, then (after the
// cross-fade, at once without one) old destroy. The leaving view's exit thus
// runs before the new view is built, so a view built next can read what the
// leaving one has just saved.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim.h"
#include "engine/display.h"

namespace eng {

using Json = nlohmann::json;
// A stage record: one table passed from view to view by reference.
using Record = std::shared_ptr<Json>;

struct SceneParams {
  Record data;  // the stage record, or null
  Json extra = Json::object();
};

class View {
 public:
  // Out of line: a view's file need not build the code that frees its
  // parameters' table.
  virtual ~View();
  Obj group;         // the view's own display group, in the scene layer
  std::string name;  // the registered name
  SceneParams params;

  virtual void create(const SceneParams&) {}
  virtual void enter(const SceneParams&) {}
  virtual void exit() {}
  virtual void destroy() {}
  // The app ends while this view is shown (window closed, killed, the
  // driver's `quit`): keep what must outlive it. No exit runs after it.
  virtual void quit() {}

  // Stands until the view is left (it ends just before exit): what the view
  // leaves behind (timers, tween completions, alert callbacks) checks it.
  Life life() const { return span_.life(); }
  bool left() const { return span_.ended(); }

 private:
  friend class Scenes;
  LifeSpan span_;
};
using ViewFactory = std::function<std::unique_ptr<View>()>;

class Scenes {
 public:
  Scenes() = default;
  Obj layer;  // the scene layer; set up by the engine

  void registerView(const std::string& name, ViewFactory factory);
  bool registered(const std::string& name) const { return factories_.count(name) > 0; }
  // Enter a view by name. A name that is not registered is a programming
  // error: it is logged as a warning and nothing changes.
  void gotoScene(const std::string& name, SceneParams params = {}, int crossFadeMs = 0);
  // Discard a view (no-op if it does not exist).
  void removeScene(const std::string& name);
  // The app ends: the shown view's quit() runs, once; nothing else changes.
  void quit();

  // The view shown before the current one (empty at the first entry); valid
  // during the new view's create and afterwards.
  const std::string& previous() const { return previous_; }
  std::string currentName() const { return current_ ? current_->name : std::string(); }
  View* current() const { return current_.get(); }
  bool transitioning() const { return static_cast<bool>(fade_); }
  // Frees the views discarded so far. A discarded view is destroyed at once
  // (destroy, its group removed) but freed only here, from the top of the
  // next event, so that code still running in it after a change of view
  // touches a dead view and never freed memory.
  void collect() { discarded_.clear(); }

 private:
  void finishTransition();
  void destroyView(std::unique_ptr<View>& v);
  std::map<std::string, ViewFactory> factories_;
  std::unique_ptr<View> current_;
  std::unique_ptr<View> leaving_;
  std::vector<std::unique_ptr<View>> discarded_;
  Handle fade_;
  std::string previous_;
  bool quit_ = false;
};

}  // namespace eng
