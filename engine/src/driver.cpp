/*
 * Plays a text script against the engine, one command a line, and prints the engine's state as
 * text. run() reads lines, runLine() splits them into words and adds the line number to errors,
 * and exec() picks the command, passing touches on to touchCommand(). The first failing line ends
 * the run. Alerts and sounds need the recording services, which are found by dynamic_cast; with
 * other services those commands report an error. Printed numbers are rounded and text is escaped
 * to keep the output regular and each entry on one line.
 */
#include "engine/driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "engine/printable.h"
#include "engine/recording.h"

namespace eng {

namespace {

// A script's word in an error message: quoted, control bytes shown, long
// words cut.
std::string word(const std::string& w) { return "\"" + printable(w, 64) + "\""; }

// A # opens a comment only at the start of a word, so "a#b" stays whole. Quotes have no meaning
// here, so an argument cannot contain blanks.
std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) {
    if (w[0] == '#') break;  // the rest of the line is a comment
    out.push_back(w);
  }
  return out;
}

bool parseFloat(const std::string& s, float& out) {
  float v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole word must be used up: "12px" fails. Infinities and NaN are refused as well, and out
  // keeps its old value on failure.
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Takes whole decimal numbers only. "1.5" fails because parsing stops at the point, and a value
// too large for an int fails through the error code.
bool parseInt(const std::string& s, int& out) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return false;
  out = v;
  return true;
}

// Rounded to one decimal, without a trailing ".0" (and never "-0").
std::string num(double v) {
  double r = std::round(v * 10) / 10;
  // Negative zero compares equal to 0, so this replaces it with plain 0; -0.04 would otherwise
  // print as "-0".
  if (r == 0) r = 0;
  char buf[64];
  if (r == std::floor(r))
    std::snprintf(buf, sizeof buf, "%.0f", r);
  else
    std::snprintf(buf, sizeof buf, "%.1f", r);
  return buf;
}

