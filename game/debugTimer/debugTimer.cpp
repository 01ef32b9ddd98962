/*
 * Draws text lines that refresh themselves through timers. createFps() fills a shared FpsState,
 * and fpsFrame() updates it and books its own next run; clockLines() does the same for the clock
 * lines at 100 ms. Both chains name their group as the timer's owner, which is what ties the
 * refreshing to the group's life.
 */
#include "debugTimer/debugTimer.h"

#include <algorithm>
#include <ctime>
#include <deque>
#include <fstream>
#include <memory>
#include <string>

#include "globals.h"

namespace game::debugTimer {

namespace {

eng::Obj line(const std::string& text, float left, float top, const eng::Obj& parent) {
  eng::Obj t = eng::newText(text, G().W, 20, 18, parent);
  t->setAnchor(eng::Anchor::TopLeft);
  t->setLeftTop(left, top);
  t->textColor = {255, 255, 255};
  return t;
}

// The second number in statm is the count of resident pages, taken here as 4 KB each: 25000 pages
// give 100000 KB. An unreadable file gives 0.
long residentKb() {
  std::ifstream in("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(in >> pages >> resident)) return 0;
  return resident * 4;
}

std::string formatTime(std::time_t t, bool utc) {
  std::tm tm{};
  if (utc) {
    gmtime_r(&t, &tm);
  } else {
    localtime_r(&t, &tm);
  }
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y/%m/%d %H:%M:%S", &tm);
  return buf;
}

// Held by shared_ptr because the timer callbacks go on using it after createFps() has returned.
struct FpsState {
  eng::Obj group, mem, tex, fps;
  float top = 0;
  double lastMs = -1;
  std::deque<int> recent;
};

void fpsFrame(const std::shared_ptr<FpsState>& s) {
  const double now = eng::E().clock.nowMs();
  // Skips the first call, where lastMs is still -1, and a clock that has not advanced, which would
  // divide by zero. A gap of 33 ms is stored as 30 frames per second; the minimum shown covers the
  // latest 30 samples.
  if (s->lastMs >= 0 && now > s->lastMs) {
    s->recent.push_back(static_cast<int>(1000.0 / (now - s->lastMs)));
    if (s->recent.size() > 30) s->recent.pop_front();
  }
  s->lastMs = now;
  const int current = s->recent.empty() ? 0 : s->recent.back();
  const int least = s->recent.empty() ? 0 : *std::min_element(s->recent.begin(), s->recent.end());
  s->mem->text = std::to_string(residentKb()) + "KB";
  s->tex->text = "Tex_Mem: 0MB";
  s->fps->text = "FPS: " + std::to_string(current) + "(min: " + std::to_string(least) + ")";
  s->mem->setLeftTop(10, s->top);
  s->tex->setLeftTop(10, s->top + 20);
  s->fps->setLeftTop(10, s->top + 40);
  eng::after(1, [s] { fpsFrame(s); }, s->group);  // the next frame
}

void clockLines(const eng::Obj& utc, const eng::Obj& count, const eng::Obj& os, const eng::Obj& owner) {
  const std::time_t now = std::time(nullptr);
  utc->text = "UTCtimeDate:" + formatTime(now, true);
  count->text = "GPSCount:0";
  os->text = "osTimeDate: " + formatTime(now, false);
  eng::after(100, [=] { clockLines(utc, count, os, owner); }, owner);
}

}  // namespace

eng::Obj createFps(float top) {
  auto s = std::make_shared<FpsState>();
  s->group = eng::newGroup();
  s->group->name = "fpsGroup";
  s->top = top;
  s->mem = line("", 10, top, s->group);
  s->tex = line("", 10, top + 20, s->group);
  s->fps = line("", 10, top + 40, s->group);
  G().fpsGroups.push_back(s->group);
  // The lines must exist by now, since this first call writes to them at once and starts the
  // chain.
  fpsFrame(s);
  return s->group;
}

const std::vector<eng::Obj>& fpsGroups() { return G().fpsGroups; }

eng::Obj getDebugGroup() {
  const Globals& g = G();
  eng::Obj group = eng::newGroup();
  group->name = "debugGroup";
  eng::Obj back = eng::newRect(g.W - 20, g.H - 40, {0, 0, 0}, 48, group);
  back->setAnchor(eng::Anchor::TopLeft);
  back->setLeftTop(10, 20);
  group->insert(createFps(20));
  // The frame-rate lines take y 20, 40 and 60, so the column goes on at 80 in the same steps. The
  // dashes stay until the first refresh.
  eng::Obj utc = line("UTCtime:----", 10, 80, group);
  eng::Obj count = line("GPSCount:----", 10, 100, group);
  // Made on the display but left out of the group, as it always was.
  eng::Obj os = line("osTimeDate:----", 10, 120, nullptr);
  eng::after(100, [=] { clockLines(utc, count, os, group); }, group);
  return group;
}

}  // namespace game::debugTimer
