// The scripted headless driver: reads commands one a line and plays them on
// an engine as a player would (taps, keys, alert buttons, page requests,
// waiting on the virtual clock), and prints what is on screen.
//
// Commands (`#` starts a comment, blank lines are skipped):
//   wait MS                 advance the clock
//   tap|press|move|release X Y
//   tap|press|move|release NAME   at the centre of the topmost touchable object so named
//   key NAME down|up
//   alert 1|2 / alert dismiss
//   page NAME URL           a page request to the web view so named
//   dump                    the display tree, open alerts and web views
//   sounds                  the sounds played since the last `sounds`
//   shot FILE               a screenshot, through the front end's hook
//   quit                    the app ends, as when its window is closed; the script stops
// See docs/driver.md for the output formats.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace eng {

struct DriverOptions {
  std::ostream* out = nullptr;  // where dump and sounds print
};

class Driver {
 public:
  Driver(Engine& e, std::ostream& out);
  Driver(Engine& e, const DriverOptions& opts);

  // Runs a whole script; false with "line N: ..." on the first bad line or
  // failed command (the rest is not run). A `quit` ends it early, true.
  bool run(std::istream& script, std::string& error);
  // Runs one line (lineNo only names it in the error).
  bool runLine(const std::string& line, int lineNo, std::string& error);

  // Set by the front end; while unset, `shot` fails with a clear message.
  std::function<bool(const std::string& file, std::string& error)> shot;
  // Set by a front end whose clock runs on its own (the window): `wait`
  // hands it the time instead of advancing the clock.
  std::function<void(int ms)> waitFor;

  // A `quit` ran: the app has ended and the rest of the script is not run.
  bool quitted() const { return quitted_; }

  void dump(std::ostream& out) const;
  // The `sounds` listing of the plays since the last call.
  void sounds(std::ostream& out);

 private:
  bool exec(const std::vector<std::string>& words, std::string& error);
  bool touchCommand(const std::vector<std::string>& words, std::string& error);
  Engine& e_;
  std::ostream* out_;
  bool quitted_ = false;
};

}  // namespace eng
