#include "lib/helpGroupManager.h"

#include <algorithm>

#include "engine/engine.h"
#include "getArrowGroup.h"
#include "globals.h"

namespace game::helpGroupManager {

namespace {

struct PageText {
  const char* picture;
  float pictureDy;  // picture centre below H/2
  const char* text;
  float w, h, size;
  bool topLeft;  // text placed by its top-left corner, else by its centre
  float tx, ty;
};

const char* const kPage1 =
    "〇ステージの選択方法\n"
    "左側のボタンを押すと、扉の木の札が選んだステージの名前に変わります。"
    "扉をタップすると扉が開き、札に書かれた場所へ入る事が出来ます。";
const char* const kPage2 =
    "     ボタン\n"
    "アイテムリストが開きます。\n"
    "     ボタン\n"
    "MENUとＢＢＳに行く事が出来ます。";
const char* const kPage3 =
    "〇アイテムの使い方\n"
    "アイテムリストのアイテムを一度タップすると選択されます。"
    "その後、使いたい場所をタップして下さい。";
const char* const kPage4 =
    "アイテムを二回タップすると拡大されます。"
    "他のアイテムと組み合わせたり、よく調べたりする時に使います。";

HelpPage makePage(int k, const PageText& p) {
  const float W = G().W, H = G().H;
  HelpPage page;
  page.group = eng::newGroup();
  page.group->name = "viewGroup00" + std::to_string(k - 1);
  page.group->x = static_cast<float>(k - 1) * W;
  page.group->y = -10;

  page.backGround = eng::newImage("img/back_003.png", 400, 245, page.group);
  page.backGround->x = W / 2;
  page.backGround->y = H / 2 - 20;
  page.view = eng::newImage(p.picture, 213, 142, page.group);
  page.view->x = W / 2;
  page.view->y = H / 2 + p.pictureDy;
  page.text = eng::newText(p.text, p.w, p.h, p.size, page.group);
  if (p.topLeft) {
    page.text->setAnchor(eng::Anchor::TopLeft);
    page.text->setLeftTop(p.tx, p.ty);
  } else {
    page.text->x = p.tx;
    page.text->y = p.ty;
  }
  return page;
}

// The second page: two small button pictures in the blanks before "ボタン",
// each beside its line, with the line between them (and the last one) clear
// of it: a 24-unit picture over 14-unit letters wants a line pitch of 19. The
// four lines then start a little higher than the others' texts, so that the
// last one ends clear of the frame's dashed line and the first picture still
// stands below the help picture. Each picture ends a little before its word,
// however wide the font draws the blanks.
constexpr float kPage2Left = 120, kPage2Top = 173, kPage2Size = 14;
constexpr float kPage2LineHeight = 19;
constexpr float kSmallButton = 24, kSmallButtonGap = 2;
// The pictures' tops: centred on the letters of lines 1 and 3.
constexpr float kPage2PanelTop = kPage2Top - 1, kPage2MenuTop = kPage2PanelTop + 2 * kPage2LineHeight;
constexpr const char* kPage2Blank = "     ";

float smallButtonLeft() {
  const float blank = eng::E().text().width(kPage2Blank, kPage2Size);
  // Centred in the blank where it fits, else ending just before the word.
  return kPage2Left + std::min((blank - kSmallButton) / 2, blank - kSmallButton - kSmallButtonGap);
}

eng::Obj smallButtonPicture(const char* img, float top, const eng::Obj& parent) {
  auto o = eng::newImage(img, kSmallButton, kSmallButton, parent);
  o->setLeftTop(smallButtonLeft(), top);
  o->alpha = 0.8f;
  return o;
}

eng::TouchHandler arrowHandler(int channel, const char* dir, const monkeySlider::TurnFn& turn) {
  return [channel, dir, turn](const eng::TouchEvent& e) {
    play(G().snd.button_sound, channel);
    if (e.phase == eng::Phase::Ended) turn(dir);
    return true;
  };
}

}  // namespace

HelpOverlay build(OverlayOwner& owner) {
  const float W = G().W, H = G().H;
  const PageText texts[4] = {
      {"img/help_0.jpg", -60, kPage1, 340, 200, 12, true, 70, 180},
      {"img/help_1.jpg", -60, kPage2, 300, 200, kPage2Size, true, kPage2Left, kPage2Top},
      // As high as the others: ten units higher it would cover the frame's top line.
      {"img/help_2.jpg", -60, kPage3, 300, 100, 14, false, W / 2, H / 2 + 60},
      {"img/help_3.jpg", -60, kPage4, 300, 100, 14, false, W / 2, H / 2 + 70},
  };

  HelpOverlay o;
  for (int k = 1; k <= 4; ++k) {
    o.pages[static_cast<size_t>(k - 1)] = makePage(k, texts[k - 1]);
    o.viewGroupSet.push_back(o.pages[static_cast<size_t>(k - 1)].group);
  }
  HelpPage& second = o.pages[1];
  second.text->lineHeight = kPage2LineHeight;
  second.view2 = smallButtonPicture("img/panelButton_001_4848.png", kPage2PanelTop, second.group);
  second.view3 = smallButtonPicture("img/modoru_4848.png", kPage2MenuTop, second.group);

  auto slider = monkeySlider::newMonkeySlider(o.viewGroupSet, 1);
  o.sliderCover = slider.cover;
  o.turn = slider.turn;
  auto arrows = getArrowGroup(arrowHandler(27, "prev", o.turn), arrowHandler(28, "next", o.turn));
  o.arrows = arrows.group;

  o.group = eng::newGroup();
  o.group->name = "helpGroup";
  newDimCover(o.group);
  for (const auto& p : o.viewGroupSet) o.group->insert(p);
  o.group->insert(o.sliderCover);
  o.group->insert(o.arrows);
  o.closeButton = newOverlayClose("pekeButton", 26, owner.helpGroup, o.group);
  return o;
}

}  // namespace game::helpGroupManager
