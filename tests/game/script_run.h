// Plays one of the replay scripts in tests/scripts through the driver, on a
// booted harness, as the binary's --script would.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/driver.h"
#include "harness.h"

namespace gametest {

inline std::filesystem::path scriptPath(const std::string& name) {
  const char* src = std::getenv("TOVALUNE_SOURCE_DIR");
  const std::filesystem::path root =
      src ? std::filesystem::path(src) : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  return root / "tests" / "scripts" / name;
}

// Runs the whole script; what it printed (dumps, sounds) goes to `out`.
inline void runScriptFile(GameHarness& h, const std::string& name, std::string& out) {
  std::ifstream script(scriptPath(name));
  ASSERT_TRUE(script) << scriptPath(name);
  std::ostringstream printed;
  eng::Driver d(h.engine(), printed);
  std::string error;
  const bool ok = d.run(script, error);
  out = printed.str();
  ASSERT_TRUE(ok) << error;
}

}  // namespace gametest
