// The balance in the open bank, over its four spaces. Two weights on the pans
// tell which is heavier; set from the heaviest to the lightest on the spaces,
// with the small key back inside weight 1, they sink and give up the exit key.
// Weight 1 and weight 4 weigh the same while the key is out of weight 1: the
// "≠" on weight 4's back says they must not.
#include <array>

#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"

namespace game::concreate {

namespace {

using stage::Box;

enum Pan { kLeft = 0, kRight = 1 };
// How a loaded pan hangs: its own side down, up, or the beam level.
enum Form { kDown = 0, kUp = 1, kLevel = 2 };

class right_bank_tennbinn : public ConcreateView {
  // Weight w on space s (from the left): [w - 1][s - 1].
  static constexpr Placed kSpaces[4][4] = {
      {
          {"img/concreate/put_omori1_1.png", {0, 189, 136, 85}},
          {"img/concreate/put_omori1_2.png", {120.5f, 186.5f, 123, 90}},
          {"img/concreate/put_omori1_3.png", {241, 190.3f, 122.5f, 80}},
          {"img/concreate/put_omori1_4.png", {348.3f, 192.5f, 131.5f, 83.5f}},
      },
      {
          {"img/concreate/put_omori2_1.png", {0, 182.5f, 132, 94}},
          {"img/concreate/put_omori2_2.png", {123.5f, 180.5f, 122.5f, 94}},
          {"img/concreate/put_omori2_3.png", {244, 176.5f, 115.5f, 100.5f}},
          {"img/concreate/put_omori2_4.png", {349.5f, 184, 130.5f, 92.5f}},
      },
      {
          {"img/concreate/put_omori3_1.png", {0, 183.5f, 139.5f, 92.5f}},
          {"img/concreate/put_omori3_2.png", {125.5f, 182, 119, 92.5f}},
          {"img/concreate/put_omori3_3.png", {242.5f, 187.5f, 116.5f, 89.5f}},
          {"img/concreate/put_omori3_4.png", {351, 172, 129, 101.5f}},
      },
      {
          {"img/concreate/put_omori4_1.png", {0, 175, 135, 101}},
          {"img/concreate/put_omori4_2.png", {120.6f, 187.5f, 123.5f, 87.5f}},
          {"img/concreate/put_omori4_3.png", {244, 184.5f, 120.5f, 91.5f}},
          {"img/concreate/put_omori4_4.png", {350.5f, 173, 129.5f, 103}},
      },
  };
  // Weight w on a pan: [w - 1][pan][form], each with its top edge at the
  // screen's. None where the weight never hangs that way: weight 3 is never
  // the lighter, and only weights 1 and 4 ever balance.
  static constexpr Placed kPanPictures[4][2][3] = {
      {
          {
              {"img/concreate/tennbinn_omosi1_left_down.jpg", {94, 0, 153.5f, 111.5f}},
              {"img/concreate/tennbinn_omosi1_left_up.jpg", {83, 0, 170.5f, 92}},
              {"img/concreate/tennbinn_omosi1_left.jpg", {76.5f, 0, 175, 103.5f}},
          },
          {
              {"img/concreate/tennbinn_omosi1_right_down.jpg", {256.2f, 0, 188, 115}},
              {"img/concreate/tennbinn_omosi1_right_up.jpg", {256.2f, 0, 190.5f, 91}},
              {"img/concreate/tennbinn_omosi1_right.jpg", {257.5f, 0, 186, 105.5f}},
          },
      },
      {
          {
              {"img/concreate/tennbinn_omosi2_left_down.jpg", {103.5f, 0, 163.5f, 117.5f}},
              {"img/concreate/tennbinn_omosi2_left_up.jpg", {100.5f, 0, 152.5f, 89.5f}},
              {},
          },
          {
              {"img/concreate/tennbinn_omosi2_right_down.jpg", {264.5f, 0, 177, 113.5f}},
              {"img/concreate/tennbinn_omosi2_right_up.jpg", {266.5f, 0, 172.5f, 92}},
              {},
          },
      },
      {
          {
              {"img/concreate/tennbinn_omosi3_left_down.jpg", {88, 0, 164, 114}},
              {},
              {},
          },
          {
              {"img/concreate/tennbinn_omosi3_right_down.jpg", {262.5f, 0, 184, 113}},
              {},
              {},
          },
      },
      {
          {
              {"img/concreate/tennbinn_omosi4_left_down.jpg", {101, 0, 162, 111}},
              {"img/concreate/tennbinn_omosi4_left_up.jpg", {97, 0, 156, 90}},
              {"img/concreate/tennbinn_omosi4_left.jpg", {101.5f, 0, 153, 100.5f}},
          },
          {
              {"img/concreate/tennbinn_omosi4_right_down.jpg", {261.5f, 0, 176.5f, 111.5f}},
              {"img/concreate/tennbinn_omosi4_right_up.jpg", {262.5f, 0, 181, 94}},
              {"img/concreate/tennbinn_omosi4_right.jpg", {262, 0, 179.5f, 102.5f}},
          },
      },
  };
  static constexpr Box kBeamLeftDown{95, 0, 335.5f, 172.5f};
  static constexpr Box kBeamLeftUp{97, 0, 332.5f, 171};
  // The H to L mark on the drawer's top rail.
  static constexpr float kMarkSize = 12;
  static constexpr float kMarkAlpha = 0.6f;
  static constexpr std::array<Box, 3> kMark{{{225, 299, 50, 50}, {234, 299, 50, 50}, {250, 299, 50, 50}}};
  // The spaces sunk, and the exit key in the recess between them.
  static constexpr Box kLowered1{0, 191, 480, 95.5f};
  static constexpr Box kLowered2{0, 204, 480, 83.5f};
  static constexpr Box kExitKeyPic{209.5f, 203.5f, 58.5f, 17};
  static constexpr Box kExitKeyZone{198, 180, 80, 80};
  static constexpr std::array<Box, 2> kPanZones{{{100, 30, 120, 120}, {260, 30, 120, 120}}};
  static constexpr std::array<Box, 4> kSpaceZones{{{0, 180, 130, 100}, {130, 180, 110, 100},
                                                   {244, 180, 110, 100}, {355, 180, 115, 100}}};
  static constexpr Box kCircleLock{190, 285, 100, 50};
  // Heaviest first on the spaces: weights 3, 1, 4, 2.
  static constexpr std::array<int, 4> kAnswer{3, 1, 4, 2};
  // The sinking, from the put that solves it.
  static constexpr int kSecondStepMs = 800;
  static constexpr int kFadeMs = 600;
  static constexpr int kPauseMs = 600;

