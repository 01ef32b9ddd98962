// The one way the engine, the game and the front end report what went wrong
// (warnings, errors) and leave debug lines. Everything goes to standard
// error unless a sink is set; standard output belongs to the script driver.
// Debug lines reach standard error only when asked for (showDebugLines),
// each behind "debug: ", so that a player never takes them for faults.
//
//   eng::warn() << "audio: no channel " << channel;
//
// A line is sent when the stream statement ends.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Warning, Error };

using LogSink = std::function<void(LogLevel, const std::string& line)>;

// Sends one line (without its line break) to the sink.
void logLine(LogLevel level, const std::string& line);
// Replaces the sink (an empty one: standard error) and gives back the old one.
LogSink setLogSink(LogSink sink);
// Whether standard error shows debug lines (off at start). A sink hears them either way.
void showDebugLines(bool on);
// Sends the line as an error, also to standard error whatever the sink, and
// ends the program at once with status 1.
[[noreturn]] void fatal(const std::string& line);

class LogStream {
 public:
  explicit LogStream(LogLevel level) : level_(level) {}
  LogStream(const LogStream&) = delete;
  LogStream& operator=(const LogStream&) = delete;
  ~LogStream() { logLine(level_, text_.str()); }
  template <class T>
  LogStream& operator<<(const T& v) {
    text_ << v;
    return *this;
  }

 private:
  LogLevel level_;
  std::ostringstream text_;
};

inline LogStream debug() { return LogStream(LogLevel::Debug); }
inline LogStream warn() { return LogStream(LogLevel::Warning); }
inline LogStream error() { return LogStream(LogLevel::Error); }

// Keeps every line sent while it lives, instead of printing it (tests).
// Captures nest: the newest one hears the lines.
class LogCapture {
 public:
  struct Entry {
    LogLevel level;
    std::string line;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Entry> entries;
  // The warnings and errors so far.
  std::vector<std::string> problems() const;
  // The warnings and errors so far, which are then forgotten.
  std::vector<std::string> takeProblems();
  std::vector<std::string> debugLines() const;

 private:
  LogSink previous_;
};

}  // namespace eng
