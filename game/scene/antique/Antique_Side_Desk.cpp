// The side table: a locked door, and behind it the water pot in which the
// brush becomes the water brush.
#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {

using stage::Box;

// Works as a small state machine with no variable for the current state: show() swaps one
// full-screen picture and the visible zones, and the zones' handlers call show() for the next
// state. Only the unlocking is recorded, so a door left open is shut on the next visit.
class Antique_Side_Desk : public AntiqueView {
  static constexpr Box kFull{0, 0, 480, 320};
  static constexpr Box kDoorAjar{160, 80, 180, 172};
  static constexpr Box kDoor{170, 86, 160, 160};  // the lock and the door zone
  static constexpr Box kClose{90, 74, 82, 184};
  static constexpr Box kPot{198, 124, 104, 120};
  static constexpr Box kWater{184, 140, 132, 130};
  static constexpr int kDipMs = 900;
  // Shared by both steps of dip(), so the record and the pick-up name the same slot and flag.
  static inline const stage::Pickup kWaterBrushInHand{.slot = kWaterBrush,
                                                      .flag = "item_water_brush",
                                                      .closeUp = "img/antique/item_water_brush_b.png",
                                                      .thaw = true};

  // These values index kPictures in show(), so the two orders must match.
  enum State { kLocked, kShut, kOpen, kPotState };

  eng::Obj base, lock, door, close, pot, water;
  stage::Rotation lockRattle{11, 15};

  void build() override {
    fadeMessageOnExit = true;
    base = pic("sideDeskBase", "", kFull);
    auto ajar = pic("doorAjar", "img/antique/antique_side_desk_tyotto.jpg", kDoorAjar, false);
    lock = lockZone("lock", kDoor,
                    {.key = kSideTableKey,
                     .unlocked =
                         [this] {
                           rec()["side_table_key"] = 1;
                           show(kShut);  // the door opens at the next tap
                         },
                     .wrongKey = kSmallKey,
                     .wrongKeyOffset = 60,
                     .ajar = ajar,
                     .rattle = {{snd().hikidasi_locked_sound, &lockRattle}}});
    door = zone("door", kDoor, [this] {
      game::play(snd().desk_hikidasi_open_sound, 3);
      show(kOpen);
    });
    // Shown in both kOpen and kPotState, so the door can be shut straight from the pot, and the
    // pot's message then has to fade.
    close = zone("close", kClose, [this] {
      game::play(snd().desk_hikidasi_close_sound, 4);
      show(kShut);
      fadeMessageOut(300);
    });
    pot = zone("pot", kPot, [this] {
      show(kPotState);
      message("中に水が入っている", 80);
    });
    water = zone("water", kWater, [this] {
      if (selected() == kBrush) {
        dip();
        return;
      }
      game::play(snd().book_move_sound, 6);
      game::play(snd().woodbox_dokeru_sound, 7);
      show(kOpen);
      fadeMessageOut(300);
    });
    // Comes after all five zones and the base exist, since show() touches each of them.
    show(num("side_table_key") == 1 ? kShut : kLocked);
    backArrow(scene("Antique_Right"));
  }

  // The boxes overlap, for instance the pot (x 198 to 302, y 124 to 244) lies wholly inside the
  // door (170 to 330, 86 to 246), so visibility is what decides which zone gets a tap. Locked and
  // shut look alike and differ only in their zone.
  void show(State s) {
    static constexpr const char* kPictures[] = {"img/antique/antique_side_desk.jpg", "img/antique/antique_side_desk.jpg",
                                                "img/antique/antique_side_desk_open.jpg",
                                                "img/antique/antique_side_desk_water.jpg"};
    base->path = kPictures[s];
    showIf(lock, s == kLocked);
    showIf(door, s == kShut);
    showIf(close, s == kOpen || s == kPotState);
    showIf(pot, s == kOpen);
    showIf(water, s == kPotState);
  }

  // Dipped, the brush is the water brush: the app ended before its close-up
  // still finds it in the panel.
  void dip() {
    game::play(snd().brush_sound, 5);
    rec()["item_brush"] = 2;
    setItem(kBrush, 0);
    freeze();
    fadeMessageOut(300);
    auto wet = stage::beforeSave([this] { kWaterBrushInHand.into(rec()); });
    // The callback runs 900 ms after dip() has returned, so it holds its own copy of wet.
    later(kDipMs, [this, wet] {
      wet();
      pickUp(kWaterBrushInHand);
      show(kPotState);
    });
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Side_Desk() { return std::make_unique<Antique_Side_Desk>(); }

}  // namespace game::antique
