// Under the wooden box: the fitting that holds it to the shelf, and memo 1
// caught beneath it. The screwdriver frees the fitting; then the box moves
// aside, showing the memo and the carving on its underside.
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;

// Every picture and zone is created once in build(), shown or hidden by the starting state; the
// handlers then only switch them and the background. A handler that changes the state has to
// switch all that belong to it, since nothing is drawn anew.
class Tavern_Woodbox_Sita : public TavernView {
  static constexpr Box kFittingOn{46.5f, 112, 183.5f, 128};
  static constexpr Box kFittingOff{13.5f, 106, 218.5f, 142};
  static constexpr Box kMemoEdge{345, 139, 45.5f, 66.5f};
  static constexpr Box kMemoLoose{290, 132, 101.5f, 77};
  static constexpr Box kFittingZone{80, 120, 150, 110};
  static constexpr Box kMove{10, 0, 410, 200, 9};
  static constexpr Box kPutBack{0, 0, 250, 150};
  static constexpr Box kCloseLook{90, 10, 60, 100, 45};
  static constexpr Box kMemo{270, 100, 140, 120};
  static constexpr Box kStuckMemo{320, 80, 100, 120};

  static constexpr const char* kInPlace = "img/tavern/tavern_woodbox_sita.jpg";
  static constexpr const char* kAside = "img/tavern/tavern_woodbox_sita_open.jpg";
  static constexpr int kFreeingMs = 1000;

  // Used only to set up build(); later changes live in what is shown and in the record.
  enum class State { Aside, Freed, FittingOn };

  eng::Obj fittingOn, fittingOff, memoEdge, memoLoose;
  eng::Obj move, putBack, closeLook, memo;

  // Read afresh at each call, so a memo taken while the box is aside is gone from the next move as
  // well.
  bool memoThere() const { return num("item_memo1") == 0; }

  void build() override {
    fadeMessageOnExit = true;
    // Aside is tested first: after the close look `woodbox_kanagu` is normally 1 too, and testing
    // that first would put the box back in place.
    const State state = num("iti_jouhou") == kAtWoodboxSitaUp ? State::Aside
                        : num("woodbox_kanagu") == 1          ? State::Freed
                                                              : State::FittingOn;
    const bool aside = state == State::Aside, on = state == State::FittingOn;
    background(aside ? kAside : kInPlace);
    fittingOn = pic("fittingOn", "img/tavern/tavern_woodbox_sita_kanagu.jpg", kFittingOn, on);
    fittingOff = pic("fittingOff", "img/tavern/tavern_woodbox_sita_kanagu_totyuu.jpg", kFittingOff, false);
    // While the memo is there, one of its two pictures shows: the edge with the box in place, the
    // whole memo with it aside. Once it is taken, neither does.
    memoEdge = pic("memoEdgePic", "img/tavern/tavern_woodbox_sita_memo_tyotto.png", kMemoEdge, !aside && memoThere());
    memoLoose = pic("memoLoose", "img/tavern/tavern_woodbox_sita_memo.png", kMemoLoose, aside && memoThere());

    eng::Obj fitting = zone("fitting", kFittingZone, [this] {
      if (selected() == kScrewdriver) freeFitting();
    });
    showIf(fitting, on);
    move = zone("move", kMove, [this] { moveAside(); });
    showIf(move, state == State::Freed);
    putBack = zone("putBack", kPutBack, [this] { putBoxBack(); });
    showIf(putBack, aside);
    // Its area lies inside that of putBack, so a change to either box affects which touches reach
    // the other.
    closeLook = zoneTo("closeLook", kCloseLook, scene("Tavern_Woodbox_Sita_Up"));
    showIf(closeLook, aside);
    memo = pickupZone("memo", kMemo, {.slot = kMemo1, .flag = "item_memo1", .closeUp = "img/tavern/item_memo1.png"},
                      memoLoose);
    showIf(memo, aside && memoThere());
    eng::Obj stuck = zone("stuckMemo", kStuckMemo, [this] { message("木箱に挟まれて取れない・・・・", 50); });
    showIf(stuck, on);
    backArrow(scene("Tavern_Left_Shelf"));

    // Setting the place earlier would overwrite the kAtWoodboxSitaUp that the choice above looks
    // for.
    builtAt(kAtWoodboxSita);  // after the state was chosen
  }

  // The screwdriver stays in the panel; the fitting comes off under a freeze
  // and is picked up when it is off.
  void freeFitting() {
    game::play(snd().kanagu_oku_sound, 1);
    // The record and the item are set at the press, not after the pause, so a view built from then
    // on finds the fitting freed.
    rec()["item_kanagu"] = 1;
    setItem(kFitting, 1);
    rec()["woodbox_kanagu"] = 1;
    freeze();
    showIf(fittingOn, false);
    showIf(fittingOff, true);
    fadeMessageOut(300);
    // The box can be moved only once the fitting is off, 1000 ms later. The freeze has no thaw()
    // here; the pickup is asked to end it with `.thaw`.
    later(kFreeingMs, [this] {
      showIf(move, true);
      pickUp({.slot = kFitting, .flag = "item_kanagu", .closeUp = "img/tavern/item_kanagu_b.png", .thaw = true},
             {fittingOff});
    });
  }

  // Writes nothing to the record: the box stays aside over a change of view only by way of the
  // close look.
  void moveAside() {
    game::play(snd().woodbox_dokeru_sound, 2);
    changeBackground(kAside);
    showIf(move, false);
    showIf(putBack, true);
    showIf(closeLook, true);
    if (memoThere()) {
      showIf(memoEdge, false);
      showIf(memoLoose, true);
      showIf(memo, true);
    }
  }

  void putBoxBack() {
    game::play(snd().woodbox_put_sound, 3);
    changeBackground(kInPlace);
    // Hides the memo's zone and picture whether or not it was taken; hiding what is already hidden
    // does no harm.
    for (const eng::Obj& o : {putBack, closeLook, memo, memoLoose}) showIf(o, false);
    showIf(move, true);
    showIf(memoEdge, memoThere());
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Woodbox_Sita() { return std::make_unique<Tavern_Woodbox_Sita>(); }

}  // namespace game::tavern