  stage::Rotation putting{6, 10}, takingOff{11, 15};
  std::array<int, 2> pans{};  // the weight (its code) on each pan, 0 for none
  std::array<std::array<eng::Obj, 4>, 4> spacePictures;  // [weight - 1][space - 1]
  eng::Obj beamLeftDown, beamLeftUp;
  eng::Obj panPictures[4][2][3];
  eng::Obj exitKeyPic, exitKey, circleLock, arrow;
  std::vector<eng::Obj> balanceZones;  // the pans and the spaces

  void build() override {
    const bool down = num("bank_down") == 1;
    background("img/concreate/right_bank_tennbinn.jpg");
    for (int w = 1; w <= 4; ++w)
      for (int s = 1; s <= 4; ++s) {
        const std::string name = "putW" + std::to_string(w) + "S" + std::to_string(s);
        const Placed& p = kSpaces[w - 1][s - 1];
        spacePictures[w - 1][s - 1] = pic(name.c_str(), p.path, p.at, !down && num(spaceField(s)) == w);
      }
    for (int s = 1; s <= 4; ++s)
      balanceZones.push_back(zone("space" + std::to_string(s), kSpaceZones[s - 1], [this, s] { tapSpace(s); }));
    beamLeftDown = pic("beamLeftDown", "img/concreate/tennbinn_left_down.jpg", kBeamLeftDown, false);
    beamLeftUp = pic("beamLeftUp", "img/concreate/tennbinn_left_up.jpg", kBeamLeftUp, false);
    placePanPictures();
    markHToL(group, kMark, kMarkSize, kMarkAlpha);
    if (down) {
      pic("lowered1", "img/concreate/bank_omori_last_1.jpg", kLowered1);
      pic("lowered2", "img/concreate/bank_omori_last_2.jpg", kLowered2);
    }
    const bool keyWaits = down && num("item_last_key") == 0;
    exitKeyPic = pic("exitKeyPic", "img/concreate/item_last_key_gamen.jpg", kExitKeyPic);
    exitKeyPic->alpha = keyWaits ? 1 : 0;
    exitKey = pickupZone("exitKey", kExitKeyZone,
                         {.slot = kExitKey, .flag = "item_last_key", .closeUp = "img/concreate/item_last_key.png"},
                         exitKeyPic);
    showIf(exitKey, keyWaits);
    for (int p : {kLeft, kRight})
      balanceZones.push_back(zone(p == kLeft ? "panLeft" : "panRight", kPanZones[p], [this, p] { tapPan(p); }));
    // Sunk, the spaces and the pans are done with.
    for (const eng::Obj& z : balanceZones) showIf(z, !down);
    circleLock = zoneTo("circleLock", kCircleLock, scene("right_bank_maru"));
    arrow = backArrow(scene("right_bank"));
  }

  // Weights on the pans go back to the panel, whichever way the player leaves.
  void leaving() override {
    for (int& code : pans) {
      if (code != 0) setItem(weightSlot(code), 1);
      code = 0;
    }
  }

  // Every picture of the left pan first, then the right pan's over them.
  void placePanPictures() {
    static constexpr const char* kPan[] = {"Left", "Right"};
    static constexpr const char* kForm[] = {"Down", "Up", ""};
    for (int p : {kLeft, kRight})
      for (int w = 1; w <= 4; ++w)
        for (int f : {kDown, kUp, kLevel}) {
          const Placed& at = kPanPictures[w - 1][p][f];
          if (!at.path) continue;
          const std::string name = "panW" + std::to_string(w) + kPan[p] + kForm[f];
          panPictures[w - 1][p][f] = pic(name.c_str(), at.path, at.at, false);
        }
  }

