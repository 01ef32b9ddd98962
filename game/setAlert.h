// An alert helper that does nothing; kept for symmetry with the other modules.
#pragma once

#include "engine/scene.h"

namespace game {

void setAlert(const eng::Json& options = {});

}  // namespace game
