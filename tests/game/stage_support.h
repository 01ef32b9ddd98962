// A stage played from the title: a game whose save files hold a given stage
// record, walked in through the title's door, with what a player sees and
// hears there to read. Each stage's support header gives its own names.
#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <source_location>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/initSaveDataT.h"
#include "data/recordMeaning.h"
#include "getItemPanelGroup.h"
#include "globals.h"
#include "title_support.h"

namespace stagetest {

using Heard = std::vector<std::pair<int, std::string>>;

// The stage's names: its scene prefix, its save file and its first view.
struct StageNames {
  std::string prefix, file, firstView;
};

class Play {
 public:
  Play(StageNames names, gametest::HarnessOptions opts) : t(std::move(opts)), names_(std::move(names)) {}

  titletest::Title t;
  gametest::GameHarness& h = t.h;
  double mainBuilt = 0;  // clock time of the first view's build

  std::string view(const std::string& name) const { return names_.prefix + name; }

  // Through the title's door into the first view (continuing a game in
  // progress), and on until the stage entry is over when `settle`.
  void enter(bool settle = true) {
    t.toIdle();
    ASSERT_TRUE(h.tapName("door"));
    if (h.alerts().isOpen()) h.alerts().press(1);
    for (int i = 0; i < 400 && h.currentName() != view(names_.firstView); ++i) h.engine().tick();
    ASSERT_EQ(h.currentName(), view(names_.firstView));
    mainBuilt = h.engine().clock.nowMs();
    if (settle) sinceMain(5100);
  }
  // Runs the clock to `ms` after the first view's build, or after `from`.
  void sinceMain(double ms) { since(mainBuilt, ms); }
  void since(double from, double ms) {
    while (h.engine().clock.nowMs() + 1e-6 < from + ms) h.engine().tick();
  }
  double now() { return h.engine().clock.nowMs(); }
  // Taps zones one after another, each leading to the named view.
  void walk(std::initializer_list<std::pair<const char*, const char*>> steps) {
    for (const auto& [zone, to] : steps) {
      ASSERT_TRUE(h.tapName(zone)) << zone;
      ASSERT_EQ(h.currentName(), view(to)) << zone;
    }
  }

  // Any object of that name (shown or not), and whether it is seen.
  eng::Obj obj(const std::string& name) { return titletest::findObj(h.engine().root, name); }
  // The same, where the test needs it: a missing one fails the test with its
  // name, never the whole test binary (titletest::needed).
  eng::Obj get(const std::string& name, std::source_location at = std::source_location::current()) {
    return titletest::needObj(h.engine().root, name, at);
  }
  bool seen(const std::string& name) {
    auto o = obj(name);
    return o && o->visibleInTree() && o->worldAlpha() > 0;
  }
  // The topmost picture of that path.
  eng::Obj byPath(const std::string& path) {
    eng::Obj found;
    std::function<void(const eng::Obj&)> walk = [&](const eng::Obj& o) {
      if (o->removed()) return;
      if (o->path == path) found = o;
      for (const auto& c : o->children()) walk(c);
    };
    walk(h.engine().root);
    return found;
  }
  eng::Obj getByPath(const std::string& path, std::source_location at = std::source_location::current()) {
    return titletest::needed(byPath(path), "picture " + path, at);
  }
  // The open item page, where the test needs it.
  eng::Obj page(std::source_location at = std::source_location::current()) {
    return titletest::needed(game::G().pickUpImgGroup, "item page open", at);
  }
  bool touchable(const std::string& name) { return h.engine().findTouchable(name) != nullptr; }
  // Whether a tap zone takes touches now, where a picture may share its name.
  bool zoneOn(const std::string& name) { return zoneOn(h.engine().root, name); }
  static bool zoneOn(const eng::Obj& root, const std::string& name) {
    bool on = false;
    std::function<void(const eng::Obj&)> walk = [&](const eng::Obj& o) {
      if (o->removed()) return;
      if (o->name == name && o->kind == eng::Kind::Button && o->visibleInTree() && o->takesInput()) on = true;
      for (const auto& c : o->children()) walk(c);
    };
    walk(root);
    return on;
  }
  // Those of the zones named that take touches now.
  std::set<std::string> zonesOn(std::initializer_list<const char*> names) {
    std::set<std::string> on;
    for (const char* z : names)
      if (zoneOn(z)) on.insert(z);
    return on;
  }
  // The centre of a named object, shown or not.
  std::pair<float, float> centre(const std::string& name, std::source_location at = std::source_location::current()) {
    float x = 0, y = 0;
    gametest::GameHarness::centreOf(get(name, at), x, y);
    return {x, y};
  }

  eng::Json saved() { return h.readSave(names_.file).value_or(eng::Json()); }
  eng::Json selectFile() { return h.readSave("gameSelect").value_or(eng::Json()); }
  // The record the view writes as its back arrow leaves it.
  eng::Json savedOnLeaving() {
    EXPECT_TRUE(h.tapName("backArrow"));
    return saved();
  }

