// tovalune_monkey: plays the live game headless with seeded random input,
// many runs in child processes, and reports the views reached, crashes,
// sanitizer findings and save files that are not whole records.
//
//   tovalune_monkey [--seconds S] [--runs N] [--actions N] [--seed S] [--jobs J]
//                   [--only TEXT] [--out DIR] [--keep] [--assets DIR]
//
// Run i starts from start record i (cycling through the table) with seed
// S + i. A failed run prints its seed, how to replay it with the game binary,
// and its driver script.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "data/recordFields.h"
#include "data/recordMeaning.h"
#include "play.h"
#include "startRecords.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Plays each run in a forked child and judges it afterwards from its exit status and the files it
// leaves in its own folder, so a crash costs that run alone. main turns the options into a list of
// start records, then loops: startRun fills the free job slots, waitpid collects a child that has
// ended, and finishRun reads its folder and adds to the shared Totals. A Run carries the folder,
// child pid and start time from one step to the next. The program ends with 0 when no run failed,
// 1 when some did, and 2 when the options or the setup stopped it.
const char* const kUsage =
    "usage: tovalune_monkey [--seconds S] [--runs N] [--actions N] [--seed S] [--jobs J]\n"
    "                       [--only TEXT] [--out DIR] [--keep] [--assets DIR]\n"
    "  --seconds S   start no run after S seconds (default 50)\n"
    "  --runs N      at most N runs (default: as many as the time allows)\n"
    "  --actions N   random actions per run (default 300)\n"
    "  --seed S      run i plays with seed S + i (default 1)\n"
    "  --jobs J      runs at a time (default 1)\n"
    "  --only TEXT   only the start records whose name holds TEXT\n"
    "  --out DIR     where the runs' folders go (default: a fresh temporary folder)\n"
    "  --keep        keep every run's folder, not only the failed ones'\n";

// Both the required and the permitted names: checkSaves faults a listed file that is absent and a
// file present that is not listed.
const std::vector<std::string> kSaves = {"isFirstAccess", "gameSelect", "antiqueData", "tavernData",
                                         "concreateData"};
constexpr int kRunTimeoutSeconds = 60;  // a run takes seconds; far past that it hangs

// runs 0 means no limit; parse accepts only 1 and up, so just the default gives it. An empty out
// makes main create a temporary folder.
struct Options {
  double seconds = 50;
  long runs = 0;
  int actions = 300;
  uint32_t seed = 1;
  int jobs = 1;
  std::string only, out, assets = MONKEY_ASSETS;
  bool keep = false;
};

// Takes plain decimal digits only and writes out only on success. The first-character test refuses
// what strtol would accept, such as " 5" or "+5"; *end refuses "5s"; errno, cleared beforehand,
// catches overflow.
bool number(const char* s, long lo, long hi, long& out) {
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(s, &end, 10);
  if (errno || end == s || *end || v < lo || v > hi || !std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  out = v;
  return true;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    long n = 0;
    // Reads the flag's value into n and steps i past it, so the loop does not take the value for a
    // flag.
    auto num = [&](long lo, long hi) {
      if (!v || !number(v, lo, hi, n)) {
        std::cerr << "tovalune_monkey: " << a << " wants a number from " << lo << " to " << hi << "\n";
        return false;
      }
      ++i;
      return true;
    };
    if (a == "--seconds") {
      if (!num(1, 86400)) return false;
      o.seconds = static_cast<double>(n);
    } else if (a == "--runs") {
      if (!num(1, 1000000)) return false;
      o.runs = n;
    } else if (a == "--actions") {
      if (!num(1, 100000)) return false;
      o.actions = static_cast<int>(n);
    } else if (a == "--seed") {
      // The upper bound fits in 32 bits (at most 4294967295), so the cast below loses nothing.
      if (!num(0, 4000000000l)) return false;
      o.seed = static_cast<uint32_t>(n);
    } else if (a == "--jobs") {
      if (!num(1, 64)) return false;
      o.jobs = static_cast<int>(n);
    } else if ((a == "--only" || a == "--out" || a == "--assets") && v && v[0]) {
      (a == "--only" ? o.only : a == "--out" ? o.out : o.assets) = v;
      ++i;
    } else if (a == "--keep") {
      o.keep = true;
    } else {
      // Also reached by --only, --out and --assets when their value is absent or empty.
      std::cerr << "tovalune_monkey: cannot use " << a << "\n" << kUsage;
      return false;
    }
  }
  return true;
}

