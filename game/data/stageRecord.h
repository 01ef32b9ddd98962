// Reading a stage record from its save file. The file is outside input: what
// comes back always has every field of the stage's defaults, as numbers, and
// an item list of the stage's length.
#pragma once

#include <optional>
#include <string>

#include "engine/scene.h"

namespace game {

// The default record of "antiqueData", "tavernData" or "concreateData".
std::optional<eng::Json> stageDefaults(const std::string& fileName);

// Brings a record read from a file into the shape of the defaults: missing or
// non-numeric fields take their default, `item` is padded with 0 or cut to
// the defaults' length (its non-numeric entries become 0), fields the
// defaults do not hold are kept. Anything but a JSON object gives the defaults.
eng::Json normalizeRecord(const eng::Json& fromFile, const eng::Json& defaults);

// A record value as a whole number: 0 for anything but a number, numbers
// beyond the int range held at its ends.
int wholeNumberOf(const eng::Json& v);

// One `item` slot of a record (slots count from 1): its number, 0 for a slot
// the record does not hold (slot 0 is "nothing selected").
int itemSlot(const eng::Json& record, int slot);
// Sets a slot the record holds; any other slot is refused with a warning.
bool setItemSlot(eng::Json& record, int slot, int value);

// The stage's record from its file, normalized; the defaults when the file
// is missing or unreadable. For any other name, the file's object as it is
// (an empty one when there is none).
eng::Record loadStageRecord(const std::string& fileName);

}  // namespace game
