// Outside input shown in a message (a script's word, an option, an address):
// one line whatever it holds, and short enough to read.
#pragma once

#include <cstddef>
#include <string>

namespace eng {

// Control bytes (below 0x20, and 0x7f) become \xNN; past maxBytes the text is
// cut at a character boundary and ends in "... (N bytes)".
std::string printable(const std::string& s, size_t maxBytes = 80);

}  // namespace eng
