// The app ended at any moment of a whole play (the window closed, a signal,
// the driver's `quit`) keeps a finished step. Each stage's escape script, and
// the title's choices, is cut before every line that acts, and inside every
// step that the clock carries on (its first frame, its middle, its last frame,
// and each view it passes through); then the app quits. What it leaves in the
// save files must be the files of the step before or after, a record that a
// play can reach, read at the next launch without a word; and where the step
// moved an item, a game continued from those files still reaches the clear.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "asset_tree.h"
#include "data/recordMeaning.h"
#include "engine/driver.h"
#include "getItemPanelGroup.h"
#include "globals.h"
#include "harness.h"
#include "script_run.h"
#include "title_support.h"

namespace {

using eng::Json;
using Files = std::map<std::string, std::string>;  // save file -> its text; a missing file is absent

const char* const kSaveFiles[] = {"isFirstAccess", "gameSelect", "antiqueData", "tavernData", "concreateData"};
const char* const kStageFiles[] = {"antiqueData", "tavernData", "concreateData"};

struct Line {
  enum Kind { Acts, Waits, Shows } kind;
  std::string text;
  int no;  // in the script file
};

std::vector<Line> readScript(const std::string& name) {
  std::ifstream in(gametest::scriptPath(name));
  EXPECT_TRUE(in) << name;
  std::vector<Line> out;
  std::string text;
  for (int no = 1; std::getline(in, text); ++no) {
    std::istringstream words(text);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    const Line::Kind kind = first == "wait"                                          ? Line::Waits
                            : first == "dump" || first == "sounds" || first == "shot" ? Line::Shows
                                                                                      : Line::Acts;
    out.push_back({kind, text, no});
  }
  return out;
}

// One play: a script from a first launch (or from the files given).
struct PlayCase {
  std::string name;
  std::string script;
  std::string stageFile;  // empty: the title's choices, no stage to clear
  std::string home;       // the stage's first view, where a continued game begins
  std::string clearFlag;  // its mark in "gameSelect"
  bool assets = false;    // the built pictures (a mask decides where a touch lands)
  // A road of its own: the paragraph of the script that begins with this
  // comment is played as these lines instead, and only it is cut.
  std::string paragraph{};
  std::vector<std::string> instead{};
};

std::ostream& operator<<(std::ostream& o, const PlayCase& c) { return o << c.name; }

// The script's lines, with the case's own road, and the range of lines to cut.
struct Script {
  std::vector<Line> lines;
  size_t cutFrom = 0, cutTo = 0;
};

Script scriptOf(const PlayCase& c) {
  Script s;
  s.lines = readScript(c.script);
  s.cutTo = s.lines.size();
  if (c.paragraph.empty()) return s;
  // The paragraph: from the comment to the next blank line.
  std::ifstream in(gametest::scriptPath(c.script));
  std::string text;
  int from = 0, to = 0;
  for (int no = 1; std::getline(in, text); ++no) {
    if (!from && text.rfind(c.paragraph, 0) == 0) from = no;
    if (from && !to && text.find_first_not_of(" \t") == std::string::npos) to = no;
  }
  EXPECT_GT(from, 0) << c.paragraph;
  if (!to) to = from + 1 + static_cast<int>(s.lines.size()) * 2;  // the last paragraph runs to the end
  std::vector<Line> out;
  for (const Line& l : s.lines) {
    if (l.no > from && l.no < to) continue;
    out.push_back(l);
    if (l.no < from) s.cutFrom = out.size();
  }
  // Its lines are numbered on from the paragraph's comment.
  std::vector<Line> road;
  for (const std::string& t : c.instead)
    road.push_back({t.rfind("wait", 0) == 0 ? Line::Waits : Line::Acts, t, from + 1 + static_cast<int>(road.size())});
  out.insert(out.begin() + static_cast<long>(s.cutFrom), road.begin(), road.end());
  s.cutTo = s.cutFrom + road.size();
  s.lines = std::move(out);
  return s;
}

// The files as one text, to know them again.
std::string key(const Files& f) {
  std::string out;
  for (const auto& [name, text] : f) out += name + "=" + text + "\n";
  return out;
}

Json parsed(const Files& f, const std::string& name) {
  auto it = f.find(name);
  return it == f.end() ? Json() : Json::parse(it->second, nullptr, false);
}

// Where two sets of files differ, field by field: "concreateData.item_himo 0 / 1".
std::string difference(const Files& a, const Files& b) {
  std::string out;
  for (const char* name : kSaveFiles) {
    const Json x = parsed(a, name), y = parsed(b, name);
    if (x == y) continue;
    if (!x.is_object() || !y.is_object()) {
      out += std::string(" ") + name + " " + x.dump() + " / " + y.dump() + ";";
      continue;
    }
    for (auto it = x.begin(); it != x.end(); ++it)
      if (!y.contains(it.key()) || y[it.key()] != *it)
        out += std::string(" ") + name + "." + it.key() + " " + it->dump() + " / " +
               y.value(it.key(), Json()).dump() + ";";
    for (auto it = y.begin(); it != y.end(); ++it)
      if (!x.contains(it.key())) out += std::string(" ") + name + "." + it.key() + " - / " + it->dump() + ";";
  }
  return out;
}

// One launch of the game, playing the script's lines as the driver does.
class Launch {
 public:
  Launch(const PlayCase& c, const Files& files) : h(options(c, files)), driver(h.engine(), printed) {}
  gametest::GameHarness h;
  std::ostringstream printed;
  eng::Driver driver;

