// A whole game on the recording services, driven as a player would: taps,
// keys and the virtual clock, with the save files, sounds, alerts, web views
// and opened links there to read.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/recording.h"

namespace gametest {

// Save files in front of the real ones, remembering every write by name.
class CountingFiles : public eng::Files {
 public:
  explicit CountingFiles(std::unique_ptr<eng::Files> inner) : inner_(std::move(inner)) {}
  std::optional<std::string> read(const std::string& name) override { return inner_->read(name); }
  bool write(const std::string& name, const std::string& content) override {
    writes.push_back(name);
    if (onWrite) onWrite(name, content);
    if (diskFull) {
      eng::warn() << "files: cannot write " << name << ": No space left on device";
      return false;
    }
    return inner_->write(name, content);
  }
  bool exists(const std::string& name) override { return inner_->exists(name); }
  bool moveAside(const std::string& name, const std::string& to) override {
    const bool ok = inner_->moveAside(name, to);
    if (ok) moved.push_back(name);
    return ok;
  }
  bool keepCopy(const std::string& name, const std::string& to) override {
    const bool ok = inner_->keepCopy(name, to);
    if (ok) moved.push_back(name);
    return ok;
  }
  bool remove(const std::string& name) override { return inner_->remove(name); }
  void clearTemporaries(const std::vector<std::string>& names) override { inner_->clearTemporaries(names); }
  eng::Files& inner() { return *inner_; }
  std::vector<std::string> writes;  // names, in order, failed ones included
  std::vector<std::string> moved;   // names moved or copied aside, in order (failed ones not)
  // A full disk: every write fails (with its line), links and renames still work.
  bool diskFull = false;
  // Hears every write (name, content) before it goes to the files.
  std::function<void(const std::string&, const std::string&)> onWrite;

 private:
  std::unique_ptr<eng::Files> inner_;
};

struct HarnessOptions {
  // Save files present before the launch (name -> content).
  std::map<std::string, std::string> files{};
  // Keep the save files on disk, in a fresh temporary folder, instead of memory.
  bool onDisk = false;
  // With onDisk: this folder instead of a fresh one (left in place afterwards).
  std::string dir{};
  // Writes fail from the start, as on a full disk (files().diskFull).
  bool diskFull = false;
  // Run registerModules() and startUp() in the constructor; off, call start().
  bool start = true;
  std::string platformName = "Linux";
  // Folder holding config.json and the assets; empty for none.
  std::string assetRoot{};
  uint32_t seed = 1;
};

class GameHarness {
 public:
  explicit GameHarness(HarnessOptions opts = {});
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Registers the modules and runs the start-up (once).
  void start();
  // Runs start() and then the clock until the title scene is shown (and its
  // cross-fade is over).
  void startToTitle();

  eng::Engine& engine() { return *engine_; }
  void advance(int ms) { engine_->advance(ms); }

  // Touches in content units.
  void tap(float x, float y) { engine_->tap(x, y); }
  void press(float x, float y) { engine_->press(x, y); }
  void move(float x, float y) { engine_->move(x, y); }
  void release(float x, float y) { engine_->release(x, y); }
  // At the centre of the topmost touchable object of that name; false (and
  // nothing touched) when there is none.
  bool tapName(const std::string& name);
  bool pressName(const std::string& name);
  bool releaseName(const std::string& name);
  // The centre of an object in content units.
  static void centreOf(const eng::Obj& o, float& x, float& y);
  // A hardware key ("back", phase "down"/"up"); true when the game consumed it.
  bool key(const std::string& name, const std::string& phase) { return engine_->key(name, phase); }

  // Recorded services.
  eng::RecordingAudio& audio();
  eng::RecordingAlerts& alerts();
  eng::RecordingWebViews& web();
  eng::RecordingLinks& links();
  eng::Device& device() { return engine_->device(); }
  CountingFiles& files();
  // The in-memory store (null when onDisk).
  eng::MemoryFiles* memoryFiles();
  // The disk store (null when in memory).
  eng::DiskFiles* diskFiles();
  const std::string& saveDir() const { return dir_; }

  // Save files: names written so far (in order), raw content, parsed record.
  const std::vector<std::string>& writes() { return files().writes; }
  // Names the game set aside (damaged files, moved or copied), in order.
  const std::vector<std::string>& moved() { return files().moved; }
  std::optional<std::string> readRaw(const std::string& name) { return files().inner().read(name); }
  std::optional<eng::Json> readSave(const std::string& name);
  void writeRaw(const std::string& name, const std::string& content) { files().inner().write(name, content); }

  // Warnings and errors the game logged: a test fails on any that it did not
  // take or allow by the time the harness goes.
  std::vector<std::string> takeWarnings() { return log_.takeProblems(); }
  // Lines starting with `prefix` are expected in this test.
  void allowWarnings(const std::string& prefix) { allowed_.push_back(prefix); }
  std::vector<std::string> debugLines() const { return log_.debugLines(); }

  // The shown view's registered name ("" before the first).
  std::string currentName() const { return engine_->scenes.currentName(); }
  // Names of the root's children, bottom to top.
  std::vector<std::string> layerNames() const;

 private:
  bool atCentreOf(const std::string& name, void (eng::Engine::*touch)(float, float));
  HarnessOptions opts_;
  eng::LogCapture log_;  // made first, so that it hears the whole run
  std::vector<std::string> allowed_;
  std::string dir_;
  std::unique_ptr<eng::Engine> engine_;
  bool started_ = false;
};

// A fresh, empty temporary folder (removed by the harness that made it).
std::string makeTempDir();
// A file's bytes, read straight from the disk ("" when it cannot be read).
std::string slurp(const std::string& path);

// The field names of a record: a misspelt field in a view makes a new one.
inline std::set<std::string> keysOf(const eng::Json& record) {
  std::set<std::string> out;
  if (record.is_object())
    for (auto it = record.begin(); it != record.end(); ++it) out.insert(it.key());
  return out;
}

}  // namespace gametest
