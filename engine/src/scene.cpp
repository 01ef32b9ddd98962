/*
 * Shows one view at a time and changes between them, at once or with a cross fade. A change runs
 * exit on the old view, then create and enter on the new one; during a fade the old view waits in
 * leaving_. A destroyed view moves to discarded_ and is not freed there and then, because the
 * change may have come from one of its own handlers.
 */
#include "engine/scene.h"

#include "engine/log.h"

#include "engine/engine.h"

namespace eng {

View::~View() = default;


void Scenes::registerView(const std::string& name, ViewFactory factory) { factories_[name] = std::move(factory); }

void Scenes::destroyView(std::unique_ptr<View>& v) {
  if (!v) return;
  // Emptying the slot first means a nested call made from destroy() finds nothing left to destroy.
  std::unique_ptr<View> dying = std::move(v);
  dying->span_.end();
  dying->destroy();
  if (dying->group) dying->group->remove();  // stops its tweens and owned timers
  discarded_.push_back(std::move(dying));
}

// Jumps to the end of a running fade. Each change starts with this, so no more than one view is
// ever leaving.
void Scenes::finishTransition() {
  fade_.cancel();
  fade_ = {};
  if (current_ && current_->group) current_->group->alpha = 1;
  destroyView(leaving_);
}

void Scenes::gotoScene(const std::string& name, SceneParams params, int crossFadeMs) {
  auto f = factories_.find(name);
  if (f == factories_.end()) {
    warn() << "scene: no view named \"" << name << "\"";
    return;
  }
  finishTransition();

  std::unique_ptr<View> old = std::move(current_);
  if (old) {
    previous_ = old->name;
    old->span_.end();
    old->exit();
  } else {
    previous_.clear();
  }

  std::unique_ptr<View> v = f->second();
  v->name = name;
  v->params = params;
  v->group = newGroup(layer);
  // Made current before create() runs, so a gotoScene() called from create or enter treats it as
  // the old view.
  current_ = std::move(v);
  View* shown = current_.get();
  shown->create(params);
  // The nested change has already dealt with the new view, so only the older one remains to be
  // destroyed here. The replaced view still sits in leaving_ or discarded_, so its address cannot
  // be reused by a newer view and fool this test.
  if (current_.get() != shown) {  // create itself moved on elsewhere
    destroyView(old);
    return;
  }
  shown->enter(params);
  if (current_.get() != shown) {
    destroyView(old);
    return;
  }

  if (crossFadeMs > 0 && old) {
    leaving_ = std::move(old);
    shown->group->alpha = 0;
    tween(leaving_->group, {.alpha = 0.f}, {.time = crossFadeMs});
    // Only the incoming tween is kept in fade_; if the fade is cut short, the outgoing one stops
    // when its group is removed.
    fade_ = tween(shown->group, {.alpha = 1.f}, {.time = crossFadeMs, .onComplete = [this] {
                                                   fade_ = {};
                                                   destroyView(leaving_);
                                                 }});
  } else if (crossFadeMs > 0) {
    shown->group->alpha = 0;
    fade_ = tween(shown->group, {.alpha = 1.f}, {.time = crossFadeMs, .onComplete = [this] { fade_ = {}; }});
  } else {
    destroyView(old);
  }
}

void Scenes::quit() {
  // Set before the view is told, so a quit() from inside its handler does nothing.
  if (quit_) return;
  quit_ = true;
  if (current_) current_->quit();
}

void Scenes::removeScene(const std::string& name) {
  if (leaving_ && leaving_->name == name) finishTransition();
  // The shown view cannot be discarded; every other view is gone already,
  // since each change discards the previous one.
}

}  // namespace eng
