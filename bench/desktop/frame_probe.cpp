// Preloaded (LD_PRELOAD) into a program under measurement, the game or the
// bare one alike: notes the wall time and the CPU time at each presented
// frame and at each mouse button event the program takes, and the peak
// memory when it ends, without the program's knowing.
//
//   PROBE_OUT=FILE      where the notes go (one line each, written at the end)
//   PROBE_FRAMES=N      end the program right after its Nth presented frame
//   PROBE_LAUNCHED=T    the wall clock (seconds, as bash's EPOCHREALTIME) at
//                       which the program was launched: its loading before
//                       the probe runs counts in its start too
//
// Lines: "<kind> <n> <wall ns> <process cpu ns> <calling thread cpu ns>",
// kind l (launched, when known), s (the probe's start), p (present, n its
// number), d / u (button down / up, n the button), then "rss <peak KiB>".
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

struct Note {
  char kind;
  int n;
  int64_t wall, cpu, thread;
};
constexpr int kMaxNotes = 1 << 17;
Note notes[kMaxNotes];
int noteCount = 0;
int presented = 0;
int exitAfter = 0;
bool flushed = false;

int64_t now(clockid_t c) {
  timespec ts{};
  clock_gettime(c, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void note(char kind, int n) {
  if (noteCount >= kMaxNotes) return;
  notes[noteCount++] = {kind, n, now(CLOCK_MONOTONIC), now(CLOCK_PROCESS_CPUTIME_ID), now(CLOCK_THREAD_CPUTIME_ID)};
}

void flush() {
  if (flushed) return;
  flushed = true;
  const char* path = std::getenv("PROBE_OUT");
  if (!path) return;
  FILE* f = std::fopen(path, "w");
  if (!f) return;
  for (int i = 0; i < noteCount; ++i)
    std::fprintf(f, "%c %d %lld %lld %lld\n", notes[i].kind, notes[i].n, static_cast<long long>(notes[i].wall),
                 static_cast<long long>(notes[i].cpu), static_cast<long long>(notes[i].thread));
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  std::fprintf(f, "rss %ld\n", ru.ru_maxrss);
  std::fclose(f);
}

// "1704290000.123456" on the monotonic clock, or -1.
int64_t launched(const char* wall) {
  char* p = nullptr;
  const long long sec = std::strtoll(wall, &p, 10);
  if (p == wall || (*p != '.' && *p != ',')) return -1;
  int64_t ns = 0;
  int digits = 0;
  for (++p; *p >= '0' && *p <= '9' && digits < 9; ++p, ++digits) ns = ns * 10 + (*p - '0');
  if (digits == 0) return -1;
  for (; digits < 9; ++digits) ns *= 10;
  return sec * 1000000000 + ns - (now(CLOCK_REALTIME) - now(CLOCK_MONOTONIC));
}

template <class Fn>
Fn real(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

// Looked up here, before the program has threads: a lookup at a hook's first
// call could wait on the loader's lock while another thread loads a library.
void (*realPresent)(void*);
int (*realPoll)(void*);
int (*realWait)(void*);
int (*realWaitTimeout)(void*, int);

__attribute__((constructor)) void start() {
  if (const char* n = std::getenv("PROBE_FRAMES")) exitAfter = std::atoi(n);
  note('s', 0);
  if (const char* t = std::getenv("PROBE_LAUNCHED")) {
    const int64_t at = launched(t);
    if (at > 0 && noteCount < kMaxNotes) notes[noteCount++] = {'l', 0, at, 0, 0};
  }
  realPresent = real<void (*)(void*)>("SDL_RenderPresent");
  realPoll = real<int (*)(void*)>("SDL_PollEvent");
  realWait = real<int (*)(void*)>("SDL_WaitEvent");
  realWaitTimeout = real<int (*)(void*, int)>("SDL_WaitEventTimeout");
}

__attribute__((destructor)) void end() { flush(); }

// SDL_Event begins with its type; the mouse button events carry the button
// at a fixed place (type, timestamp, windowID, which, then the button byte).
constexpr uint32_t kButtonDown = 0x401, kButtonUp = 0x402;
void noteEvent(const void* ev, int got) {
  if (!got || !ev) return;
  const auto* words = static_cast<const uint32_t*>(ev);
  if (words[0] == kButtonDown || words[0] == kButtonUp)
    note(words[0] == kButtonDown ? 'd' : 'u', static_cast<const uint8_t*>(ev)[16]);
}

}  // namespace

extern "C" {

void SDL_RenderPresent(void* renderer) {
  realPresent(renderer);
  note('p', ++presented);
  if (exitAfter > 0 && presented >= exitAfter) {
    flush();
    _exit(0);
  }
}

int SDL_PollEvent(void* ev) {
  const int got = realPoll(ev);
  noteEvent(ev, got);
  return got;
}

int SDL_WaitEvent(void* ev) {
  const int got = realWait(ev);
  noteEvent(ev, got);
  return got;
}

int SDL_WaitEventTimeout(void* ev, int ms) {
  const int got = realWaitTimeout(ev, ms);
  noteEvent(ev, got);
  return got;
}

}  // extern "C"
