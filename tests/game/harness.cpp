/*
 * Builds a game on recording services, starts it, turns object names into touches and, on the way
 * out, fails the test for unexpected warnings. The constructor stacks the services from the
 * inside: a store in memory or on disk, the counting wrapper over it, then the engine that owns
 * both. Touches by name go through atCentreOf, which looks the object up and hands its centre to
 * the engine. The service accessors cast back to the recording types, so they hold only for an
 * engine made here.
 */
#include "harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "globals.h"
#include "main.h"

namespace gametest {

std::string makeTempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "tovalune-XXXXXX").string();
  // mkdtemp writes the chosen name over the six X's in place, so it needs the string's own buffer.
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
  return tmpl;
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

GameHarness::GameHarness(HarnessOptions opts) : opts_(std::move(opts)) {
  std::unique_ptr<eng::Files> inner;
  if (opts_.onDisk) {
    dir_ = opts_.dir.empty() ? makeTempDir() : opts_.dir;
    inner = std::make_unique<eng::DiskFiles>(dir_);
  } else {
    inner = std::make_unique<eng::MemoryFiles>();
  }
  // Written to the inner store before the wrapper exists, so these files do not show up in
  // writes() and get through even with diskFull set.
  for (const auto& [name, content] : opts_.files) inner->write(name, content);

  eng::Services svc;
  auto counting = std::make_unique<CountingFiles>(std::move(inner));
  counting->diskFull = opts_.diskFull;
  svc.files = std::move(counting);
  auto device = std::make_unique<eng::Device>();
  device->platformName = opts_.platformName;
  if (!opts_.assetRoot.empty()) device->assetRoot = opts_.assetRoot;
  svc.device = std::move(device);
  engine_ = std::make_unique<eng::Engine>(std::move(svc), opts_.seed);
  if (opts_.start) start();
}

GameHarness::~GameHarness() {
  // The old run's objects go while their engine still stands.
  game::resetGlobals();
  engine_.reset();
  if (!dir_.empty() && opts_.dir.empty()) {
    // With an error code a failed removal cannot throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // Read after the engine is gone, so warnings logged during teardown count too.
  for (const std::string& line : log_.problems()) {
    bool allowed = false;
    for (const std::string& prefix : allowed_) allowed = allowed || line.rfind(prefix, 0) == 0;
    if (!allowed) ADD_FAILURE() << "unexpected warning: " << line;
  }
}

void GameHarness::start() {
  if (started_) return;
  // Set before the start-up runs; startToTitle() can then follow a constructor that already
  // started.
  started_ = true;
  game::registerModules();
  game::startUp();
}

void GameHarness::startToTitle() {
  start();
  // At most 100 steps of 50 ms, five seconds of the virtual clock.
  for (int i = 0; i < 100; ++i) {
    if (!currentName().empty() && !engine_->scenes.transitioning()) return;
    advance(50);
  }
  throw std::runtime_error("the title scene was never entered");
}

void GameHarness::centreOf(const eng::Obj& o, float& x, float& y) {
  const eng::Transform t = o->worldTransform();
  // The middle is taken in the object's own box first; the world transform then carries it through
  // scaling and rotation.
  const float lx = o->boxLeft() + o->width / 2, ly = o->boxTop() + o->height / 2;
  t.apply(lx, ly, x, y);
}

bool GameHarness::atCentreOf(const std::string& name, void (eng::Engine::*touch)(float, float)) {
  eng::Obj o = engine_->findTouchable(name);
  if (!o) return false;
  float x = 0, y = 0;
  centreOf(o, x, y);
  ((*engine_).*touch)(x, y);
  return true;
}

bool GameHarness::tapName(const std::string& name) { return atCentreOf(name, &eng::Engine::tap); }
bool GameHarness::pressName(const std::string& name) { return atCentreOf(name, &eng::Engine::press); }
bool GameHarness::releaseName(const std::string& name) { return atCentreOf(name, &eng::Engine::release); }

eng::RecordingAudio& GameHarness::audio() { return dynamic_cast<eng::RecordingAudio&>(engine_->audio()); }
eng::RecordingAlerts& GameHarness::alerts() { return dynamic_cast<eng::RecordingAlerts&>(engine_->alerts()); }
eng::RecordingWebViews& GameHarness::web() { return dynamic_cast<eng::RecordingWebViews&>(engine_->web()); }
eng::RecordingLinks& GameHarness::links() { return dynamic_cast<eng::RecordingLinks&>(engine_->links()); }
CountingFiles& GameHarness::files() { return dynamic_cast<CountingFiles&>(engine_->files()); }
eng::MemoryFiles* GameHarness::memoryFiles() { return dynamic_cast<eng::MemoryFiles*>(&files().inner()); }
eng::DiskFiles* GameHarness::diskFiles() { return dynamic_cast<eng::DiskFiles*>(&files().inner()); }

std::optional<eng::Json> GameHarness::readSave(const std::string& name) {
  auto raw = readRaw(name);
  if (!raw) return std::nullopt;
  // Parsing without exceptions marks bad JSON as discarded, so a damaged file reads as nullopt,
  // like an absent one.
  eng::Json j = eng::Json::parse(*raw, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

std::vector<std::string> GameHarness::layerNames() const {
  std::vector<std::string> out;
  for (const auto& c : engine_->root->children())
    if (!c->removed()) out.push_back(c->name);
  return out;
}

}  // namespace gametest
