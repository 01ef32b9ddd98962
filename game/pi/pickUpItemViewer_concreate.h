// The abandoned building's item viewer: the pages of its sixteen items, on
// which the weights turn over, the small key comes out of weight 1 and goes
// back, the telescope and the ruler extend, and the memo opens and is cut.
#pragma once

namespace game {

// Makes the viewer known to the item panel as "pi.pickUpItemViewer_concreate".
void registerConcreateItemViewer();

}  // namespace game
