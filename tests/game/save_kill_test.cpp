// Kills while the game saves: a child process runs the start-up and then
// writes the five records over and over, old and new in turn, until it is
// killed. After every kill each file is a whole record, the old or the new,
// and the next start finds nothing damaged and leaves no temporary behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "data/initSaveDataT.h"
#include "data/recordFields.h"
#include "data/stageRecord.h"
#include "engine/engine.h"
#include "harness.h"
#include "lib/birdBox.h"
#include "main.h"

namespace {

using eng::Json;
namespace fs = std::filesystem;

const std::vector<std::string> kFiles = {"isFirstAccess", "gameSelect", "antiqueData", "tavernData",
                                         "concreateData"};
constexpr int kKills = 30;

// Two versions of each record, told apart by their content.
Json version(const std::string& file, bool newer) {
  if (file == "isFirstAccess") return Json::object();
  if (file == "gameSelect") return {{"game", newer ? 3 : 2}, {"antique_clear", newer ? 1 : 0}, {"tavern_clear", 0},
                                    {"concreate_clear", 0}};
  Json r = *game::stageDefaults(file);
  r["game_joutai"] = 1;
  if (newer) {
    for (int slot = 0; slot < 5; ++slot) r["item"][slot] = 1;
    r["note"] = std::string(4000, 'n');  // a longer write than the old one
  }
  return r;
}

int temporaries(const std::string& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (eng::DiskFiles::temporaryName(e.path().filename().string())) ++n;
  return n;
}

// The child: the game's start-up on the folder, a word to the parent, then
// saves without end.
[[noreturn]] void saveForever(const std::string& dir, int ready) {
  eng::Services svc;
  svc.files = std::make_unique<eng::DiskFiles>(dir);
  eng::Engine e(std::move(svc));
  game::registerModules();
  game::startUp();
  (void)!::write(ready, "r", 1);
  for (bool newer = true;; newer = !newer)
    for (const auto& f : kFiles) game::birdBox::setFile(f, version(f, newer));
}

TEST(SaveKills, EveryFileStaysWholeAndTheNextStartHolds) {
  // Both versions are records in shape, which no start may touch.
  for (const auto& f : kFiles) {
    const auto* t = game::recordFields::tableOf(f);
    if (!t) continue;
    for (bool newer : {false, true})
      ASSERT_EQ(game::recordFields::conform(version(f, newer), *t), version(f, newer)) << f;
  }
  const std::string dir = gametest::makeTempDir();
  for (const auto& f : kFiles) std::ofstream(fs::path(dir) / f, std::ios::binary) << version(f, false).dump();
  std::mt19937 rng(24);
  int cutShort = 0;  // kills that landed inside a write
  for (int k = 0; k < kKills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k));
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      saveForever(dir, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    char byte = 0;
    const bool started = ::read(pipeFds[0], &byte, 1) == 1;
    ::close(pipeFds[0]);
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(rng));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(started) << "the child's start-up failed";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";

    for (const auto& f : kFiles) {
      const std::string text = gametest::slurp((fs::path(dir) / f).string());
      const Json j = Json::parse(text, nullptr, false);
      EXPECT_TRUE(j == version(f, false) || j == version(f, true)) << f << " holds: " << text.substr(0, 80);
    }
    if (temporaries(dir) > 0) ++cutShort;

    gametest::HarnessOptions o;
    o.onDisk = true;
    o.dir = dir;
    gametest::GameHarness next(o);
    next.startToTitle();
    EXPECT_EQ(next.currentName(), game::kTitleScene);
    EXPECT_TRUE(next.moved().empty()) << "a whole file was taken for damaged";
    EXPECT_TRUE(next.writes().empty()) << "the next start wrote " << next.writes().front();
    EXPECT_EQ(temporaries(dir), 0);
  }
  // The kills did land inside writes, where a torn file would show.
  EXPECT_GT(cutShort, 0);
  fs::remove_all(dir);
}

}  // namespace
