// Sound effects through SDL_mixer. Without an audio device everything stays
// silent and the game runs on.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/services.h"

struct Mix_Chunk;
struct SDL_Thread;

namespace desktop {

// The mixer channel that plays the game's channel 1..32; -1 for any other.
int mixerChannel(int gameChannel);
// How many mixer channels the game's channels need.
inline constexpr int kMixerChannels = eng::kChannels;

// What SDL_mixer's loop count should be for the game's repeats (extra plays;
// a negative count plays for ever).
int mixerLoops(int repeats);
// Mixer volume (0..128) for the game's 0..1.
int mixerVolume(float volume);

class SdlAudio : public eng::Audio {
 public:
  // Behind: the device is opened on a thread of its own, begun by
  // beginOpening() (once the window shows, say) or by the first call that
  // needs it; until it is open, load() only notes a sound, decoded on that
  // thread, a volume is kept to be set, a stop or settle() has nothing to
  // do, and play() and the questions begin it if need be and wait for it.
  enum class Opening { Now, Behind };
  explicit SdlAudio(std::string assetRoot, Opening opening = Opening::Now);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  eng::Sound load(const std::string& path) override;
  void play(const eng::Sound& s, int channel, int repeats = 0, int fadeInMs = 0) override;
  void stop(int channel) override;
  void setVolume(int channel, float volume) override;

  void beginOpening();

  bool open() {
    ready();
    return open_;
  }

  // The device runs only while a channel plays: settle() pauses it once every
  // channel is done (a play resumes it). The main loop calls it after events;
  // a channel that ends while the loop sleeps wakes it with an event.
  void settle();
  bool paused() {
    ready();
    return paused_;
  }

 private:
  void openDevice();
  void openBehind();
  Mix_Chunk* decode(const std::string& file);
  std::string fileOf(const std::string& path) const;
  bool opening();  // behind, and not open yet
  void ready();    // the device opened, if it was opened behind
  void opened();   // on the caller's thread, once it opened behind
  void resume();
  std::string root_;
  bool open_ = false;
  unsigned device_ = 0;  // the mixer's device (0: unknown, never paused)
  bool paused_ = false;
  bool ownsSubsystem_ = false;
  std::vector<Mix_Chunk*> chunks_;  // null: not decoded (yet)
  std::map<std::string, int> ids_;
  std::map<int, int> volumes_;  // mixer channel volumes set while it opened
  bool waiting_ = false;  // opened behind, not begun yet
  SDL_Thread* opener_ = nullptr;  // SDL's own, which frees what SDL keeps per thread
  // While the opener runs, what load() noted for it; these and chunks_
  // under lock_.
  struct Asked {
    std::string file;
    int id;  // -1: unreadable, decoded only to say why
  };
  std::mutex lock_;
  std::vector<Asked> asked_;
  bool behindDone_ = false;
};

}  // namespace desktop
