#include "play.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <sstream>

#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/recording.h"
#include "globals.h"
#include "main.h"

namespace monkey {

namespace {

// Lines go out with write(2) at once: a crash loses none of them.
class Out {
 public:
  explicit Out(const std::string& path) : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {}
  ~Out() {
    if (fd_ >= 0) ::close(fd_);
  }
  void line(const std::string& s) {
    const std::string l = s + "\n";
    if (fd_ >= 0) (void)!::write(fd_, l.data(), l.size());
  }

 private:
  int fd_;
};

// A point inside something that takes a touch now, or nothing.
struct Target {
  bool found = false;
  int x = 0, y = 0;
};

bool takesTouches(const eng::DisplayObject& o) {
  return o.takesInput() && (o.kind == eng::Kind::Button || o.onTouch || o.onTap);
}

void touchables(const eng::Obj& o, std::vector<eng::Obj>& out) {
  if (o->removed() || (!o->visible && !o->hitTestable)) return;
  if (o->kind != eng::Kind::Group && takesTouches(*o)) out.push_back(o);
  for (const auto& c : o->children()) touchables(c, out);
}

class Monkey {
 public:
  Monkey(eng::Engine& e, uint32_t seed) : e_(e), rng_(seed ^ 0x5eed2400u) {}

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // The next action as driver lines.
  std::vector<std::string> next() {
    auto& alerts = dynamic_cast<eng::RecordingAlerts&>(e_.alerts());
    if (alerts.isOpen() && pick(1, 100) <= 85) {
      const int buttons = static_cast<int>(alerts.current()->buttons.size());
      // Quitting ends the run: the title's exit is mostly cancelled, so that
      // runs go on into the stages.
      const bool quits = alerts.current()->title == "EXIT";
      const int r = pick(1, 20);
      if (r <= 4 || buttons == 0) return {"alert dismiss", wait()};
      const int button = quits ? (r == 5 ? 1 : 2) : (r <= 12 ? 1 : 2);
      return {"alert " + std::to_string(std::min(buttons, button)), wait()};
    }
    const int r = pick(1, 100);
    if (r <= 55) return {"tap " + at(somewhere()), wait()};
    if (r <= 70) return {"tap " + at(anywhere()), wait()};
    if (r <= 82) return drag();
    if (r <= 87) return {"press " + at(somewhere()), "wait " + std::to_string(pick(300, 1500)),
                         "release " + at(anywhere()), wait()};
    if (r <= 92) return {"key back down", "key back up", wait()};
    return {"wait " + std::to_string(pick(100, 3000))};
  }

 private:
  std::string wait() { return "wait " + std::to_string(pick(0, 600)); }
  static std::string at(const Target& t) { return std::to_string(t.x) + " " + std::to_string(t.y); }

  Target anywhere() { return {true, pick(0, 479), pick(0, 319)}; }
  // A finger dragged out past the window's edge.
  Target offScreen() { return {true, pick(-2000, 2500), pick(-2000, 2500)}; }

  // A random point of a random object that takes touches (most taps go where
  // something answers, as a player's do).
  Target somewhere() {
    std::vector<eng::Obj> all;
    touchables(e_.root, all);
    for (int tries = 0; tries < 8 && !all.empty(); ++tries) {
      const eng::Obj& o = all[static_cast<size_t>(pick(0, static_cast<int>(all.size()) - 1))];
      const float u = std::uniform_real_distribution<float>(0.1f, 0.9f)(rng_);
      const float v = std::uniform_real_distribution<float>(0.1f, 0.9f)(rng_);
      float x = 0, y = 0;
      o->worldTransform().apply(o->boxLeft() + u * o->width, o->boxTop() + v * o->height, x, y);
      if (!std::isfinite(x) || !std::isfinite(y) || x < 0 || y < 0 || x >= 480 || y >= 320) continue;
      return {true, static_cast<int>(x), static_cast<int>(y)};
    }
    return anywhere();
  }

  std::vector<std::string> drag() {
    std::vector<std::string> lines = {"press " + at(somewhere())};
    const int moves = pick(1, 6);
    for (int i = 0; i < moves; ++i) {
      lines.push_back("move " + at(pick(1, 10) == 1 ? offScreen() : anywhere()));
      lines.push_back("wait " + std::to_string(pick(0, 200)));
    }
    lines.push_back("release " + at(pick(1, 10) == 1 ? offScreen() : anywhere()));
    lines.push_back(wait());
    return lines;
  }

  eng::Engine& e_;
  std::mt19937 rng_;
};

}  // namespace

void playRun(const PlayOptions& o) {
  Out script(o.script), report(o.report);
  // A warning in random play is a fault, as it is in the tests: it goes to
  // the report; debug lines stay on standard error.
  eng::setLogSink([&report](eng::LogLevel level, const std::string& line) {
    if (level == eng::LogLevel::Debug) {
      const std::string l = line + "\n";
      (void)!::write(2, l.data(), l.size());
    } else {
      report.line("warning " + line);
    }
  });
  int status = 0;
  {
    eng::Services svc;
    svc.files = std::make_unique<eng::DiskFiles>(o.documents);
    auto device = std::make_unique<eng::Device>();
    device->assetRoot = o.assets;
    svc.device = std::move(device);
    eng::Engine engine(std::move(svc), o.seed);
    game::registerModules();
    game::startUp();

    std::ostringstream printed;  // dump and sounds would land here; the monkey uses neither
    eng::Driver driver(engine, printed);
    std::set<std::string> seen;
    auto noteView = [&] {
      const std::string v = engine.scenes.currentName();
      if (!v.empty() && seen.insert(v).second) report.line("view " + v);
    };
    int lineNo = 0;
    auto play = [&](const std::string& line) {
      script.line(line);
      std::string error;
      const bool ok = driver.runLine(line, ++lineNo, error);
      if (!ok) report.line("error " + error);
      noteView();
      return ok;
    };

    bool ok = true;
    for (const auto& line : o.wayIn)
      if (ok && !play(line)) ok = false;
    if (!ok) status = 2;
    Monkey m(engine, o.seed);
    for (int a = 0; ok && a < o.actions && !engine.device().exitRequested; ++a) {
      for (const auto& line : m.next()) {
        if (!play(line)) {
          ok = false;  // a monkey line the driver refused: the monkey's own fault
          status = 3;
          break;
        }
      }
    }
    if (engine.device().exitRequested) report.line("exit");
    game::resetGlobals();
  }
  eng::setLogSink({});
  std::exit(status);  // through exit, so that the leak check runs
}

}  // namespace monkey
