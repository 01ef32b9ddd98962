// The reel machine's front, close: five big reels, their stop switches and
// the coin slot. The coin goes in here before the pull; after it the reels
// turn from the build on, and stopping all five leads back to the machine.
#include <algorithm>
#include <array>
#include <memory>

#include "scene/tavern/tavernReels.h"
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;
using stage::Rotation;

class Tavern_Slot_Up : public TavernView {
  static constexpr Box kBacking{73, 85, 335, 75.5f};
  static constexpr std::array<Box, 5> kResults{{{95.5f, 97, 50, 50},
                                                {153, 98, 49, 49},
                                                {213, 97, 50, 50},
                                                {271, 97, 50, 50},
                                                {329, 97, 50, 50}}};
  static constexpr Box kCoinSlot{360, 0, 90, 80};
  static constexpr int kBackAfterMs = 500;

  std::shared_ptr<SlotMachine> machine;
  std::array<Rotation, 5> switchClicks{Rotation{1, 3}, Rotation{4, 6}, Rotation{7, 9}, Rotation{11, 13},
                                       Rotation{14, 16}};

  SlotMachineSpec bigMachine() {
    return {.frontImg = "img/tavern/tavern_slot_up_nuki.png",
            .reelNum = 5,
            .reelLeft = 86,
            .patternSize = 50,
            .reelGap = 9,
            .baseY = 195,
            .patternImgT = reelSymbols(),
            .resultSpec = {reelResult(), std::vector<Point>(5, Point{0, -100})},
            .startBtnSpec = {"img/sikaku.png", "img/sikaku.png", 50, 100, 400, 80},
            .stopBtnSpecT = stopButtons({"img/tavern/tavern_slot_switch1.jpg", "img/tavern/tavern_slot_switch2.jpg",
                                         "img/tavern/tavern_slot_switch3.jpg", "img/tavern/tavern_slot_switch4.jpg",
                                         "img/tavern/tavern_slot_switch5.jpg"}),
            .stepTime = 110,
            .guardWhileSpinning = false,  // the switches reach their reels while they turn
            .onAllStop = [this] { allStopped(); },
            .parent = group};
  }

  void build() override {
    const int game = num("slot_start");
    pic("backing", "img/tavern/tavern_slot_up.jpg", kBacking);
    machine = slotMachine(bigMachine());
    machine->startBtnObj->alpha = 0;
    for (size_t i = 0; i < machine->stopBtnObjT.size(); ++i) machine->stopBtnObjT[i]->name = "switch" + std::to_string(i + 1);
    if (game == 2 || game == 3)
      for (size_t r = 0; r < kResults.size(); ++r)
        pic(("result" + std::to_string(r + 1)).c_str(), reelResult()[r], kResults[r]);
    // Each switch clicks at every press, turning or not, and lets the touch on to it.
    for (size_t i = 0; i < kSwitches.size(); ++i)
      passThrough("switch" + std::to_string(i + 1) + "Sound", kSwitches[i],
                  [this, i] { switchClicks[i].play(snd().switch_1_sound); });
    auto self = std::make_shared<eng::WeakObj>();
    eng::Obj coinSlot = zone("coinSlot", kCoinSlot, [this, self] {
      if (selected() == kCoin) coinIn(self->lock());
    });
    *self = coinSlot;
    eng::Obj arrow = backArrow(scene("Tavern_Slot"));

    if (game == 1) {
      showIf(arrow, false);  // the way back is to stop all five
      machine->slotStart();
    } else {
      atRest(game == 0);
    }
  }

  // Everything of the machine but its switches goes; a game not played yet
  // shows its strips as built, a played one the fixed result above them.
  void atRest(bool showStrips) {
    machine->hideRect->hitTestable = false;
    for (const eng::Obj& o : machine->group->children()) {
      const auto& stops = machine->stopBtnObjT;
      showIf(o, std::find(stops.begin(), stops.end(), o) != stops.end());
    }
    showIf(machine->front, true);
    if (showStrips)
      for (const auto& strip : machine->patternObjT)
        for (const eng::Obj& p : strip) showIf(p, true);
  }

  void allStopped() {
    rec()["slot_start"] = 2;
    // The pull's freeze goes on into the machine view, where the key bit's
    // fall ends it; a panel or a menu opened meanwhile stays open.
    later(kBackAfterMs, [this] { goFrozen(scene("Tavern_Slot"), 0, PanelAndMenu::AsTheyAre); });
  }

  void coinIn(const eng::Obj& coinSlot) {
    game::play(snd().coin_sound, 17);
    showIf(coinSlot, false);
    rec()["item_coin"] = 2;
    useUp(kCoin);
    rec()["coin_tounyuu"] = 1;
  }

  void afterSave() override { machine->slotStop(); }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Slot_Up() { return std::make_unique<Tavern_Slot_Up>(); }

}  // namespace game::tavern
