/*
 * Turns the command line into an Options value in one left-to-right pass, or stops at the first
 * bad word with a message in err. Options that take a value read it through one shared helper,
 * numbers then go through a strict digit check, and the clash between playing in a window and
 * running headless is tested last.
 */
#include "desktop/options.h"

#include "engine/printable.h"

namespace desktop {

const char* const kUsage =
    "usage: tovalune [--headless] [--documents DIR] [--script FILE] [--seed N] [--platform NAME]\n"
    "                [--assets DIR] [--scale N] [--play FILE]\n"
    "  --headless       no window: run a script (--script, or standard input) and exit\n"
    "  --script FILE    commands to play (implies --headless; - for standard input)\n"
    "  --documents DIR  where the save files live (default: the user's data folder)\n"
    "  --seed N         the seed of the game's random numbers\n"
    "  --platform NAME  the platform name the game sees (default Linux)\n"
    "  --assets DIR     the folder holding img/, sound/ and html/\n"
    "  --scale N        pixels per content unit of headless screenshots (default 1)\n"
    "  --play FILE      commands to play in the window, waiting in real time (benchmarks)\n";

namespace {

// Plain digits only (no sign, no spaces), lo..hi.
bool digits(const std::string& s, unsigned long long lo, unsigned long long hi, unsigned long long& out) {
  // Twelve digits at most keep v far from overflowing before the range is checked. Leading zeros
  // pass, so "007" reads as 7.
  if (s.empty() || s.size() > 12) return false;
  unsigned long long v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<unsigned long long>(c - '0');
  }
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

std::string shown(const std::string& s) { return "\"" + eng::printable(s, 64) + "\""; }

}  // namespace

// On failure o keeps whatever was set before the bad word. When an option is repeated, the last
// one wins.
bool parseOptions(int argc, const char* const* argv, Options& o, std::string& err) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // The word after an option is its value: never empty, never an option
    // ("-" alone is standard input for --script).
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        err = a + " needs a value";
        return false;
      }
      const std::string v = argv[i + 1];
      if (v.empty()) {
        err = a + " needs a value, not an empty word";
        return false;
      }
      // A lone "-" gets through here for every option with a value; --seed and --scale refuse it
      // afterwards, in digits().
      if (v[0] == '-' && v != "-") {
        err = a + " needs a value, not the option " + shown(v);
        return false;
      }
      into = v;
      // Moves the outer loop's own counter, so that the value is not read again as an option:
      // after "--seed 5" at words 1 and 2, the loop goes on with word 3.
      ++i;
      return true;
    };
    std::string v;
    unsigned long long n = 0;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--documents") {
      if (!value(o.documents)) return false;
    } else if (a == "--script") {
      if (!value(o.script)) return false;
      o.headless = true;
    } else if (a == "--play") {
      if (!value(o.play)) return false;
    } else if (a == "--platform") {
      if (!value(o.platform)) return false;
    } else if (a == "--assets") {
      if (!value(o.assets)) return false;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      if (!digits(v, 0, 0xFFFFFFFFull, n)) {
        err = "--seed wants plain digits, a number from 0 to 4294967295, not " + shown(v);
        return false;
      }
      o.seed = static_cast<uint32_t>(n);
    } else if (a == "--scale") {
      if (!value(v)) return false;
      if (!digits(v, 1, 8, n)) {
        err = "--scale wants plain digits, a number from 1 to 8, not " + shown(v);
        return false;
      }
      o.scale = static_cast<int>(n);
    } else if (a == "-h" || a == "--help") {
      o.help = true;
    } else {
      err = "unknown option " + shown(a);
      return false;
    }
  }
  // Tested after the loop so that the order of the words does not matter. --script has set
  // headless too, so --play together with --script also ends here.
  if (!o.play.empty() && o.headless) {
    err = "--play plays in the window; headless, --script plays";
    return false;
  }
  return true;
}

}  // namespace desktop
