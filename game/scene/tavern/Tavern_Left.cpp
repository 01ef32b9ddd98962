// The tavern's left side: the bottle shelf, the card table with the poker
// chips, the shelf with the wooden box (later the reel machine on it) and the
// cabinet called the bank.
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;

class Tavern_Left : public TavernView {
  // State pictures, at their own rectangle.
  static constexpr Box kCapPicture{115, 99, 14, 10};
  static constexpr Box kBankOpenPicture{276, 148, 105, 84.5f};
  static constexpr Box kBankOpenHandlePicture{322, 188, 23.5f, 19};
  static constexpr Box kFittingPicture{352, 81, 27, 18};
  static constexpr Box kBankHandlePicture{290, 185, 25.5f, 18.5f};
  static constexpr Box kMachinePicture{412, 55, 67.5f, 52};
  static constexpr Box kMachineHandlePicture{454, 53, 26.5f, 40.5f};
  // Zones.
  static constexpr Box kBottleShelf{75, 100, 70, 80};
  static constexpr Box kPokerChips{160, 130, 70, 70};
  static constexpr Box kShelf{300, 20, 180, 110};
  static constexpr Box kBank{250, 140, 110, 110};

  void build() override {
    // The machine and the bank are drawn only once the machine stands on the
    // shelf; its handle is either on it or in the bank.
    const bool machineOut = num("slot") != 0;
    const int handle = num("item_handle");
    const int bank = num("bank_key");
    const bool bankOpen = bank == 3 || bank == 4 || bank == 5;
    background("img/tavern/tavern_left.jpg");
    pic("capPic", "img/tavern/tavern_left_cap.jpg", kCapPicture, num("bottle") != 1);
    pic("bankOpenPic", "img/tavern/tavern_left_bank_open.jpg", kBankOpenPicture, machineOut && bankOpen);
    pic("bankOpenHandlePic", "img/tavern/tavern_left_bank_open_handle.jpg", kBankOpenHandlePicture,
        machineOut && handle != 0 && (bank == 3 || bank == 5));
    pic("fittingPic", "img/tavern/tavern_left_kanagu.jpg", kFittingPicture, num("woodbox_kanagu") != 1);
    pic("bankHandlePic", "img/tavern/tavern_left_bank_handle.jpg", kBankHandlePicture,
        machineOut && handle != 0 && (bank == 1 || bank == 2));
    pic("slotPic", "img/tavern/tavern_left_slot.png", kMachinePicture, machineOut);
    pic("slotHandlePic", "img/tavern/tavern_left_slot_handle.jpg", kMachineHandlePicture, machineOut && handle == 0);

    zoneTo("bottleShelf", kBottleShelf, scene("Tavern_Alcohol"));
    zoneTo("pokerChips", kPokerChips, scene("Tavern_Pokerchip"));
    zoneTo("shelf", kShelf, scene("Tavern_Left_Shelf"));
    zoneTo("bank", kBank, scene("Tavern_Bank"));
    backArrow(scene("Tavern_Main"));
    builtAt(kAtLeft);
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Left() { return std::make_unique<Tavern_Left>(); }

}  // namespace game::tavern
