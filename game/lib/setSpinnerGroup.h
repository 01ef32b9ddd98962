// A busy cover: a dim screen with a spinner. Made invisible; nothing fades it in.
#pragma once

#include "engine/engine.h"

namespace game {

eng::Obj setSpinnerGroup();

}  // namespace game
