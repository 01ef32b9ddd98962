/*
 * Decides which addresses may load or be opened, starts an outside program for links, and stores
 * files in one folder. A link passes Links::open(), then openExternally() spawns the opener, and
 * later calls to poll() collect its result and report failures through failed(). A page address
 * passes pageKind() before a WebView takes it as its url. DiskFiles checks that a name is a plain
 * entry of its folder, and replaces a file by writing a temporary beside it and renaming;
 * clearTemporaries() removes what an interrupted write left.
 */
#include "engine/services.h"

#include <dirent.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "engine/printable.h"

namespace eng {

namespace {

// Without the cast, bytes of UTF-8 text from 0x80 up could be negative where char is signed and
// count as control characters.
bool control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

}  // namespace

std::string urlScheme(const std::string& url) {
  auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return {};
  std::string scheme = url.substr(0, colon);
  if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return {};
  for (char& c : scheme) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
    c = static_cast<char>(std::tolower(u));
  }
  return scheme;
}

std::string packagedFile(const std::string& address) { return address.substr(0, address.find_first_of("?#")); }

PageKind pageKind(const std::string& address) {
  if (address.empty() || std::any_of(address.begin(), address.end(), control)) return PageKind::Refused;
  const std::string scheme = urlScheme(address);
  if (scheme == "http" || scheme == "https") {
    const auto rest = address.find("://");
    const bool host = rest == scheme.size() && address.size() > rest + 3 && address.find(' ') == std::string::npos;
    return host ? PageKind::Remote : PageKind::Refused;
  }
  if (!scheme.empty()) return PageKind::Refused;
  const std::string file = packagedFile(address);
  const std::string folder = "html/";
  // The tests look at the file part alone, without query or fragment. "html/" itself, a folder,
  // and a path with ".." in it are refused.
  if (file.compare(0, folder.size(), folder) != 0 || file.size() == folder.size() || file.back() == '/' ||
      file.find("..") != std::string::npos || file.find('\\') != std::string::npos)
    return PageKind::Refused;
  return PageKind::Packaged;
}

void WebView::request(const std::string& address) {
  if (removed) return;
  // The listener may remove the view and drop the last handle to it, or
  // replace itself: keep both alive until it returns.
  auto self = weak_from_this().lock();
  // Copied because address may refer to a string the listener changes, such as this view's url.
  const std::string addr = address;
  requests.push_back(addr);
  PageRequestListener listener = onRequest;
  if (listener && !listener(addr)) return;
  if (removed) return;
  if (pageKind(addr) == PageKind::Refused) {
    warn() << "web: refused to load \"" << printable(addr) << "\" in " << (name.empty() ? "a web view" : name);
    return;
  }
  url = addr;
}

bool Links::allowedScheme(const std::string& url) {
  const std::string scheme = urlScheme(url);
  return scheme == "http" || scheme == "https" || scheme == "market" || scheme == "mailto";
}

bool Links::open(const std::string& url) {
  if (url.size() > kMaxAddress) {
    warn() << "links: refused to open \"" << printable(url) << "\": too long to open";
    return false;
  }
  if (std::any_of(url.begin(), url.end(), control) || !allowedScheme(url)) {
    warn() << "links: refused to open \"" << printable(url) << "\"";
    return false;
  }
  // From here true means handed over: a failure to open is told through failed(), during this call
  // or later.
  openExternally(url);
  return true;
}

void Links::failed(const std::string& address, const std::string& why) {
  warn() << "links: cannot open \"" << printable(address) << "\": " << why;
  if (onFailure) onFailure({address, why});
}

std::string storeWebPage(const std::string& url) {
  const std::string app = "//details?";
  // 7 is the length of "market:", which the scheme test has just shown to be there, in whatever
  // case.
  if (urlScheme(url) != "market" || url.compare(7, app.size(), app) != 0) return url;
  const std::string query = url.substr(7 + app.size());
  // Only a query of plain parameters, one of them a package id, is the store's page for an app.
  auto plain = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("._-~%=&", c) != nullptr;
  };
  if (query.empty() || !std::all_of(query.begin(), query.end(), plain)) return url;
  bool hasId = false;
  std::stringstream params(query);
  for (std::string p; std::getline(params, p, '&');) {
    // A size of 3 is a bare "id=", which names no package. With several ids the last non-empty one
    // decides.
    if (p.rfind("id=", 0) != 0 || p.size() == 3) continue;
    hasId = std::all_of(p.begin() + 3, p.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_';
    });
  }
  return hasId ? "https://play.google.com/store/apps/details?" + query : url;
}

