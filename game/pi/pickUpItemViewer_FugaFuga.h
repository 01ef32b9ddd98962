// An item viewer without pages: the starting point for a new stage's viewer.
// No stage links it.
#pragma once

#include <memory>

#include "getItemPanelGroup.h"

namespace game {

// Clears `pickUpImgGroup` and gives back no viewer.
std::unique_ptr<ItemViewer> pickUpItemViewer_FugaFuga(const ItemList& list, const eng::Record& record,
                                                      const eng::Obj& strip);
// Registers it under kFugaFugaViewer.
void registerFugaFugaViewer();

}  // namespace game
