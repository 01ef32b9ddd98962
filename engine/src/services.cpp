#include "engine/services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include "engine/log.h"
#include <sstream>

namespace eng {

void WebView::request(const std::string& address) {
  if (removed) return;
  // The listener may remove the view and drop the last handle to it, or
  // replace itself: keep both alive until it returns.
  auto self = weak_from_this().lock();
  const std::string addr = address;
  requests.push_back(addr);
  PageRequestListener listener = onRequest;
  if (!listener || listener(addr)) {
    if (!removed) url = addr;
  }
}

bool Links::allowedScheme(const std::string& url) {
  auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string scheme = url.substr(0, colon);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "http" || scheme == "https" || scheme == "market" || scheme == "mailto";
}

bool Links::open(const std::string& url) {
  const bool control = std::any_of(url.begin(), url.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
  });
  if (control || !allowedScheme(url)) {
    std::string shown;  // one line, whatever the address holds
    for (char c : url) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(c));
        shown += buf;
      } else {
        shown += c;
      }
    }
    warn() << "links: refused to open \"" << shown << "\"";
    return false;
  }
  openExternally(url);
  return true;
}

void SystemLinks::openExternally(const std::string& url) {
  // Everything the child needs is made before the fork.
  std::string prog = opener;
  std::string arg = url;
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t child = ::fork();
  if (child < 0) {
    warn() << "links: cannot start " << opener << ": " << std::strerror(errno);
    return;
  }
  if (child == 0) {
    // A grandchild runs the opener, so that nobody has to wait for it.
    if (::fork() == 0) {
      ::execvp(argv[0], argv);
      ::_exit(127);
    }
    ::_exit(0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

std::string Device::assetPath(const std::string& relative) const {
  if (assetRoot.empty() || assetRoot == ".") return relative;
  return assetRoot + "/" + relative;
}

DiskFiles::DiskFiles(std::string dir) : dir_(std::move(dir)) {}

bool DiskFiles::validName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

std::string DiskFiles::defaultDir(const std::string& app) {
  std::string base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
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
    pos = dir.find('/', pos + 1);
    const std::string part = dir.substr(0, pos);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      warn() << "files: cannot make " << part << ": " << std::strerror(errno);
      return {};
    }
  }
  return dir;
}

std::optional<std::string> DiskFiles::read(const std::string& name) {
  if (!validName(name)) return std::nullopt;
  std::ifstream in(dir_ + "/" + name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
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
}  // namespace

bool DiskFiles::write(const std::string& name, const std::string& content) {
  if (!validName(name)) {
    warn() << "files: refused to write \"" << name << "\": not a plain file name";
    return false;
  }
  const std::string path = dir_ + "/" + name;
  const std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    warn() << "files: cannot write " << path << ": " << std::strerror(errno);
    return false;
  }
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
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    warn() << "files: cannot replace " << path << ": " << std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace eng
