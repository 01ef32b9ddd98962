// Where the monkey's runs begin: save files that put the player somewhere in
// the game, and the few steps that walk from the title into that place.
// A stage adds rows here as its views land, so that random play reaches
// its deep views too.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene.h"

namespace monkey {

struct StartRecord {
  std::string name;
  // Save files before the launch: each one is its defaults with these
  // fields laid over them (a JSON merge patch). No files at all: a first
  // launch.
  std::map<std::string, eng::Json> files;
  // Driver lines played before the random ones (the way from the title in).
  std::vector<std::string> wayIn;
};

const std::vector<StartRecord>& startRecords();

// The save files of a row, ready to write: name -> JSON text.
std::map<std::string, std::string> startFiles(const StartRecord& row);

}  // namespace monkey
