// The save store: each record is the JSON text of one object in a file of its
// own in the documents folder, named exactly as the record.
#pragma once

#include <optional>
#include <string>

#include "engine/scene.h"

namespace game::birdBox {

// Writes the whole record. A record that the start-up could not put in its
// file (replaceDamaged) is held in memory, and reads see it in place of the
// file, until a write gets through; where the file must stay as it is, for
// the rest of the run.
void setFile(const std::string& name, const eng::Json& record);
// The whole record (no path) or one value of it; nothing when the file is
// missing or unreadable, or the path names nothing.
std::optional<eng::Json> getValue(const std::string& name, const std::string& path = "");
// Rewrites one value that the file already holds.
void save(const std::string& name, const std::string& path, const eng::Json& value);

// The deepest nesting a record's file may hold: the record, a field's table
// and one table in it (what a key path reaches). Deeper counts as unreadable.
inline constexpr int kMaxDepth = 3;

// How a record's file stands, for the start-up's checks.
struct FileState {
  enum Kind { Missing, Record, Damaged } kind = Missing;
  eng::Json record;  // Record: what it holds (an object or an array)
  std::string why;   // Damaged: what is wrong with it
};
FileState inspect(const std::string& name);
// Puts `record` in place of a damaged file, whose bytes are kept first
// under a free name ("NAME.damaged", "NAME.damaged.1", ... the oldest of
// them going when all are taken), saying so and why in one line. Where no
// copy can be kept, or the record cannot be written, the file stays as it
// stands and the run plays from the record in memory.
void replaceDamaged(const std::string& name, const eng::Json& record, const std::string& why);
// How many copies of one file's damaged versions are kept at the most.
inline constexpr int kDamagedCopies = 3;
std::string damagedCopyName(const std::string& name, int n);

}  // namespace game::birdBox
