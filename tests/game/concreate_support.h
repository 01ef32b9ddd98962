// The abandoned building played from the title: a game whose save files hold
// a given building record, walked in through the title's door and on, zone by
// zone, to the view a test looks at.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <source_location>
#include <string>
#include <utility>
#include <vector>

#include "data/initSaveDataT.h"
#include "scene/concreate/concreateStage.h"
#include "stage_support.h"

namespace concreatetest {

using Heard = stagetest::Heard;

inline std::string view(const std::string& name) { return "scene.concreate." + name; }

// The defaults with these fields changed.
inline eng::Json buildingRecord(std::initializer_list<std::pair<const char*, eng::Json>> fields = {}) {
  eng::Json r = game::initSaveDataT::concreateDefaults();
  for (const auto& [k, v] : fields) r[k] = v;
  return r;
}
// An `item` array with these slots at 1 (slots count from 1).
inline eng::Json carrying(std::initializer_list<int> slots) {
  eng::Json items = std::vector<int>(18, 0);
  for (int s : slots) items[static_cast<size_t>(s - 1)] = 1;
  return items;
}

// The record as the views save it after an entry from the title.
inline eng::Json entered(eng::Json r) {
  r["game_joutai"] = 1;
  r["game_start"] = 1;
  return r;
}

// The defaults with the fields given, as the hub saves them once the stage
// was entered from the title (in progress, begun).
inline eng::Json recordInPlay(std::initializer_list<std::pair<const char*, eng::Json>> fields = {}) {
  return entered(buildingRecord(fields));
}
// The record with these slots in the panel as well.
inline eng::Json withItems(eng::Json r, std::initializer_list<int> slots) {
  for (int s : slots) r["item"][static_cast<size_t>(s - 1)] = 1;
  return r;
}

// The message bar as a message leaves it, no fade running on it.
inline void showMessageBar() {
  for (const eng::Obj& o : {game::G().gameTextZone, game::G().gameTextBack}) {
    eng::cancelTweens(o);
    o->alpha = 0.6f;
  }
}

class Building : public stagetest::Play {
 public:
  // A launch whose files hold this record, with the building chosen on the title.
  explicit Building(const eng::Json& record = buildingRecord(),
                    const std::string& gameSelect = titletest::gameSelect(3))
      : Play(names(), stagetest::savedGame(gameSelect, "concreateData", record)) {}

  // A first launch: no save files at all.
  struct EmptyFolder {};
  explicit Building(EmptyFolder) : Play(names(), gametest::HarnessOptions{}) {}

  void toDoor() { walk({{"exitDoor", "door"}}); }

  // From the hub to `target`, entering it from `from` as a player would: the
  // view on the way to it, or one of its own close-ups that leads back to it.
  // The record must open the way (the ladder up for the high door from the
  // ladder, the extended telescope and weight 3 in the drain for the peek).
  // Where no walk is known, the views are jumped to.
  void visit(const std::string& target, const std::string& from = "main") {
    const bool back = from != "main" && parentOf(from) == target;
    if (!back && !hasHop(from, target)) {
      jump(target, from);
      return;
    }
    reach(from);
    if (back) {
      walk({{"backArrow", target.c_str()}});
    } else {
      hop(from, target);
    }
    heard();
  }

  // Into `target` past the stage entry, as if come from `from` (no way
  // walked), with the record that the views hand on (the one the panel shows).
  void jump(const std::string& target, const std::string& from) {
    enter();
    walk({{"rightWall", "right"}});
    if (::testing::Test::HasFatalFailure()) return;
    auto& scenes = h.engine().scenes;
    const eng::Record rec = scenes.current()->params.data;
    ASSERT_TRUE(rec);
    scenes.gotoScene(view(from), {.data = rec});
    ASSERT_EQ(h.currentName(), view(from));
    scenes.gotoScene(view(target), {.data = rec});
    ASSERT_EQ(h.currentName(), view(target));
    heard();
  }
  // Through the menu's road back to the title, the record saved on the way.
  void menuToTitle() {
    ASSERT_TRUE(h.tapName("backToOpeningButton"));
    h.advance(200);
    ASSERT_TRUE(h.tapName("menuReturn"));
    h.alerts().press(1);
    for (int i = 0; i < 100 && h.currentName() != "scene.Opening"; ++i) h.engine().tick();
    ASSERT_EQ(h.currentName(), "scene.Opening");
  }
  // The shown full-screen pictures of the view, bottom to top: its base and
  // the one a change of state laid over it.
  std::vector<std::string> fullScreenPictures() {
    std::vector<std::string> out;
    for (const auto& c : h.engine().scenes.current()->group->children())
      if (c->kind == eng::Kind::Image && c->width == 480 && c->height == 320 && c->visible) out.push_back(c->path);
    return out;
  }

