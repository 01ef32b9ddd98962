/*
 * Slides the in-game menu in and out, opens and closes a message board from it, and leads back to
 * the title. view() and hide() may interrupt each other: slidingOut_ tells them which way the
 * group is going, and a null g means no menu exists. Once the player confirms the return,
 * returning_ blocks both until a timer has removed the menu and changed the scene. Board state
 * lives in board_ and decides what the board button does next.
 */
#include "viewMenu.h"

#include "getItemPanelGroup.h"
#include "globals.h"
#include "lib/setAd.h"
#include "lib/viewBbsButton.h"
#include "main.h"

namespace game {

namespace {

constexpr float kButton = 55;
constexpr float kSlideFromY = 30;  // the menu slides in from 30 units above its place
constexpr int kSlideMs = 100;
constexpr int kReturnMs = 1000;

// One of the menu's two buttons, at the given top inside the menu.
void menuButton(const eng::Obj& menu, const char* image, float top, const char* name, void (ViewMenu::*action)(),
                ViewMenu* self) {
  // One stem names both pictures: "menu_001" gives menu_001.png and, while pressed,
  // menu_001_over.png.
  const std::string img = image;
  eng::newButton({.image = "img/menu/" + img + ".png",
                  .pressed = "img/menu/" + img + "_over.png",
                  .left = 0,
                  .top = top,
                  .width = kButton,
                  .height = kButton,
                  .name = name,
                  .handler =
                      [self, action](const eng::TouchEvent& e) {
                        // The handler keeps a plain pointer, so the ViewMenu must outlive its
                        // buttons.
                        if (e.phase == eng::Phase::Ended) (self->*action)();
                        return true;
                      }},
                 menu)
      ->alpha = 0.8f;
}

}  // namespace

// The menu stands one button width left of the home button: with that at x 300, the menu is at
// 245.
float ViewMenu::shownX() const { return G().homeButtonPos.x - kButton; }
float ViewMenu::shownY() const { return G().homeButtonPos.y; }

void ViewMenu::build() {
  g = eng::newGroup();
  g->name = "menuGroup";
  g->x = shownX();
  g->y = shownY() - kSlideFromY;
  g->alpha = 0;
  menuButton(g, "menu_001", 0, "menuReturn", &ViewMenu::onReturnRelease, this);
  menuButton(g, "bbs_001", kButton, "menuBoard", &ViewMenu::onBoardRelease, this);
  // Covers the screen exactly while the menu stands at its place; the road
  // to the title fades it in.
  G().white_back = eng::newButton({.image = "img/white_back.jpg",
                                   .left = -shownX(),
                                   .top = -shownY(),
                                   .width = G().W,
                                   .height = G().H,
                                   .name = "whiteBack"},
                                  g);
  // Created after the buttons, it lies over them; returnToTitle() raises its alpha.
  G().white_back->alpha = 0;
}

void ViewMenu::view() {
  if (returning_) return;
  G().isViewMunu = true;
  if (g && slidingOut_) {
    // Brought back while sliding out: slide in again from where it stands.
    slide_.cancel();
    // The cancelled slide would have removed the group on completion. Clearing the flag lets a
    // later hide() start a new one.
    slidingOut_ = false;
  } else if (g) {
    return;
  } else {
    build();
  }
  slide_ = eng::tween(g, {.x = shownX(), .y = shownY(), .alpha = 1.f}, {.time = kSlideMs});
}

// Calling this again during the slide changes nothing, as the running one already ends in removal.
void ViewMenu::hide() {
  if (returning_) return;
  G().isViewMunu = false;
  if (!g || slidingOut_) return;
  closeBoard();
  slidingOut_ = true;
  slide_ = eng::tween(g, {.x = shownX(), .y = shownY() - kSlideFromY, .alpha = 0.f},
                      {.time = kSlideMs, .onComplete = [this] {
                         // The group goes only after the slide, and g becomes null so that the
                         // next view() builds a fresh menu.
                         slidingOut_ = false;
                         board_ = Board::Closed;
                         if (g) g->remove();
                         g = nullptr;
                       }});
}

namespace {

// The menu button at 0 for good: a fade still running on it (a thaw's) stops.
void hideMenuButton() {
  if (!G().backToOpeningButton) return;
  // Without this, a running fade would overwrite the alpha set next.
  eng::cancelTweens(G().backToOpeningButton);
  G().backToOpeningButton->alpha = 0;
}

}  // namespace

void ViewMenu::allHide() {
  G().isViewMunu = false;
  hideMenuButton();
  closeBoard();
  // The slide is stopped before its group is removed, so a slide-out's completion has no part in
  // this removal.
  slide_.cancel();
  slidingOut_ = false;
  if (g) g->remove();
  g = nullptr;
}

void ViewMenu::removeBoardPage() {
  // The web page is created through the engine's web(), not inside the menu group, so removing the
  // group would not be enough.
  if (boardWeb_) eng::E().web().remove(boardWeb_);
  boardWeb_ = nullptr;
  if (boardCover_) boardCover_->remove();
  boardCover_ = nullptr;
  board_ = Board::Closed;
}

void ViewMenu::removeBoard() {
  removeBoardPage();
  if (boardButtons_) boardButtons_->remove();
  boardButtons_ = nullptr;
  board_ = Board::Closed;
}

void ViewMenu::closeBoard() {
  // Read first, because removeBoard() sets the state to Closed. The ad scene changes back just for
  // a board page; closing the button list leaves the ads alone.
  const bool wasWeb = board_ == Board::Web;
  removeBoard();
  if (wasWeb) {
    G().adScene = "inGame";
    hideBannarAd();
    hideMultiIconAd();
  }
}

void ViewMenu::onBoardRelease() {
  switch (board_) {
    case Board::Closed:
      boardButtons_ = viewBbsButton({shownX(), shownY()}, [this](const std::string& url) { openBoard(url); });
      // Index 0 puts the list behind the menu's own buttons, which stay in reach to close it.
      if (g) g->insertAt(0, boardButtons_);
      board_ = Board::Buttons;
      break;
    case Board::Buttons:
      removeBoard();
      break;
    case Board::Web:
      closeBoard();
      break;
  }
}

void ViewMenu::openBoard(const std::string& url) {
  if (boardButtons_) boardButtons_->remove();
  boardButtons_ = nullptr;
  // Children are placed relative to the menu group, so the negated menu position brings the cover
  // to the screen's corner: with the menu at 245, 10 the cover sits at -245, -10 inside it, which
  // is 0, 0 on screen.
  boardCover_ = boardCover(-shownX(), -shownY());
  boardCover_->name = "boardCover";
  if (g) g->insertAt(0, boardCover_);
  boardWeb_ = eng::E().web().create(70, 0, 410, 270);
  boardWeb_->name = "bbsWeb";
  boardWeb_->onRequest = [](const std::string&) { return true; };
  boardWeb_->request(url);
  board_ = Board::Web;
  G().adScene = "bbs";
  showBannarAd();
  hideMultiIconAd();
}

void ViewMenu::onReturnRelease() {
  if (returning_) return;
  eng::E().alerts().show({.title = "",
                          .message = "MENUに戻りますか？(オートセーブ)",
                          .buttons = {"YES", "NO"},
                          .callback = alive_.life().guard([this](std::optional<int> b) {
                            // Buttons count from 1, so 1 is YES. NO, or an alert closed without a
                            // choice, leaves the optional unequal to 1 and the game goes on.
                            if (b == 1) returnToTitle();
                          })});
}

void ViewMenu::returnToTitle() {
  // Checked again here because an alert can be answered after another one has already started the
  // return.
  if (returning_) return;
  returning_ = true;
  // A board list stays under the white cover until the menu goes.
  removeBoardPage();
  hideBannarAd();
  hideIconAd();
  // The fade lasts as long as the timer below, so the screen has turned white when the scene
  // changes.
  if (G().white_back && g) eng::tween(G().white_back, {.alpha = 1.f}, {.time = kReturnMs});
  // Owned by the menu object, not its display: the road goes on even if the
  // menu's group is removed meanwhile.
  eng::after(kReturnMs, [this] {
    // Cleared as the road ends, so the same menu object can be opened again in a later game.
    returning_ = false;
    G().isViewMunu = false;
    allHide();
    if (G().itemPanelHandler) G().itemPanelHandler->deletePanel();
    eng::E().scenes.gotoScene(kTitleScene);
    G().adScene = "opening";
  }, alive_.life());
}

}  // namespace game
