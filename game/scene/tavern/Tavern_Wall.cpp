// The wall on the tavern's right side: the screwdriver on its little shelf,
// the small box hanging above, and the wall drawer, locked until the
// bottle-opener key is used on it, with the board-game box inside.
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;

class Tavern_Wall : public TavernView {
  static constexpr Box kDrawerAjar{77.5f, 161, 324, 131.5f};
  static constexpr Box kDrawerOpen{49, 163, 380.5f, 157};
  static constexpr Box kBoardGameBox{155, 200, 216.5f, 77};
  static constexpr Box kScrewdriverBox{209, 105.5f, 73, 55.5f};
  static constexpr Box kSmallBox{90, 90, 120, 80};
  static constexpr Box kDrawer{200, 160, 80, 60};
  static constexpr Box kClose{70, 260, 340, 80};  // the open drawer's front, above the box's lowest strip
  static constexpr float kWrongKeyOffset = 80;

  stage::Rotation drawerRattle{4, 9};  // the first rattle of a visit plays on 5
  eng::Obj boardGame, screwdriver;
  stage::Opening opening;  // the drawer's

  void build() override {
    fadeMessageOnExit = true;
    background("img/tavern/tavern_wall.jpg");
    eng::Obj ajar = pic("drawerAjar", "img/tavern/tavern_wall_tyotto_open.jpg", kDrawerAjar, false);
    eng::Obj drawerOpen = pic("drawerOpen", "img/tavern/tavern_wall_open.jpg", kDrawerOpen, false);

    boardGame = button("boardGame", "img/tavern/tavern_wall_sugoroku.jpg", kBoardGameBox, [this] {
      pickUp({.slot = kBoardGame,
              .flag = "item_sugoroku",
              .closeUp = "img/tavern/item_sugoroku_close.png",
              .w = 300,
              .h = 200},
             {boardGame});
    });
    showIf(boardGame, false);
    screwdriver = button("driver", "img/tavern/tavern_wall_driver.jpg", kScrewdriverBox, [this] {
      pickUp({.slot = kScrewdriver, .flag = "item_driver", .closeUp = "img/tavern/item_driver_b.png"}, {screwdriver});
    });
    showIf(screwdriver, num("item_driver") == 0);

    zoneTo("miniBox", kSmallBox, scene("Tavern_Minibox"));
    // Unlocked, the drawer opens at the press; the key only unlocks it, and
    // the next press opens it.
    eng::Obj drawer = lockZone("drawer", kDrawer,
                               {.isOpen = [this] { return num("wall_key") == 1; },
                                .open = [this] { setOpen(opening, true); },
                                .key = kOpenerKey,
                                .unlocked = [this] { rec()["wall_key"] = 1; },
                                .wrongKey = kDoorKey,
                                .wrongKeyOffset = kWrongKeyOffset,
                                .ajar = ajar,
                                .rattle = {{snd().hikidasi_locked_sound, &drawerRattle}}});
    eng::Obj close = zone("close", kClose, [this] { setOpen(opening, false); });
    showIf(close, false);
    opening = {.picture = drawerOpen,
               .opener = drawer,
               .closer = close,
               .inside = boardGame,
               .stillInside = [this] { return num("item_sugoroku") == 0; },
               .opens = {&Sounds::desk_hikidasi_open_sound, 3},
               .shuts = {&Sounds::desk_hikidasi_close_sound, 11}};
    backArrow(scene("Tavern_Right"));
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Wall() { return std::make_unique<Tavern_Wall>(); }

}  // namespace game::tavern
