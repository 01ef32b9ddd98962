// What the tavern's two reel machines share: the strip of symbols, the fixed
// result the reels always end on, and the five switches' places.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "slotMachine.h"
#include "stage/zones.h"

namespace game::tavern {

// One strip, the lowest symbol first; its third symbol (a replay) stands in
// the window's middle row at rest.
inline const std::vector<std::string>& reelSymbols() {
  static const std::vector<std::string> s = {"img/tavern/slot_chelly.png", "img/tavern/slot_orange.png",
                                             "img/tavern/slot_replay.png", "img/tavern/slot_plum.png",
                                             "img/tavern/slot_replay.png"};
  return s;
}

// Cherry, plum, replay, replay, orange, reel 1 to 5, whenever they are stopped.
inline const std::vector<std::string>& reelResult() {
  static const std::vector<std::string> r = {"img/tavern/slot_chelly.png", "img/tavern/slot_plum.png",
                                             "img/tavern/slot_replay.png", "img/tavern/slot_replay.png",
                                             "img/tavern/slot_orange.png"};
  return r;
}

inline constexpr std::array<stage::Box, 5> kSwitches{{{88, 158.5f, 56.5f, 51.5f},
                                                      {150, 160.5f, 54.5f, 48},
                                                      {209.5f, 160.3f, 57.5f, 49},
                                                      {269.5f, 160.5f, 54, 49.5f},
                                                      {326.5f, 158.5f, 54.5f, 49}}};

// The stop buttons at the switches' places, with these normal pictures
// (pressed: the see-through square).
inline std::vector<SlotButtonSpec> stopButtons(const std::array<std::string, 5>& pictures) {
  std::vector<SlotButtonSpec> out;
  for (size_t i = 0; i < kSwitches.size(); ++i) {
    const stage::Box& b = kSwitches[i];
    out.push_back({pictures[i], "img/sikaku.png", b.width, b.height, b.left, b.top});
  }
  return out;
}

}  // namespace game::tavern
