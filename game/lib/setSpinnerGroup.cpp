#include "lib/setSpinnerGroup.h"

#include "globals.h"

namespace game {

eng::Obj setSpinnerGroup() {
  const Globals& g = G();
  eng::Obj group = eng::newGroup();
  group->name = "spinnerGroup";
  group->alpha = 0;
  eng::Obj cover = eng::newRect(g.W, g.H, {0, 0, 0}, 100, group);
  cover->setAnchor(eng::Anchor::TopLeft);
  cover->setLeftTop(0, 0);
  // The spinner itself is the platform's; this group marks where it stands.
  eng::Obj spinner = eng::newGroup(group);
  spinner->name = "spinner";
  spinner->x = g.W / 2;
  spinner->y = g.H / 2;
  return group;
}

}  // namespace game
