// The two drawers inside the opened bank: the upper one holds the door key,
// the lower one the coin. Until the upper drawer's code is entered the
// drawers lead to their keypad; an unlocked lower drawer stays drawn open.
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;

class Tavern_Bank_Hikidasi : public TavernView {
  // State pictures, at their own rectangle.
  static constexpr Box kKeyPicture{186, 30, 110, 32};
  static constexpr Box kCoinPicture{284, 188, 44, 32};
  // Zones.
  static constexpr Box kKeypad{60, 24, 370, 244};
  static constexpr Box kUpperDrawer{60, 24, 370, 116};
  static constexpr Box kShutUpper{60, 0, 420, 28};
  static constexpr Box kKeyZone{186, 30, 110, 32};
  static constexpr Box kCoinZone{284, 188, 44, 32};

  eng::Obj keyPic, upperDrawer, shutUpper, key;

  bool lowerOpen() const { return num("bank_hikidasi_sita") != 0; }

  void build() override {
    background(lowerOpen() ? "img/tavern/tavern_bank_hikidasi_sita_open.jpg" : "img/tavern/tavern_bank_hikidasi.jpg");
    // The lower drawer sounds once, at the first visit after its code.
    if (lowerOpen() && num("bank_hikidasi_sound") == 1) {
      game::play(snd().bank_hikidasi_sound, 2);
      rec()["bank_hikidasi_sound"] = 2;
    }
    keyPic = pic("keyPic", "img/tavern/tavern_bank_hikidasi_item_key.jpg", kKeyPicture, false);
    const bool coinThere = lowerOpen() && num("item_coin") == 0;
    eng::Obj coinPic = pic("coinPic", "img/tavern/tavern_bank_hikidasi_sita_open_coin.jpg", kCoinPicture, coinThere);

    const bool upperUnlocked = num("bank_hikidasi_ue") == 1;
    eng::Obj keypad = zoneTo("keypad", kKeypad, scene("Tavern_Bank_Hikidasi_Key"));
    showIf(keypad, !upperUnlocked);
    upperDrawer = zone("upperDrawer", kUpperDrawer, [this] { openUpper(); });
    showIf(upperDrawer, upperUnlocked);
    shutUpper = zone("shutUpper", kShutUpper, [this] { shutUpperDrawer(); });
    showIf(shutUpper, false);
    key = pickupZone("key", kKeyZone,
                     {.slot = kDoorKey, .flag = "item_key", .closeUp = "img/antique/item_key_b.png"}, keyPic);
    showIf(key, false);
    eng::Obj coin = pickupZone("coin", kCoinZone,
                               {.slot = kCoin, .flag = "item_coin", .closeUp = "img/tavern/item_coin.png"}, coinPic);
    showIf(coin, coinThere);

    backArrow(scene("Tavern_Bank"));
    builtAt(kAtBankHikidasi);
  }

  // The coin stays as it is either way: the open upper front clears it.
  void openUpper() {
    game::play(snd().bank_hikidasi_ue_sound, 11);
    changeBackground(lowerOpen() ? "img/tavern/tavern_bank_hikidasi_open.jpg"
                                 : "img/tavern/tavern_bank_hikidasi_ue_open.jpg");
    showIf(upperDrawer, false);
    showIf(shutUpper, true);
    const bool keyThere = num("item_key") == 0;
    showIf(keyPic, keyThere);
    showIf(key, keyThere);
  }

  void shutUpperDrawer() {
    game::play(snd().bank_hikidasi_sound, 1);
    changeBackground(lowerOpen() ? "img/tavern/tavern_bank_hikidasi_sita_open.jpg"
                                 : "img/tavern/tavern_bank_hikidasi.jpg");
    showIf(shutUpper, false);
    showIf(upperDrawer, true);
    showIf(keyPic, false);
    showIf(key, false);
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Bank_Hikidasi() { return std::make_unique<Tavern_Bank_Hikidasi>(); }

}  // namespace game::tavern
