/*
 * Builds the title picture with its stage buttons and clear marks, fades it in on a timeline, and
 * plays the door animation that leads into the chosen stage. Pressing a stage button changes only
 * the copy of gameSelect held in memory; the door reads that copy, finds the stage's row in
 * kStages and, if the stage's record is marked as begun, asks whether to continue or erase.
 * openDoor then runs a chain of timers and tweens whose last step writes gameSelect and changes
 * the scene. Records must be read before the display is built, and the display before the
 * timeline, since each step uses what the one before it made.
 */
#include "scene/Opening.h"

#include "data/initSaveDataT.h"
#include "data/stageRecord.h"
#include "engine/log.h"
#include "globals.h"
#include "lib/birdBox.h"
#include "lib/helpGroupManager.h"
#include "lib/otherAppGroupManager.h"
#include "lib/setAd.h"
#include "main.h"
#include "scene/registerScenes.h"

namespace game {

// One row drives the whole door path. The record is a pointer to a member, so the static table can
// name a field that onDoor reads from its own instance. With both plate flags false the stage has
// no plate pictures, and openDoor skips them.
struct Opening::Stage {
  int game;
  const char* alertTitle;
  eng::Json Opening::*record;
  void (*reset)();
  bool antiquePlates, abandonedPlates;
  const char* firstView;
};

namespace {

using Stage = Opening::Stage;

// The game numbers are the values stored in gameSelect["game"] and equal the button index plus
// one, so a change here must be matched in buildDisplay and showPlate. The table has static
// storage, which lets delayed callbacks keep references to its rows.
const Stage kStages[] = {
    {1, "Atlier", &Opening::antiqueData, &initSaveDataT::antiqueInit, true, false, "scene.antique.Antique_Main"},
    {2, "Tavern", &Opening::tavernData, &initSaveDataT::tavernInit, false, false, "scene.tavern.Tavern_Main"},
    {3, "Abandoned", &Opening::concreateData, &concreateDataInit, false, true, "scene.concreate.main"},
};

const char* const kStoreLink = "market://details?id=com.brellowcraft.tovalune";

const char* const kThanksMessage =
    "脱出成功おめでとうございます！\n"
    "遅い更新に関わらずお待ち下さりありがとうございます！\n"
    "「tovalune」用に製作しておりましたステージの\n"
    "ボリュームが増えてしまい、この度別アプリ\n"
    "「thistlecove」として公開させて頂きました。\n"
    "もし宜しければ「otherApp」ボタンよりダウンロードして頂ければ幸いです。\n"
    "また、マーケットで評価やコメントを頂けると大変励みになります。\n"
    "お疲れ様でした！";

// A field's value when it is a number, else 0.
double num(const eng::Json& rec, const char* key) {
  // Falling back to 0 lets callers compare without checking first: a missing clear flag is not 1,
  // and a missing choice of game matches no row of kStages.
  if (!rec.is_object()) return 0;
  auto it = rec.find(key);
  return (it != rec.end() && it->is_number()) ? it->get<double>() : 0;
}

// Translates a channel number through the shared table. A number outside the table is used as it
// is, so with an empty table 4 stays 4.
int channel(int i) {
  const auto& ch = G().sChannel;
  return i >= 0 && static_cast<size_t>(i) < ch.size() ? ch[static_cast<size_t>(i)] : i;
}

eng::Obj picture(const std::string& path, float w, float h, float left, float top, float alpha,
                 const eng::Obj& parent, const std::string& name = "") {
  auto o = eng::newImage(path, w, h, parent);
  o->setLeftTop(left, top);
  o->alpha = alpha;
  o->name = name;
  return o;
}

// The third argument is the delay and the fourth the duration, both in milliseconds: fade(logo_,
// 0, 1500, 1500) starts at 1.5 s and ends at 3 s.
void fade(const eng::Obj& o, float to, int at, int ms, eng::Ease ease = eng::Ease::InOutQuad,
          std::function<void()> done = {}) {
  eng::tween(o, {.alpha = to}, {.time = ms, .delay = at, .easing = ease, .onComplete = std::move(done)});
}

}  // namespace

void Opening::create(const eng::SceneParams&) {
  eng::after(
      1000,
      [] {
        // The cover is looked up when the timer fires, not when the scene is created, and may be
        // gone by then.
        eng::Obj cover = G().nowLoading;
        if (!cover || cover->removed()) return;
        fade(cover, 0, 0, 400, eng::Ease::Linear, [cover] {
          cover->remove();
          // The shared handle is cleared only if it still holds this cover; another one may have
          // been put there during the 400 ms fade.
          if (G().nowLoading == cover) G().nowLoading.reset();
        });
      },
      life());
  readRecords();
  // Must be set before buildDisplay, which makes the logo only on a first arrival, and before
  // runTimeline, which picks its delays by it.
  firstArrival = eng::E().scenes.previous().empty();
  buildDisplay();
  runTimeline();
}

void Opening::readRecords() {
  // The start-up has written every file; each is held to its fields' values,
  // and a lost one reads as a stage not begun.
  antiqueData = readRecord("antiqueData");
  tavernData = readRecord("tavernData");
  concreateData = readRecord("concreateData");
  gameSelect = readRecord("gameSelect");
}

void Opening::buildDisplay() {
  const float W = G().W, H = G().H;
  const eng::Obj& g = group;

  picture("img/opening.jpg", W, H, 0, 0, 1, g, "titlePicture");
  plateAntique_ = picture("img/opening_antique.jpg", 77.5f, 32.5f, 212.5f, 107, 0, g, "plateAntique");
  plateAbandoned_ = picture("img/opening_abandoned.jpg", 82.5f, 36, 209.5f, 105, 0, g, "plateAbandoned");
  struct FrameSpec {
    const char *pic, *antique, *abandoned;
    float aw, ah, al, at, bw, bh, bl, bt;
  };
  // Each row gives the antique plate's width, height, left and top, then the same four for the
  // abandoned plate. In the first row the antique plate is 82 by 34.5 at (208, 102).
  const FrameSpec frames[] = {
      {"img/opening_tyotto.jpg", "img/opening_tyotto_antique.jpg", "img/opening_tyotto_abandoned.jpg", 82, 34.5f,
       208, 102, 82.5f, 43, 208.5f, 99},
      {"img/opening_1.jpg", "img/opening_1_antique.jpg", "img/opening_1_abandoned.jpg", 69.5f, 38, 234.5f, 101, 73,
       47, 233, 95.5f},
      {"img/opening_2.jpg", "img/opening_2_antique.jpg", "img/opening_2_abandoned.jpg", 29.5f, 32, 307.5f, 100.5f,
       30, 42, 308, 96},
  };
  // Runs parallel to frames and names; the three arrays must keep the same order.
  Frame* out[] = {&ajar_, &frame1_, &frame2_};
  const char* names[] = {"frameAjar", "frame1", "frame2"};
  for (int i = 0; i < 3; ++i) {
    const FrameSpec& f = frames[i];
    const std::string n = names[i];
    out[i]->picture = picture(f.pic, W, H, 0, 0, 0, g, n);
    out[i]->antiquePlate = picture(f.antique, f.aw, f.ah, f.al, f.at, 0, g, n + "Antique");
    out[i]->abandonedPlate = picture(f.abandoned, f.bw, f.bh, f.bl, f.bt, 0, g, n + "Abandoned");
  }
  frame3_ = picture("img/opening_3.jpg", W, H, 0, 0, 0, g, "frame3");  // centre-anchored: zooms about the middle
  smoke_ = picture("img/opening_smoke.png", W, H, 0, 0, 0.6f, g, "smoke");
  blackCover_ = picture("img/black_back.jpg", W, H, 0, 0, 0, g, "blackCover");

  struct ButtonRow {
    const char *name, *img, *over;
    float left, top;
  };
  const ButtonRow rows[] = {
      {"stageAntique", "img/atlier_250110.png", "img/atlier_250110_over.png", 20, 10},
      {"stageTavern", "img/tavern_250110.png", "img/tavern_250110_over.png", 18, 70},
      {"stageAbandoned", "img/Abandoned_250110.png", "img/Abandoned_250110_over.png", 20, 130},
  };
  for (int i = 0; i < 3; ++i) {
    const int game = i + 1;
    // The handler captures the game number by value because the loop variables and rows are gone
    // when it runs. It acts on release only, and the choice stays in memory until the door
    // sequence ends or quit writes it.
    stageButtons_[static_cast<size_t>(i)] = eng::newButton(
        {.image = rows[i].img,
         .pressed = rows[i].over,
         .left = rows[i].left,
         .top = rows[i].top,
         .width = 125,
         .height = 55,
         .name = rows[i].name,
         .handler =
             [this, game](const eng::TouchEvent& e) {
               if (e.phase != eng::Phase::Ended) return true;
               game == 1 ? clickA() : clickB();
               gameSelect["game"] = game;
               showPlate(game);
               return true;
             }},
        g);
    // Stays clear until runTimeline fades the controls in.
    stageButtons_[static_cast<size_t>(i)]->alpha = 0;
  }
  // A clear mark is a stamp on its button's top-left corner: over the rim,
  // clear of the stage's name and its English line (laid 20 units in from the
  // corner, it would hide the name), and low enough that the top button's
  // stays wholly on the screen.
  constexpr float kMarkLeft = -17, kMarkTop = -9;
  const char* markNames[] = {"clearAntique", "clearTavern", "clearAbandoned"};
  // The offsets put the marks at (3, 1), (1, 61) and (3, 121). Their order must follow the
  // buttons, because runTimeline pairs them with the clear flags by index.
  for (int i = 0; i < 3; ++i)
    clearMarks_[static_cast<size_t>(i)] = picture("img/clearMark/clear_004_12060.png", 60, 30,
                                                  rows[i].left + kMarkLeft, rows[i].top + kMarkTop, 0, g, markNames[i]);

  // Wraps an action so that it runs once, when the touch ends. The action is copied into the
  // returned handler, which therefore outlives this function.
  auto onRelease = [](std::function<void()> fn) {
    return [fn](const eng::TouchEvent& e) {
      if (e.phase == eng::Phase::Ended) fn();
      return true;
    };
  };
  thanks_ = eng::newButton({.image = "img/kara_leftDown_250110.png", .left = 20, .top = 190, .width = 125,
                            .height = 55, .name = "thanks", .handler = onRelease([this] { showThanks(); })},
                           g);
  help_ = eng::newButton({.image = "img/menu/help_001.png", .pressed = "img/menu/help_001_over.png", .left = 420,
                          .top = 110, .width = 60, .height = 60, .name = "help",
                          .handler = onRelease([this] { openHelp(); })},
                         g);
  other_ = eng::newButton({.image = "img/menu/other_001.png", .pressed = "img/menu/other_001_over.png",
                           .left = 420, .top = 170, .width = 60, .height = 60, .name = "otherApps",
                           .handler = onRelease([this] { openOtherApps(); })},
                          g);
  badge_ = picture("img/new001.png", 35, 35, 395, 155, 0, g, "newBadge");
  exit_ = eng::newButton({.image = "img/menu/exit.png", .pressed = "img/menu/exit_over.png", .left = 420,
                          .top = 230, .width = 60, .height = 60, .name = "exit",
                          .handler = onRelease([this] { showExit(); })},
                         g);
  for (const auto& b : {thanks_, help_, other_, exit_}) b->alpha = 0;

  door_ = eng::newButton({.image = "img/sikaku.png", .left = 150, .top = 30, .width = 200, .height = 250,
                          .name = "door", .handler = onRelease([this] { onDoor(); })},
                         g);
  whiteCover_ = eng::newButton({.image = "img/white_back.jpg", .left = 0, .top = 0, .width = W, .height = H,
                                .name = "whiteCover", .handler = [](const eng::TouchEvent&) { return true; }},
                               g);
  // Half of 180 and half of 110 are taken off to centre the logo. On a return logo_ stays empty,
  // so any use of it needs the firstArrival check.
  if (firstArrival) logo_ = picture("img/tovalune_dammyLogo.png", 180, 110, W / 2 - 90, H / 2 - 55, 1, g, "titleLogo");

  showPlate(static_cast<int>(num(gameSelect, "game")));
}

void Opening::runTimeline() {
  // The first arrival waits for the logo; a return starts at once.
  const int start = firstArrival ? 2000 : 0;
  // Time at which the controls begin to appear. On a first arrival they fade from 6.4 s to 7 s
  // while the white cover clears from 2 s to 7.5 s; on a return they fade from 2.4 s to 3 s, and
  // the cover is clear at 3.5 s.
  const int controls = firstArrival ? 6400 : 2400;
  if (firstArrival) fade(logo_, 0, 1500, 1500);
  auto music = [] { play(G().snd.opening_sound, 10, 0, 1000); };
  if (start == 0) music();
  else eng::after(start, music, life());
  fade(whiteCover_, 0, start, firstArrival ? 5500 : 3500);
  fade(smoke_, 0.3f, start, firstArrival ? 10000 : 8000);

  for (const auto& b : {stageButtons_[0], stageButtons_[1], stageButtons_[2], help_, other_, badge_, exit_})
    fade(b, 0.8f, controls, 600);
  const char* flags[] = {"antique_clear", "tavern_clear", "concreate_clear"};
  const char* debugNames[] = {"antiqure", "tavern", "concreate"};
  int cleared = 0;
  for (size_t i = 0; i < 3; ++i) {
    if (num(gameSelect, flags[i]) != 1) continue;
    ++cleared;
    fade(clearMarks_[i], 0.8f, controls, 600);
    eng::debug() << debugNames[i];
  }
  // The thanks button appears only when all three stages are cleared; otherwise its alpha stays 0.
  if (cleared == 3) fade(thanks_, 1, controls, 600);
  eng::after(
      controls,
      [] {
        hideBannarAd();
        hideIconAd();
        showMultiIconAd();
      },
      life());
}

// Game 2 and the value 0, for no choice yet, show neither plate.
void Opening::showPlate(int game) {
  plateAntique_->alpha = game == 1 ? 1.f : 0.f;
  plateAbandoned_->alpha = game == 3 ? 1.f : 0.f;
}

// Steps through channel numbers 1, 2, 3 and back to 1, so a quick second press asks for another
// channel than the one before. clickB does the same with 4 to 6, and the two ranges do not meet.
void Opening::clickA() {
  play(G().snd.button_sound, channel(rotA_));
  rotA_ = rotA_ == 3 ? 1 : rotA_ + 1;
}

void Opening::clickB() {
  play(G().snd.button_sound, channel(rotB_));
  rotB_ = rotB_ == 6 ? 4 : rotB_ + 1;
}

// Binds an alert's answer to the life of the view. Buttons count from 1 in the order of their
// labels, so 1 is the first label, such as YES.
eng::AlertCallback Opening::guarded(std::function<void(int)> onButton) {
  return life().guard([onButton](std::optional<int> button) {
    if (button) onButton(*button);  // dismissed: nothing
  });
}

// With no stage chosen no row matches and the door does nothing. A stage whose game_joutai is not
// 1 opens at once, without a question and without a reset.
void Opening::onDoor() {
  const double game = num(gameSelect, "game");
  for (const Stage& s : kStages) {
    if (game != s.game) continue;
    if (num(this->*s.record, "game_joutai") != 1) {
      openDoor(s, false);
      return;
    }
    eng::E().alerts().show({s.alertTitle, "SAVEデータがあります。途中から始めますか？", {"YES", "NO"},
                            guarded([this, &s](int b) {
                              // NO does not start over yet; it leads to a second question, raised
                              // 100 ms later from a timer instead of from inside the first alert's
                              // callback.
                              if (b == 1) openDoor(s, false);
                              else eng::after(100, [this, &s] { askErase(s); }, life());
                            })});
    return;
  }
}

// Only YES erases and goes on. NO or a dismissal leaves the title and the save as they were.
void Opening::askErase(const Stage& s) {
  eng::E().alerts().show({s.alertTitle, "SAVEデータを消去して、初めから始めますか？", {"YES", "NO"},
                          guarded([this, &s](int b) {
                            if (b == 1) openDoor(s, true);
                          })});
}

void Opening::openDoor(const Stage& s, bool reset) {
  // The erase takes effect before the animation starts, so it is remembered for quit, which may
  // come while the door is still opening.
  if (reset) s.reset();
  erasedAtDoor_ = reset;
  play(G().snd.door_open_sound, 11);
  hideBannarAd();
  hideIconAd();
  hideMultiIconAd();
  for (const auto& o : {thanks_, stageButtons_[0], stageButtons_[1], stageButtons_[2], clearMarks_[0],
                        clearMarks_[1], clearMarks_[2], help_, other_, badge_, exit_}) {
    // Tweens are cancelled before the alpha is set; otherwise a fade that is running or still
    // waiting for its delay would bring the control back.
    eng::cancelTweens(o);
    o->alpha = 0;
  }
  // Gives null for a stage without plates, so each result is tested before use. The lambda refers
  // to a parameter and is called only within this function; the later steps hold the pictures
  // themselves.
  auto plate = [&s](const Frame& f) { return s.antiquePlates ? f.antiquePlate : s.abandonedPlates ? f.abandonedPlate : nullptr; };
  if (auto p = plate(ajar_)) p->alpha = 1;
  door_->visible = false;
  ajar_.picture->alpha = 1;

  const Stage* st = &s;
  eng::Obj p1 = plate(frame1_), p2 = plate(frame2_);
  // The steps follow one another through completion callbacks: 900 ms ajar, three fades of 600 ms
  // and a zoom of 1500 ms, so the closing step comes about 4.2 s after the door is touched.
  eng::after(
      900,
      [this, st, p1, p2] {
        play(G().snd.door_open2_sound, 12);
        if (p1) fade(p1, 1, 0, 600, eng::Ease::InQuad);
        fade(frame1_.picture, 1, 0, 600, eng::Ease::InQuad, [this, st, p2] {
          if (p2) fade(p2, 1, 0, 600, eng::Ease::InQuad);
          fade(frame2_.picture, 1, 0, 600, eng::Ease::Linear, [this, st] {
            fade(frame3_, 1, 0, 600, eng::Ease::Linear, [this, st] {
              play(G().snd.opening_sound, 10, 0, 1000);
              const eng::TweenOpts zoom{.time = 1500, .easing = eng::Ease::InExpo};
              eng::tween(smoke_, {.xScale = 4.f, .yScale = 4.f}, zoom);
              // Smoke and frame zoom together with the same options, but only the frame's copy
              // carries the completion callback, so the closing step runs once.
              eng::TweenOpts last = zoom;
              last.onComplete = [this, st] {
                // Written before the scene change, so that the choice is on file when the title is
                // built again.
                birdBox::setFile("gameSelect", gameSelect);
                fade(blackCover_, 1, 0, 600, eng::Ease::Linear);
                eng::after(
                    100,
                    [st] {
                      // The title goes with this change; nothing of it may be touched after.
                      auto& scenes = eng::E().scenes;
                      scenes.removeScene(st->firstView);
                      scenes.gotoScene(st->firstView);
                    },
                    life());
              };
              eng::tween(frame3_, {.xScale = 4.f, .yScale = 4.f}, last);
            });
          });
        });
      },
      life());
}

// Without an erase nothing is written, and the file keeps the choice of the last finished door
// sequence.
void Opening::quit() {
  // The erase is written already; without the choice the next title would
  // show the stage chosen before it.
  if (erasedAtDoor_) birdBox::setFile("gameSelect", gameSelect);
}

void Opening::showThanks() {
  clickB();
  eng::E().alerts().show({"thank you for playing!", kThanksMessage, {"レビューします！", "また今度！"},
                          guarded([](int b) {
                            if (b == 1) eng::E().links().open(kStoreLink);
                          })});
}

void Opening::showExit() {
  play(G().snd.button_sound, 29);
  eng::E().alerts().show({"EXIT", "ゲームを終了します", {"YES", "CANCEL"}, guarded([](int b) {
                            if (b == 1) eng::E().device().exitApp();
                          })});
}

// The group is kept in a member as well as inserted into the view's own group; openOtherApps
// follows the same pattern.
void Opening::openHelp() {
  play(G().snd.button_sound, 29);
  helpGroup = helpGroupManager::build(*this).group;
  group->insert(helpGroup);
}

void Opening::openOtherApps() {
  play(G().snd.button_sound, 29);
  otherAppGroup = otherAppGroupManager::build(*this).group;
  group->insert(otherAppGroup);
}

// The factory makes a new Opening at each call, so the sound rotation and the erase mark start
// from their defaults.
void registerOpeningScene() {
  eng::E().scenes.registerView(kTitleScene, [] { return std::make_unique<Opening>(); });
}

}  // namespace game
