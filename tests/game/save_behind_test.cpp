// Saves written behind, as the window writes them: the game reads back every
// record it saved at once, and once the app has ended the files hold what
// writing each at once leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "asset_tree.h"
#include "engine/engine.h"
#include "harness.h"
#include "script_run.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kFiles = {"isFirstAccess", "gameSelect", "antiqueData", "tavernData",
                                         "concreateData"};

struct Played {
  std::string printed;                       // the script's dumps and sounds
  std::map<std::string, std::string> files;  // on disk after the end
  std::vector<std::string> left;             // anything else left in the folder
};

// The tavern from a first launch to its clear, then into its first view
// again, where the app ends.
Played play(bool behind) {
  Played p;
  const std::string dir = gametest::makeTempDir();
  {
    gametest::GameHarness h(
        {.onDisk = true, .dir = dir, .writesBehind = behind, .assetRoot = assettree::assetDir().string()});
    gametest::runScriptFile(h, "tavern_play.txt", p.printed);
    EXPECT_TRUE(h.tapName("stageTavern"));
    EXPECT_TRUE(h.tapName("door"));
    h.advance(9600);
    h.engine().scenes.quit();
  }
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (std::find(kFiles.begin(), kFiles.end(), name) != kFiles.end())
      p.files[name] = gametest::slurp(e.path().string());
    else
      p.left.push_back(name);
  }
  fs::remove_all(dir);
  return p;
}

TEST(SavesBehind, ThePlayAndItsFilesAreThoseOfWritesAtOnce) {
  REQUIRE_BUILT_ASSETS();  // the hatch's light finds memo 2 by its mask picture
  const Played now = play(false), behind = play(true);
  ASSERT_EQ(now.files.size(), kFiles.size());
  EXPECT_EQ(behind.printed, now.printed);
  EXPECT_EQ(behind.files, now.files);
  EXPECT_TRUE(behind.left.empty()) << behind.left.front();
}

}  // namespace
