// The bank: a safe on the right wall. Shut, its handle rattles until the
// letter lock is solved, and the big box and its lower part stand beside it.
// Open, the balance stands over its four spaces, the drawer under them waits
// for the circle lock, and a circle is painted inside the door.
#include <array>

#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"

namespace game::concreate {

namespace {

using stage::Box;

class right_bank : public ConcreateView {
  static constexpr const char* kShut = "img/concreate/right_bank.jpg";
  static constexpr const char* kOpen = "img/concreate/right_bank_open.jpg";
  // The H to L mark: in the keypad's display while shut, on the rail above
  // the drawer while open.
  static constexpr float kMarkSize = 5;
  static constexpr float kMarkAlpha = 0.6f;
  static constexpr std::array<Box, 3> kMark{{{233, 185.5f, 50, 50}, {237, 185.3f, 50, 50}, {244, 185.5f, 50, 50}}};
  // Open-state pictures.
  static constexpr Box kLowered{151.5f, 158.25f, 177, 27.5f};
  static constexpr Box kExitKeyPic{234, 170, 16, 6};
  static constexpr Box kDrawerPic{139.5f, 192.5f, 199, 114};
  static constexpr Box kWeight4Pic{243, 202, 74, 39.5f};
  static constexpr Box kDoorAjar{132, 55.5f, 212, 218.5f};
  // Weight w on space s (from the left): [w - 1][s - 1].
  static constexpr Placed kSpaces[4][4] = {
      {
          {"img/concreate/right_bank_omori1_1.jpg", {158, 158.5f, 41, 22}},
          {"img/concreate/right_bank_omori1_2.jpg", {201.3f, 162.5f, 38, 18}},
          {"img/concreate/right_bank_omori1_3.jpg", {241.5f, 162.5f, 38, 18}},
          {"img/concreate/right_bank_omori1_4.jpg", {282, 162, 39.5f, 18.5f}},
      },
      {
          {"img/concreate/right_bank_omori2_1.jpg", {158, 159, 41, 22.5f}},
          {"img/concreate/right_bank_omori2_2.jpg", {200.5f, 160, 39.5f, 20.5f}},
          {"img/concreate/right_bank_omori2_3.jpg", {241, 160, 38.5f, 21}},
          {"img/concreate/right_bank_omori2_4.jpg", {282, 161, 39, 19.5f}},
      },
      {
          {"img/concreate/right_bank_omori3_1.jpg", {160, 161, 39, 20}},
          {"img/concreate/right_bank_omori3_2.jpg", {200, 160.5f, 39.5f, 20}},
          {"img/concreate/right_bank_omori3_3.jpg", {241.5f, 161, 39, 19.5f}},
          {"img/concreate/right_bank_omori3_4.jpg", {281.5f, 161.5f, 40, 19}},
      },
      {
          {"img/concreate/right_bank_omori4_1.jpg", {159.7f, 161.5f, 39, 19.5f}},
          {"img/concreate/right_bank_omori4_2.jpg", {200, 161.5f, 39.5f, 18.5f}},
          {"img/concreate/right_bank_omori4_3.jpg", {241.5f, 161.5f, 38.5f, 19.5f}},
          {"img/concreate/right_bank_omori4_4.jpg", {281.5f, 161, 41, 19}},
      },
  };
  // Zones, bottom to top: the drawer over the balance, the circle over the
  // door and the drawer's front.
  static constexpr Box kLock{200, 165, 80, 80};
  static constexpr Box kBigBox{350, 0, 150, 150};
  static constexpr Box kLowerPart{350, 160, 150, 130};
  static constexpr Box kHandle{122, 130, 70, 80};
  static constexpr Box kBalance{135, 50, 205, 135};
  static constexpr Box kDrawer{200, 182, 80, 60};
  static constexpr Box kDoorClose{340, 65, 180, 265, 5};
  static constexpr Box kDrawerClose{145, 260, 180, 40};
  static constexpr Box kCircle{323, 245, 70, 70};

  stage::Rotation handleRattle = rattleRotation();
  std::array<std::array<eng::Obj, 4>, 4> spaces;  // [weight - 1][space - 1]
  eng::Obj lowered, exitKeyPic, drawerPic, weight4;
  eng::Obj lock, bigBox, lowerPart, handle, balance, drawer, doorClose, drawerClose, circle;