// A file that cannot be opened reads as an empty string, which checkSaves then reports as not
// JSON.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A missing file gives no lines, so a run that died before writing one can still be judged.
std::vector<std::string> lines(const fs::path& p) {
  std::vector<std::string> out;
  std::ifstream in(p);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

struct Run {
  long index = 0;
  uint32_t seed = 0;
  const monkey::StartRecord* start = nullptr;
  fs::path dir;
  pid_t pid = -1;
  Clock::time_point began;
  bool timedOut = false;
};

// What is wrong with the save folder after a run: every file a whole record
// with each field within its values, every stage record one that a finished
// step leaves (data/recordMeaning.h), and nothing else left in the folder.
std::vector<std::string> checkSaves(const fs::path& docs) {
  std::vector<std::string> faults;
  std::error_code ec;
  // With ec, a folder that cannot be opened gives an empty walk instead of an exception; the loop
  // below then reports the saves as missing.
  for (const auto& e : fs::directory_iterator(docs, ec)) {
    const std::string n = e.path().filename().string();
    if (std::find(kSaves.begin(), kSaves.end(), n) == kSaves.end()) faults.push_back("left behind: " + n);
  }
  for (const auto& name : kSaves) {
    const fs::path p = docs / name;
    // symlink_status does not follow links, so a link to a good file is still a fault.
    if (!fs::is_regular_file(fs::symlink_status(p))) {
      faults.push_back(name + " is missing or not a regular file");
      continue;
    }
    // The false turns parse exceptions off: a cut-off text such as {"a":1 comes back as a
    // discarded value.
    const eng::Json j = eng::Json::parse(slurp(p), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
      faults.push_back(name + " is not a JSON record");
      continue;
    }
    const auto* table = game::recordFields::tableOf(name);
    // A save with no field table only has to be a JSON object.
    if (!table) continue;
    std::vector<std::string> changed;
    const eng::Json read = game::recordFields::conform(j, *table, &changed);
    for (const auto& f : changed) faults.push_back(name + ": " + f + " is missing or outside its values");
    for (const auto& f : game::meaningFaults(name, read)) faults.push_back(name + ": " + f);
  }
  return faults;
}

// Sanitizer reports in the run's standard error.
std::vector<std::string> findings(const fs::path& err) {
  // One report can add several lines, for example its ERROR heading and its SUMMARY.
  std::vector<std::string> out;
  for (const auto& l : lines(err))
    if (l.find("runtime error:") != std::string::npos || l.find("ERROR: AddressSanitizer") != std::string::npos ||
        l.find("ERROR: LeakSanitizer") != std::string::npos || l.find("SUMMARY: ") != std::string::npos)
      out.push_back(l);
  return out;
}

void startRun(Run& r, const Options& o) {
  fs::create_directories(r.dir / "start");
  fs::create_directories(r.dir / "docs");
  // The files are written twice: the run plays on docs and changes it, while start stays untouched
  // for the replay command.
  for (const auto& [name, text] : monkey::startFiles(*r.start)) {
    std::ofstream(r.dir / "start" / name, std::ios::binary) << text;
    std::ofstream(r.dir / "docs" / name, std::ios::binary) << text;
  }
  monkey::PlayOptions p;
  p.documents = (r.dir / "docs").string();
  p.assets = o.assets;
  p.script = (r.dir / "play.txt").string();
  p.report = (r.dir / "views.txt").string();
  p.seed = r.seed;
  p.actions = o.actions;
  // This heading is played as a driver line like the rest, so play.txt itself names its run, seed
  // and start.
  p.wayIn = {"# monkey run " + std::to_string(r.index) + ", seed " + std::to_string(r.seed) + ", start \"" +
             r.start->name + "\""};
  p.wayIn.insert(p.wayIn.end(), r.start->wayIn.begin(), r.start->wayIn.end());
  // Text still buffered at the fork would be copied into the child and written a second time when
  // it exits.
  std::cout.flush();
  std::cerr.flush();
  r.began = Clock::now();
  r.pid = ::fork();
  if (r.pid == 0) {
    const int err = ::open((r.dir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int out = ::open((r.dir / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(err, 2);
    ::dup2(out, 1);
    // Does not return: it exits the process, so the child never gets back into main's loop.
    monkey::playRun(p);
  }
}

struct Totals {
  long runs = 0, failed = 0, exits = 0;
  std::map<std::string, long> views;  // runs that reached each view
};

// Reads what a finished run left; prints it when it failed. True when it passed.
bool finishRun(Run& r, int status, const Options& o, Totals& t) {
  ++t.runs;
  std::vector<std::string> problems;
  // Tested first, because a run that timed out was killed by main and would otherwise read as a
  // crash. Statuses 2 and 3 below are the ones playRun exits with.
  if (r.timedOut) problems.push_back("hung: still running after " + std::to_string(kRunTimeoutSeconds) + " s");
  else if (WIFSIGNALED(status)) problems.push_back(std::string("crashed: ") + strsignal(WTERMSIG(status)));
  else if (WEXITSTATUS(status) == 2) problems.push_back("its way in failed");
  else if (WEXITSTATUS(status) == 3) problems.push_back("the driver refused a monkey line");
  else if (WEXITSTATUS(status) != 0) problems.push_back("ended with status " + std::to_string(WEXITSTATUS(status)));
  for (const auto& f : findings(r.dir / "stderr.txt")) problems.push_back("sanitizer: " + f);
  for (const auto& f : checkSaves(r.dir / "docs")) problems.push_back("save: " + f);
  for (const auto& l : lines(r.dir / "views.txt")) {
    // playRun reports a view once per run, so this counts runs and not visits: "view
    // scene.Opening" adds one to "scene.Opening".
    if (l.rfind("view ", 0) == 0) ++t.views[l.substr(5)];
    if (l == "exit") ++t.exits;
    if (l.rfind("error ", 0) == 0) problems.push_back("driver: " + l.substr(6));
    // A logged warning fails the run even when it exited with 0; an "exit" line does not.
    if (l.rfind("warning ", 0) == 0) problems.push_back("logged: " + l.substr(8));
  }
  if (problems.empty()) {
    if (!o.keep) fs::remove_all(r.dir);
    return true;
  }
  ++t.failed;
  std::cout << "monkey: FAILED run " << r.index << " (seed " << r.seed << ", start \"" << r.start->name << "\")\n";
  for (const auto& p : problems) std::cout << "  " << p << "\n";
  const fs::path replay = r.dir / "replay";
  // Replays in a fresh copy of start, so docs keeps the state the failed run left.
  std::cout << "  replay: rm -rf " << replay << " && mkdir -p " << replay << " && cp -r " << (r.dir / "start")
            << "/. " << replay << " && " << MONKEY_TOVALUNE << " --headless --assets " << o.assets << " --seed "
            << r.seed << " --documents " << replay << " --script " << (r.dir / "play.txt") << "\n";
  std::cout << "  ----- " << (r.dir / "play.txt").string() << " -----\n";
  for (const auto& l : lines(r.dir / "play.txt")) std::cout << l << "\n";
  std::cout << "  ----- end of script -----\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) return 2;
  std::vector<const monkey::StartRecord*> rows;
  // An empty o.only is found in every name, so without --only all records stay.
  for (const auto& r : monkey::startRecords())
    if (r.name.find(o.only) != std::string::npos) rows.push_back(&r);
  if (rows.empty()) {
    std::cerr << "tovalune_monkey: no start record's name holds \"" << o.only << "\"\n";
    return 2;
  }
  // Noted before o.out is filled in, since the clean-up at the end depends on it.
  const bool ownOut = o.out.empty();
  if (ownOut) {
    // mkdtemp replaces the X's in place, so tmpl holds the real path afterwards.
    std::string tmpl = (fs::temp_directory_path() / "tovalune-monkey-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
      std::cerr << "tovalune_monkey: cannot make a folder for the runs\n";
      return 2;
    }
    o.out = tmpl;
  }
  fs::create_directories(o.out);

  const auto t0 = Clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - t0).count(); };
  Totals totals;
  std::vector<Run> running;
  long next = 0;
  for (;;) {
    // The time limit only stops new runs; those under way are still waited for, each up to its own
    // timeout.
    while (static_cast<int>(running.size()) < o.jobs && elapsed() < o.seconds && (o.runs == 0 || next < o.runs)) {
      Run r;
      r.index = next;
      r.seed = o.seed + static_cast<uint32_t>(next);
      // With 3 rows, run 4 takes row 1. The check above keeps rows from being empty, which would
      // make this a division by zero.
      r.start = rows[static_cast<size_t>(next) % rows.size()];
      r.dir = fs::path(o.out) / ("run-" + std::to_string(next));
      ++next;
      startRun(r, o);
      if (r.pid < 0) {
        std::cerr << "tovalune_monkey: cannot start a run: " << std::strerror(errno) << "\n";
        return 2;
      }
      // Added only after startRun, so the stored copy has the pid and start time.
      running.push_back(r);
    }
    // Nothing is running and the loop above started nothing: all runs are done.
    if (running.empty()) break;
    int status = 0;
    // WNOHANG returns 0 while no child has ended, which leaves room to check for hung runs.
    const pid_t done = ::waitpid(-1, &status, WNOHANG);
    if (done <= 0) {
      for (auto& r : running) {
        if (!r.timedOut && Clock::now() - r.began > std::chrono::seconds(kRunTimeoutSeconds)) {
          // The flag prevents a second kill and tells finishRun the cause; the killed child is
          // still collected by a later waitpid.
          r.timedOut = true;
          ::kill(r.pid, SIGKILL);
        }
      }
      ::usleep(2000);
      continue;
    }
    auto it = std::find_if(running.begin(), running.end(), [done](const Run& r) { return r.pid == done; });
    if (it == running.end()) continue;
    finishRun(*it, status, o, totals);
    running.erase(it);
  }

  std::cout << "monkey: " << totals.runs << " runs of " << o.actions << " actions in " << static_cast<int>(elapsed())
            << " s, " << totals.failed << " failed, " << totals.exits << " ended by the game's exit\n";
  std::cout << "monkey: " << totals.views.size() << " views reached (runs):";
  for (const auto& [v, n] : totals.views) std::cout << " " << v << " (" << n << ")";
  std::cout << "\n";
  // A folder given with --out is never removed, nor is a temporary one that holds a failed run.
  if (totals.failed == 0 && !o.keep && ownOut) fs::remove_all(o.out);
  return totals.failed == 0 ? 0 : 1;
}