  // Plays since the last call, as (channel, file).
  Heard heard() {
    Heard out;
    for (const auto& p : h.audio().takeNew()) out.push_back({p.channel, p.file});
    return out;
  }
  static std::string file(const eng::Sound& s) { return s.path; }
  // Channels of one sound among the plays since the last heard().
  std::vector<int> channelsOf(const eng::Sound& s) {
    std::vector<int> out;
    for (const auto& [ch, f] : heard())
      if (f == file(s)) out.push_back(ch);
    return out;
  }
  std::vector<int> channelsOf(eng::Sound game::Sounds::*which) { return channelsOf(game::G().snd.*which); }
  game::Sounds& snd() { return game::G().snd; }

  // The panel: open it and tap a slot once (select) or twice (its page).
  // The panel's own clicks are taken off the list that heard() gives.
  void select(int slot) {
    auto& panel = *game::G().itemPanelHandler;
    if (!panel.isOpen()) {
      ASSERT_TRUE(h.tapName("panelButton"));
    }
    h.advance(400);  // the strip has slid up
    ASSERT_TRUE(h.tapName("item" + std::to_string(slot)));
    ASSERT_EQ(panel.getSelectItem(), slot);
    heard();
  }
  void openPage(int slot) {
    select(slot);
    ASSERT_TRUE(h.tapName("item" + std::to_string(slot)));
    ASSERT_TRUE(game::G().pickUpImgGroup);
    heard();
  }
  // The open page shows `img` at `w` x `ht`, centred at 240, 140, in the viewer's group.
  void pageShows(const std::string& img, float w, float ht) {
    eng::Obj pic = obj("item");
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->path, img);
    EXPECT_FLOAT_EQ(pic->width, w);
    EXPECT_FLOAT_EQ(pic->height, ht);
    EXPECT_FLOAT_EQ(pic->x, 240);
    EXPECT_FLOAT_EQ(pic->y, 140);
    EXPECT_EQ(getByPath("img/back_003.png")->parent(), game::G().pickUpImgGroup.get());
  }

 private:
  StageNames names_;
};

// Save files of a launch after an earlier one: the title's record and the
// stage record given, the defaults for the other stages. The record is one
// that an earlier play left: an item its fields have taken and that no field
// places elsewhere is in the panel (data/recordMeaning.h).
inline gametest::HarnessOptions savedGame(const std::string& gameSelect, const std::string& file,
                                          const eng::Json& record) {
  gametest::HarnessOptions o;
  o.files = {{"isFirstAccess", "{}"},
             {"gameSelect", gameSelect},
             {"antiqueData", game::initSaveDataT::antiqueDefaults().dump()},
             {"tavernData", game::initSaveDataT::tavernDefaults().dump()}};
  eng::Json played = record;
  game::repairMeaning(file, played);
  o.files[file] = played.dump();
  return o;
}

// Every stage record the game writes reads as a finished step.
inline void checkMeaningOfWrites(gametest::GameHarness& h) {
  h.files().onWrite = [](const std::string& name, const std::string& content) {
    if (name != "antiqueData" && name != "tavernData" && name != "concreateData") return;
    const eng::Json record = eng::Json::parse(content, nullptr, false);
    const std::vector<std::string> faults = game::meaningFaults(name, record);
    for (const std::string& f : faults) ADD_FAILURE() << name << " written as " << content << ": " << f;
  };
}

// The steps every whole-stage walkthrough takes, on its stage's fixture; the
// record written on leaving each view reads as a finished step.
template <class Stage>
class Walkthrough {
 public:
  template <class... Args>
  explicit Walkthrough(Args&&... args) : s(std::forward<Args>(args)...) {
    checkMeaningOfWrites(h);
  }

  Stage s;
  gametest::GameHarness& h = s.h;

  // Taps a zone `times` times.
  void tap(const std::string& zone, int times = 1) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(h.tapName(zone)) << zone;
  }
  // A pickup's close-up, looked at and dismissed (by a tap of its own, not a second tap).
  void dismissCloseUp() {
    h.advance(400);
    ASSERT_TRUE(h.tapName("closeUp"));
  }
  // Uses the panel's item on a zone.
  void use(int slot, const std::string& zone) {
    s.select(slot);
    tap(zone);
  }
  // The saved record holds these values.
  void savedHas(std::initializer_list<std::pair<const char*, eng::Json>> fields) {
    const eng::Json saved = s.saved();
    for (const auto& [k, v] : fields) EXPECT_EQ(saved[k], v) << k;
  }
  void slotsAre(std::initializer_list<std::pair<int, int>> slots) {
    const eng::Json saved = s.saved();
    for (const auto& [slot, v] : slots) EXPECT_EQ(saved["item"][slot - 1], v) << "slot " << slot;
  }
};

}  // namespace stagetest
