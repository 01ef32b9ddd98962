/*
 * Builds the placeholder picture and label around a stage record, taken from the scene parameters
 * or else loaded from the file, and writes that record back on exit.
 */
#include "scene/standInFirstView.h"

#include "data/stageRecord.h"
#include "globals.h"
#include "lib/birdBox.h"

namespace game {

void StandInFirstView::create(const eng::SceneParams& p) {
  record = p.data;
  // A record handed over takes precedence; the file is read only when there is none.
  if (!record) record = loadStageRecord(file_);
  (*record)["game_joutai"] = 1;
  // Runs after game_joutai is set, so the callback may overwrite it.
  if (mark_) mark_(*record);
  G().adScene = "inGame";

  const float W = G().W, H = G().H;
  auto pic = eng::newImage("img/black_back.jpg", W, H, group);
  pic->name = "standInPicture";
  pic->setLeftTop(0, 0);
  auto text = eng::newText(label_, 300, 50, 16, group);
  text->name = "standInLabel";
  text->x = W / 2;
  text->y = H / 2;
  eng::newButton({.image = "img/sikaku.png", .left = 90, .top = 60, .width = 300, .height = 200,
                  .name = "standInZone", .handler = [](const eng::TouchEvent&) { return true; }},
                 group);
  // Nothing here leads on: the menu is the way back.
  if (G().backToOpeningButton) G().backToOpeningButton->alpha = 0.8f;
}

void StandInFirstView::exit() { birdBox::setFile(file_, *record); }

}  // namespace game
