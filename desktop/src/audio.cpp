#include "desktop/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "desktop/late_library.h"
#include "engine/log.h"

namespace desktop {

namespace {

// SDL_mixer, loaded when the device opens, on the opener's thread (its
// decoders bring a dozen libraries more: MIDI, trackers, Opus, sound servers).
#define TOVALUNE_MIXER_CALLS(X)                                                                     \
  X(Mix_, OpenAudio) X(Mix_, CloseAudio) X(Mix_, AllocateChannels) X(Mix_, ReserveChannels)          \
  X(Mix_, ChannelFinished) X(Mix_, Playing) X(Mix_, HaltChannel) X(Mix_, LoadWAV) X(Mix_, FreeChunk) \
  X(Mix_, PlayChannel) X(Mix_, FadeInChannel) X(Mix_, Volume)

struct Mixer {
  TOVALUNE_MIXER_CALLS(TOVALUNE_LATE_MEMBER)
  LateLibrary lib{"libSDL2_mixer-2.0.so.0"};
  Mixer() { TOVALUNE_MIXER_CALLS(TOVALUNE_LATE_FIND) }
};

// Loaded once, by the first device to open.
const Mixer& mix() {
  static const Mixer m;
  return m;
}

// A channel ended (in the mixer's own thread): wake the main loop, which
// pauses the device when nothing plays any more.
void SDLCALL channelDone(int) {
  SDL_Event ev{};
  ev.type = SDL_USEREVENT;
  SDL_PushEvent(&ev);
}

// The sound library's own error lines (eight of them without a sound card)
// say nothing a player can use; the game says in one line what happened.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

int mixerChannel(int gameChannel) {
  if (!eng::Audio::validChannel(gameChannel)) return -1;
  return gameChannel - 1;
}

int mixerLoops(int repeats) { return repeats < 0 ? -1 : repeats; }

int mixerVolume(float volume) {
  if (!(volume >= 0)) return 0;  // NaN too
  return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

SdlAudio::SdlAudio(std::string assetRoot, Opening opening) : root_(std::move(assetRoot)) {
  if (opening == Opening::Behind) {
    waiting_ = true;
    return;
  }
  openDevice();
  settle();
}

void SdlAudio::beginOpening() {
  if (!waiting_) return;
  waiting_ = false;
  auto open = [](void* self) -> int {
    static_cast<SdlAudio*>(self)->openBehind();
    return 0;
  };
  opener_ = SDL_CreateThread(open, "audio open", this);
  if (opener_) return;
  openBehind();  // no thread to be had: here, then
  opened();
}

// On the opener's thread: the device, then the sounds asked for meanwhile,
// decoded here rather than in the caller's start-up.
void SdlAudio::openBehind() {
  openDevice();
  std::unique_lock lk(lock_);
  while (!asked_.empty()) {
    const std::vector<Asked> batch = std::exchange(asked_, {});
    lk.unlock();
    std::vector<Mix_Chunk*> got;
    for (const Asked& a : batch) got.push_back(open_ ? decode(a.file) : nullptr);
    lk.lock();
    for (size_t i = 0; i < batch.size(); ++i) {
      if (batch[i].id >= 0)
        chunks_[static_cast<size_t>(batch[i].id)] = got[i];
      else if (got[i])
        mix().FreeChunk(got[i]);
    }
  }
  behindDone_ = true;
}

Mix_Chunk* SdlAudio::decode(const std::string& file) {
  Mix_Chunk* c = mix().LoadWAV(file.c_str());
  if (!c) eng::warn() << "audio: cannot load " << file << " (" << Mix_GetError() << ")";
  return c;
}

std::string SdlAudio::fileOf(const std::string& path) const {
  return root_.empty() || root_ == "." ? path : root_ + "/" + path;
}

bool SdlAudio::opening() {
  if (waiting_) return true;
  if (!opener_) return false;
  std::lock_guard lk(lock_);
  return !behindDone_;
}

void SdlAudio::ready() {
  beginOpening();
  if (!opener_) return;
  SDL_WaitThread(opener_, nullptr);
  opener_ = nullptr;
  opened();
}

void SdlAudio::opened() {
  if (open_)
    for (const auto& [ch, v] : volumes_) mix().Volume(ch, v);
  volumes_.clear();
  settle();  // here: the paused device's lock belongs to the thread that plays
}

void SdlAudio::openDevice() {
  snd_lib_error_set_handler(quietAlsa);
  if (!mix().lib.usable()) {
    eng::warn() << "audio: no sound mixer (" << mix().lib.why() << "), running silent";
    return;
  }
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      eng::warn() << "audio: no audio device (" << SDL_GetError() << "), running silent";
      return;
    }
    ownsSubsystem_ = true;
  }
  if (mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    eng::warn() << "audio: cannot open the mixer (" << Mix_GetError() << "), running silent";
    return;
  }
  open_ = true;
  mix().AllocateChannels(kMixerChannels);
  // Nothing else may pick one of the game's channels on its own.
  mix().ReserveChannels(kMixerChannels);
  // The mixer keeps its device's number to itself: it is the one device open.
  for (SDL_AudioDeviceID id = 1; id <= 16 && !device_; ++id)
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) device_ = id;
  mix().ChannelFinished(channelDone);
}

