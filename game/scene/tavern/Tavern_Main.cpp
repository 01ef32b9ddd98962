// The tavern's first view. The tavern is not built yet: this stand-in keeps
// its record and leaves by the menu.
#include "scene/standInFirstView.h"

namespace game {

std::unique_ptr<eng::View> makeTavernMain() {
  return std::make_unique<StandInFirstView>("tavernData", "Tavern", [](eng::Json& r) { r["iti_jouhou"] = 1; });
}

}  // namespace game
