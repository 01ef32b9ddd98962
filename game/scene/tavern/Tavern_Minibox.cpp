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
  eng::Obj lidOpen, lid, close, opener;

  void build() override {
    background("img/tavern/tavern_minibox.jpg");
    lidOpen = pic("lidOpen", "img/tavern/tavern_minibox_open.jpg", kLidOpen, false);
    eng::Obj ajar = pic("lidAjar", "img/tavern/tavern_minibox_tyotto_open.jpg", kLidAjar, false);

    // The lid takes no item: locked, it rattles whatever is selected.
    lid = lockZone("lid", kLid,
                   {.isOpen = [this] { return num("minibox_key") == 1; },
                    .open = [this] { openLid(); },
                    .ajar = ajar,
                    .rattle = {{snd().woodbox_tyotto_open_sound, &lidRattle}}});
    close = zone("close", kClose, [this] { shutLid(); });
    showIf(close, false);
    showIf(zoneTo("lock", kLock, scene("Tavern_Minibox_Key")), num("minibox_key") == 0);
    opener = button("opener", "img/tavern/tavern_minibox_sennnuki.jpg", kOpenerBox, [this] {
      pickUp({.slot = kOpener, .flag = "item_sennnuki", .closeUp = "img/tavern/item_sennnuki_b.png"}, {opener});
    });
    showIf(opener, false);
    backArrow(scene("Tavern_Wall"));
  }

  void openLid() {
    game::play(snd().woodbox_open_sound, 6);
    showIf(lidOpen, true);
    showIf(lid, false);
    showIf(close, true);
    showIf(opener, num("item_sennnuki") == 0);
  }

  void shutLid() {
    game::play(snd().woodbox_close_sound, 7);
    showIf(lidOpen, false);
    showIf(close, false);
    showIf(opener, false);
    showIf(lid, true);
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Minibox() { return std::make_unique<Tavern_Minibox>(); }

}  // namespace game::tavern
