/*
 * A shared flag notes that a back press was taken, so the listener claims a release only after
 * such a press; other keys return false.
 */
#include "android/hardKeyListener.h"

#include <memory>

namespace game {

eng::KeyListener hardKeyListener() {
  auto held = std::make_shared<bool>(false);
  eng::KeyListener listener = [held](const std::string& key, const std::string& phase) {
    if (key != "back") return false;
    if (phase == "down") {
      *held = true;
      return true;
    }
    if (phase == "up" && *held) {
      *held = false;
      return true;
    }
    return false;
  };
  eng::E().addKeyListener(listener);
  return listener;
}

}  // namespace game
