// What a stage record means, beyond each field being in range: every item is
// somewhere (in its place, in the panel, or placed or used by a step the
// record shows finished), so that no step is left written half and the stage
// can still be cleared. An item found twice (in the panel and still in its
// place) loses nothing and is left alone. The field tables
// (data/recordFields.h) hold each field to its values; this holds the fields
// to each other.
#pragma once

#include <string>
#include <vector>

#include "engine/scene.h"

namespace game {

// What in a stage record ("antiqueData", "tavernData", "concreateData") no play can reach: one short
// line per fault, empty when the record reads as a finished step.
std::vector<std::string> meaningFaults(const std::string& fileName, const eng::Json& record);
// Puts such a record right the way its step would have ended (an item back in the panel or in its
// place); true when it changed anything.
bool repairMeaning(const std::string& fileName, eng::Json& record);

}  // namespace game
