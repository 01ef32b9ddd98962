// The save store: each record is the JSON text of one object in a file of its
// own in the documents folder, named exactly as the record.
#pragma once

#include <optional>
#include <string>

#include "engine/scene.h"

namespace game::birdBox {

// Writes the whole record.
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
// Keeps a damaged file's bytes beside it as "NAME.damaged" (replacing an
// older copy), saying so and why in one line; the name is then free.
void setAside(const std::string& name, const std::string& why);

}  // namespace game::birdBox
