#include "data/stageRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/recordFields.h"
#include "data/recordMeaning.h"
#include "engine/log.h"
#include "lib/birdBox.h"

namespace game {

namespace {

// Slot 1 is index 0. Testing for slots below 1 first keeps the cast to size_t from turning a
// negative slot into a huge index.
eng::Json* slotOf(eng::Json& record, int slot) {
  if (slot < 1 || !record.is_object()) return nullptr;
  auto it = record.find("item");
  if (it == record.end() || !it->is_array() || static_cast<size_t>(slot) > it->size()) return nullptr;
  return &(*it)[static_cast<size_t>(slot - 1)];
}

}  // namespace

// Fractions are cut towards zero, so -2.7 gives -2, and 3000000000 gives 2147483647. Unsigned
// values are compared before any conversion, as the largest do not fit int64_t.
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

std::optional<eng::Json> stageDefaults(const std::string& fileName) {
  const recordFields::Table* t = recordFields::tableOf(fileName);
  // gameSelect has a table but is no stage. Comparing addresses works because tableOf() returns
  // the same static table.
  if (!t || t == &recordFields::gameSelect()) return std::nullopt;
  return recordFields::defaults(*t);
}

eng::Json readRecord(const std::string& fileName) {
  // Without a file, conform() gets a null value and answers with the defaults.
  std::optional<eng::Json> fromFile = birdBox::getValue(fileName);
  if (const recordFields::Table* t = recordFields::tableOf(fileName))
    return recordFields::conform(fromFile ? *fromFile : eng::Json(), *t);
  return fromFile && fromFile->is_object() ? *fromFile : eng::Json::object();
}

eng::Record loadStageRecord(const std::string& fileName) { return std::make_shared<eng::Json>(readRecord(fileName)); }

bool checkSaveFile(const std::string& fileName) {
  birdBox::FileState s = birdBox::inspect(fileName);
  if (s.kind == birdBox::FileState::Missing) return false;
  if (s.kind == birdBox::FileState::Record && !s.record.is_object()) {
    s.kind = birdBox::FileState::Damaged;
    s.why = "is not a record";
  }
  const recordFields::Table* t = recordFields::tableOf(fileName);
  if (s.kind == birdBox::FileState::Damaged) {
    birdBox::replaceDamaged(fileName, t ? recordFields::defaults(*t) : eng::Json::object(),
                            s.why + ", so it starts from its defaults");
    return true;
  }
  if (!t) return true;
  std::vector<std::string> changed;
  eng::Json fixed = recordFields::conform(s.record, *t, &changed);
  // Fields put back in range can leave an item nowhere (a lost `item` slot):
  // the meaning is checked on what the fields came to.
  const std::vector<std::string> faults = meaningFaults(fileName, fixed);
  if (changed.empty() && faults.empty()) return true;
  auto joined = [](const std::vector<std::string>& parts, const char* between) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : between) + p;
    return out;
  };
  std::string why;
  if (!changed.empty()) why = "has " + joined(changed, ", ") + " missing or out of range, so those take their defaults";
  if (!faults.empty()) {
    repairMeaning(fileName, fixed);
    why += (why.empty() ? "" : ", and then ") + joined(faults, "; ") + ", so it is put right as that step would end";
  }
  birdBox::replaceDamaged(fileName, fixed, why);
  return true;
}

}  // namespace game
