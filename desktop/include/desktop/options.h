// The command line of the tovalune binary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace desktop {

struct Options {
  bool headless = false;
  bool help = false;
  std::string documents, script, platform = "Linux", assets;
  std::string play;  // a script played in the window
  std::optional<uint32_t> seed;
  int scale = 0;  // headless pictures: pixels per content unit
};

extern const char* const kUsage;

// False with a message naming the fault (outside bytes shown safely) when an
// option is unknown, lacks its value, or its value is empty, is another
// option, or is not plain digits where a number goes.
bool parseOptions(int argc, const char* const* argv, Options& o, std::string& err);

}  // namespace desktop
