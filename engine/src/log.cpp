/*
 * Sends log lines to a replaceable sink, or to stderr when none is set; LogCapture puts itself in
 * as the sink for its lifetime and keeps the lines.
 */
#include "engine/log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace eng {

namespace {

LogSink& sink() {
  // Built at the first call, so lines logged while other static objects are constructed find a
  // valid sink.
  static LogSink s;
  return s;
}

bool debugShown = false;

void toStderr(const std::string& line) {
  // One write per line, flushed: nothing is left in a buffer at an exit.
  const std::string text = line + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

void logLine(LogLevel level, const std::string& line) {
  if (const LogSink& s = sink()) {
    s(level, line);
    return;
  }
  if (level != LogLevel::Debug) toStderr(line);
  else if (debugShown) toStderr("debug: " + line);
}

void showDebugLines(bool on) { debugShown = on; }

void fatal(const std::string& line) {
  // stderr gets the line even when a sink took it, since _Exit skips destructors and exit
  // handlers.
  if (const LogSink& s = sink()) s(LogLevel::Error, line);
  toStderr(line);
  std::_Exit(1);
}

LogSink setLogSink(LogSink s) { return std::exchange(sink(), std::move(s)); }

LogCapture::LogCapture() {
  // The sink holds this pointer, so captures that overlap must end in reverse order of creation.
  previous_ = setLogSink([this](LogLevel level, const std::string& line) { entries.push_back({level, line}); });
}

LogCapture::~LogCapture() { setLogSink(std::move(previous_)); }

std::vector<std::string> LogCapture::problems() const {
  std::vector<std::string> out;
  for (const Entry& e : entries)
    if (e.level != LogLevel::Debug) out.push_back(e.line);
  return out;
}

std::vector<std::string> LogCapture::takeProblems() {
  std::vector<std::string> out = problems();
  std::erase_if(entries, [](const Entry& e) { return e.level != LogLevel::Debug; });
  return out;
}

std::vector<std::string> LogCapture::debugLines() const {
  std::vector<std::string> out;
  for (const Entry& e : entries)
    if (e.level == LogLevel::Debug) out.push_back(e.line);
  return out;
}

}  // namespace eng
