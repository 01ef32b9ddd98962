/*
 * Stacks a grey cover and a picture in a new group and returns that group. The picture gets its
 * tap handler a moment later through a timer; a single tap on it then stops the pickup sound,
 * clears the game text and removes the group.
 */
#include "standAloneItem.h"

#include "globals.h"

namespace game {

namespace {
constexpr int kPickupChannel = 30;
// The release that opened the overlay must not also close it.
constexpr int kArmMs = 10;
}  // namespace

eng::Obj standAloneItem(const std::string& path, float w, float h) {
  const Globals& g = G();
  auto group = eng::newGroup();
  group->name = "closeUpGroup";

  auto cover = eng::newRect(g.W, g.H, {130, 130, 130}, 150, group);
  cover->name = "closeUpCover";
  cover->setAnchor(eng::Anchor::TopLeft);
  cover->alpha = 0.7f;
  // Touches and taps are separate events, so both are claimed to keep them from the scene beneath.
  cover->onTouch = [](const eng::TouchEvent&) { return true; };
  cover->onTap = [](const eng::TapEvent&) { return true; };

  auto picture = eng::newImage(path, w, h, group);
  picture->name = "closeUp";
  picture->x = g.W / 2;
  picture->y = g.H / 2 - 20;

  // The references are weak because the handler ends up inside the group's own picture: a strong
  // one would keep the group alive through itself.
  eng::after(
      kArmMs,
      [weakGroup = eng::WeakObj(group), weakPicture = eng::WeakObj(picture)] {
        auto pic = weakPicture.lock();
        if (!pic) return;
        pic->onTap = [weakGroup](const eng::TapEvent& t) {
          // The second tap of a double tap is claimed but closes nothing.
          if (t.numTaps != 1) return true;
          eng::E().audio().stop(kPickupChannel);
          if (G().gameTextZone) G().gameTextZone->text.clear();
          if (auto grp = weakGroup.lock()) grp->remove();
          return true;
        };
      },
      group);
  return group;
}

}  // namespace game