void SdlAudio::settle() {
  if (opening()) return;  // nothing plays before it is open
  ready();
  if (!open_ || !device_ || paused_ || mix().Playing(-1) > 0) return;
  SDL_PauseAudioDevice(device_, 1);
  // A paused device's thread still wakes every buffer to write silence;
  // holding its lock parks it until a sound plays.
  SDL_LockAudioDevice(device_);
  paused_ = true;
}

void SdlAudio::resume() {
  if (!paused_) return;
  SDL_UnlockAudioDevice(device_);
  SDL_PauseAudioDevice(device_, 0);
  paused_ = false;
}

SdlAudio::~SdlAudio() {
  waiting_ = false;  // never begun: nothing to open only to close
  ready();
  if (open_) {
    mix().ChannelFinished(nullptr);
    resume();  // the device's thread must run to close
    mix().HaltChannel(-1);
    for (Mix_Chunk* c : chunks_)
      if (c) mix().FreeChunk(c);
    mix().CloseAudio();
  }
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

eng::Sound SdlAudio::load(const std::string& path) {
  if (waiting_ || opener_) {
    // Until the device is open behind, a sound is only noted, and decoded
    // there; a file that cannot be read is silent at once, as it would be.
    std::lock_guard lk(lock_);
    if (waiting_ || !behindDone_) {
      auto it = ids_.find(path);
      if (it != ids_.end()) return eng::Sound{path, it->second};
      const std::string file = fileOf(path);
      int id = -1;
      if (::access(file.c_str(), R_OK) == 0) {
        id = static_cast<int>(chunks_.size());
        chunks_.push_back(nullptr);
      }
      ids_[path] = id;
      asked_.push_back({file, id});  // one that cannot be read still says so, if the device opens
      return eng::Sound{path, id};
    }
  }
  ready();
  auto it = ids_.find(path);
  if (it != ids_.end()) return eng::Sound{path, it->second};
  if (!open_) return eng::Sound{path, -1};
  Mix_Chunk* c = decode(fileOf(path));
  if (!c) {
    ids_[path] = -1;
    return eng::Sound{path, -1};
  }
  int id = static_cast<int>(chunks_.size());
  chunks_.push_back(c);
  ids_[path] = id;
  return eng::Sound{path, id};
}

void SdlAudio::play(const eng::Sound& s, int channel, int repeats, int fadeInMs) {
  ready();
  int ch = mixerChannel(channel);
  if (ch < 0) {
    eng::warn() << "audio: no channel " << channel;
    return;
  }
  if (!open_) return;
  mix().HaltChannel(ch);
  if (s.silent() || s.id >= static_cast<int>(chunks_.size())) return;
  Mix_Chunk* c = chunks_[static_cast<size_t>(s.id)];
  if (!c) return;  // noted behind, and it would not decode
  resume();
  int got = fadeInMs > 0 ? mix().FadeInChannel(ch, c, mixerLoops(repeats), fadeInMs)
                         : mix().PlayChannel(ch, c, mixerLoops(repeats));
  if (got < 0) eng::warn() << "audio: cannot play " << s.path << " (" << Mix_GetError() << ")";
}

void SdlAudio::stop(int channel) {
  int ch = mixerChannel(channel);
  if (ch < 0) {
    eng::warn() << "audio: no channel " << channel;
    return;
  }
  if (opening()) return;  // nothing plays yet
  ready();
  if (open_) mix().HaltChannel(ch);
}

void SdlAudio::setVolume(int channel, float volume) {
  int ch = mixerChannel(channel);
  if (ch < 0) {
    eng::warn() << "audio: no channel " << channel;
    return;
  }
  if (opening()) {
    volumes_[ch] = mixerVolume(volume);  // set once it is open
    return;
  }
  ready();
  if (open_) mix().Volume(ch, mixerVolume(volume));
}

}  // namespace desktop
