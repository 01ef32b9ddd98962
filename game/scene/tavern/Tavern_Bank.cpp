// The cabinet called the bank. Its lever opens the door only once the lock
// holds the handle screwed in over the dice; the unlocked door stands ajar,
// opens wide onto the match and the two drawers, and shuts to ajar again.
#include <string>

#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;

// The refusing lever's two lines, the first pushed right by 21 blanks.
std::string leverRefuses() {
  std::string text(21, ' ');
  text.append("開かない・・・\nレバーが噛み合っていないようだ・・・");
  return text;
}

class Tavern_Bank : public TavernView {
  // State pictures, at their own rectangle.
  static constexpr Box kHandlePicture{164, 128, 138, 62};
  static constexpr Box kHandlePulledPicture{164, 140, 100, 122};
  static constexpr Box kNoHandleAjarPicture{170, 126, 138, 68};
  static constexpr Box kMatchPicture{204, 98, 64, 32};
  static constexpr Box kLowerOpenPicture{128, 206, 244, 92};
  // Zones.
  static constexpr Box kLock{150, 115, 80, 100};
  static constexpr Box kLever{212, 125, 95, 75};
  static constexpr Box kLockAjar{156, 116, 80, 100};
  static constexpr Box kDoor{140, 40, 230, 236};
  static constexpr Box kShut{378, 20, 100, 280};
  static constexpr Box kDrawers{142, 140, 216, 132};
  static constexpr Box kMatchZone{204, 98, 64, 32};

  static constexpr int kAjarAfterMs = 700;      // the lever pulled: the door swings ajar
  static constexpr int kWideOpenAfterMs = 500;  // and then wide open

  stage::Rotation leverClick{1, 5};  // the first refusal of a visit plays on 2
  eng::Obj handle, handlePulled, noHandleAjar, matchPic, lowerOpen;
  eng::Obj lock, lever, lockAjar, door, shut, drawers, match;

  int bankKey() const { return num("bank_key"); }

  void build() override {
    fadeMessageOnExit = true;
    // The door's position is not kept: back from the drawers it stands wide
    // open, otherwise the lock's state says shut or ajar.
    const bool wideOpen = num("iti_jouhou") == kAtBankHikidasi;
    const int key = bankKey();
    const bool locked = key <= 2;

    background("img/tavern/tavern_bank.jpg");
    handle = pic("handlePic", "img/tavern/tavern_bank_handle.jpg", kHandlePicture, false);
    handlePulled = pic("handlePulledPic", "img/tavern/tavern_bank_handle_hiku.jpg", kHandlePulledPicture, false);
    noHandleAjar = pic("noHandleAjar", "img/tavern/tavern_bank_open1_nasi.jpg", kNoHandleAjarPicture, false);
    matchPic = pic("matchPic", "img/tavern/tavern_bank_match.jpg", kMatchPicture, false);
    lowerOpen = pic("lowerOpenPic", "img/tavern/tavern_bank_open2_sita_open.jpg", kLowerOpenPicture, false);

    lock = zoneTo("lock", kLock, scene("Tavern_Bank_Key"));
    // The lever refuses at the press while the lock holds the handle without
    // the dice, and opens the door at the release once the dice is under it.
    lever = lockZone("lever", kLever,
                     {.isOpen = [this] { return bankKey() == 2; },
                      .open = [this] { pullLever(); },
                      .opensOnRelease = true,
                      .ajar = handlePulled,
                      .givesWay = handle,
                      .rattle = {{snd().handle_hiku_sound, &leverClick}},
                      .message = leverRefuses(),
                      .messageOffset = 25});
    door = zone("door", kDoor, [this] {
      game::play(snd().bank_sound, 8);
      openWide();
    });
    lockAjar = zoneTo("lockAjar", kLockAjar, scene("Tavern_Bank_Key"));
    shut = zone("shut", kShut, [this] {
      game::play(snd().bank_sound, 9);
      showAjar();
    });
    drawers = zoneTo("drawers", kDrawers, scene("Tavern_Bank_Hikidasi"));
    match = pickupZone("match", kMatchZone,
                       {.slot = kMatch, .flag = "item_match", .closeUp = "img/tavern/item_match_b.png"}, matchPic);
    for (const eng::Obj& z : {lock, lever, door, lockAjar, shut, drawers, match}) showIf(z, false);

    if (wideOpen) {
      openWide();
    } else if (locked) {
      showIf(lock, true);
      showIf(handle, key != 0);
      showIf(lever, key != 0);
    } else {
      showAjar();
    }
    backArrow(scene("Tavern_Left"));
    builtAt(kAtBank);
  }

  void showAjar() {
    changeBackground("img/tavern/tavern_bank_open1.jpg");
    for (const eng::Obj& o : {shut, drawers, match, matchPic, lowerOpen}) showIf(o, false);
    showIf(lockAjar, true);
    showIf(door, true);
    showIf(noHandleAjar, bankKey() == 4);
  }

  void openWide() {
    changeBackground("img/tavern/tavern_bank_open2.jpg");
    for (const eng::Obj& o : {noHandleAjar, lockAjar, door}) showIf(o, false);
    showIf(shut, true);
    showIf(drawers, true);
    showIf(lowerOpen, num("bank_hikidasi_sita") != 0);
    const bool matchThere = num("item_match") == 0;
    showIf(matchPic, matchThere);
    showIf(match, matchThere);
  }

  // The working lever: the door unlocks at once, swings ajar and then wide
  // open under a freeze.
  void pullLever() {
    game::play(snd().handle_hiku_sound, 6);
    rec()["bank_key"] = 5;
    freeze();
    showIf(handle, false);
    showIf(handlePulled, true);
    later(kAjarAfterMs, [this] {
      game::play(snd().bank_sound, 7);
      changeBackground("img/tavern/tavern_bank_open1.jpg");
      showIf(handlePulled, false);
      later(kWideOpenAfterMs, [this] {
        thaw();
        openWide();
      });
    });
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Bank() { return std::make_unique<Tavern_Bank>(); }

}  // namespace game::tavern
