// The tavern's item viewer: the pages of its fourteen items, where memo 1
// and memo 2 join, the key bit goes into the bottle opener's hole and the
// dice into the handle's socket.
#pragma once

namespace game {

// Makes the viewer known to the item panel as "pi.pickUpItemViewer_Tavern".
void registerTavernItemViewer();

}  // namespace game