// To `digits` decimals, trailing zeros dropped (and never "-0").
std::string decimals(double v, int digits) {
  const double f = std::pow(10.0, digits);
  double r = std::round(v * f) / f;
  if (r == 0) r = 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", digits, r);
  std::string s = buf;
  // Only digits after a point may be trimmed. "0.50" becomes "0.5" and "1.00" becomes "1", but a
  // "100" printed without decimals must keep its zeros.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

// Alpha to two decimals, trailing zeros dropped.
std::string alphaText(double v) { return decimals(v, 2); }

// A double-quoted string with quotes, backslashes and line breaks escaped,
// so that every entry stays on one line.
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

// Names go bare when they can; "-" stands for no name.
std::string nameText(const std::string& s) {
  if (s.empty()) return "-";
  // The cast keeps the bytes of non-ASCII characters from counting as negative, which would make
  // them look like control characters where char is signed.
  for (char c : s)
    if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\\' || c == 0x7f) return quoted(s);
  return s;
}

const char* kindName(Kind k) {
  switch (k) {
    case Kind::Group: return "group";
    case Kind::Image: return "image";
    case Kind::Rect: return "rect";
    case Kind::Text: return "text";
    case Kind::Button: return "button";
  }
  return "?";
}

// A bounding box grown point by point. The first point sets all four sides, so the initial zeros
// do not pull the box towards the origin; an empty box adds nothing to another.
struct Box {
  bool empty = true;
  float l = 0, t = 0, r = 0, b = 0;
  void add(float x, float y) {
    if (empty) {
      l = r = x;
      t = b = y;
      empty = false;
      return;
    }
    l = std::min(l, x);
    r = std::max(r, x);
    t = std::min(t, y);
    b = std::max(b, y);
  }
  void add(const Box& o) {
    if (o.empty) return;
    add(o.l, o.t);
    add(o.r, o.b);
  }
};

// The box on screen: an object's own corners, a group's visible children.
Box worldBox(const DisplayObject& o) {
  Box box;
  if (o.kind == Kind::Group) {
    for (const auto& c : o.children())
      if (c->visible && !c->removed()) box.add(worldBox(*c));
    return box;
  }
  // All four corners are transformed because rotation can make any of them the outermost. A 100 by
  // 20 picture turned by 90 degrees gives a box 20 wide and 100 high.
  const Transform w = o.worldTransform();
  const float l = o.boxLeft(), t = o.boxTop();
  const float xs[2] = {l, l + o.width}, ys[2] = {t, t + o.height};
  for (float x : xs)
    for (float y : ys) {
      float ox, oy;
      w.apply(x, y, ox, oy);
      box.add(ox, oy);
    }
  return box;
}

// Prints left, top, width and height, not the right and bottom edges; "-" marks a box without
// points.
std::string rectText(const Box& b) {
  if (b.empty) return "-";
  return num(b.l) + "," + num(b.t) + "," + num(b.r - b.l) + "," + num(b.b - b.t);
}

// Whether a touch here would reach a handler of this object.
bool takesTouches(const DisplayObject& o) {
  if (!o.takesInput()) return false;
  return o.kind == Kind::Button || o.onTouch || o.onTap;
}

// Prints one line for the object, then its children two blanks deeper. A hidden object drops out
// with its whole subtree, even if it is hitTestable and could still take input.
void dumpObject(const DisplayObject& o, int depth, std::ostream& out) {
  if (o.removed() || !o.visible) return;
  out << std::string(static_cast<size_t>(depth) * 2, ' ') << kindName(o.kind) << " " << nameText(o.name);
  switch (o.kind) {
    case Kind::Image:
    case Kind::Button:
      out << " path=" << nameText(o.path);
      break;
    case Kind::Text:
      out << " text=" << quoted(o.text);
      break;
    case Kind::Rect:
      out << " fill=" << o.fill.r << "," << o.fill.g << "," << o.fill.b << "/" << o.fillOpacity;
      break;
    case Kind::Group:
      break;
  }
  out << " rect=" << rectText(worldBox(o)) << " alpha=" << alphaText(o.worldAlpha())
      << " touch=" << (takesTouches(o) ? "yes" : "no");
  if (o.kind == Kind::Button && o.pressed) out << " pressed";
  if (o.mask) {
    // Mask position and size are in the masked object's own coordinates, unlike rect, which is in
    // world coordinates.
    const Mask& m = *o.mask;
    out << " mask=" << nameText(m.path) << " maskSize=" << num(m.width) << "," << num(m.height)
        << " maskAt=" << num(m.x) << "," << num(m.y) << " maskScale=" << decimals(m.xScale, 3) << ","
        << decimals(m.yScale, 3) << " maskRotation=" << decimals(m.rotation, 2);
  }
  out << "\n";
  for (const auto& c : o.children()) dumpObject(*c, depth + 1, out);
}

// Searches from the top view down, so when several share a name the topmost one is used.
Web webByName(Engine& e, const std::string& name) {
  auto all = e.web().all();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (*it && (*it)->name == name) return *it;
  return nullptr;
}

}  // namespace

Driver::Driver(Engine& e, std::ostream& out) : e_(e), out_(&out) {}

// The output may be null here; exec() then refuses dump and sounds.
Driver::Driver(Engine& e, const DriverOptions& opts) : e_(e), out_(opts.out) {}

// Returns true at the end of the script or after quit, and false with error filled in at the first
// line that fails. Commands that ran before that line keep their effect.
bool Driver::run(std::istream& script, std::string& error) {
  std::string line;
  int lineNo = 0;
  while (!quitted_ && std::getline(script, line)) {
    ++lineNo;
    // Editors that save with a byte-order mark put it before the first command.
    if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (!runLine(line, lineNo, error)) return false;
  }
  // getline() stops in the same way at the end of input and on a read error; only bad() tells them
  // apart. The line that could not be read was not counted yet, hence the + 1.
  if (script.bad()) {
    error = "line " + std::to_string(lineNo + 1) + ": cannot read the script";
    return false;
  }
  return true;
}

