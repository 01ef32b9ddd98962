// The tavern played from the title: a game whose save files hold a given
// tavern record, walked in through the title's door.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/initSaveDataT.h"
#include "scene/tavern/tavernStage.h"
#include "stage_support.h"

namespace taverntest {

using namespace game::tavern;  // the item slots and view numbers
using Heard = stagetest::Heard;

inline std::string view(const std::string& name) { return "scene.tavern." + name; }

// The defaults with these fields changed.
inline eng::Json tavernRecord(std::initializer_list<std::pair<const char*, eng::Json>> fields = {}) {
  eng::Json r = game::initSaveDataT::tavernDefaults();
  for (const auto& [k, v] : fields) r[k] = v;
  return r;
}
// An `item` array carrying these slots (1 each unless given).
inline eng::Json carrying(std::initializer_list<std::pair<int, int>> slots) {
  eng::Json items = eng::Json::array();
  for (int i = 0; i < 14; ++i) items.push_back(0);
  for (const auto& [slot, v] : slots) items[static_cast<size_t>(slot - 1)] = v;
  return items;
}

class Tavern : public stagetest::Play {
 public:
  // A launch whose files hold this record, with the tavern chosen on the title.
  explicit Tavern(const eng::Json& record = tavernRecord(), const std::string& gameSelect = titletest::gameSelect(2))
      : Play(names(), stagetest::savedGame(gameSelect, "tavernData", record)) {}
  // The same, with the pictures of the built asset tree at `root` (a mask
  // picture's alpha, which decides where a touch lands, is read from its file).
  struct AssetsAt {
    std::string root;
  };
  Tavern(const eng::Json& record, const AssetsAt& assets)
      : Play(names(), withAssets(stagetest::savedGame(titletest::gameSelect(2), "tavernData", record), assets)) {}
  // A first launch: the documents folder holds no save file at all.
  struct EmptyFolder {};
  explicit Tavern(EmptyFolder) : Play(names(), gametest::HarnessOptions{}) {}
  // A first launch with the built pictures.
  Tavern(EmptyFolder, const AssetsAt& assets) : Play(names(), withAssets(gametest::HarnessOptions{}, assets)) {}

  void toDoor() { walk({{"door", "Tavern_Door"}}); }

 private:
  static stagetest::StageNames names() { return {"scene.tavern.", "tavernData", "Tavern_Main"}; }
  static gametest::HarnessOptions withAssets(gametest::HarnessOptions o, const AssetsAt& assets) {
    o.assetRoot = assets.root;
    return o;
  }
};

// One tavern view reached as a player would: the tavern entered with a
// record, then walked from the first view by the way given, zone by zone
// (as the antique shop's Room; Room below knows the ways to the shelf's views).
class Visit {
 public:
  Visit(const eng::Json& record, std::initializer_list<std::pair<const char*, const char*>> way) : s(record) {
    walkIn(way);
  }
  Visit(const eng::Json& record, const Tavern::AssetsAt& assets,
       std::initializer_list<std::pair<const char*, const char*>> way)
      : s(record, assets) {
    walkIn(way);
  }
  Tavern s;

  bool tap(const std::string& name) { return s.h.tapName(name); }
  // Selects a slot on the panel; its clicks are not the view's.
  void select(int slot) { s.select(slot); }
  // The close-up overlay's picture, and a single tap on it once it listens.
  eng::Obj closeUp() { return s.obj("closeUp"); }
  void dismissCloseUp() {
    s.h.advance(400);
    ASSERT_TRUE(s.h.tapName("closeUp"));
  }

 private:
  void walkIn(std::initializer_list<std::pair<const char*, const char*>> way) {
    s.enter();
    s.walk(way);
    s.heard();
  }
};

// One tavern view reached as a player would: the tavern entered with a
// record, then walked from the first view to the view.
class Room : public Tavern {
 public:
  explicit Room(const eng::Json& record = tavernRecord()) : Tavern(record) {}

  // Into the view from the first view, the stage entry over.
  void at(const std::string& name) {
    enter();
    follow(wayTo(name));
    heard();
  }
  // The record the views hand on (the first view reads it from the file).
  eng::Json& live() { return *h.engine().scenes.current()->params.data; }
  int field(const char* name) { return live()[name].get<int>(); }
  int slot(int s) { return live()["item"][static_cast<size_t>(s - 1)].get<int>(); }

  bool tap(const std::string& name) { return h.tapName(name); }
  // Those of these names that a finger can reach now.
  std::vector<std::string> reachable(std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* n : names)
      if (touchable(n)) out.push_back(n);
    return out;
  }
  std::string shown() const { return h.currentName(); }
  eng::Obj viewGroup() { return h.engine().scenes.current()->group; }
  // A single tap on the close-up, once it listens.
  void dismissCloseUp() {
    h.advance(400);
    ASSERT_TRUE(h.tapName("closeUp"));
  }

  using Way = std::vector<std::pair<const char*, const char*>>;
  static Way wayTo(const std::string& name) {
    Way w = {{"left", "Tavern_Left"}, {"shelf", "Tavern_Left_Shelf"}};
    if (name == "Tavern_Woodbox_Key") w.push_back({"lock", "Tavern_Woodbox_Key"});
    if (name == "Tavern_Woodbox_Sita") w.push_back({"underBox", "Tavern_Woodbox_Sita"});
    if (name.rfind("Tavern_Slot", 0) == 0) w.push_back({"machine", "Tavern_Slot"});
    if (name == "Tavern_Slot_Handle_Nemoto") w.push_back({"handleBase", "Tavern_Slot_Handle_Nemoto"});
    if (name == "Tavern_Slot_Up") w.push_back({"reels", "Tavern_Slot_Up"});
    return w;
  }

 private:
  void follow(const Way& way) {
    for (const auto& [zone, to] : way) {
      ASSERT_TRUE(h.tapName(zone)) << zone;
      ASSERT_EQ(h.currentName(), view(to)) << zone;
    }
  }
};

}  // namespace taverntest
