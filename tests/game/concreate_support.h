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

class Building : public stagetest::Play {
 public:
  // A launch whose files hold this record, with the building chosen on the title.
  explicit Building(const eng::Json& record = buildingRecord(),
                    const std::string& gameSelect = titletest::gameSelect(3))
      : Play(names(), stagetest::savedGame(gameSelect, "concreateData", record)) {}

  void toDoor() { walk({{"exitDoor", "door"}}); }

 private:
  static stagetest::StageNames names() { return {"scene.concreate.", "concreateData", "main"}; }
};

}  // namespace concreatetest
