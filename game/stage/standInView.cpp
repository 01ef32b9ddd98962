/*
 * Puts up a black background with the label centred on it, then the back arrow to the parent
 * scene.
 */
#include "stage/standInView.h"

namespace game::stage {

void StandInView::build() {
  background("img/black_back.jpg")->name = "standInPicture";
  eng::Obj label = eng::newText(label_, 300, 50, 16, group);
  label->name = "standInLabel";
  label->setAnchor(eng::Anchor::Center);
  label->x = G().W / 2;
  label->y = G().H / 2;
  backArrow(parent_);
}

}  // namespace game::stage
