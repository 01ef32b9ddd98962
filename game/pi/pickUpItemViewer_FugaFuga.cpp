/*
 * Registers a placeholder builder that ignores its arguments, drops the shared picture group and
 * returns null instead of pages.
 */
#include "pi/pickUpItemViewer_FugaFuga.h"

#include "globals.h"
#include "main.h"

namespace game {

std::unique_ptr<ItemViewer> pickUpItemViewer_FugaFuga(const ItemList&, const eng::Record&, const eng::Obj&) {
  G().pickUpImgGroup = nullptr;
  return nullptr;
}

void registerFugaFugaViewer() { registerItemViewer(kFugaFugaViewer, pickUpItemViewer_FugaFuga); }

}  // namespace game
