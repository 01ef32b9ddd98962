// Where the asset tests find the sources and the built asset tree. The built
// tree's path is compiled into the tests that read it (assets/CMakeLists.txt);
// those tests skip when the tree was not built.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace assettree {

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline fs::path sourceDir() {
  const char* s = std::getenv("TOVALUNE_SOURCE_DIR");
  return s ? fs::path(s) : fs::path();
}

inline fs::path assetDir() {
#ifdef TOVALUNE_ASSET_DIR
  return fs::path(TOVALUNE_ASSET_DIR);
#else
  return {};
#endif
}

}  // namespace assettree

#define REQUIRE_BUILT_ASSETS()                                                                  \
  if (assettree::assetDir().empty() || !std::filesystem::exists(assettree::assetDir() / ".manifest.json")) \
  GTEST_SKIP() << "asset tree not built (cmake --build <dir> --target assets)"