// Blank and comment-only lines succeed without doing anything. The line number is added here, so
// the commands report just the reason.
bool Driver::runLine(const std::string& line, int lineNo, std::string& error) {
  const auto words = splitWords(line);
  if (words.empty()) return true;
  std::string why;
  if (exec(words, why)) return true;
  error = "line " + std::to_string(lineNo) + ": " + why;
  return false;
}

// Three words mean coordinates, two mean the name of an object whose centre is touched. So a name
// is looked up even if it looks like a number.
bool Driver::touchCommand(const std::vector<std::string>& w, std::string& error) {
  const std::string& cmd = w[0];
  float x = 0, y = 0;
  if (w.size() == 3) {
    if (!parseFloat(w[1], x) || !parseFloat(w[2], y)) {
      error = cmd + ": X and Y must be numbers, got " + word(w[1].substr(0, 64) + " " + w[2]);
      return false;
    }
  } else if (w.size() == 2) {
    Obj o = e_.findTouchable(w[1]);
    if (!o) {
      error = cmd + ": no touchable object named " + word(w[1]);
      return false;
    }
    Box b = worldBox(*o);
    // Happens for a group without visible children; there is no point to aim at.
    if (b.empty) {
      error = cmd + ": " + word(w[1]) + " has no area on screen";
      return false;
    }
    // For a group this midpoint is final. For other kinds it is replaced below by the transformed
    // centre.
    x = (b.l + b.r) / 2;
    y = (b.t + b.b) / 2;
    if (o->kind != Kind::Group) {
      // The centre of the box itself, which stays inside it under rotation.
      const Transform t = o->worldTransform();
      t.apply(o->boxLeft() + o->width / 2, o->boxTop() + o->height / 2, x, y);
    }
  } else {
    error = "usage: " + cmd + " X Y | " + cmd + " NAME";
    return false;
  }
  // exec() passes on just the four touch commands, so whatever is left at the end is release.
  if (cmd == "tap")
    e_.tap(x, y);
  else if (cmd == "press")
    e_.press(x, y);
  else if (cmd == "move")
    e_.move(x, y);
  else
    e_.release(x, y);
  return true;
}

