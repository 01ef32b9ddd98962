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

// The start-up's look at one save file: false when it is missing, to be
// written with its defaults. A file that stands but is no record is put
// right with its defaults, a record with fields outside their values with
// those fields at their defaults, and a record that leaves an item nowhere
// or a step written half as that step would end (data/recordMeaning.h):
// each keeps a copy of its bytes first, with one line on stderr
// (birdBox::replaceDamaged), and plays from memory where that cannot be done.
bool checkSaveFile(const std::string& fileName);

}  // namespace game