  // The shown pictures of the view, bottom to top.
  std::vector<std::string> viewPictures() {
    std::vector<std::string> out;
    for (const auto& c : h.engine().scenes.current()->group->children())
      if (c->kind == eng::Kind::Image && c->visible) out.push_back(c->path);
    return out;
  }
  // The finger lifts over an object, shown or hidden by now.
  void liftOver(const std::string& name, std::source_location at = std::source_location::current()) {
    auto [x, y] = centre(name, at);
    h.release(x, y);
  }
  bool panelOpen() { return game::G().itemPanelHandler->isOpen(); }
  eng::Obj& messageText() { return game::G().gameTextZone; }
  static std::string sound(eng::Sound game::Sounds::*which) { return (game::G().snd.*which).path; }

 private:
  // The way in to each view from the hub.
  static std::string parentOf(const std::string& v) {
    static const std::map<std::string, std::string> parents = {
        {"right", "main"},
        {"right_himo", "right"},
        {"left", "main"},
        {"left_door", "left"},
        {"left_door_bouennkyou", "left_door"},
        {"left_door_ue", "left"},
        {"left_door_ue_angou", "left_door_ue"},
        {"left_haisuikou", "left"},
        {"left_haisuikou_omori3_up", "left_haisuikou"},
        {"left_haisuikou_maru", "left_haisuikou"},
    };
    auto it = parents.find(v);
    return it == parents.end() ? "" : it->second;
  }
  void reach(const std::string& v) {
    if (v == "main") {
      enter();
      return;
    }
    const std::string parent = parentOf(v);
    ASSERT_FALSE(parent.empty()) << "no way to " << v;
    reach(parent);
    hop(parent, v);
  }
  static bool hasHop(const std::string& from, const std::string& to) {
    if (to == "left_door_ue" && (from == "main" || from == "left")) return true;
    const std::string step = from + ">" + to;
    return step == "left_door>left_door_bouennkyou" || step == "left_door_ue>left_door_ue_angou" ||
           step == "left_haisuikou>left_haisuikou_omori3_up" || hopZones().count(step) > 0;
  }
  static const std::map<std::string, const char*>& hopZones() {
    static const std::map<std::string, const char*> zones = {
        {"main>right", "rightWall"},   {"main>right_himo", "string"}, {"main>left", "leftWall"},
        {"main>left_door", "highDoor"}, {"right>right_himo", "string"}, {"left>left_door", "highDoor"},
        {"left>left_haisuikou", "drain"}, {"left_haisuikou>left_haisuikou_maru", "circle"},
    };
    return zones;
  }
  // One step from a view to the next.
  void hop(const std::string& from, const std::string& to) {
    const std::string step = from + ">" + to;
    if (to == "left_door_ue" && (from == "main" || from == "left")) {
      ASSERT_TRUE(h.tapName("highDoor"));
      h.advance(1300);  // the climb, and the buttons faded in at the top
    } else if (step == "left_door>left_door_bouennkyou") {
      select(game::concreate::kLongTelescope);
      ASSERT_TRUE(h.tapName("door"));
    } else if (step == "left_door_ue>left_door_ue_angou") {
      if (h.engine().findTouchable("doorHandle")) {
        ASSERT_TRUE(h.tapName("doorHandle"));
      }
      ASSERT_TRUE(h.tapName("patch"));
    } else if (step == "left_haisuikou>left_haisuikou_omori3_up") {
      ASSERT_TRUE(h.tapName("grating"));
      select(game::concreate::kLongTelescope);
      ASSERT_TRUE(h.tapName("weight3"));
      h.advance(500);  // the drain's message bar fade
    } else {
      const auto& zones = hopZones();
      auto it = zones.find(step);
      ASSERT_TRUE(it != zones.end()) << "no step " << step;
      ASSERT_TRUE(h.tapName(it->second)) << step;
    }
    ASSERT_EQ(h.currentName(), view(to)) << step;
  }

  static stagetest::StageNames names() { return {"scene.concreate.", "concreateData", "main"}; }
};

// A new game per case, one at a time, visited from the title.
class BuildingTest : public ::testing::Test {
 protected:
  std::unique_ptr<Building> building;
  Building& b() { return *building; }
  gametest::GameHarness& h() { return building->h; }
  void visit(const eng::Json& record, const std::string& target, const std::string& from = "main") {
    building.reset();
    building = std::make_unique<Building>(record);
    b().visit(target, from);
    b().heard();
  }
  static std::string sound(eng::Sound game::Sounds::*which) { return Building::sound(which); }
  std::vector<int> channelsOf(eng::Sound game::Sounds::*which) { return b().channelsOf(which); }
};

}  // namespace concreatetest
