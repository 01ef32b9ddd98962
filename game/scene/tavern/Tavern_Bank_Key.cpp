// The bank's lock close-up. The dice can be laid into its square socket, the
// handle set over it (or carrying the dice in its own socket) and screwed in
// and out with the screwdriver; only a handle screwed in over the dice makes
// the cabinet's lever catch.
#include "scene/tavern/tavernStage.h"
#include "scene/tavern/views.h"

namespace game::tavern {

namespace {

using stage::Box;

class Tavern_Bank_Key : public TavernView {
  // State pictures, at their own rectangle.
  static constexpr Box kHandleSetPicture{196, 116, 170, 132};
  static constexpr Box kDicePicture{200, 120, 80, 80};
  static constexpr Box kUnscrewPicture{192, 112, 96, 96};
  // Zones.
  static constexpr Box kSocket{196, 116, 88, 88};
  static constexpr Box kSurround{100, 30, 380, 240};
  static constexpr Box kHandleZone{196, 112, 270, 96};
  static constexpr Box kScrewedHandle{196, 112, 270, 96};

  static constexpr int kUnscrewMs = 1000;

  // What the socket holds: nothing, the dice alone, the handle set (over the
  // dice or not) but not screwed, or the handle screwed in.
  enum class Socket { Empty, DiceLoose, HandleSet, Screwed };
  Socket socket = Socket::Empty;
  // The dice came into the lock in this visit and was not taken back.
  bool diceIn = false;

  eng::Obj handleSetPic, dicePic, unscrewPic;
  eng::Obj socketZone, surround, handleZone, screwedHandle;

  bool handleSet() const { return socket == Socket::HandleSet; }
  int bankKey() const { return num("bank_key"); }

  void build() override {
    const int key = bankKey();
    const bool screwed = key == 1 || key == 2 || key == 3 || key == 5;
    socket = screwed ? Socket::Screwed : Socket::Empty;
    background("img/tavern/tavern_bank_key.jpg");
    drawHandle(screwed);
    handleSetPic = pic("handleSetPic", "img/tavern/tavern_bank_key_handle_totyuu.jpg", kHandleSetPicture, false);
    // A dice left loose went back to the panel when the view was last left.
    dicePic = pic("dicePic", "img/tavern/tavern_bank_key_saikoro.jpg", kDicePicture, false);
    unscrewPic = pic("unscrewPic", "img/tavern/tavern_bank_key_neji_nasi.jpg", kUnscrewPicture, false);

    socketZone = zone("socket", kSocket, [this] { onSocket(); });
    surround = zone("surround", kSurround, [this] { takeHandleOut(8); });
    handleZone = zone("handle", kHandleZone, [this] {
      if (selected() == kScrewdriver) {
        screwIn();
      } else {
        takeHandleOut(5);
      }
    });
    screwedHandle = zone("screwedHandle", kScrewedHandle, [this] {
      if (selected() == kScrewdriver) unscrew();
    });
    showZones();
    backArrow(scene("Tavern_Bank"));
  }

  void drawHandle(bool in) {
    changeBackground(in ? "img/tavern/tavern_bank_key_handle.jpg" : "img/tavern/tavern_bank_key.jpg");
  }

  void showZones() {
    showIf(socketZone, socket == Socket::Empty || socket == Socket::DiceLoose);
    showIf(handleZone, handleSet());
    showIf(surround, handleSet());
    showIf(screwedHandle, socket == Socket::Screwed);
  }

  void onSocket() {
    const int s = selected();
    if (s == kHandle) {
      setHandle();
    } else if (socket == Socket::DiceLoose) {
      putDice(false);
    } else if (s == kDice) {
      putDice(true);
    }
  }

  void setHandle() {
    game::play(snd().handle_soutyaku_sound, 1);
    drawHandle(true);
    showIf(handleSetPic, true);
    if (item(kHandle) == kHandleWithDice) diceIn = true;  // a dice already in the socket keeps it set
    rec()["item_handle"] = 2;
    setItem(kHandle, 0);
    socket = Socket::HandleSet;
    showIf(dicePic, false);
    showZones();
    showPanel();
  }

  // The dice laid into the socket, or taken back to the panel.
  void putDice(bool in) {
    showIf(dicePic, in);
    game::play(snd().saikoro_bank_sound, in ? 3 : 2);
    rec()["item_saikoro"] = in ? 2 : 1;
    setItem(kDice, in ? 0 : 1);
    diceIn = in;
    socket = in ? Socket::DiceLoose : Socket::Empty;
    showPanel();
  }

  void screwIn() {
    game::play(snd().neji_sound, 4);
    showIf(handleSetPic, false);
    socket = Socket::Screwed;
    showZones();
    hidePanel();  // the screwdriver stays in it
    const bool wasOpened = bankKey() == 4;
    if (diceIn) {
      rec()["item_saikoro"] = 2;
      setItem(kDice, 0);
      rec()["bank_key"] = wasOpened ? 5 : 2;
    } else {
      rec()["bank_key"] = wasOpened ? 3 : 1;
    }
  }

  void takeHandleOut(int channel) {
    game::play(snd().handle_soutyaku_sound, channel);
    drawHandle(false);
    // A handle that carried the dice comes back without it: the dice stays.
    rec()["item_handle"] = 1;
    setItem(kHandle, 1);
    showIf(handleSetPic, false);
    socket = diceIn ? Socket::DiceLoose : Socket::Empty;
    showIf(dicePic, diceIn);
    showZones();
    showPanel();
  }

  // The screw comes out under a freeze that leaves the panel open; the dice
  // that lay under the handle stays loose in the socket.
  void unscrew() {
    game::play(snd().neji_sound, 6);
    const int key = bankKey();
    rec()["bank_key"] = key == 3 || key == 5 ? 4 : 0;
    rec()["item_handle"] = 1;
    setItem(kHandle, 1);
    const bool diceUnder = num("item_saikoro") == 2;
    if (diceUnder) {
      showIf(dicePic, true);
      diceIn = true;
    }
    socket = diceUnder ? Socket::DiceLoose : Socket::Empty;
    freeze({screwedHandle}, Panel::Stays);
    showIf(unscrewPic, true);
    later(kUnscrewMs, [this] {
      game::play(snd().handle_soutyaku_sound, 7);
      drawHandle(false);
      showIf(unscrewPic, false);
      showZones();
      thaw();  // shows the panel anew with the items
    });
  }

  void leaving() override {
    if (handleSet()) {
      // The handle left set goes back to the panel, with the dice under it
      // inside its own socket.
      rec()["item_handle"] = 1;
      setItem(kHandle, diceIn ? kHandleWithDice : 1);
      // The dice travels in the handle now, no longer in the lock.
      if (diceIn) rec()["item_saikoro"] = 1;
    } else if (diceIn && bankKey() != 2 && bankKey() != 5) {
      // The dice left loose in the socket goes back to the panel.
      rec()["item_saikoro"] = 1;
      setItem(kDice, 1);
    }
  }
};

}  // namespace

std::unique_ptr<eng::View> makeTavern_Bank_Key() { return std::make_unique<Tavern_Bank_Key>(); }

}  // namespace game::tavern