// Runs one command and returns whether it succeeded. Each branch checks its words before acting,
// so a usage error leaves the engine unchanged. w must hold at least one word, which runLine()
// ensures.
bool Driver::exec(const std::vector<std::string>& w, std::string& error) {
  const std::string& cmd = w[0];
  if (cmd == "wait") {
    int ms = 0;
    if (w.size() != 2 || !parseInt(w[1], ms) || ms < 0) {
      error = "usage: wait MS (a whole number of milliseconds, 0 or more)";
      return false;
    }
    // When waitFor is set it decides how the time passes; otherwise the engine is advanced
    // directly.
    if (waitFor)
      waitFor(ms);
    else
      e_.advance(ms);
    return true;
  }
  if (cmd == "tap" || cmd == "press" || cmd == "move" || cmd == "release") return touchCommand(w, error);
  if (cmd == "key") {
    if (w.size() != 3 || (w[2] != "down" && w[2] != "up")) {
      error = "usage: key NAME down|up";
      return false;
    }
    e_.key(w[1], w[2]);
    return true;
  }
  if (cmd == "alert") {
    int n = 0;
    // "dismiss" is tested first, so it is not parsed as a number and n stays 0.
    if (w.size() != 2 || (w[1] != "dismiss" && !parseInt(w[1], n))) {
      error = "usage: alert 1|2|dismiss";
      return false;
    }
    auto* alerts = dynamic_cast<RecordingAlerts*>(&e_.alerts());
    if (!alerts) {
      error = "alert: the engine's alerts cannot be answered from a script";
      return false;
    }
    // Must come before current() is dereferenced below.
    if (!alerts->isOpen()) {
      error = "alert: no alert is open";
      return false;
    }
    if (w[1] == "dismiss") return alerts->dismiss();
    const size_t buttons = alerts->current()->buttons.size();
    // Buttons count from 1, so with two buttons 0 and 3 are refused. Testing n < 1 first matters:
    // a negative n would turn into a huge value in the cast.
    if (n < 1 || static_cast<size_t>(n) > buttons) {
      error = "alert: the open alert has no button " + printable(w[1], 64) + " (it has " + std::to_string(buttons) +
              ")";
      return false;
    }
    return alerts->press(n);
  }
  if (cmd == "page") {
    if (w.size() != 3) {
      error = "usage: page NAME URL";
      return false;
    }
    // This handle keeps the view alive through request(), whose listener may drop the last other
    // one.
    Web v = webByName(e_, w[1]);
    if (!v) {
      error = "page: no web view named " + word(w[1]);
      return false;
    }
    // The command succeeds whether or not the page then loads; the url field in a later dump shows
    // what the view displays.
    v->request(w[2]);
    return true;
  }
  if (cmd == "dump" || cmd == "sounds") {
    if (w.size() != 1) {
      error = "usage: " + cmd;
      return false;
    }
    if (!out_) {
      error = cmd + ": no output";
      return false;
    }
    if (cmd == "dump") {
      dump(*out_);
      return true;
    }
    // sounds() returns without a word when there is no recorder, so the script's author is told
    // here.
    if (!dynamic_cast<RecordingAudio*>(&e_.audio())) {
      error = "sounds: the engine's audio does not record plays";
      return false;
    }
    sounds(*out_);
    return true;
  }
  if (cmd == "shot") {
    if (w.size() != 2) {
      error = "usage: shot FILE";
      return false;
    }
    // Screenshots come from a hook set by the caller; without it the command fails rather than
    // being skipped.
    if (!shot) {
      error = "shot: screenshots are not available in this run";
      return false;
    }
    std::string why;
    if (!shot(w[1], why)) {
      // The hook may fail without giving a reason. Its text is passed through printable() with a
      // limit of 200, as it comes from outside the driver.
      error = "shot: " + (why.empty() ? std::string("failed") : printable(why, 200));
      return false;
    }
    return true;
  }
  if (cmd == "quit") {
    if (w.size() != 1) {
      error = "usage: quit";
      return false;
    }
    e_.scenes.quit();
    // Ends the loop in run(), so later script lines are not read.
    quitted_ = true;
    return true;
  }
  error = "unknown command " + word(cmd);
  return false;
}

// Prints the object tree first, then open alerts, then web views from bottom to top. The root
// itself has no line; its children stand at depth 0.
void Driver::dump(std::ostream& out) const {
  for (const auto& c : e_.root->children()) dumpObject(*c, 0, out);
  Engine& e = e_;
  // A recorder lets every open alert be listed with its texts. Other implementations can only say
  // that one is open.
  if (auto* rec = dynamic_cast<RecordingAlerts*>(&e.alerts())) {
    for (const auto& a : rec->open) {
      out << "alert title=" << quoted(a.title) << " message=" << quoted(a.message) << " buttons=";
      for (size_t i = 0; i < a.buttons.size(); ++i) out << (i ? "," : "") << quoted(a.buttons[i]);
      // Keeps the field from being blank when an alert has no buttons.
      if (a.buttons.empty()) out << "-";
      out << "\n";
    }
  } else if (e.alerts().isOpen()) {
    out << "alert open\n";
  }
  for (const auto& v : e.web().all()) {
    if (!v) continue;
    out << "web " << nameText(v->name) << " rect=" << num(v->left) << "," << num(v->top) << "," << num(v->width)
        << "," << num(v->height) << " url=" << nameText(v->url) << "\n";
  }
}

void Driver::sounds(std::ostream& out) {
  auto* rec = dynamic_cast<RecordingAudio*>(&e_.audio());
  if (!rec) return;
  const auto plays = rec->takeNew();
  // An explicit line, so that silence can be told apart from a command that printed nothing.
  if (plays.empty()) out << "sound none\n";
  for (const auto& p : plays)
    out << "sound ch=" << p.channel << " file=" << nameText(p.file) << " repeats=" << p.repeats
        << " fade=" << p.fadeInMs << " at=" << num(p.atMs) << "\n";
}

}  // namespace eng