namespace {

long long steadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// What xdg-open's failures mean (its manual's exit codes).
std::string exitWhy(const std::string& opener, int code) {
  std::string why = opener + " exited with status " + std::to_string(code);
  // For a bare name rfind() gives npos, and npos + 1 wraps to 0, so the whole name is compared.
  const std::string name = opener.substr(opener.rfind('/') + 1);
  if (name != "xdg-open") return why;
  switch (code) {
    case 1: return why + " (it was called wrongly)";
    case 2: return why + " (the address names nothing that exists)";
    case 3: return why + " (nothing on this system opens such an address)";
    case 4: return why + " (opening it failed)";
    default: return why;
  }
}

}  // namespace

SystemLinks::~SystemLinks() = default;  // openers still running go on alone

void SystemLinks::openExternally(const std::string& url) {
  const std::string address = storeWebPage(url);
  // Everything the child needs is made before the spawn.
  std::string prog = opener;
  std::string arg = address;
  // The address is one argument of its own, with no shell in between, so characters such as & have
  // no special meaning.
  char* argv[] = {prog.data(), arg.data(), nullptr};
  // The opener and the browser it starts talk a lot; our one line says what became of the link.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int err = ::posix_spawnp(&child, prog.c_str(), &quiet, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&quiet);
  // posix_spawnp() returns the error number itself rather than setting errno.
  if (err) {
    failed(address, opener + " cannot start (" + std::strerror(err) + ")");
    return;
  }
  // The pid is kept so that poll() can reap the child, which would otherwise stay a zombie once it
  // ends.
  children_.push_back({child, address, steadyMs()});
}

// Returns true while some opener still runs within its answer time, so the caller knows another
// poll() may bring news.
bool SystemLinks::poll() {
  const long long now = steadyMs();
  std::vector<Failure> failures;
  bool waiting = false;
  for (auto it = children_.begin(); it != children_.end();) {
    const bool answering = now - it->startedMs <= answerMs;
    int status = 0;
    const pid_t r = ::waitpid(it->pid, &status, WNOHANG);
    if (r == 0) {
      // Still running: an opener that outlives its answer time is the browser itself.
      waiting = waiting || answering;
      ++it;
      continue;
    }
    // An end first noticed after the answer time is reaped without a report: with answerMs at
    // 2000, a failure seen at 2001 ms stays silent. A waitpid() error also just drops the entry.
    if (r == it->pid && answering) {
      if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        failures.push_back({it->address, exitWhy(opener, WEXITSTATUS(status))});
      else if (WIFSIGNALED(status))
        failures.push_back({it->address, opener + " was ended by signal " + std::to_string(WTERMSIG(status))});
    }
    it = children_.erase(it);
  }
  // Told after the list is settled: a listener may open another link.
  for (const Failure& f : failures) failed(f.address, f.why);
  return waiting;
}

// An estimate by character class, in units of the font size: "a b" at size 20 is (0.5 + 0.25 +
// 0.5) * 20 = 25.
float TextMetrics::width(const std::string& line, float fontSize) {
  float ems = 0;
  for (size_t i = 0; i < line.size();) {
    const auto c = static_cast<unsigned char>(line[i]);
    // The lead byte tells the UTF-8 length: 0xC3 >> 5 is 6, so 2 bytes. A stray continuation byte
    // counts as 1, so the loop moves on whatever the input.
    const size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    ems += c == ' ' ? 0.25f : len >= 3 ? 1.f : 0.5f;
    i += len;
  }
  return ems * fontSize;
}

std::string Device::assetPath(const std::string& relative) const {
  if (assetRoot.empty() || assetRoot == ".") return relative;
  return assetRoot + "/" + relative;
}

DiskFiles::DiskFiles(std::string dir) : dir_(std::move(dir)) {}

// A name must be a single entry of the folder: '/' would lead elsewhere, and a NUL would cut the
// path short in the system calls.
bool DiskFiles::validName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

std::string DiskFiles::defaultDir(const std::string& app) {
  std::string base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Relative values are passed over, as the folder would then depend on the working directory. An
  // empty result means no folder could be found or made.
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    base = std::string(home) + "/.local/share";
  } else {
    return {};
  }
  const std::string dir = base + "/" + app;
  // Make each missing folder on the way.
  for (size_t pos = 1; pos != std::string::npos;) {
    // For "/a/b" this makes "/a", then finds no further slash, so part is the whole path and the
    // loop ends after making it.
    pos = dir.find('/', pos + 1);
    const std::string part = dir.substr(0, pos);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      warn() << "files: cannot make " << part << ": " << std::strerror(errno);
      return {};
    }
  }
  return dir;
}

