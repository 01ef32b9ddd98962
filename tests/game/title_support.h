// Shared helpers of the title screen tests: a game started to the title with
// the time of the title's build, objects by name, and small save files.
#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "harness.h"
#include "scene/Opening.h"

namespace titletest {

// Any object of that name in the tree (shown or not), topmost last.
inline eng::Obj findObj(const eng::Obj& from, const std::string& name) {
  eng::Obj found;
  std::function<void(const eng::Obj&)> walk = [&](const eng::Obj& o) {
    if (!o || o->removed()) return;
    if (o->name == name) found = o;
    for (const auto& c : o->children()) walk(c);
  };
  walk(from);
  return found;
}

// An object the test goes on to read or change. A missing one fails the test
// at the caller's line, naming it, and a blank stand-in comes back: the test
// runs on to its end instead of taking the whole test binary down.
inline eng::Obj needed(eng::Obj o, const std::string& what, std::source_location at = std::source_location::current()) {
  if (o) return o;
  ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line())) << "no " << what;
  return std::make_shared<eng::DisplayObject>(eng::Kind::Group);
}
inline eng::Obj needObj(const eng::Obj& from, const std::string& name,
                        std::source_location at = std::source_location::current()) {
  return needed(findObj(from, name), "object named \"" + name + "\"", at);
}

inline std::string gameSelect(int game, int a = 0, int t = 0, int c = 0) {
  return eng::Json{{"game", game}, {"antique_clear", a}, {"tavern_clear", t}, {"concreate_clear", c}}.dump();
}

// The title screen, timed from its build.
class Title {
 public:
  explicit Title(gametest::HarnessOptions opts = {}) : h(withoutStart(std::move(opts))) {
    h.start();
    ensureAntiqueFirstView();
    while (h.currentName() != "scene.Opening") h.engine().tick();
    t0 = h.engine().clock.nowMs();
  }

  gametest::GameHarness h;
  double t0 = 0;

  // Runs the clock to `ms` after the title's build.
  void at(double ms) {
    while (h.engine().clock.nowMs() + 1e-6 < t0 + ms) h.engine().tick();
  }
  double now() const { return const_cast<Title*>(this)->h.engine().clock.nowMs() - t0; }
  // Re-times from a new build of the title (after a return).
  void rebuilt() { t0 = h.engine().clock.nowMs(); }

  game::Opening* view() { return dynamic_cast<game::Opening*>(h.engine().scenes.current()); }
  eng::Obj obj(const std::string& name) { return findObj(h.engine().root, name); }
  // The same, where the test needs it (see needed()).
  eng::Obj get(const std::string& name, std::source_location at = std::source_location::current()) {
    return needObj(h.engine().root, name, at);
  }
  float alpha(const std::string& name) {
    auto o = obj(name);
    return o ? o->alpha : -1.f;
  }
  int countWrites(const std::string& name) {
    int n = 0;
    for (const auto& w : h.writes()) n += w == name;
    return n;
  }
  // Channels that played `file`, in order.
  std::vector<int> channelsOf(const std::string& file, size_t fromPlay = 0) {
    std::vector<int> out;
    const auto& plays = h.audio().plays;
    for (size_t i = fromPlay; i < plays.size(); ++i)
      if (plays[i].file == file) out.push_back(plays[i].channel);
    return out;
  }

  // The title answers touches once its white cover is gone.
  void toIdle() { at(view() && view()->firstArrival ? 7500 : 3500); }

  // From the idle title through the door into the tavern (not in progress).
  void intoTavern() {
    toIdle();
    EXPECT_TRUE(h.tapName("stageTavern"));
    EXPECT_TRUE(h.tapName("door"));
    at(now() + 4300);
    EXPECT_EQ(h.currentName(), "scene.tavern.Tavern_Main");
  }
  // Enters the title again from the shown view and times from that build.
  void backToTitle() {
    h.engine().scenes.gotoScene("scene.Opening");
    rebuilt();
  }

 private:
  static gametest::HarnessOptions withoutStart(gametest::HarnessOptions o) {
    o.start = false;
    return o;
  }
  // The antique shop's first view may not be there yet: a plain one that
  // marks its record in progress and saves it on exit does for these tests.
  void ensureAntiqueFirstView();
};

struct PlainAntiqueMain : eng::View {
  eng::Json rec;
  void create(const eng::SceneParams&) override;
  void exit() override;
};

}  // namespace titletest
