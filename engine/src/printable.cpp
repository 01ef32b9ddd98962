/*
 * Makes text fit for a single log line by escaping control bytes and cutting long input.
 */
#include "engine/printable.h"

#include <cstdio>

namespace eng {

// The limit counts input bytes, not escaped output: "hello" with a limit of 4 gives "hell... (5
// bytes)". A line feed becomes \x0a.
std::string printable(const std::string& s, size_t maxBytes) {
  size_t end = s.size();
  if (end > maxBytes) {
    end = maxBytes;
    // Never end inside a UTF-8 sequence: step back over continuation bytes.
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
  }
  std::string out;
  out.reserve(end + 16);
  for (size_t i = 0; i < end; ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (end < s.size()) out += "... (" + std::to_string(s.size()) + " bytes)";
  return out;
}

}  // namespace eng
