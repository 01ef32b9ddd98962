// Sound effects through SDL_mixer. Without an audio device everything stays
// silent and the game runs on.
#pragma once

#include <map>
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
  // Behind: the device is opened on a thread of its own (while the window
  // opens, say); every call waits for it first.
  enum class Opening { Now, Behind };
  explicit SdlAudio(std::string assetRoot, Opening opening = Opening::Now);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  eng::Sound load(const std::string& path) override;
  void play(const eng::Sound& s, int channel, int repeats = 0, int fadeInMs = 0) override;
  void stop(int channel) override;
  void setVolume(int channel, float volume) override;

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
  void ready();  // the device opened, if it was opened behind
  void resume();
  std::string root_;
  bool open_ = false;
  unsigned device_ = 0;  // the mixer's device (0: unknown, never paused)
  bool paused_ = false;
  bool ownsSubsystem_ = false;
  std::vector<Mix_Chunk*> chunks_;
  std::map<std::string, int> ids_;
  SDL_Thread* opener_ = nullptr;  // SDL's own, which frees what SDL keeps per thread
};

}  // namespace desktop
