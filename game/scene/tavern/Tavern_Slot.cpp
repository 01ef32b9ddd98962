// The reel machine on the shelf, from the front: its small reels, the handle
// and the coin tray. A pull with a coin in spins the reels and goes on to the
// reels' close-up, frozen; stopping them there brings the player back here,
// where the key bit falls into the tray.
#include <array>
#include <memory>

#include "scene/tavern/tavernReels.h"
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;
using stage::Hold;

class Tavern_Slot : public TavernView {
  static constexpr Box kBacking{148, 100, 158, 43.5f};
  static constexpr float kResultY = 113, kResultW = 23.5f, kResultH = 22.5f;
  static constexpr std::array<float, 5> kResultX{157, 186, 214, 240, 268};
  static constexpr Box kKeyBitPicture{185, 231.5f, 87.5f, 51.5f};
  static constexpr Box kHandleRest{339, 53.5f, 95, 159};
  static constexpr Box kHandleStuck{311, 44, 129, 161.5f};
  static constexpr Box kHandlePulled{325.5f, 89.5f, 128, 136};
  static constexpr Box kHandleBase{330, 140, 60, 80};
  static constexpr Box kHandle{340, 45, 110, 100};
  static constexpr Box kTray{170, 230, 100, 70};
  static constexpr Box kReels{130, 60, 200, 120};

  static constexpr const char* kFront = "img/tavern/tavern_slot_nuki.png";
  static constexpr int kSpinMs = 1300;
  static constexpr int kCrossFadeMs = 200;
  static constexpr int kFallMs = 1000;

  std::shared_ptr<SlotMachine> machine;
  stage::Rotation handlePull{1, 5};
  eng::Obj keyBitPicture, handleRest, handleStuck, handlePulled;
  eng::Obj handleBase, handle, keyBit, reels;

  bool handleOn() const { return num("item_handle") == 0; }

  static SlotMachineSpec smallMachine(const eng::Obj& parent) {
    return {.frontImg = kFront,
            .reelNum = 5,
            .reelLeft = 154.5f,
            .patternSize = 24.6f,
            .reelGap = 3,
            .baseY = 162,
            .patternImgT = reelSymbols(),
            .resultSpec = {},  // its stop buttons never act: the pull's cover lies over them
            .startBtnSpec = {"img/sikaku.png", "img/sikaku.png", 50, 100, 350, 80},
            .stopBtnSpecT = stopButtons({"img/sikaku.png", "img/sikaku.png", "img/sikaku.png", "img/sikaku.png",
                                         "img/sikaku.png"}),
            .stepTime = 110,
            .guardWhileSpinning = false,
            .onAllStop = {},
            .parent = parent};
  }

  void build() override {
    const int game = num("slot_start");
    const bool played = game == 2 || game == 3;
    pic("backing", "img/tavern/tavern_slot.jpg", kBacking);
    if (played) {
      background(kFront);
      for (size_t r = 0; r < kResultX.size(); ++r)
        pic(("result" + std::to_string(r + 1)).c_str(), reelResult()[r], {kResultX[r], kResultY, kResultW, kResultH});
    } else {
      machine = slotMachine(smallMachine(group));
      machine->startBtnObj->alpha = 0;
    }
    keyBitPicture = pic("keyBitPic", "img/tavern/tavern_slot_key_kakera.jpg", kKeyBitPicture, false);
    handleRest = pic("handleRest", "img/tavern/tavern_slot_handle.jpg", kHandleRest, handleOn());
    handleStuck = pic("handleStuck", "img/tavern/tavern_slot_handle_hikenai.jpg", kHandleStuck, false);
    handlePulled = pic("handlePulled", "img/tavern/tavern_slot_handle_hiku.jpg", kHandlePulled, false);

    handleBase = zoneTo("handleBase", kHandleBase, scene("Tavern_Slot_Handle_Nemoto"));
    handle = pressZone("handle", kHandle, [this](const eng::TouchEvent&) { return pull(); });
    showIf(handle, handleOn());
    keyBit = pickupZone("keyBit", kTray,
                        {.slot = kKeyBit, .flag = "item_key_kakera", .closeUp = "img/tavern/item_key_kakera_b.png"},
                        keyBitPicture);
    showIf(keyBit, false);
    reels = zoneTo("reels", kReels, scene("Tavern_Slot_Up"));
    eng::Obj arrow = backArrow(scene("Tavern_Left_Shelf"));

    const bool keyBitTaken = num("item_key_kakera") != 0;
    if (game == 2 && !keyBitTaken) {
      fall(arrow);
    } else if (game == 3 && !keyBitTaken) {
      showIf(keyBitPicture, true);
      showIf(keyBit, true);
    }
  }

  // The pull decides at the press, by the coin; the handle springs back when
  // the finger moves or lifts.
  Hold pull() {
    handlePull.play(snd().handle_hiku_sound);
    showIf(handleRest, false);
    if (num("coin_tounyuu") != 1) return swapWhileHeld(handleStuck, handleRest);
    rec()["coin_tounyuu"] = 0;
    rec()["slot_start"] = 1;
    freeze();
    // A record that holds a coin after the game has no small reels to spin
    // here; the close-up plays the game again.
    if (machine) machine->slotStart();
    // Nothing may touch the reels while they spin here; the cover goes with the view.
    cover("pullCover");
    later(kSpinMs, [this] {
      if (machine) machine->slotStop();
      eng::E().scenes.removeScene(scene("Tavern_Slot_Up"));
      // The freeze lasts through the close-up and ends with the key bit's fall.
      goFrozen(scene("Tavern_Slot_Up"), kCrossFadeMs);
    });
    return swapWhileHeld(handlePulled, handleRest);
  }

  // Back from the stopped reels: the key bit drops into the tray.
  void fall(const eng::Obj& arrow) {
    arrow->alpha = 0;
    for (const eng::Obj& z : {handleBase, handle, keyBit, reels}) showIf(z, false);
    rec()["slot_start"] = 3;
    later(kFallMs, [this] {
      game::play(snd().slot_fall_sound, 6);
      showIf(keyBitPicture, true);
      showIf(keyBit, true);
      thaw();
      showIf(handleBase, true);
      showIf(handle, handleOn());
      showIf(reels, true);
    });
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Slot() { return std::make_unique<Tavern_Slot>(); }

}  // namespace game::tavern
