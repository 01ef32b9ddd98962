/*
 * Expands the GAME_SOUNDS list once into loads and once into a table of names and files, and
 * passes playback on to the engine's audio.
 */
#include "sounds.h"

#include "engine/engine.h"

namespace game {

void Sounds::loadAll(eng::Audio& audio) {
#define GAME_SOUND_LOAD(name, file) name = audio.load(file);
  GAME_SOUNDS(GAME_SOUND_LOAD)
#undef GAME_SOUND_LOAD
}

const SoundFile* soundTable(int& count) {
  static const SoundFile table[] = {
#define GAME_SOUND_ROW(name, file) {#name, file},
      GAME_SOUNDS(GAME_SOUND_ROW)
#undef GAME_SOUND_ROW
  };
  // Worked out from the array itself, so it follows the list when rows are added or dropped.
  count = static_cast<int>(sizeof(table) / sizeof(table[0]));
  return table;
}

void play(const eng::Sound& s, int channel, int repeats, int fadeInMs) {
  eng::E().audio().play(s, channel, repeats, fadeInMs);
}

}  // namespace game
