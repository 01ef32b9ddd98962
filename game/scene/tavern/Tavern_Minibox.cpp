// The small box on the wall. Its lid rattles until the switch lock is solved;
// then it opens at the press, and the bottle opener lies inside until taken.
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;

class Tavern_Minibox : public TavernView {
  static constexpr Box kLidOpen{62, 0, 358, 200};
  static constexpr Box kLidAjar{51.5f, 57, 356, 136};
  static constexpr Box kLid{70, 60, 340, 130};
  static constexpr Box kClose{90, 0, 300, 100};  // the raised lid
  static constexpr Box kLock{320, 160, 90, 100};  // above the lid, where the two meet
  static constexpr Box kOpenerBox{165.2f, 145, 136, 57.5f};

  stage::Rotation lidRattle{1, 5};  // the first rattle of a visit plays on 2
  eng::Obj opener;
  stage::Opening opening;  // the lid's

  void build() override {
    background("img/tavern/tavern_minibox.jpg");
    eng::Obj lidOpen = pic("lidOpen", "img/tavern/tavern_minibox_open.jpg", kLidOpen, false);
    eng::Obj ajar = pic("lidAjar", "img/tavern/tavern_minibox_tyotto_open.jpg", kLidAjar, false);

    // The lid takes no item: locked, it rattles whatever is selected.
    eng::Obj lid = lockZone("lid", kLid,
                            {.isOpen = [this] { return num("minibox_key") == 1; },
                             .open = [this] { setOpen(opening, true); },
                             .ajar = ajar,
                             .rattle = {{snd().woodbox_tyotto_open_sound, &lidRattle}}});
    eng::Obj close = zone("close", kClose, [this] { setOpen(opening, false); });
    showIf(close, false);
    showIf(zoneTo("lock", kLock, scene("Tavern_Minibox_Key")), num("minibox_key") == 0);
    opener = button("opener", "img/tavern/tavern_minibox_sennnuki.jpg", kOpenerBox, [this] {
      pickUp({.slot = kOpener, .flag = "item_sennnuki", .closeUp = "img/tavern/item_sennnuki_b.png"}, {opener});
    });
    showIf(opener, false);
    opening = {.picture = lidOpen,
               .opener = lid,
               .closer = close,
               .inside = opener,
               .stillInside = [this] { return num("item_sennnuki") == 0; },
               .opens = {&Sounds::woodbox_open_sound, 6},
               .shuts = {&Sounds::woodbox_close_sound, 7}};
    backArrow(scene("Tavern_Wall"));
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Minibox() { return std::make_unique<Tavern_Minibox>(); }

}  // namespace game::tavern
