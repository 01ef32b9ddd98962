// The abandoned building played from the title: a game whose save files hold
// a given building record, walked in through the title's door.
#pragma once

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

  void toDoor() { walk({{"exitDoor", "door"}}); }

  // Into `target` past the stage entry, as if come from `from`, with the
  // record that the views hand on (the one the panel shows).
  void visit(const std::string& target, const std::string& from) {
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
  // The channels one sound played on since the last heard().
  std::vector<int> channelsOf(const eng::Sound& s) {
    std::vector<int> out;
    for (const auto& [ch, f] : heard())
      if (f == s.path) out.push_back(ch);
    return out;
  }

 private:
  static stagetest::StageNames names() { return {"scene.concreate.", "concreateData", "main"}; }
};

}  // namespace concreatetest
