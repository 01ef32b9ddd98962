// What the engine itself reads of pictures: the alpha of a mask picture, so
// that hit-testing and every painter see the same patch.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// One picture's alpha, row by row from the top.
struct AlphaMap {
  int width = 0, height = 0;
  std::vector<uint8_t> alpha;
  // The alpha (0..1) at (u, v), each 0..1 across the picture: bilinear
  // between pixel centres, the edge pixels held out to the border, 0 outside.
  float at(float u, float v) const;
};

// Alpha maps read from PNG files of the asset tree, each file once.
class AlphaMaps {
 public:
  // The map of the picture ("img/a.png" under the asset root); null, with
  // one warning per file, when it cannot be read as a PNG.
  const AlphaMap* get(const std::string& assetRoot, const std::string& path);
  // A map made in memory, served for that path from now on (tests).
  void put(const std::string& path, AlphaMap map);

 private:
  std::map<std::string, std::unique_ptr<AlphaMap>> maps_;  // null: could not be read
};

// Reads a PNG file's alpha (opaque pictures read 255 throughout).
bool readPngAlpha(const std::string& file, AlphaMap& out, std::string& err);

}  // namespace eng
