// The handle's base on the reel machine: the screwdriver loosens and
// tightens its screw, and a loose handle comes off (the bank lock needs it)
// and goes back on.
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;

class Tavern_Slot_Handle_Nemoto : public TavernView {
  static constexpr Box kLooseHandlePicture{122.5f, 116.3f, 279.5f, 100.5f};
  static constexpr Box kScrewTight{115.5f, 113, 258, 78};
  static constexpr Box kTake{90, 0, 320, 300};
  static constexpr Box kLoosen{100, 90, 300, 120};
  static constexpr Box kSet{100, 50, 280, 200};
  static constexpr Box kLooseHandle{100, 90, 310, 140};

  static constexpr const char* kHandleOn = "img/tavern/tavern_slot_handle_nemoto.jpg";
  static constexpr const char* kNoHandle = "img/tavern/tavern_slot_handle_nemoto_nasi.jpg";

  eng::Obj looseHandlePicture, screwTight;
  eng::Obj take, loosen, set, looseHandle;
  // The handle was set back on in this visit and is not screwed tight yet.
  bool handleLoose = false;

  void build() override {
    fadeMessageOnExit = true;
    const bool on = num("item_handle") == 0, tight = num("slot_neji") == 0;
    background(on ? kHandleOn : kNoHandle);
    looseHandlePicture = pic("looseHandlePic", "img/tavern/tavern_slot_handle_nemoto_totyuu.jpg",
                             kLooseHandlePicture, false);
    screwTight = pic("screwTight", "img/tavern/tavern_slot_handle_neji.jpg", kScrewTight, tight);

    take = zone("take", kTake, [this] { takeOff(); });
    showIf(take, on && !tight);
    loosen = zone("loosen", kLoosen, [this] {
      if (selected() == kScrewdriver) loosenScrew();
    });
    showIf(loosen, on && tight);
    set = zone("set", kSet, [this] {
      if (selected() == kHandle) setBackOn();
    });
    showIf(set, num("item_handle") == 1 || num("item_handle") == 2);
    looseHandle = zone("looseHandle", kLooseHandle, [this] {
      if (selected() == kScrewdriver) {
        tighten();
      } else {
        game::play(snd().handle_soutyaku_sound, 2);
        handleOff();
        showPanel();  // no close-up: it was taken off before
      }
    });
    showIf(looseHandle, false);
    backArrow(scene("Tavern_Slot"));
  }

  // A handle set on and left unscrewed goes back into the panel; the screw stays loose.
  void leaving() override {
    if (!handleLoose) return;
    rec()["item_handle"] = 1;
    setItem(kHandle, 1);
  }

  void loosenScrew() {
    game::play(snd().neji_sound, 4);
    hidePanel();
    showIf(loosen, false);
    showIf(screwTight, false);
    showIf(take, true);
    rec()["slot_neji"] = 1;
  }

  // The handle leaves the machine for the panel (by either zone).
  void handleOff() {
    changeBackground(kNoHandle);
    for (const eng::Obj& o : {take, loosen, looseHandle, looseHandlePicture}) showIf(o, false);
    showIf(set, true);
    rec()["item_handle"] = 1;
    setItem(kHandle, 1);
    handleLoose = false;
  }

  // Only the first take is a pickup with the close-up.
  void takeOff() {
    handleOff();
    if (num("item_handle_hajime") == 0) {
      rec()["item_handle_hajime"] = 1;
      pickUp({.slot = kHandle, .flag = "item_handle", .closeUp = "img/tavern/item_handle_omote_b.png"});
    } else {
      game::play(snd().handle_soutyaku_sound, 5);
      showPanel();
    }
  }

  void setBackOn() {
    if (item(kHandle) == kHandleWithDice) {
      message("サイコロが邪魔で嵌めることが出来ない", 10);
      return;
    }
    fadeMessageOut(300);
    game::play(snd().handle_soutyaku_sound, 3);
    changeBackground(kHandleOn);
    showIf(set, false);
    for (const eng::Obj& o : {looseHandlePicture, looseHandle, take}) showIf(o, true);
    handleLoose = true;
    rec()["item_handle"] = 0;
    setItem(kHandle, 0);
    showPanel();
  }

  void tighten() {
    game::play(snd().neji_sound, 1);
    hidePanel();
    for (const eng::Obj& o : {looseHandle, looseHandlePicture, take}) showIf(o, false);
    showIf(screwTight, true);
    showIf(loosen, true);
    rec()["slot_neji"] = 0;
    handleLoose = false;
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Slot_Handle_Nemoto() { return std::make_unique<Tavern_Slot_Handle_Nemoto>(); }

}  // namespace game::tavern
