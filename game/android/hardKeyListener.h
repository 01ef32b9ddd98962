// The hardware back key: a press and its release are swallowed, so that the
// key never leaves the app nor changes the view.
#pragma once

#include "engine/engine.h"

namespace game {

// Installs the listener on the current engine and hands it back.
eng::KeyListener hardKeyListener();

}  // namespace game