  bool run(const Line& l, std::string& error) {
    return l.kind == Line::Shows || driver.runLine(l.text, l.no, error);
  }
  // The lines [0, end); false (with the error) when one fails.
  bool runTo(const std::vector<Line>& lines, size_t end, std::string& error) {
    for (size_t i = 0; i < end; ++i)
      if (!run(lines[i], error)) return false;
    return true;
  }
  void frame() { h.engine().tick(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  bool busy() { return h.engine().clock.pendingTimers() > 0 || h.engine().clock.animating(); }
  void quit() {
    std::string error;
    EXPECT_TRUE(driver.runLine("quit", 0, error)) << error;
  }
  Files files() {
    Files f;
    for (const char* name : kSaveFiles)
      if (auto text = h.readRaw(name)) f[name] = *text;
    return f;
  }
  // The record the shown view holds, when it was handed one.
  const Json* live() {
    eng::View* v = h.engine().scenes.current();
    return v && v->params.data ? v->params.data.get() : nullptr;
  }
  // The stage's first view with nothing open over it and nothing due (fades
  // may still run): a place a continued game can start from.
  bool atHome(const std::string& home) {
    const auto& g = game::G();
    return !home.empty() && h.currentName() == home && h.engine().clock.pendingTimers() == 0 &&
           !h.engine().scenes.transitioning() && !h.alerts().isOpen() && !g.isViewMunu &&
           !(g.itemPanelHandler && g.itemPanelHandler->isOpen()) &&
           !(g.pickUpImgGroup && !g.pickUpImgGroup->removed()) &&
           !titletest::findObj(h.engine().root, "closeUpGroup");
  }
  // Into the stage from the title, continuing the game in progress, the entry over.
  bool enter(const std::string& home, std::string& error) {
    h.advance(8000);
    if (!h.tapName("door")) {
      error = "no door on the title";
      return false;
    }
    if (h.alerts().isOpen()) h.alerts().press(1);
    for (int i = 0; i < 400 && h.currentName() != home; ++i) frame();
    if (h.currentName() != home) {
      error = "the stage's first view never came";
      return false;
    }
    h.advance(5100);
    return true;
  }

 private:
  static gametest::HarnessOptions options(const PlayCase& c, const Files& files) {
    gametest::HarnessOptions o;
    o.files = files;
    if (c.assets) o.assetRoot = assettree::assetDir().string();
    return o;
  }
};

// A quit's save files and what they must be.
struct Quit {
  std::string where;
  Files files;
  std::vector<const Files*> allowed;  // the step's files before and after; none: any
};

class QuitEverywhere : public ::testing::TestWithParam<PlayCase> {
 protected:
  static constexpr int kLongestStepFrames = 600;  // 20 s: the clear and the title's return
  static constexpr int kReportAtMost = 12;

  PlayCase c;
  Script s;
  std::vector<bool> homeAt;     // before each line: the play stands at its first view, settled
  std::vector<bool> busyAfter;  // after each line: the clock carries something on
  Files finalFiles;
  std::map<size_t, Files> beforeAt;  // a quit just before each line that acts
  std::set<std::string> checked, continued;
  int reported = 0;

  void SetUp() override {
    c = GetParam();
    if (c.assets && (assettree::assetDir().empty() ||
                     !std::filesystem::exists(assettree::assetDir() / ".manifest.json")))
      GTEST_SKIP() << "asset tree not built";
    s = scriptOf(c);
  }

  bool report() { return ++reported <= kReportAtMost; }

  // The whole play once, noting where it stands before and after each line.
  void reference() {
    Launch g(c, {});
    for (size_t i = 0; i < s.lines.size(); ++i) {
      homeAt.push_back(g.atHome(c.home));
      std::string error;
      ASSERT_TRUE(g.run(s.lines[i], error)) << error;
      busyAfter.push_back(g.busy());
    }
    finalFiles = g.files();
    if (!c.stageFile.empty()) {
      ASSERT_EQ(parsed(finalFiles, "gameSelect")[c.clearFlag], 1) << "the play ends on the stage's clear";
    }
    EXPECT_TRUE(g.h.takeWarnings().empty());
  }

  // A launch that plays the lines [0, end), then `frames` more frames, and quits.
  std::optional<Files> quitAt(size_t end, int frames) {
    Launch g(c, {});
    std::string error;
    if (!g.runTo(s.lines, end, error)) {
      ADD_FAILURE() << "line " << s.lines[end - 1].no << ": " << error;
      return std::nullopt;
    }
    g.frames(frames);
    g.quit();
    const auto warned = g.h.takeWarnings();
    EXPECT_TRUE(warned.empty()) << warned.front();
    return g.files();
  }

  std::string at(size_t line, int frames = -1) {
    std::string text = s.lines[line].text.substr(0, s.lines[line].text.find('#'));
    text.erase(text.find_last_not_of(" \t") + 1);
    std::ostringstream o;
    o << c.name << ", " << (frames < 0 ? "before" : "after") << " line " << s.lines[line].no << " `" << text << "`";
    if (frames >= 0) o << " and " << frames << " frames";
    return o.str();
  }

  void check(const Quit& q) {
    if (!q.allowed.empty()) {
      bool one = false;
      for (const Files* a : q.allowed) one = one || *a == q.files;
      if (!one && report())
        ADD_FAILURE() << q.where << ": half a step saved; against the step's before:"
                      << difference(q.files, *q.allowed.front())
                      << " and after:" << difference(q.files, *q.allowed.back());
    }
    for (const char* name : kStageFiles) {
      auto it = q.files.find(name);
      if (it == q.files.end()) continue;
      for (const std::string& fault : game::meaningFaults(name, Json::parse(it->second)))
        if (report()) ADD_FAILURE() << q.where << ": " << name << ": " << fault;
    }
    loadsQuietly(q);
  }

  // The next launch reads the files as they are.
  void loadsQuietly(const Quit& q) {
    if (!checked.insert(key(q.files)).second) return;
    Launch g(c, q.files);
    g.h.startToTitle();
    const auto warned = g.h.takeWarnings();
    if (!warned.empty() && report()) ADD_FAILURE() << q.where << ": the next launch says " << warned.front();
    if (!g.h.moved().empty() && report())
      ADD_FAILURE() << q.where << ": the next launch moved " << g.h.moved().front() << " aside";
  }

  // The item array of the stage's record in the files.
  Json items(const Files& f) {
    const Json r = parsed(f, c.stageFile);
    return r.is_object() ? r.value("item", Json()) : Json();
  }

  // A game continued from the files: in through the title to the first view,
  // on from the place in the play whose record the view holds, to the clear.
  void continueFrom(const Quit& q, size_t cutLine) {
    if (c.stageFile.empty() || !continued.insert(key(q.files)).second) return;
    // The record as the first view holds it once entered, from a launch of its own.
    Files home;
    {
      Launch g(c, q.files);
      std::string error;
      if (!g.enter(c.home, error)) {
        if (report()) ADD_FAILURE() << q.where << ": continued: " << error;
        return;
      }
      g.quit();
      home = g.files();
    }
    // The nearest such place to the cut.
    std::optional<size_t> from;
    auto distance = [cutLine](size_t line) { return line > cutLine ? line - cutLine : cutLine - line; };
    for (const auto& [line, files] : beforeAt)
      if (homeAt[line] && parsed(files, c.stageFile) == parsed(home, c.stageFile) &&
          (!from || distance(line) < distance(*from)))
        from = line;
    if (!from) {
      std::string before, after;
      for (const auto& [line, files] : beforeAt)
        if (homeAt[line] && (line <= cutLine || after.empty()))
          (line <= cutLine ? before : after) = at(line) + ":" + difference(home, files);
      if (report())
        ADD_FAILURE() << q.where << ": no place of the play at its first view holds the record; the nearest: "
                      << before << "; " << after;
      return;
    }
    Launch g(c, q.files);
    std::string error;
    bool ok = g.enter(c.home, error);
    for (size_t i = *from; ok && i < s.lines.size(); ++i) ok = g.run(s.lines[i], error);
    if (!ok) {
      if (report()) ADD_FAILURE() << q.where << ": continued from " << at(*from) << ": " << error;
      return;
    }
    EXPECT_EQ(parsed(g.files(), "gameSelect")[c.clearFlag], 1) << q.where << ": continued, no clear";
    EXPECT_EQ(parsed(g.files(), c.stageFile), parsed(finalFiles, c.stageFile)) << q.where << ": continued";
    const auto warned = g.h.takeWarnings();
    EXPECT_TRUE(warned.empty()) << q.where << ": continued: " << warned.front();
  }

  // What follows line i, frame by frame until the clock rests: the views it
  // passes through and whether the record changes on the way.
  struct Course {
    std::vector<int> bounds;     // frames: 0, each change of view, the end
    std::vector<Files> files;    // at each bound: before the line, each change of view's write, the quit at the end
    bool changes = false;
    bool movesItem = false;      // an item changes hands while the clock carries the step on
    bool hasLive = false;        // the view was handed its record
    bool timers = false;         // a timer still due after the first frame (a freeze, a pour, a way back)
  };
  std::optional<Course> follow(size_t i) {
    Launch g(c, {});
    std::string error;
    if (!g.runTo(s.lines, i + 1, error)) {
      ADD_FAILURE() << at(i) << ": " << error;
      return std::nullopt;
    }
    Course k{{0}, {beforeAt[i]}, false};
    eng::View* shown = g.h.engine().scenes.current();
    const Json* rec = g.live();
    k.hasLive = rec != nullptr;
    k.changes = !rec;  // a first view holds its record out of sight: take it as changing
    Json was = rec ? *rec : Json();
    const Json itemsAtOnce = rec ? rec->value("item", Json()) : Json();
    size_t writes = g.h.writes().size();
    int f = 0;
    while (g.busy() && f < kLongestStepFrames) {
      g.frame();
      ++f;
      if (g.h.engine().scenes.current() != shown) {
        shown = g.h.engine().scenes.current();
        k.bounds.push_back(f);
        k.files.push_back(g.files());
        k.changes = true;
      }
      rec = g.live();
      if (!rec || *rec != was) k.changes = true;
      if (rec && rec->value("item", Json()) != itemsAtOnce) k.movesItem = true;
      was = rec ? *rec : Json();
      if (g.h.writes().size() != writes) k.changes = true;
      if (f == 1 && g.h.engine().clock.pendingTimers() > 0) k.timers = true;
      writes = g.h.writes().size();
    }
    g.quit();
    k.bounds.push_back(f);
    k.files.push_back(g.files());
    const auto warned = g.h.takeWarnings();
    EXPECT_TRUE(warned.empty()) << at(i) << ": " << warned.front();
    return k;
  }

  void cutEverywhere() {
    ASSERT_NO_FATAL_FAILURE(reference());
    for (size_t i = 0; i < s.lines.size(); ++i) {
      if (s.lines[i].kind != Line::Acts) continue;
      const bool cut = i >= s.cutFrom && i < s.cutTo;
      // Outside the cut range only the record at the first view is wanted: a
      // continued game may start there.
      if (!cut && !homeAt[i]) continue;
      auto before = quitAt(i, 0);
      if (!before) return;
      beforeAt[i] = *before;
      if (cut) check({at(i), *before, {}});
    }
    for (size_t i = s.cutFrom; i < s.cutTo; ++i) {
      if (s.lines[i].kind != Line::Acts || !busyAfter[i]) continue;
      auto k = follow(i);
      if (!k) return;
      check({at(i, k->bounds.back()), k->files.back(), {}});
      for (size_t b = 1; b + 1 < k->files.size(); ++b) check({at(i, k->bounds[b]) + " (left)", k->files[b], {}});
      std::vector<Quit> quits{{at(i, k->bounds.back()), k->files.back(), {}}};
      // A step whose record, view and files stand still while the clock runs
      // writes at any moment what it writes at its end.
      if (k->changes) {
        // In each view the step passes through: its first frame, the next, its middle and its last.
        for (size_t seg = 0; seg + 1 < k->bounds.size(); ++seg) {
          const int a = k->bounds[seg], z = k->bounds[seg + 1];
          std::set<int> moments{a, a + 1, (a + z) / 2, z - 1};
          for (int m : moments) {
            if (m < a || m >= z) continue;
            auto q = quitAt(i + 1, m);
            if (!q) return;
            Quit quit{at(i, m), *q, {&k->files[seg], &k->files[seg + 1]}};
            check(quit);
            quits.push_back(quit);
          }
        }
      }
      // A timed step that moves an item while its timers run: on from every
      // quit in it; one that moved it at its start: on from those that show it
      // moved. A quit after the clear has nothing left to reach.
      for (const Quit& q : quits) {
        const bool moved = k->movesItem || (k->timers && items(q.files) != items(beforeAt[i]));
        if (moved && parsed(q.files, "gameSelect")[c.clearFlag] != 1) continueFrom(q, i);
      }
    }
  }
};

TEST_P(QuitEverywhere, SavesAFinishedStep) { cutEverywhere(); }

// The weighted string's cut, in the building's escape; its free cut below.
const std::vector<std::string> kFreeCut = {
    "tap string",      // right_himo, from the hub
    "tap string",      // weight 2 taken back: the string hangs free
    "tap panelButton", "wait 500", "tap item6",  // the scissors
    "tap string",      "wait 2200", "wait 400",  "tap closeUp", "tap backArrow",
};

// The title's last door: the antique shop, in progress, erased while the
// tavern was the last stage entered.
const std::vector<std::string> kEraseAnother = {
    "tap stageAntique", "tap door", "alert 2", "wait 200", "alert 1", "wait 10000",
};

INSTANTIATE_TEST_SUITE_P(
    Plays, QuitEverywhere,
    ::testing::Values(
        PlayCase{"Title", "title_tour.txt", "", "", ""},
        PlayCase{"TitleEraseAnother", "title_tour.txt", "", "", "", false, "# and once more: NO, then YES",
                 kEraseAnother},
        PlayCase{"Antique", "antique_escape.txt", "antiqueData", "scene.antique.Antique_Main", "antique_clear"},
        PlayCase{"Tavern", "tavern_play.txt", "tavernData", "scene.tavern.Tavern_Main", "tavern_clear", true},
        PlayCase{"Building", "concreate_escape.txt", "concreateData", "scene.concreate.main", "concreate_clear"},
        PlayCase{"BuildingFreeCut", "concreate_escape.txt", "concreateData", "scene.concreate.main",
                 "concreate_clear", false, "# The weighted string cut", kFreeCut}),
    [](const ::testing::TestParamInfo<PlayCase>& p) { return p.param.name; });

}  // namespace
