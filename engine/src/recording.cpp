/*
 * Keeps audio, alerts, web views and files in memory and records requests, so a caller can look at
 * what was asked for. Alerts wait in a queue until press() or dismiss() answers the oldest. Web
 * views are ordered back to front in views_, which decides the one a search by name meets first.
 */
#include "engine/recording.h"

#include <algorithm>
#include <cmath>
#include "engine/log.h"

#include "engine/engine.h"

namespace eng {

Sound RecordingAudio::load(const std::string& path) {
  loaded.push_back(path);
  if (!exists(path)) {
    warn() << "audio: cannot load " << path;
    // The path is noted even on failure; id -1 marks the failure and uses up no number.
    return Sound{path, -1};
  }
  return Sound{path, nextId_++};
}

void RecordingAudio::play(const Sound& s, int channel, int repeats, int fadeInMs) {
  if (!validChannel(channel)) {
    warn() << "audio: no channel " << channel;
    return;
  }
  const double at = Engine::hasCurrent() ? E().clock.nowMs() : 0;
  PlayRecord rec{channel, s.path, repeats, fadeInMs, at, {}};
  // Looked up before playing[channel] is overwritten below, or the replaced path would be the new
  // one.
  if (auto it = playing.find(channel); it != playing.end()) rec.replaced = it->second;
  plays.push_back(std::move(rec));
  playing[channel] = s.path;
}

void RecordingAudio::stop(int channel) {
  if (!validChannel(channel)) {
    warn() << "audio: no channel " << channel;
    return;
  }
  stops.push_back(channel);
  playing.erase(channel);
}

void RecordingAudio::setVolume(int channel, float volume) {
  if (!validChannel(channel)) {
    warn() << "audio: no channel " << channel;
    return;
  }
  // clamp() would let NaN through, as it is neither below 0 nor above 1.
  volumes[channel] = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
}

std::vector<PlayRecord> RecordingAudio::takeNew() {
  // min() covers plays having shrunk: with taken_ at 5 and 2 entries left the result is empty, not
  // a range past the end.
  std::vector<PlayRecord> out(plays.begin() + static_cast<long>(std::min(taken_, plays.size())), plays.end());
  taken_ = plays.size();
  return out;
}

void RecordingAlerts::show(AlertRequest req) {
  AlertRequest copy = req;
  // The history must not keep alive what the callback holds.
  copy.callback = nullptr;
  shown.push_back(std::move(copy));
  open.push_back(std::move(req));
}

bool RecordingAlerts::press(int button) {
  if (open.empty()) return false;
  if (button < 1 || static_cast<size_t>(button) > open.front().buttons.size()) {
    warn() << "alerts: no button " << button;
    return false;
  }
  // Taken off the queue before the callback runs, so the callback can show another alert or answer
  // the next one without disturbing this one.
  AlertRequest a = std::move(open.front());
  open.erase(open.begin());
  if (a.callback) a.callback(button);
  return true;
}

bool RecordingAlerts::dismiss() {
  if (open.empty()) return false;
  AlertRequest a = std::move(open.front());
  open.erase(open.begin());
  // No value tells the callback that no button was chosen.
  if (a.callback) a.callback(std::nullopt);
  return true;
}

Web RecordingWebViews::create(float left, float top, float width, float height) {
  auto v = std::make_shared<WebView>();
  v->left = left;
  v->top = top;
  v->width = width;
  v->height = height;
  views_.push_back(v);
  return v;
}

void RecordingWebViews::remove(const Web& view) {
  if (!view) return;
  view->removed = true;
  views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}

void RecordingWebViews::toFront(const Web& view) {
  auto it = std::find(views_.begin(), views_.end(), view);
  if (it == views_.end()) return;
  // This handle outlives the erase, even when view refers to the very element being erased.
  Web v = *it;
  views_.erase(it);
  views_.push_back(v);
}

Web RecordingWebViews::byName(const std::string& name) const {
  for (auto it = views_.rbegin(); it != views_.rend(); ++it)
    if ((*it)->name == name) return *it;
  return nullptr;
}

bool RecordingWebViews::sendRequest(const std::string& name, const std::string& url) {
  Web v = byName(name);
  if (!v) return false;
  v->request(url);
  // True means the view was found; request() may still have refused the address.
  return true;
}

std::optional<std::string> MemoryFiles::read(const std::string& name) {
  auto it = files.find(name);
  if (it == files.end() || it->second.size() > kMaxBytes) return std::nullopt;
  return it->second;
}

bool MemoryFiles::moveAside(const std::string& name, const std::string& to) {
  auto it = files.find(name);
  if (it == files.end()) {
    warn() << "files: cannot move " << name << ": no such file";
    return false;
  }
  // Lifted out and erased before the new entry is made, so moving a file onto its own name keeps
  // its content.
  std::string content = std::move(it->second);
  files.erase(it);
  files[to] = std::move(content);
  return true;
}

bool MemoryFiles::keepCopy(const std::string& name, const std::string& to) {
  auto it = files.find(name);
  // An existing copy is left as it is.
  if (it == files.end() || files.count(to)) return false;
  const std::string content = it->second;
  files[to] = content;
  return true;
}

bool MemoryFiles::remove(const std::string& name) {
  if (files.erase(name) == 0) {
    warn() << "files: cannot remove " << name << ": no such file";
    return false;
  }
  return true;
}

bool MemoryFiles::write(const std::string& name, const std::string& content) {
  if (failWrites) {
    warn() << "files: cannot write " << name;
    return false;
  }
  files[name] = content;
  return true;
}

}  // namespace eng
