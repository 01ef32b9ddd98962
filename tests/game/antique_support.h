// The antique shop played from the title: a game whose save files hold a
// given shop record, walked in through the title's door.
#pragma once

#include <string>
#include <utility>

#include "data/initSaveDataT.h"
#include "stage_support.h"

namespace antiquetest {

inline std::string view(const std::string& name) { return "scene.antique." + name; }

inline eng::Json shopRecord(std::initializer_list<std::pair<const char*, eng::Json>> fields = {}) {
  eng::Json r = game::initSaveDataT::antiqueDefaults();
  for (const auto& [k, v] : fields) r[k] = v;
  return r;
}

using Heard = stagetest::Heard;

class Shop : public stagetest::Play {
 public:
  explicit Shop(const eng::Json& record = shopRecord(), const std::string& gameSelect = titletest::gameSelect(1))
      : Play(names(), stagetest::savedGame(gameSelect, "antiqueData", record)) {}
  // A first launch: the documents folder holds no save file at all.
  struct EmptyFolder {};
  explicit Shop(EmptyFolder) : Play(names(), gametest::HarnessOptions{}) {}

  void toDoor() { walk({{"left", "Antique_Left"}, {"door", "Antique_Door"}}); }
  void toPadlock() { walk({{"left", "Antique_Left"}, {"door", "Antique_Door"}, {"foot", "Antique_Door_Sita"},
                           {"padlock", "Antique_Door_Key"}}); }

 private:
  static stagetest::StageNames names() { return {"scene.antique.", "antiqueData", "Antique_Main"}; }
};

}  // namespace antiquetest
