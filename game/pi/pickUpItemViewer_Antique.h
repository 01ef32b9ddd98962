// The antique shop's item viewer: the pages of its nine items.
#pragma once

namespace game {

// Makes the viewer known to the item panel as "pi.pickUpItemViewer_Antique".
void registerAntiqueItemViewer();

}  // namespace game
