// Recording services: they remember what the game asked of them, so that
// tests and the headless driver can read it and answer it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services.h"

namespace eng {

struct PlayRecord {
  int channel = 0;
  std::string file;
  int repeats = 0;
  int fadeInMs = 0;
  double atMs = 0;
  std::string replaced;  // the file this play cut off on a busy channel, if any
};

class RecordingAudio : public Audio {
 public:
  Sound load(const std::string& path) override;
  void play(const Sound& s, int channel, int repeats = 0, int fadeInMs = 0) override;
  void stop(int channel) override;
  void setVolume(int channel, float volume) override;

  // Which files exist is answered by this predicate (default: all do).
  std::function<bool(const std::string&)> exists = [](const std::string&) { return true; };

  std::vector<PlayRecord> plays;
  std::vector<int> stops;
  std::map<int, float> volumes;
  std::map<int, std::string> playing;  // channel -> file (until stopped or replaced)
  std::vector<std::string> loaded;

  // Plays since the last call (for the driver's `sounds`).
  std::vector<PlayRecord> takeNew();

 private:
  size_t taken_ = 0;
  int nextId_ = 0;
};

class RecordingAlerts : public Alerts {
 public:
  void show(AlertRequest req) override;
  bool isOpen() const override { return !open.empty(); }
  // Presses a button (1 or 2) of the oldest open alert; false, with the
  // alert left open, if none is open or it has no such button. The alert is
  // closed before its callback runs, so the callback may show the next one.
  bool press(int button);
  bool dismiss();
  const AlertRequest* current() const { return open.empty() ? nullptr : &open.front(); }
  std::vector<AlertRequest> open;
  std::vector<AlertRequest> shown;  // every alert ever shown, without callbacks kept alive
};

class RecordingWebViews : public WebViews {
 public:
  Web create(float left, float top, float width, float height) override;
  void remove(const Web& view) override;
  void toFront(const Web& view) override;
  std::vector<Web> all() const override { return views_; }
  Web byName(const std::string& name) const;
  // A page request from the content of the named view (as a tap on a link
  // in it would make); false if there is no such view.
  bool sendRequest(const std::string& name, const std::string& url);

 private:
  std::vector<Web> views_;
};

class RecordingLinks : public Links {
 public:
  std::vector<std::string> opened;

 protected:
  void openExternally(const std::string& url) override { opened.push_back(url); }
};

// Files kept in memory.
class MemoryFiles : public Files {
 public:
  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, const std::string& content) override;
  bool exists(const std::string& name) override { return files.count(name) > 0; }
  bool moveAside(const std::string& name, const std::string& to) override;
  bool keepCopy(const std::string& name, const std::string& to) override;
  bool remove(const std::string& name) override;
  std::map<std::string, std::string> files;
  bool failWrites = false;
};

}  // namespace eng
