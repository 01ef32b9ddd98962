#include "data/stageRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/initSaveDataT.h"
#include "engine/log.h"
#include "lib/birdBox.h"

namespace game {

namespace {

// A whole number, as the records hold them; a float that is whole counts.
std::optional<eng::Json> wholeNumber(const eng::Json& v) {
  if (v.is_number_integer()) return v;
  if (v.is_number_float()) {
    const double d = v.get<double>();
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) return eng::Json(static_cast<int64_t>(d));
  }
  return std::nullopt;
}

}  // namespace

std::optional<eng::Json> stageDefaults(const std::string& fileName) {
  if (fileName == "antiqueData") return initSaveDataT::antiqueDefaults();
  if (fileName == "tavernData") return initSaveDataT::tavernDefaults();
  if (fileName == "concreateData") return initSaveDataT::concreateDefaults();
  return std::nullopt;
}

eng::Json normalizeRecord(const eng::Json& fromFile, const eng::Json& defaults) {
  if (!fromFile.is_object()) return defaults;
  eng::Json out = fromFile;
  for (auto it = defaults.begin(); it != defaults.end(); ++it) {
    const std::string& key = it.key();
    const eng::Json& def = it.value();
    auto have = fromFile.find(key);
    if (def.is_array()) {
      eng::Json list = eng::Json::array();
      const bool ok = have != fromFile.end() && have->is_array();
      for (size_t i = 0; i < def.size(); ++i) {
        std::optional<eng::Json> n;
        if (ok && i < have->size()) n = wholeNumber((*have)[i]);
        list.push_back(n ? *n : eng::Json(0));
      }
      out[key] = list;
      continue;
    }
    std::optional<eng::Json> n;
    if (have != fromFile.end()) n = wholeNumber(*have);
    out[key] = n ? *n : def;
  }
  return out;
}

namespace {

eng::Json* slotOf(eng::Json& record, int slot) {
  if (slot < 1 || !record.is_object()) return nullptr;
  auto it = record.find("item");
  if (it == record.end() || !it->is_array() || static_cast<size_t>(slot) > it->size()) return nullptr;
  return &(*it)[static_cast<size_t>(slot - 1)];
}

}  // namespace

int wholeNumberOf(const eng::Json& v) {
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  double d = 0;
  if (v.is_number_integer()) {
    if (v.is_number_unsigned()) return v.get<uint64_t>() > static_cast<uint64_t>(hi) ? static_cast<int>(hi) : v.get<int>();
    const int64_t n = v.get<int64_t>();
    return static_cast<int>(std::clamp<int64_t>(n, static_cast<int64_t>(lo), static_cast<int64_t>(hi)));
  }
  if (!v.is_number_float()) return 0;
  d = v.get<double>();
  if (!std::isfinite(d)) return 0;
  return static_cast<int>(std::clamp(std::trunc(d), lo, hi));
}

int itemSlot(const eng::Json& record, int slot) {
  const eng::Json* v = slotOf(const_cast<eng::Json&>(record), slot);
  return v ? wholeNumberOf(*v) : 0;
}

bool setItemSlot(eng::Json& record, int slot, int value) {
  eng::Json* v = slotOf(record, slot);
  if (!v) {
    eng::warn() << "record: no item slot " << slot;
    return false;
  }
  *v = value;
  return true;
}

eng::Record loadStageRecord(const std::string& fileName) {
  std::optional<eng::Json> fromFile = birdBox::getValue(fileName);
  std::optional<eng::Json> defaults = stageDefaults(fileName);
  if (!defaults) {
    return std::make_shared<eng::Json>(fromFile && fromFile->is_object() ? *fromFile : eng::Json::object());
  }
  return std::make_shared<eng::Json>(normalizeRecord(fromFile ? *fromFile : eng::Json(), *defaults));
}

}  // namespace game
