// The way into a stage from the title, and the way out through its exit door.
#include <algorithm>

#include "data/recordFields.h"
#include "getItemPanelGroup.h"
#include "lib/birdBox.h"
#include "lib/setAd.h"
#include "stage/stageView.h"

namespace game::stage {

namespace {

// The centre anchor makes x and y the picture's middle, so that scaling it, as stageClear does
// with the last door, grows it evenly on all sides.
eng::Obj centred(const std::string& path, float w, float h, float x, float y, const eng::Obj& parent) {
  eng::Obj o = eng::newImage(path, w, h, parent);
  o->setAnchor(eng::Anchor::Center);
  o->x = x;
  o->y = y;
  return o;
}

}  // namespace

bool StageView::enteredFromTitle() const { return eng::E().scenes.previous() == kTitleScene; }

// Runs the full opening only when the player comes from the title. On a return from another scene
// it just restores the back button, as the panel and the logo belong to the first entry. The
// record's game_joutai becomes 1 on both paths, and stageClear sets it back to 0.
void StageView::stageEntry(const ItemList& items) {
  G().adScene = "inGame";
  rec()["game_joutai"] = 1;
  if (!enteredFromTitle()) {
    sharedSet(G().backToOpeningButton, 0.8f);
    return;
  }
  const float W = G().W, H = G().H;
  const Logo& l = stage.logo;
  eng::Obj logo = centred(l.img, l.w, l.h, W / 2, H / 2 + l.dy, group);
  logo->alpha = 0;
  eng::tween(logo, {.alpha = 0.8f}, {.time = 500, .delay = 2000, .easing = eng::Ease::InOutQuad});
  eng::tween(logo, {.alpha = 0.f}, {.time = 1000, .delay = 4500, .easing = eng::Ease::InOutQuad});

  G().piLink = stage.viewer;
  if (G().itemPanelHandler) G().itemPanelHandler->newPanel(stage.panel, items, record, stage.panelSize);
  if (G().itemPanelHandler && G().itemPanelHandler->itemButton) {
    // Hidden first so that the fade starts from nothing. It runs from 4400 to 5000 ms and ends
    // together with the black cover.
    G().itemPanelHandler->itemButton->alpha = 0;
    sharedFade(G().itemPanelHandler->itemButton, 0.8f, 600, 4400, eng::Ease::InQuad);
  }
  sharedFade(G().backToOpeningButton, 0.8f, 600, 4400, eng::Ease::InQuad);

  // Over the whole view, the logo included; it takes every touch until it is clear.
  eng::Obj cover = eng::newImage("img/black_back.jpg", W, H, group);
  cover->name = "blackCover";
  cover->setLeftTop(0, 0);
  cover->onTouch = [](const eng::TouchEvent&) { return true; };
  cover->onTap = [](const eng::TapEvent&) { return true; };
  eng::tween(cover, {.alpha = 0.f}, {.time = 4000, .delay = 1000, .easing = eng::Ease::InQuad});

  // 5000 ms is when the cover's fade ends (1000 delay + 4000), so the adverts change as the view
  // becomes clear.
  later(5000, [] {
    hideBannarAd();
    showIconAd();
    hideMultiIconAd();
  });
}

// Plays the closing sequence: three door pictures fade in one over another, the last zooms, the
// result is saved, the logo shows and the title follows. The steps are written last to first
// because each lambda captures a copy of the one that comes after it; the call at the bottom sets
// them going.
void StageView::stageClear() {
  const ClearValues& c = stage.clear;
  play(c.atRelease);
  freeze();
  finalFreeze_ = true;  // no thaw: the title takes over
  hideBannarAd();
  hideIconAd();
  hideMultiIconAd();

  const float W = G().W, H = G().H;
  std::array<eng::Obj, 3> door;
  for (int i = 0; i < 2; ++i) door[i] = picture(c.doors[i], 0, 0, W, H);
  // The last door is placed by its centre for the zoom; the first two only fade and can stand at
  // the corner.
  door[2] = centred(c.doors[2], W, H, W / 2, H / 2, group);
  for (auto& d : door) d->alpha = 0;
  eng::Obj logo = centred("img/logo_success.png", 250, 110, W / 2, H / 2, group);
  logo->alpha = 0;

  auto toTitle = [] {
    if (G().itemPanelHandler) G().itemPanelHandler->deletePanel();
    G().adScene = "opening";
    auto& scenes = eng::E().scenes;
    // The title scene is removed before the change, so that going there does not bring back the
    // one left earlier.
    scenes.removeScene(kTitleScene);
    scenes.gotoScene(kTitleScene);
  };
  auto clear = [this, logo, toTitle, &c] {
    rec()["game_joutai"] = 0;
    // Held to its fields' values; a lost or broken choice of stage becomes this one.
    const std::optional<eng::Json> file = birdBox::getValue("gameSelect");
    std::vector<std::string> changed;
    eng::Json select = recordFields::conform(file.value_or(eng::Json()), recordFields::gameSelect(), &changed);
    // A valid choice of stage in the file is kept. Only when the file is missing, is no object, or
    // had its "game" value corrected does this stage's own value go in.
    if (!file || !file->is_object() || std::find(changed.begin(), changed.end(), "game") != changed.end())
      select["game"] = stage.game;
    // Only this stage's flag is set; the rest of the record is written back as conform returned
    // it.
    select[c.clearFlag] = 1;
    birdBox::setFile("gameSelect", select);
    cleared_ = true;
    eng::tween(logo, {.alpha = 0.8f}, {.time = 1000, .easing = eng::Ease::InOutQuad});
    eng::tween(logo, {.alpha = 0.f}, {.time = 2000, .delay = 2000, .easing = eng::Ease::InOutQuad});
    // The logo is fully faded at 4000 ms (2000 delay + 2000), just as the title takes over. The
    // file was written before this wait.
    later(4000, toTitle);
  };
  auto zoom = [this, d = door[2], clear, &c] {
    play(c.success);
    tween(d, {.xScale = 3.f, .yScale = 3.f}, {.time = 1500, .easing = eng::Ease::InExpo, .onComplete = clear});
  };
  auto third = [this, d = door[2], zoom, &c] {
    tween(d, {.alpha = 1.f}, {.time = c.fades[2], .delay = c.pause, .onComplete = [this, zoom, &c] {
                                // Without a pause the zoom starts directly in the fade's callback,
                                // with no timer in between.
                                if (c.zoomPause > 0) {
                                  later(c.zoomPause, zoom);
                                } else {
                                  zoom();
                                }
                              }});
  };
  auto second = [this, d = door[1], third, &c] {
    tween(d, {.alpha = 1.f}, {.time = c.fades[1], .delay = c.pause, .onComplete = third});
  };
  later(c.firstDelay, [this, d = door[0], second, &c] {
    play(c.second);
    tween(d, {.alpha = 1.f}, {.time = c.fades[0], .easing = eng::Ease::InQuad, .onComplete = second});
  });
}

}  // namespace game::stage
