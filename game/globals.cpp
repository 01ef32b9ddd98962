/*
 * Keeps the one Globals instance: G() throws until resetGlobals() has made it, and a second reset
 * invalidates earlier references.
 */
#include "globals.h"

#include <stdexcept>

#include "getItemPanelGroup.h"
#include "viewMenu.h"

namespace game {

namespace {
std::unique_ptr<Globals> g_globals;
}

Globals& G() {
  if (!g_globals) throw std::logic_error("globals used before the start-up");
  return *g_globals;
}

Globals& resetGlobals() {
  g_globals = std::make_unique<Globals>();
  return *g_globals;
}

}  // namespace game