bool DiskFiles::temporaryName(const std::string& entry) {
  // "NAME.tmp" was the fixed name of older builds; "NAME.tmp.XXXXXX" is ours.
  const auto at = entry.rfind(".tmp");
  if (at == std::string::npos || at == 0) return false;
  const std::string tail = entry.substr(at + 4);
  if (tail.empty()) return true;
  // The tail of "save.tmp.aB3xYz" is ".aB3xYz", a dot and six characters, as mkostemp() leaves it.
  if (tail.size() != 7 || tail[0] != '.') return false;
  return std::all_of(tail.begin() + 1, tail.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

bool DiskFiles::temporaryOf(const std::string& entry, const std::string& name) {
  // The last ".tmp" must start right where name ends, so for "a" neither "a.tmp.tmp" nor "ab.tmp"
  // matches.
  return validName(name) && entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
         entry.rfind(".tmp") == name.size() && temporaryName(entry);
}

std::optional<std::string> DiskFiles::read(const std::string& name) {
  if (!validName(name)) return std::nullopt;
  const std::string path = dir_ + "/" + name;
  // Only a regular file is a save: a pipe would block, a device never ends.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > static_cast<off_t>(kMaxBytes))
    return std::nullopt;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  // Checked again on what was opened, in case the name changed in between.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string out;
  char buf[16384];
  bool ok = true;
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
    if (out.size() > kMaxBytes) {  // grew since the check
      ok = false;
      break;
    }
  }
  ::close(fd);
  // A read that failed or grew too long gives nothing rather than a part of the file.
  if (!ok) return std::nullopt;
  return out;
}

bool DiskFiles::exists(const std::string& name) {
  struct stat st {};
  return validName(name) && ::lstat((dir_ + "/" + name).c_str(), &st) == 0;
}

namespace {
bool writeAll(int fd, const std::string& s) {
  size_t off = 0;
  while (off < s.size()) {
    ssize_t n = ::write(fd, s.data() + off, s.size() - off);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    off += static_cast<size_t>(n);
  }
  return true;
}

// Whether the file already is what writing these bytes would leave: a
// regular file, no link, the player's alone, holding exactly them. Views
// save their record on every exit, most often unchanged.
bool alreadyHolds(const std::string& path, const std::string& content) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st {};
  bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) == 0 &&
              st.st_size == static_cast<off_t>(content.size());
  char buf[16384];
  for (size_t off = 0; same;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Equal only if the end of the file and the end of content are reached together; a read
      // error counts as different.
      same = n == 0 && off == content.size();
      break;
    }
    const auto got = static_cast<size_t>(n);
    // The length test comes first and stops memcmp() from reading past content if the file grew.
    same = off + got <= content.size() && std::memcmp(buf, content.data() + off, got) == 0;
    off += got;
  }
  ::close(fd);
  return same;
}

void syncFolder(const std::string& dir) {
  // A rename or link is sure to outlast a power cut only once the folder is synced too. A failure
  // here is ignored, as the change itself is already made.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}
}  // namespace

bool DiskFiles::write(const std::string& name, const std::string& content) {
  if (!validName(name)) {
    warn() << "files: refused to write \"" << printable(name) << "\": not a plain file name";
    return false;
  }
  const std::string path = dir_ + "/" + name;
  if (alreadyHolds(path, content)) return true;
  // A fresh name, made exclusively: whatever is planted under a temporary's
  // name (a link, a folder) is neither followed nor in the way.
  std::string tmp = path + ".tmp.XXXXXX";
  // Fills in the X's within tmp itself and creates the file readable and writable by its owner
  // alone.
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    warn() << "files: cannot write " << path << ": " << std::strerror(errno);
    return false;
  }
  // The bytes must reach the disk before the rename, or a power cut could leave the real name on
  // an empty or partial file.
  bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
  int err = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    warn() << "files: cannot write " << path << ": " << std::strerror(err);
    ::unlink(tmp.c_str());
    return false;
  }
  if (crashBeforeRename) return false;  // as if the power went here
  // Replaces the old file in one step, so a reader finds either the old content or the new. Both
  // names are in one folder, hence on one file system, which rename() needs.
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    warn() << "files: cannot replace " << path << ": " << std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  syncFolder(dir_);
  return true;
}

