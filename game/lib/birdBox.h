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

}  // namespace game::birdBox
