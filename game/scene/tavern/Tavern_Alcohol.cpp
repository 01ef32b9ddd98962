// The bottle shelf: a capped bottle and an empty glass, each with its
// close-up. The bottle opener takes the cap off; the bottle poured into the
// glass brings the dice at its bottom to light.
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;

class Tavern_Alcohol : public TavernView {
  static constexpr Box kGlassUp{152, 17, 169.5f, 244};
  static constexpr Box kBottleUp{157, 12, 246, 259.5f};
  static constexpr Box kShelfCap{256.5f, 34, 37, 16};
  static constexpr Box kUpCap{330, 19, 68.5f, 54};
  static constexpr Box kBottle{230, 20, 100, 220};
  static constexpr Box kGlass{160, 150, 80, 80};
  static constexpr Box kClose{120, 20, 250, 250};
  static constexpr Box kCap{330, 10, 70, 70};      // above the close zone
  static constexpr Box kPour{160, 155, 80, 90};    // the glass in the bottle's close-up, above the close zone
  static constexpr Box kDiceBox{175, 205, 55, 31};
  static constexpr int kDiceAfterMs = 1500;  // into the pour
  static constexpr int kFullAfterMs = 1500;  // after the dice shows

  enum class CloseUp { None, Bottle, Glass };
  eng::Obj shelf, glassUp, bottleUp, shelfCap, upCap, bottle, glass, closeZone, cap, pour, dice;

  bool capped() const { return num("bottle") == 0; }

  void build() override {
    const bool poured = num("bottle_alcohol") == 1;
    shelf = background(poured ? "img/tavern/tavern_alcohol_full.jpg" : "img/tavern/tavern_alcohol.jpg");
    shelf->name = "shelfBase";
    // The close-ups exist only until the pour, the caps only while the bottle was capped.
    if (!poured) {
      glassUp = pic("glassUp", "img/tavern/tavern_alcohol_glass.jpg", kGlassUp, false);
      bottleUp = pic("bottleUp", "img/tavern/tavern_alcohol_bottle.jpg", kBottleUp, false);
      if (capped()) {
        shelfCap = pic("shelfCap", "img/tavern/tavern_alcohol_cap.jpg", kShelfCap);
        upCap = pic("upCap", "img/tavern/tavern_alcohol_bottle_cap.jpg", kUpCap, false);
      }
    }
    bottle = zone("bottle", kBottle, [this] { show(CloseUp::Bottle); });
    glass = zone("glass", kGlass, [this] { show(CloseUp::Glass); });
    closeZone = zone("close", kClose, [this] { shut(); });
    cap = zone("cap", kCap, [this] {
      if (selected() != kOpener) {
        shut();
        return;
      }
      game::play(snd().glass_sen_sound, 3);
      rec()["bottle"] = 1;
      hidePanel();
      showIf(upCap, false);
      showIf(cap, false);
      showIf(pour, true);
    });
    pour = zone("pour", kPour, [this] { pourBottle(); });
    dice = button("dice", "img/tavern/tavern_alcohol_saikoro.jpg", kDiceBox, [this] {
      pickUp({.slot = kDice, .flag = "item_saikoro", .closeUp = "img/tavern/item_saikoro1_b.png"}, {dice});
    });
    showIf(dice, poured && num("item_saikoro") == 0);
    show(CloseUp::None);
    if (poured) {
      showIf(bottle, false);
      showIf(glass, false);
    }
    backArrow(scene("Tavern_Left"));
  }

  // The shelf with one close-up open, or none.
  void show(CloseUp which) {
    showIf(bottleUp, which == CloseUp::Bottle);
    showIf(glassUp, which == CloseUp::Glass);
    showIf(bottle, which == CloseUp::None);
    showIf(glass, which == CloseUp::None);
    showIf(closeZone, which != CloseUp::None);
    showIf(cap, which == CloseUp::Bottle && capped());
    showIf(upCap, which == CloseUp::Bottle && capped());
    showIf(pour, which == CloseUp::Bottle && !capped());
    showIf(shelfCap, which == CloseUp::None && capped());
  }

  void shut() {
    game::play(snd().book_move_sound, 2);
    show(CloseUp::None);
  }

  void pourBottle() {
    freeze();  // all five zones hide with it
    game::play(snd().bottle_sound, 4);
    rec()["bottle_alcohol"] = 1;
    showIf(bottleUp, false);
    eng::Obj pouring = changeBackground("img/tavern/tavern_alcohol_sosogu.jpg");
    pouring->name = "pour1";
    later(kDiceAfterMs, [this, pouring] {
      pouring->path = "img/tavern/tavern_alcohol_sosogu_full.jpg";
      pouring->name = "pour2";
      showIf(dice, num("item_saikoro") == 0);
      game::play(snd().saikoro_glass_sound, 5);
      later(kFullAfterMs, [this, pouring] {
        shelf->path = "img/tavern/tavern_alcohol_full.jpg";
        pouring->remove();
        thaw();
      });
    });
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Alcohol() { return std::make_unique<Tavern_Alcohol>(); }

}  // namespace game::tavern
