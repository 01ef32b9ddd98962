#include "scene/concreate/concreateStage.h"

namespace game::concreate {

const ItemList& concreateItems() {
  // The forms of one thing share a place (1 the telescopes, 4 the rulers, 6
  // the memos); only one of them is carried at a time. The small key is the
  // antique shop's small picture.
  static const ItemList list{
      .entries =
          {
              {10, "img/concreate/item_mini_omori1.png"},
              {9, "img/concreate/item_mini_omori2.png"},
              {2, "img/concreate/item_mini_hasigo.png"},
              {1, "img/concreate/item_mini_bouennkyou.png"},
              {6, "img/concreate/item_mini_memo.png"},
              {3, "img/concreate/item_mini_hasami.png"},
              {5, "img/concreate/item_mini_himo.png"},
              {8, "img/concreate/item_mini_omori3.png"},
              {12, "img/antique/item_key_mini.png"},
              {4, "img/concreate/item_mini_monosasi.png"},
              {7, "img/concreate/item_mini_omori4.png"},
              {11, "img/concreate/item_mini_last_key.png"},
              {1, "img/concreate/item_mini_bouennkyou_nobasu.png"},
              {4, "img/concreate/item_mini_monosasi_nobasu.png"},
              {6, "img/concreate/item_mini_memo_open.png"},
              {6, "img/concreate/item_mini_memo_cut.png"},
          },
      .debugMode = false,
  };
  return list;
}

eng::Obj ConcreateView::highDoorZone(const stage::Box& box) {
  return zone("highDoor", box, [this] {
    if (num("hasigo") == 1) {
      ladderClimb();
    } else {
      go(scene("left_door"));
    }
  });
}

void ConcreateView::ladderClimb() {
  constexpr int kStep = 400;  // each picture of the climb
  const stage::Box full{0, 0, G().W, G().H};
  freeze();
  eng::Obj first = pic("climb1", "img/concreate/anim_hasigo.jpg", full);
  later(kStep, [this, first, full] {
    pic("climb2", "img/concreate/anim_hasigo3.jpg", full);
    first->remove();
  });
  // The thaw's fades of the menu and panel buttons run on in the next view.
  thawAndGo(2 * kStep, scene("left_door_ue"));
}

}  // namespace game::concreate

namespace game::concreate {

std::string spaceField(int space) { return "put_space" + std::to_string(space); }

void markHToL(const eng::Obj& parent, const std::array<stage::Box, 3>& at, float fontSize, float alpha) {
  static constexpr const char* kNames[] = {"markH", "markArrow", "markL"};
  static constexpr const char* kTexts[] = {"H", "→", "L"};
  for (size_t i = 0; i < at.size(); ++i) {
    eng::Obj t = eng::newText(kTexts[i], at[i].width, at[i].height, fontSize, parent);
    t->name = kNames[i];
    t->textColor = {0, 0, 0};
    t->setAnchor(eng::Anchor::TopLeft);
    t->setLeftTop(at[i].left, at[i].top);
    t->alpha = alpha;
  }
}

int weightSlot(int code) {
  static constexpr int kSlots[] = {0, kWeight1, kWeight2, kWeight3, kWeight4};
  return code >= 1 && code <= 4 ? kSlots[code] : 0;
}

}  // namespace game::concreate
