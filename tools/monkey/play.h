// One run of the monkey: the live game, headless, played with seeded random
// touches, drags, the back key and answers to open alerts. Every action is
// a driver line, played through the driver and written to the run's script
// as it is played, so that the script replays the run exactly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace monkey {

struct PlayOptions {
  std::string documents;  // the save folder, already holding the start files
  std::string assets;     // the folder holding img/, sound/ and html/
  std::string script;     // where the run's driver lines go
  std::string report;     // where the views reached go, one "view NAME" a line
  uint32_t seed = 1;      // the game's seed and the monkey's
  int actions = 300;
  std::vector<std::string> wayIn;  // driver lines played first
};

// Plays the run; the process exit status is its result: 0 when the run ended
// (its actions played, or the game asked to quit), 2 when a line of the way
// in failed.
[[noreturn]] void playRun(const PlayOptions& o);

}  // namespace monkey
