// Reading the save records from their files. The files are outside input:
// what comes back is always held to the record's table (data/recordFields.h).
#pragma once

#include <optional>
#include <string>

#include "engine/scene.h"

namespace game {

// The default record of "antiqueData", "tavernData" or "concreateData".
std::optional<eng::Json> stageDefaults(const std::string& fileName);

// A record value as a whole number: 0 for anything but a number, numbers
// beyond the int range held at its ends.
int wholeNumberOf(const eng::Json& v);

// One `item` slot of a record (slots count from 1): its number, 0 for a slot
// the record does not hold (slot 0 is "nothing selected").
int itemSlot(const eng::Json& record, int slot);
// Sets a slot the record holds; any other slot is refused with a warning.
bool setItemSlot(eng::Json& record, int slot, int value);

// A save record from its file, held to its table; its defaults when the file
// is missing or unreadable. For a name without a table, the file's object as
// it is (an empty one when there is none).
eng::Json readRecord(const std::string& fileName);
// The same, as the one table a stage's views share.
eng::Record loadStageRecord(const std::string& fileName);

// The start-up's look at one save file: true when it holds a record. A file
// that stands but is no record has its bytes kept as "NAME.damaged" (one line
// on stderr) and counts as missing; a record with fields outside their
// values is kept the same way and written back with those fields at their
// defaults.
bool checkSaveFile(const std::string& fileName);

}  // namespace game
