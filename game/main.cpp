#include "main.h"

#include "android/hardKeyListener.h"
#include "config.h"
#include "data/initSaveDataT.h"
#include "data/stageRecord.h"
#include "getItemPanelGroup.h"
#include "lib/birdBox.h"
#include "lib/setAd.h"
#include "pi/pickUpItemViewer_FugaFuga.h"
#include "scene/registerScenes.h"
#include "viewMenu.h"

namespace game {

namespace {

constexpr eng::Color kBlack{0, 0, 0};

// Each of the four set-up files that is missing gets its own defaults (all
// four through init at the first launch); the abandoned building's record is
// looked after on its own. A damaged file keeps a copy of its bytes before it
// is written anew, and the temporaries of our writes cut short in an earlier
// run go first (the folder may be the player's: nothing else in it is ours).
void firstRunSetUp() {
  eng::E().files().clearTemporaries({"isFirstAccess", "gameSelect", "antiqueData", "tavernData", "concreateData"});
  const bool firstAccess = checkSaveFile("isFirstAccess");
  const bool gameSelect = checkSaveFile("gameSelect");
  const bool antique = checkSaveFile("antiqueData");
  const bool tavern = checkSaveFile("tavernData");
  if (!firstAccess && !gameSelect && !antique && !tavern) {
    initSaveDataT::init();
  } else {
    if (!firstAccess) birdBox::setFile("isFirstAccess", initSaveDataT::firstAccessDefaults());
    if (!gameSelect) birdBox::setFile("gameSelect", initSaveDataT::gameSelectDefaults());
    if (!antique) initSaveDataT::antiqueInit();
    if (!tavern) initSaveDataT::tavernInit();
  }
  if (!checkSaveFile("concreateData")) concreateDataInit();
}

eng::Obj blackRect(const char* name, float w, float h, float left, float top) {
  eng::Obj r = eng::newRect(w, h, kBlack);
  r->name = name;
  r->setAnchor(eng::Anchor::TopLeft);
  r->setLeftTop(left, top);
  return r;
}

bool onMenuButton(const eng::TouchEvent& e) {
  if (e.phase == eng::Phase::Ended) {
    Globals& g = G();
    play(g.snd.button_sound, 29);
    if (!g.isViewMunu) {
      g.viewGroup->view();
    } else {
      g.viewGroup->hide();
    }
  }
  return true;
}

}  // namespace

void concreateDataInit() { birdBox::setFile("concreateData", initSaveDataT::concreateDefaults()); }

void registerModules() {
  registerOpeningScene();
  registerAntiqueScenes();
  registerTavernScenes();
  registerConcreateScenes();
  registerFugaFugaViewer();
}

void startUp() {
  config::load();
  Globals& g = resetGlobals();
  eng::Engine& e = eng::E();

  // 1. The back key.
  hardKeyListener();

  // 2-3. Language, device, screen; the save store is the birdBox module.
  g.lang = config::lang;
  g.platformName = e.device().platformName;
  g.W = config::W;
  g.H = config::H;

  // 4. The item panel, without a display.
  g.itemPanelHandler = std::make_unique<ItemPanel>();

  // 5. Message bar and viewer text. The viewer text is made first, so that it
  // stays beneath the backdrop until an item page brings it up.
  g.itemText = eng::newText("", 300, 50, 14.5f);
  g.itemText->name = "itemText";
  g.itemText->setAnchor(eng::Anchor::TopLeft);
  g.itemText->x = g.W / 2;
  g.itemText->y = 20;
  g.itemText->textColor = kBlack;
  g.itemText->alpha = 0;
  g.itemText->type = "sceneMes";

  g.gameTextZone = eng::newText("", 300, 50, 16);
  g.gameTextZone->name = "gameTextZone";
  g.gameTextZone->setAnchor(eng::Anchor::TopCenter);
  g.gameTextZone->x = g.W / 2;
  g.gameTextZone->y = 20;
  g.gameTextZone->alpha = 0;
  g.gameTextZone->type = "sceneMes";

  g.gameTextBack = eng::newRect(g.W, 70, kBlack);
  g.gameTextBack->name = "gameTextBack";
  g.gameTextBack->setAnchor(eng::Anchor::TopCenter);
  g.gameTextBack->x = g.W / 2;
  g.gameTextBack->y = 0;
  g.gameTextBack->alpha = 0;

  // 6. Save files.
  firstRunSetUp();

  // 7-8. Sounds and channels.
  g.snd.loadAll(e.audio());
  g.seChannel = 1;
  g.natureChannel = 2;
  g.biyoyonChannel = 3;
  g.hippariChannel = 4;
  g.sChannel.assign(eng::kChannels + 1, 0);
  for (int i = 1; i <= eng::kChannels; ++i) {
    e.audio().setVolume(i, 1);
    g.sChannel[i] = i;
  }

  // 9. The scene manager discards the previous view on every change already.

  // 10. Status bar hidden, screen kept on.
  e.device().hideStatusBar();
  e.device().setIdleTimer(false);

  // 11. Base backdrop.
  g.baseBackdrop = blackRect("baseBackdrop", g.W + 40, g.H + 40, -20, -20);

  // 12-13. The menu and its button (bottom-right corner at homeButtonPos).
  g.homeButtonPos = {55, 120};
  g.viewGroup = std::make_unique<ViewMenu>("portrait");
  g.isViewMunu = false;
  g.backToOpeningButton = eng::newButton({.image = "img/modoru_4848.png",
                                          .pressed = "img/modoru_over_4848.png",
                                          .left = g.homeButtonPos.x - 55,
                                          .top = g.homeButtonPos.y - 55,
                                          .width = 55,
                                          .height = 55,
                                          .name = "backToOpeningButton",
                                          .handler = onMenuButton});
  g.backToOpeningButton->alpha = 0;

  // 14. Loading cover: swallows every touch until the title takes it away.
  g.nowLoading = blackRect("nowLoading", g.W, g.H, 0, 0);
  g.nowLoading->onTouch = [](const eng::TouchEvent&) { return true; };
  g.nowLoading->onTap = [](const eng::TapEvent&) { return true; };

  // 15. The title comes 200 ms later, through a 100 ms cross-fade.
  eng::after(200, [] { eng::E().scenes.gotoScene(kTitleScene, {}, 100); });

  // 16. Pillars over the letterbox margins.
  g.pillarLeft = blackRect("pillarLeft", 100, g.H, -100, 0);
  g.pillarRight = blackRect("pillarRight", 100, g.H, g.W, 0);

  // 17. Stacking.
  for (const eng::Obj& o : {g.baseBackdrop, e.scenes.layer, g.gameTextBack, g.gameTextZone, g.backToOpeningButton,
                            g.pillarLeft, g.pillarRight, g.nowLoading})
    o->toFront();

  // 18. Adverts, all hidden until the title shows its own.
  g.webAdView.clear();
  g.adScene = "opening";
  setAd({-5, 5, 78, 70}, {5, 260, 420, 60}, {70, 270, 480, 50});
  hideBannarAd();
  hideIconAd();
  hideMultiIconAd();
}

}  // namespace game
