#include "desktop/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace desktop {

namespace {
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
    auto open = [](void* self) -> int {
      static_cast<SdlAudio*>(self)->openDevice();
      return 0;
    };
    opener_ = SDL_CreateThread(open, "audio open", this);
    if (opener_) return;
  }
  openDevice();
  settle();
}

void SdlAudio::ready() {
  if (!opener_) return;
  SDL_WaitThread(opener_, nullptr);
  opener_ = nullptr;
  settle();  // here: the paused device's lock belongs to the thread that plays
}

void SdlAudio::openDevice() {
  snd_lib_error_set_handler(quietAlsa);
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      eng::warn() << "audio: no audio device (" << SDL_GetError() << "), running silent";
      return;
    }
    ownsSubsystem_ = true;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    eng::warn() << "audio: cannot open the mixer (" << Mix_GetError() << "), running silent";
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kMixerChannels);
  // Nothing else may pick one of the game's channels on its own.
  Mix_ReserveChannels(kMixerChannels);
  // The mixer keeps its device's number to itself: it is the one device open.
  for (SDL_AudioDeviceID id = 1; id <= 16 && !device_; ++id)
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) device_ = id;
  Mix_ChannelFinished(channelDone);
}

void SdlAudio::settle() {
  ready();
  if (!open_ || !device_ || paused_ || Mix_Playing(-1) > 0) return;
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
  ready();
  if (open_) {
    Mix_ChannelFinished(nullptr);
    resume();  // the device's thread must run to close
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks_)
      if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
  }
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

eng::Sound SdlAudio::load(const std::string& path) {
  ready();
  auto it = ids_.find(path);
  if (it != ids_.end()) return eng::Sound{path, it->second};
  if (!open_) return eng::Sound{path, -1};
  const std::string file = root_.empty() || root_ == "." ? path : root_ + "/" + path;
  Mix_Chunk* c = Mix_LoadWAV(file.c_str());
  if (!c) {
    eng::warn() << "audio: cannot load " << file << " (" << Mix_GetError() << ")";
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
  Mix_HaltChannel(ch);
  if (s.silent() || s.id >= static_cast<int>(chunks_.size())) return;
  Mix_Chunk* c = chunks_[static_cast<size_t>(s.id)];
  resume();
  int got = fadeInMs > 0 ? Mix_FadeInChannel(ch, c, mixerLoops(repeats), fadeInMs)
                         : Mix_PlayChannel(ch, c, mixerLoops(repeats));
  if (got < 0) eng::warn() << "audio: cannot play " << s.path << " (" << Mix_GetError() << ")";
}

void SdlAudio::stop(int channel) {
  ready();
  int ch = mixerChannel(channel);
  if (ch < 0) {
    eng::warn() << "audio: no channel " << channel;
    return;
  }
  if (open_) Mix_HaltChannel(ch);
}

void SdlAudio::setVolume(int channel, float volume) {
  ready();
  int ch = mixerChannel(channel);
  if (ch < 0) {
    eng::warn() << "audio: no channel " << channel;
    return;
  }
  if (open_) Mix_Volume(ch, mixerVolume(volume));
}

}  // namespace desktop
