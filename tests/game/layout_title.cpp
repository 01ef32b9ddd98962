#include "layout_title.h"

#include <string>
#include <vector>

#include "lib/otherAppGroupManager.h"

using namespace layout;

namespace titlelayout {

namespace {

using States = std::vector<std::string>;
States join(std::initializer_list<States> parts) {
  States out;
  for (const States& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The title answering, with the antique shop chosen (the default), then
// with the other two, all three cleared, and under each overlay.
const States kHelp = {"help1", "help2", "help3", "help4"};
const States kOverlays = join({kHelp, {"otherApps"}});
const States kIdle = join({{"idle", "tavern", "abandoned", "cleared"}, kOverlays});
// The door opening on the antique shop (its plates), the abandoned
// building (its own) and the tavern (none).
const States kAntiqueDoor = {"antiqueAjar", "antiqueFrames", "antiqueZoomed"};
const States kDoor = join({kAntiqueDoor, {"abandonedFrames", "tavernFrames"}});
const States kFrames = {"antiqueFrames", "antiqueZoomed", "abandonedFrames", "tavernFrames"};
// The plate of the chosen stage stays under the frames that open over it.
const States kAntiquePlate = join({{"arrival", "idle", "cleared"}, kOverlays, kAntiqueDoor});

Table titleScreen() {
  const States stageButtons = kIdle;
  Table t = {
      pic("img/opening.jpg", kFull),
      pic("img/opening_antique.jpg", {212.5f, 107, 77.5f, 32.5f}).in(kAntiquePlate),
      pic("img/opening_abandoned.jpg", {209.5f, 105, 82.5f, 36}).in({"abandoned", "abandonedFrames"}),
      // The door frames, each over the last, each plate over its frame.
      pic("img/opening_tyotto.jpg", kFull).in(kDoor),
      pic("img/opening_tyotto_antique.jpg", {208, 102, 82, 34.5f}).in(kAntiqueDoor),
      pic("img/opening_tyotto_abandoned.jpg", {208.5f, 99, 82.5f, 43}).in({"abandonedFrames"}),
      pic("img/opening_1.jpg", kFull).in(kFrames),
      pic("img/opening_1_antique.jpg", {234.5f, 101, 69.5f, 38}).in({"antiqueFrames", "antiqueZoomed"}),
      pic("img/opening_1_abandoned.jpg", {233, 95.5f, 73, 47}).in({"abandonedFrames"}),
      pic("img/opening_2.jpg", kFull).in(kFrames),
      pic("img/opening_2_antique.jpg", {307.5f, 100.5f, 29.5f, 32}).in({"antiqueFrames", "antiqueZoomed"}),
      pic("img/opening_2_abandoned.jpg", {308, 96, 30, 42}).in({"abandonedFrames"}),
      // The last frame and the smoke zoom four times about the screen's middle.
      pic("img/opening_3.jpg", kFull).in({"antiqueFrames", "abandonedFrames", "tavernFrames"}),
      pic("img/opening_3.jpg", {-720, -480, 1920, 1280}).in({"antiqueZoomed"}),
      pic("img/opening_smoke.png", kFull).notIn({"antiqueZoomed"}),
      pic("img/opening_smoke.png", {-720, -480, 1920, 1280}).in({"antiqueZoomed"}),
      pic("img/black_back.jpg", kFull).in({"antiqueZoomed"}),
      button("stageAntique", "img/atlier_250110.png", {20, 10, 125, 55}).in(stageButtons).withAlpha(0.8f),
      button("stageTavern", "img/tavern_250110.png", {18, 70, 125, 55}).in(stageButtons).withAlpha(0.8f),
      button("stageAbandoned", "img/Abandoned_250110.png", {20, 130, 125, 55}).in(stageButtons).withAlpha(0.8f),
      // Each mark a stamp on its button's top-left corner, clear of the stage's name.
      pic("img/clearMark/clear_004_12060.png", {3, 1, 60, 30}).in({"cleared"}).withAlpha(0.8f),
      pic("img/clearMark/clear_004_12060.png", {1, 61, 60, 30}).in({"cleared"}).withAlpha(0.8f),
      pic("img/clearMark/clear_004_12060.png", {3, 121, 60, 30}).in({"cleared"}).withAlpha(0.8f),
      button("thanks", "img/kara_leftDown_250110.png", {20, 190, 125, 55}).in({"cleared"}).withAlpha(1),
      button("help", "img/menu/help_001.png", {420, 110, 60, 60}).in(kIdle).withAlpha(0.8f),
      button("otherApps", "img/menu/other_001.png", {420, 170, 60, 60}).in(kIdle).withAlpha(0.8f),
      pic("img/new001.png", {395, 155, 35, 35}).in(kIdle).withAlpha(0.8f),
      button("exit", "img/menu/exit.png", {420, 230, 60, 60}).in(kIdle).withAlpha(0.8f),
      zone("door", {150, 30, 200, 250}).notIn(kDoor),
      // Until its fade is over the white cover takes every touch.
      button("whiteCover", "img/white_back.jpg", kFull).in({"arrival"}).withAlpha(1).over({kBelow}),
      pic("img/tovalune_dammyLogo.png", centred(240, 160, 180, 110)).in({"arrival"}),
      web("multiIconAd", {5, 260, 420, 60}).in(kIdle),
  };

  // The overlays, over everything on the title.
  const Table under = {
      cover("dimCover", kFull).filled({0, 0, 0}, 180).withAlpha(0.8f).in(kOverlays).over({kBelow}),
      // Help pages stand 10 units above the screen's top; one shows at a time.
      pic("img/back_003.png", centred(240, 130, 400, 245)).in(kOverlays),
  };
  t.insert(t.end(), under.begin(), under.end());
  const Table help = {
      pic("img/help_0.jpg", centred(240, 90, 213, 142)).in({"help1"}),
      text("〇ステージの選択方法", {70, 170, 340, 200}, 12).in({"help1"}),
      pic("img/help_1.jpg", centred(240, 90, 213, 142)).in({"help2"}),
      text("     ボタン\nアイテムリストが開きます。", {120, 163, 300, 200}, 14).in({"help2"}),
      // The small buttons in the blanks before "ボタン", ending before the word.
      pic("img/panelButton_001_4848.png", {111.5f, 162, 24, 24}).in({"help2"}).withAlpha(0.8f),
      pic("img/modoru_4848.png", {111.5f, 200, 24, 24}).in({"help2"}).withAlpha(0.8f),
      pic("img/help_2.jpg", centred(240, 90, 213, 142)).in({"help3"}),
      text("〇アイテムの使い方", centred(240, 210, 300, 100), 14).in({"help3"}),
      pic("img/help_3.jpg", centred(240, 90, 213, 142)).in({"help4"}),
      text("アイテムを二回タップすると拡大されます。", centred(240, 220, 300, 100), 14).in({"help4"}),
      zone("sliderCover", kFull).in(kHelp).over({kBelow}),
      button("arrowLeftButton", "img/arrowLeft.png", {50, 100, 45, 60}).in(kHelp).withAlpha(0.8f).over({kBelow}),
      button("arrowRightButton", "img/arrowRight.png", {380, 100, 45, 60}).in(kHelp).withAlpha(0.8f).over({kBelow}),
  };
  t.insert(t.end(), help.begin(), help.end());
  // The other apps, row by row: the icon, then its caption under it.
  const float columns[] = {70, 160, 250, 340}, rows[] = {20, 100, 180};
  const auto& apps = game::otherAppGroupManager::apps();
  for (size_t i = 0; i < apps.size(); ++i) {
    const float left = columns[i % 4], top = rows[i / 4];
    const std::string name = "otherApp" + std::to_string(i + 1);
    t.push_back(
        button(name, "img/other_app/" + apps[i].icon, {left, top, 40, 40}).in({"otherApps"}).over({"dimCover"}));
    // The caption's left edge follows its content: 3 to 23 units left of the icon.
    const std::string firstLine = apps[i].caption.substr(0, apps[i].caption.find('\n'));
    t.push_back(text(firstLine, {left - apps[i].captionShift, top + 40, 100, 50}, 7).in({"otherApps"}));
  }
  const Table last = {
      pic("img/new001.png", {52, 10, 20, 20}).in({"otherApps"}),
      pic("img/new001.png", {322, 170, 20, 20}).in({"otherApps"}),
      button("pekeButton", "img/remove_002_4848.png", {390, 10, 48, 48}).in(kOverlays).withAlpha(0.8f).over({kBelow}),
  };
  t.insert(t.end(), last.begin(), last.end());
  return t;
}

}  // namespace

const Table kTitle = titleScreen();

// Below the menu button: the return button and the board button; the boards'
// list or a board under them, covering the screen.
const Table kMenu = {
    cover("bbsCover", kFull).filled({0, 0, 0}, 255).withAlpha(0.6f).in({"boards"}),
    button("bbsAtelier", "img/bbsButton/bbsButton_p2_at_28040.png", {100, 90, 280, 40})
        .in({"boards"})
        .over({"bbsCover"}),
    button("bbsTavern", "img/bbsButton/bbsButton_p2_ta_28040.png", {100, 140, 280, 40})
        .in({"boards"})
        .over({"bbsCover"}),
    button("bbsAbandoned", "img/bbsButton/bbsButton_p2_ab_28040.png", {100, 190, 280, 40})
        .in({"boards"})
        .over({"bbsCover"}),
    cover("boardCover", kFull).filled({0, 0, 0}, 255).withAlpha(0.6f).in({"board"}),
    button("menuReturn", "img/menu/menu_001.png", {0, 120, 55, 55}).withAlpha(0.8f).over({"bbsCover", "boardCover"}),
    button("menuBoard", "img/menu/bbs_001.png", {0, 175, 55, 55}).withAlpha(0.8f).over({"bbsCover", "boardCover"}),
    // The way back to the title: the white cover fades in over everything.
    button("whiteBack", "img/white_back.jpg", kFull).in({"returning"}).over({kBelow}),
    web("bbsWeb", {70, 0, 410, 270}).in({"board"}),
    web("bannerAd", {70, 270, 480, 50}).in({"board"}),
};

const Table kCloseUp = {
    cover("closeUpCover", kFull).filled({130, 130, 130}, 150).withAlpha(0.7f),
    button("closeUp", "img/antique/item_mini_key_b.png", centred(240, 140, 200, 200))
        .in({"smallKey"})
        .over({"closeUpCover"}),
    button("closeUp", "img/antique/item_book_b.png", centred(240, 140, 270, 180))
        .in({"bagBook"})
        .over({"closeUpCover"}),
};

}  // namespace titlelayout
