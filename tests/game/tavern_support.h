// The tavern played from the title: a game whose save files hold a given
// tavern record, walked in through the title's door.
#pragma once

#include <string>
#include <utility>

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
  // A first launch: the documents folder holds no save file at all.
  struct EmptyFolder {};
  explicit Tavern(EmptyFolder) : Play(names(), gametest::HarnessOptions{}) {}

  void toDoor() { walk({{"door", "Tavern_Door"}}); }

 private:
  static stagetest::StageNames names() { return {"scene.tavern.", "tavernData", "Tavern_Main"}; }
};

}  // namespace taverntest