  void build() override {
    fadeMessageOnExit = true;
    // Back from one of the three views inside, the bank still stands open.
    const bool open = cameFrom(scene("right_bank_maru")) || cameFrom(scene("right_bank_tennbinn")) ||
                      cameFrom(scene("right_bank_open_maru"));
    background(open ? kOpen : kShut);
    for (int w = 1; w <= 4; ++w)
      for (int s = 1; s <= 4; ++s) {
        const std::string name = "spaceW" + std::to_string(w) + "S" + std::to_string(s);
        const Placed& p = kSpaces[w - 1][s - 1];
        spaces[w - 1][s - 1] = pic(name.c_str(), p.path, p.at, false);
      }
    // Once the letter lock is solved its answer stays in sight, shut or open.
    markHToL(group, kMark, kMarkSize, num("bank_key") == 1 ? kMarkAlpha : 0);
    lowered = pic("lowered", "img/concreate/right_bank_last.jpg", kLowered, false);
    exitKeyPic = pic("exitKeyPic", "img/concreate/item_last_key_gamen2.jpg", kExitKeyPic, false);
    drawerPic = pic("drawerPic", "img/concreate/right_bank_sita_open.jpg", kDrawerPic, false);
    weight4 = button("weight4", "img/concreate/item_omori4_gamen.jpg", kWeight4Pic, [this] {
      pickUp({.slot = kWeight4, .flag = "item_omori4", .closeUp = "img/concreate/item_omori4.png"}, {weight4});
    });
    eng::Obj ajar = pic("doorAjar", "img/concreate/right_bank_tyotto.jpg", kDoorAjar, false);

    lock = zoneTo("lock", kLock, scene("right_bank_key"));
    bigBox = zoneTo("bigBox", kBigBox, scene("right_bigbox"));
    lowerPart = zoneTo("lowerPart", kLowerPart, scene("right_bigbox_sita"));
    // Unlocked, the press does nothing and the release swings the door open.
    handle = lockZone("handle", kHandle,
                      {.isOpen = [this] { return num("bank_key") == 1; },
                       .open = [this] { openDoor(); },
                       .opensOnRelease = true,
                       .ajar = ajar,
                       .rattle = {{snd().bigbox_close_sound, &handleRattle}}});
    balance = zoneTo("balance", kBalance, scene("right_bank_tennbinn"));
    drawer = zone("drawer", kDrawer, [this] { pullDrawer(); });
    doorClose = zone("doorClose", kDoorClose, [this] { shutDoor(); });
    drawerClose = zone("drawerClose", kDrawerClose, [this] { pushDrawer(); });
    circle = zoneTo("circle", kCircle, scene("right_bank_open_maru"));
    showDoor(open);
    backArrow(scene("right"));
  }

  // The zones and pictures of the door shut or open, its drawer shut.
  void showDoor(bool open) {
    showIf(lock, !open && num("bank_key") != 1);
    for (const eng::Obj& z : {bigBox, lowerPart, handle}) showIf(z, !open);
    for (const eng::Obj& z : {balance, drawer, doorClose, circle}) showIf(z, open);
    for (const eng::Obj& o : {drawerClose, drawerPic, weight4}) showIf(o, false);
    // What lies on the spaces, or the spaces lowered over them.
    for (int w = 1; w <= 4; ++w)
      for (int s = 1; s <= 4; ++s) showIf(spaces[w - 1][s - 1], open && num(spaceField(s)) == w);
    const bool down = num("bank_down") == 1;
    showIf(lowered, open && down);
    showIf(exitKeyPic, open && down && num("item_last_key") == 0);
  }

  void openDoor() {
    game::play(snd().con_bank_open_sound, 2);
    changeBackground(kOpen);
    showDoor(true);
  }

  void shutDoor() {
    game::play(snd().con_bank_close_sound, 3);
    changeBackground(kShut);
    showDoor(false);  // the drawer goes in with it
  }

  void pullDrawer() {
    if (num("bank_maru") != 1) {
      go(scene("right_bank_maru"));
      return;
    }
    game::play(snd().bank_hikidasi_sound, 4);
    showIf(drawer, false);
    showIf(drawerPic, true);
    showIf(drawerClose, true);
    showIf(weight4, num("item_omori4") == 0);
  }

  void pushDrawer() {
    game::play(snd().bank_hikidasi_sound, 2);
    for (const eng::Obj& o : {drawerClose, drawerPic, weight4}) showIf(o, false);
    showIf(drawer, true);
  }
};

}  // namespace

std::unique_ptr<eng::View> make_right_bank() { return std::make_unique<right_bank>(); }

}  // namespace game::concreate
