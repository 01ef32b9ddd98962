// Shared libraries the desktop loads itself when they are first needed,
// instead of linking them: a linked library loads before main, and every
// symbol the GL driver looks up while the window opens searches it too,
// milliseconds of the start. The sound mixer, the font library and
// fontconfig come so, on the threads that begin once the first frame shows.
#pragma once

#include <dlfcn.h>

#include <string>

namespace desktop {

// A library by its soname and the functions found in it. One that cannot be
// loaded, or lacks a function, is not usable, and says why. Never unloaded:
// threads of its own may still run in it at the exit. Through dlopen, not
// SDL: SDL keeps an error per thread, never freed on threads not its own.
class LateLibrary {
 public:
  explicit LateLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) fail();
  }
  template <class Fn>
  void find(Fn& fn, const char* name) {
    if (!usable_) return;
    fn = reinterpret_cast<Fn>(dlsym(handle_, name));
    if (!fn) fail();
  }
  bool usable() const { return usable_; }
  const std::string& why() const { return why_; }

 private:
  void fail() {
    usable_ = false;
    const char* e = dlerror();
    why_ = e ? e : "unknown error";
  }
  void* handle_;
  bool usable_ = true;
  std::string why_;
};

}  // namespace desktop

// For a list of calls X(prefix, name): a member `name` of the function's own
// type, and the finding of it in a LateLibrary member `lib`.
#define TOVALUNE_LATE_MEMBER(prefix, name) decltype(&prefix##name) name = nullptr;
#define TOVALUNE_LATE_FIND(prefix, name) lib.find(name, #prefix #name);
