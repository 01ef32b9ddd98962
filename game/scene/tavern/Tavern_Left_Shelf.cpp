// The shelf on the tavern's left side: the wooden box with its dial lock, the
// fitting at its foot and memo 1 caught under it. Once unlocked, the box
// opens on the reel machine, which is lifted out and set on the shelf.
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;

class Tavern_Left_Shelf : public TavernView {
  static constexpr Box kMemoEdge{214, 168, 10, 39};
  static constexpr Box kFitting{100, 188.5f, 85.5f, 38};
  static constexpr Box kMachinePicture{233, 76, 180, 142.5f};
  static constexpr Box kResult{313, 122, 74.5f, 19.5f};
  static constexpr Box kHandlePicture{386, 95, 58.5f, 77};
  static constexpr Box kOpenBoxFull{51, 0, 173.5f, 109};
  static constexpr Box kOpenBoxEmpty{54.5f, 0, 175.5f, 103};
  static constexpr Box kLock{60, 50, 160, 80};
  static constexpr Box kUnderBox{60, 150, 180, 90};
  static constexpr Box kOpen{60, 30, 180, 100};
  static constexpr Box kSetDown{90, 20, 270, 270};
  static constexpr Box kMachine{280, 60, 150, 170};

  static constexpr const char* kShelf = "img/tavern/tavern_left_shelf.jpg";
  static constexpr const char* kHeldOut = "img/tavern/tavern_woodbox_open_slot.jpg";

  eng::Obj memoEdge, fitting, machinePicture, handlePicture;
  eng::Obj underBox, open, openBoxFull, openBoxEmpty, setDown, machine;

  bool onShelf() const { return num("slot") != 0; }
  bool handleOnMachine() const { return num("item_handle") != 1 && num("item_handle") != 2; }

  void build() override {
    background(kShelf);
    memoEdge = pic("memoEdge", "img/tavern/tavern_left_shelf_memo.jpg", kMemoEdge, num("item_memo1") == 0);
    fitting = pic("fittingPic", "img/tavern/tavern_left_shelf_kanagu.jpg", kFitting, num("woodbox_kanagu") != 1);
    machinePicture = pic("machinePic", "img/tavern/tavern_left_shelf_slot.jpg", kMachinePicture, onShelf());
    const int game = num("slot_start");
    pic("resultPic", "img/tavern/tavern_left_shelf_slot_after.jpg", kResult, game == 2 || game == 3);
    handlePicture = pic("handlePic", "img/tavern/tavern_left_shelf_slot_handle.jpg", kHandlePicture,
                        onShelf() && handleOnMachine());

    // The box is drawn shut on every entry.
    const bool unlocked = num("woodbox_key") == 1;
    eng::Obj lock = zoneTo("lock", kLock, scene("Tavern_Woodbox_Key"));
    showIf(lock, !unlocked);
    underBox = zoneTo("underBox", kUnderBox, scene("Tavern_Woodbox_Sita"));
    open = zone("open", kOpen, [this] { openBox(); });
    showIf(open, unlocked);
    openBoxFull = button("openBoxFull", "img/tavern/tavern_woodbox_open_s.jpg", kOpenBoxFull, [this] { liftOut(); });
    showIf(openBoxFull, false);
    openBoxEmpty = button("openBoxEmpty", "img/tavern/tavern_woodbox_open.jpg", kOpenBoxEmpty, [this] { shutBox(); });
    showIf(openBoxEmpty, false);
    setDown = zone("setDown", kSetDown, [this] { setOnShelf(); });
    showIf(setDown, false);
    machine = zoneTo("machine", kMachine, scene("Tavern_Slot"));
    showIf(machine, onShelf());
    backArrow(scene("Tavern_Left"));
  }

  void openBox() {
    game::play(snd().woodbox_open_sound, 2);
    showIf(open, false);
    showIf(onShelf() ? openBoxEmpty : openBoxFull, true);
  }

  void shutBox() {
    game::play(snd().woodbox_close_sound, 1);
    showIf(openBoxEmpty, false);
    showIf(open, true);
  }

  // The machine counts as out of the box from the lift on: leaving with it
  // held out finds it on the shelf next time.
  void liftOut() {
    rec()["slot"] = 1;
    changeBackground(kHeldOut);
    for (const eng::Obj& o : {openBoxFull, underBox, fitting, memoEdge}) showIf(o, false);
    showIf(setDown, true);
  }

  void setOnShelf() {
    game::play(snd().put_slot_sound, 3);
    changeBackground(kShelf);
    showIf(setDown, false);
    for (const eng::Obj& o : {openBoxEmpty, machine, underBox, machinePicture}) showIf(o, true);
    showIf(handlePicture, handleOnMachine());
    showIf(memoEdge, num("item_memo1") == 0);
    showIf(fitting, num("woodbox_kanagu") == 0);
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Left_Shelf() { return std::make_unique<Tavern_Left_Shelf>(); }

}  // namespace game::tavern
