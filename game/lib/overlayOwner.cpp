/*
 * Makes the two parts that bracket an overlay: a cover that stops input from reaching what lies
 * beneath, and a button that takes the overlay away. The button keeps the address of the caller's
 * slot, not the overlay, so whatever the slot holds at release is what goes. The slot must
 * therefore outlive the button.
 */
#include "lib/overlayOwner.h"

#include "engine/engine.h"
#include "globals.h"

namespace game {

eng::Obj newDimCover(const eng::Obj& parent) {
  auto c = eng::newRect(G().W, G().H, {0, 0, 0}, 180, parent);
  c->name = "dimCover";
  c->setAnchor(eng::Anchor::TopLeft);
  c->setLeftTop(0, 0);
  c->alpha = 0.8f;
  c->onTouch = [](const eng::TouchEvent&) { return true; };
  c->onTap = [](const eng::TapEvent&) { return true; };
  return c;
}

eng::Obj newOverlayClose(const std::string& name, int pressChannel, eng::Obj& slot, const eng::Obj& parent) {
  eng::Obj* held = &slot;
  auto b = eng::newButton({.image = "img/remove_002_4848.png",
                           .pressed = "img/remove_002_over_4848.png",
                           .left = 390,
                           .top = 10,
                           .width = 48,
                           .height = 48,
                           .name = name,
                           .handler =
                               [held, pressChannel](const eng::TouchEvent& e) {
                                 if (e.phase == eng::Phase::Began) play(G().snd.button_sound, pressChannel);
                                 if (e.phase == eng::Phase::Ended && *held) {
                                   // The slot is emptied before remove() runs, and the local
                                   // reference keeps the overlay alive through that call.
                                   eng::Obj overlay = std::move(*held);
                                   held->reset();
                                   overlay->remove();
                                 }
                                 return true;
                               }},
                          parent);
  b->alpha = 0.8f;
  return b;
}

}  // namespace game
