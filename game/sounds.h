// The 84 sound effects, loaded once at start-up from "sound/".
#pragma once

#include "engine/services.h"

namespace game {

// (handle, file). "sound/kachi20.wav" is loaded twice, on purpose.
#define GAME_SOUNDS(X)                                                     \
  X(switch_1_sound, "sound/switch1.wav")                                   \
  X(switch_3_sound, "sound/switch3.wav")                                   \
  X(switch_4_sound, "sound/switch4.wav")                                   \
  X(door_1_sound, "sound/antique_door.wav")                                \
  X(bag_key_open_sound, "sound/kachi18.wav")                               \
  X(bag_open_sound, "sound/close04.wav")                                   \
  X(hikidasi_locked_sound, "sound/open_tyotto2.wav")                       \
  X(desk_hikidasi_open_sound, "sound/open49.wav")                          \
  X(desk_hikidasi_close_sound, "sound/close03.wav")                        \
  X(enogu_huta_open_sound, "sound/kkj3400.wav")                            \
  X(brush_sound, "sound/brush_sound2.wav")                                 \
  X(hude_sound, "sound/hude2.wav")                                         \
  X(sukureipa_sound, "sound/sukureipa.wav")                                \
  X(clock_zennmai_in_sound, "sound/kachi20.wav")                           \
  X(clock_zennmai_sound, "sound/kachi29.wav")                              \
  X(clock_hari_sound, "sound/clock01.wav")                                 \
  X(key_open_sound, "sound/kachi20.wav")                                   \
  X(key_open2_sound, "sound/key_sound.wav")                                \
  X(book_move_sound, "sound/tm2_pon002.wav")                               \
  X(antique_key_sound, "sound/kachi42.wav")                                \
  X(antique_key_toru_sound, "sound/konojiji_o.wav")                        \
  X(kannnuki_sound, "sound/kkj458.wav")                                    \
  X(kanagu_oku_sound, "sound/put_kanagu.wav")                              \
  X(woodbox_key_sound, "sound/woodbox_key.wav")                            \
  X(neji_sound, "sound/kachi12.wav")                                       \
  X(handle_soutyaku_sound, "sound/kkj3750.wav")                            \
  X(handle_hiku_sound, "sound/DOORS017.wav")                               \
  X(put_slot_sound, "sound/put_slot.wav")                                  \
  X(slot_fall_sound, "sound/slot_fall.wav")                                \
  X(bank_sound, "sound/bank_open.wav")                                     \
  X(bank_hikidasi_sound, "sound/bank_hikidasi_open.wav")                   \
  X(bank_hikidasi_ue_sound, "sound/bank_hikidasi_ue_open.wav")             \
  X(bottle_sound, "sound/water_glass.wav")                                 \
  X(saikoro_glass_sound, "sound/GLASS001.wav")                             \
  X(saikoro_bank_sound, "sound/saikoro.wav")                               \
  X(glass_sen_sound, "sound/open09.wav")                                   \
  X(coin_sound, "sound/HOUSE039.wav")                                      \
  X(floor_open_sound, "sound/floor_open.wav")                              \
  X(floor_close_sound, "sound/floor_close.wav")                            \
  X(match_sound, "sound/fire03_a.wav")                                     \
  X(book_close_sound, "sound/tm2_book003.wav")                             \
  X(book_sound, "sound/paper00.wav")                                       \
  X(door_locked_sound, "sound/door-close.wav")                             \
  X(door_open_sound, "sound/door_open.wav")                                \
  X(door_open2_sound, "sound/test_open.wav")                               \
  X(minibox_switch_sound, "sound/minibox_switch.wav")                      \
  X(woodbox_dokeru_sound, "sound/woodbox_dokeru.wav")                      \
  X(woodbox_put_sound, "sound/woodbox_put.wav")                            \
  X(woodbox_open_sound, "sound/woodbox_open.wav")                          \
  X(woodbox_close_sound, "sound/woodbox_close.wav")                        \
  X(woodbox_tyotto_open_sound, "sound/woodbox_tyotto_open.wav")            \
  X(bank_switch_sound, "sound/bank_switch.wav")                            \
  X(con_bank_open_sound, "sound/metal_door_close_2.wav")                   \
  X(con_bank_close_sound, "sound/metal_door_close.wav")                    \
  X(con_bank_seikai_sound, "sound/cursor17.wav")                           \
  X(con_bank_huseikai_sound, "sound/beep01.wav")                           \
  X(con_key_open_sound, "sound/key_open_k.wav")                            \
  X(con_door_knob_sound, "sound/door_latch.wav")                           \
  X(con_door_knob_modosu_sound, "sound/door_knob_modosu.wav")              \
  X(hikidasi_open_sound, "sound/open54.wav")                               \
  X(hikidasi_close_sound, "sound/close12.wav")                             \
  X(bigbox_close_sound, "sound/doornobu_k.wav")                            \
  X(omori1_open_sound, "sound/omori_open.wav")                             \
  X(key_put_sound, "sound/key_put.wav")                                    \
  X(himo_sound, "sound/neji_k.wav")                                        \
  X(hasigo_sound, "sound/pipe_isu.wav")                                    \
  X(tennbinn_put_sound, "sound/3141.wav")                                  \
  X(omori_put_sound, "sound/mori.wav")                                     \
  X(con_switch_sound, "sound/suitti_k.wav")                                \
  X(hasami_memo_sound, "sound/scissors2.wav")                              \
  X(hasami_sound, "sound/scissors1.wav")                                   \
  X(cut_sound, "sound/cut00.wav")                                          \
  X(haisuikou_sound, "sound/2526.wav")                                     \
  X(nobasu_sound, "sound/2515.wav")                                        \
  X(monosasi_sound, "sound/5008.wav")                                      \
  X(saigo_sikake_sound, "sound/saigo_sikake.wav")                          \
  X(saigo_door_sound, "sound/metal_door_open_k.wav")                       \
  X(item_get_sound, "sound/item03.wav")                                    \
  X(item_select_sound, "sound/walkman_switch_osu.wav")                     \
  X(item_sound, "sound/sha01.wav")                                         \
  X(menu_sound, "sound/sha00.wav")                                         \
  X(button_sound, "sound/CLICKS026.wav")                                   \
  X(success_sound, "sound/HIGHTECH014.wav")                                \
  X(opening_sound, "sound/aaa.wav")

// Holds one eng::Sound for each row of GAME_SOUNDS. The list is the one place to add or drop a
// sound: its row gives the field here, the load in loadAll and the entry in soundTable. The fields
// have no file loaded until loadAll has run, so that call must come before a handle is given to
// play.
struct Sounds {
// Turns a row into a member declaration: X(coin_sound, "sound/HOUSE039.wav") becomes eng::Sound
// coin_sound. The file is not used here, but the macro must accept it because each row passes both
// columns. A handle has to be a valid C++ identifier and may appear in one row only, since a
// second would declare the same member twice and fail to compile. A file may repeat:
// clock_zennmai_in_sound and key_open_sound share one and remain separate fields.
#define GAME_SOUND_FIELD(name, file) eng::Sound name;
  // The rows' order becomes the order of the fields, of the loads in loadAll and of the entries in
  // soundTable. The helper macro is undefined straight afterwards so that it does not leak into
  // the files that include this header, while GAME_SOUNDS has to stay defined for sounds.cpp to
  // expand.
  GAME_SOUNDS(GAME_SOUND_FIELD)
#undef GAME_SOUND_FIELD
  void loadAll(eng::Audio& audio);
};

// Describes a sound as plain text and holds no loaded sound, so the table can be read before
// loadAll has run. soundTable fills it by position from {#name, file}, so the two fields must keep
// this order. Swapping them would still compile, as both have the same type, and would silently
// exchange names and files.
struct SoundFile {
  // The name of the field in Sounds, made from the list by the preprocessor's # operator, such as
  // "coin_sound". Renaming a handle in the list therefore changes this text too, and code that
  // compares it with a written name has to follow. It points to a string literal and must not be
  // freed.
  const char* handle;
  // The path as the list spells it, "sound/" included, and the same text that loadAll passes to
  // the audio. It does not identify a row: "sound/kachi20.wav" stands in two of them, so a search
  // by file can match more than one handle.
  const char* file;
};
// Every handle with its file, in table order.
const SoundFile* soundTable(int& count);

// Plays a handle on one of the game's channels.
void play(const eng::Sound& s, int channel, int repeats = 0, int fadeInMs = 0);

}  // namespace game
