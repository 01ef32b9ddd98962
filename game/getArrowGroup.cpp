/*
 * Builds both arrows through one helper in a new group, so they share size, height and opacity,
 * while name, images, x and handler differ.
 */
#include "getArrowGroup.h"

namespace game {

namespace {
eng::Obj arrow(const char* name, const char* img, const char* over, float left, eng::TouchHandler h,
               const eng::Obj& group) {
  auto b = eng::newButton(
      {.image = img, .pressed = over, .left = left, .top = 100, .width = 45, .height = 60, .name = name,
       .handler = std::move(h)},
      group);
  b->alpha = 0.8f;
  b->onTap = [](const eng::TapEvent&) { return true; };
  return b;
}
}  // namespace

ArrowGroup getArrowGroup(eng::TouchHandler left, eng::TouchHandler right) {
  ArrowGroup a;
  a.group = eng::newGroup();
  a.group->name = "arrowGroup";
  // The left arrow spans x 50 to 95 and the right one 380 to 425, which leaves 50 and 55 at the
  // sides of a 480 wide area.
  a.leftButton = arrow("arrowLeftButton", "img/arrowLeft.png", "img/arrowLeft_over.png", 50, std::move(left), a.group);
  a.rightButton =
      arrow("arrowRightButton", "img/arrowRight.png", "img/arrowRight_over.png", 380, std::move(right), a.group);
  return a;
}

}  // namespace game