bool DiskFiles::moveAside(const std::string& name, const std::string& to) {
  if (!validName(name) || !validName(to)) {
    warn() << "files: refused to move \"" << printable(name) << "\" to \"" << printable(to) << "\"";
    return false;
  }
  const std::string from = dir_ + "/" + name, dest = dir_ + "/" + to;
  int rc = ::rename(from.c_str(), dest.c_str());
  if (rc != 0 && (errno == EISDIR || errno == ENOTDIR || errno == ENOTEMPTY || errno == EEXIST)) {
    // An older copy of another kind stands there (a file where a folder
    // goes, or the other way round): it goes first.
    struct stat st {};
    if (::lstat(dest.c_str(), &st) == 0) {
      // rmdir() takes only an empty folder, so one with content stays and the move fails.
      if (S_ISDIR(st.st_mode) ? ::rmdir(dest.c_str()) == 0 : ::unlink(dest.c_str()) == 0)
        rc = ::rename(from.c_str(), dest.c_str());
    }
  }
  if (rc != 0) {
    warn() << "files: cannot move " << from << " to " << dest << ": " << std::strerror(errno);
    return false;
  }
  syncFolder(dir_);
  return true;
}

namespace {
// A copy of a regular file's bytes, made exclusively under `to`.
bool copyBytes(const std::string& from, const std::string& to) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (in < 0) return false;
  struct stat st {};
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(in);
    errno = EISDIR;
    return false;
  }
  int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (out < 0) {
    const int err = errno;
    ::close(in);
    errno = err;
    return false;
  }
  bool ok = true;
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(in, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    if (!writeAll(out, std::string(buf, static_cast<size_t>(n)))) {
      ok = false;
      break;
    }
  }
  int err = ok ? 0 : errno;
  if (ok && ::fsync(out) != 0) ok = false, err = errno;
  ::close(in);
  if (::close(out) != 0 && ok) ok = false, err = errno;
  // A partial copy must go: it would pass for a whole one, and later calls would find the name
  // taken.
  if (!ok) {
    ::unlink(to.c_str());
    errno = err;
  }
  return ok;
}
}  // namespace

bool DiskFiles::keepCopy(const std::string& name, const std::string& to) {
  if (!validName(name) || !validName(to)) return false;
  // After linking, both names share one file. The copy keeps its content because write() puts a
  // new file under the name by rename; writing in place would change both.
  const std::string from = dir_ + "/" + name, dest = dir_ + "/" + to;
  // A second link costs no room on a full disk; where links cannot be made,
  // the bytes are copied. A link itself is linked, never followed.
  bool ok = ::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, dest.c_str(), 0) == 0;
  // EEXIST means a copy is already there and stays, ENOENT that there is nothing to copy; neither
  // is a case for copying bytes.
  if (!ok && errno != EEXIST && errno != ENOENT) ok = copyBytes(from, dest);
  if (ok) syncFolder(dir_);
  return ok;
}

bool DiskFiles::remove(const std::string& name) {
  if (!validName(name)) {
    warn() << "files: refused to remove \"" << printable(name) << "\"";
    return false;
  }
  const std::string path = dir_ + "/" + name;
  struct stat st {};
  // lstat() sees a link as a link, so it is unlinked and its target stays; a folder goes only if
  // empty.
  const bool gone = ::lstat(path.c_str(), &st) == 0 &&
                    (S_ISDIR(st.st_mode) ? ::rmdir(path.c_str()) == 0 : ::unlink(path.c_str()) == 0);
  if (!gone) {
    warn() << "files: cannot remove " << path << ": " << std::strerror(errno);
    return false;
  }
  syncFolder(dir_);
  return true;
}

// Must not run during a write(), whose temporary matches too. Entries belonging to names not
// listed are left alone.
void DiskFiles::clearTemporaries(const std::vector<std::string>& names) {
  DIR* d = ::opendir(dir_.c_str());
  if (!d) return;
  // Collected first and removed after closedir(), since what readdir() returns for entries removed
  // meanwhile is unspecified.
  std::vector<std::string> stale;
  while (const dirent* e = ::readdir(d)) {
    const std::string entry = e->d_name;
    for (const std::string& name : names)
      if (temporaryOf(entry, name)) {
        stale.push_back(entry);
        break;
      }
  }
  ::closedir(d);
  for (const auto& entry : stale) {
    // Only files and links: a folder under such a name is not ours to empty.
    const std::string path = dir_ + "/" + entry;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(path.c_str());
  }
}

}  // namespace eng
