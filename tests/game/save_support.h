// Stage records for the tests of saves and their repairs.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "data/stageRecord.h"

namespace savetest {

// A stage in progress: the stage's defaults, `game_joutai` 1, these fields
// and these `item` slots (counted from 1).
inline eng::Json inProgress(const std::string& file, std::initializer_list<std::pair<const char*, eng::Json>> fields,
                            std::initializer_list<std::pair<int, int>> slots = {}) {
  eng::Json r = *game::stageDefaults(file);
  r["game_joutai"] = 1;
  for (const auto& [k, v] : fields) r[k] = v;
  for (const auto& [s, v] : slots) r["item"][static_cast<size_t>(s - 1)] = v;
  return r;
}

}  // namespace savetest