  // ---- the weights ----

  // Heaviest 3, then 1, 4, 2; weight 1 is no heavier than weight 4 while the
  // small key is out of it.
  static int heaviness(int code, bool keyOut) {
    static constexpr int kByCode[] = {0, 3, 1, 4, 2};
    return code == 4 && keyOut ? kByCode[1] : kByCode[code];
  }

  // The pan that goes down (kLeft, kRight), or -1 for the beam level.
  int sinking() const {
    if (pans[kLeft] == 0 && pans[kRight] == 0) return -1;
    if (pans[kRight] == 0) return kLeft;
    if (pans[kLeft] == 0) return kRight;
    const bool keyOut = item(kSmallKey) != 0;
    const int l = heaviness(pans[kLeft], keyOut), r = heaviness(pans[kRight], keyOut);
    return l == r ? -1 : l > r ? kLeft : kRight;
  }

  void redraw() {
    const int down = sinking();
    showIf(beamLeftDown, down == kLeft);
    showIf(beamLeftUp, down == kRight);
    for (auto& weight : panPictures)
      for (auto& pan : weight)
        for (eng::Obj& o : pan) showIf(o, false);
    for (int p : {kLeft, kRight})
      if (pans[p] != 0) showIf(panPictures[pans[p] - 1][p][down < 0 ? kLevel : down == p ? kDown : kUp], true);
  }

  // The weight selected in the panel (its code), 0 for anything else.
  int selectedWeight() const {
    for (int code = 1; code <= 4; ++code)
      if (selected() == weightSlot(code)) return code;
    return 0;
  }

  void takeBack(int code) {
    setItem(weightSlot(code), 1);
    showPanel();  // the selection goes with it
  }

  void tapPan(int p) {
    if (const int code = pans[p]; code != 0) {
      takeBack(code);
      pans[p] = 0;
      redraw();
      // Silent when the weight that stays is the heavier: its pan was down
      // already. Weights 1 and 4 count as equal here, whatever the key, so
      // that taking 4 off from against 1 always sounds.
      const int stays = pans[1 - p];
      if (stays == 0 || heaviness(stays, true) <= heaviness(code, true)) takingOff.play(snd().tennbinn_put_sound);
      return;
    }
    const int code = selectedWeight();
    if (code == 0) return;
    putting.play(snd().tennbinn_put_sound);
    pans[p] = code;
    redraw();
    useUp(weightSlot(code));
  }

  void tapSpace(int s) {
    const std::string field = spaceField(s);
    if (const int code = num(field); code >= 1 && code <= 4) {
      putting.play(snd().omori_put_sound);
      showIf(spacePictures[code - 1][s - 1], false);
      takeBack(code);
      rec()[field] = 0;
      return;
    }
    const int code = selectedWeight();
    if (code == 0) return;
    putting.play(snd().omori_put_sound);
    showIf(spacePictures[code - 1][s - 1], true);
    useUp(weightSlot(code));
    rec()[field] = code;
    // Only the last weight put on its own place can finish the order.
    if (code == kAnswer[s - 1] && solved()) sink();
  }

  bool solved() const {
    for (int s = 1; s <= 4; ++s)
      if (num(spaceField(s)) != kAnswer[s - 1]) return false;
    return item(kSmallKey) == 0;
  }

  // ---- solved: the spaces sink and open on the exit key ----

  void sink() {
    std::vector<eng::Obj> stop = balanceZones;
    stop.push_back(circleLock);
    freeze(stop);
    rec()["bank_down"] = 1;
    eng::Obj first = pic("lowered1", "img/concreate/bank_omori_last_1.jpg", kLowered1);
    first->alpha = 0;
    later(kSecondStepMs, [this, first] {
      eng::Obj second = pic("lowered2", "img/concreate/bank_omori_last_2.jpg", kLowered2);
      second->alpha = 0;
      group->insert(exitKeyPic);
      game::play(snd().saigo_sikake_sound, 15);
      tween(first, {.alpha = 1}, {.time = kFadeMs, .easing = eng::Ease::InQuad, .onComplete = [this, second] {
              later(kPauseMs, [this, second] { opening(second); });
            }});
    });
  }

  void opening(const eng::Obj& second) {
    for (int s = 1; s <= 4; ++s) showIf(spacePictures[kAnswer[s - 1] - 1][s - 1], false);
    tween(exitKeyPic, {.alpha = 1}, {.time = kFadeMs});
    tween(second, {.alpha = 1}, {.time = kFadeMs, .onComplete = [this] {
            thaw();
            group->insert(arrow);
            showIf(circleLock, true);
            group->insert(exitKey);
            showIf(exitKey, true);
          }});
  }
};

}  // namespace

std::unique_ptr<eng::View> make_right_bank_tennbinn() { return std::make_unique<right_bank_tennbinn>(); }

}  // namespace game::concreate
