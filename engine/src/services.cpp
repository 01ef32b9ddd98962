#include "engine/services.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace eng {

void WebView::request(const std::string& address) {
  if (removed) return;
  if (!onRequest || onRequest(address)) {
    if (!removed) url = address;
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
  if (!allowedScheme(url)) {
    std::cerr << "links: refused to open \"" << url << "\"\n";
    return false;
  }
  openExternally(url);
  return true;
}

std::string Device::assetPath(const std::string& relative) const {
  if (assetRoot.empty() || assetRoot == ".") return relative;
  return assetRoot + "/" + relative;
}

DiskFiles::DiskFiles(std::string dir) : dir_(std::move(dir)) {}

std::optional<std::string> DiskFiles::read(const std::string& name) {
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
  const std::string path = dir_ + "/" + name;
  const std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    std::cerr << "files: cannot write " << path << ": " << std::strerror(errno) << "\n";
    return false;
  }
  bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
  int err = errno;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    std::cerr << "files: cannot write " << path << ": " << std::strerror(err) << "\n";
    ::unlink(tmp.c_str());
    return false;
  }
  if (crashBeforeRename) return false;  // as if the power went here
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    std::cerr << "files: cannot replace " << path << ": " << std::strerror(errno) << "\n";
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
