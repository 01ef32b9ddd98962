// The desk's open left drawer: the brush, and the paint box whose five tubes
// each show a close-up of themselves and name their colour.
#include <array>

#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {

using stage::Box;

// One row ties a tube's zone to its close-up, its message and the message's offset. The zones
// differ only in left: at 44 wide and 50 apart they leave a gap of 6.
struct Tube {
  const char* zoneName;
  const char* closeUpName;
  const char* closeUp;
  float left;
  const char* message;
  float offset;
};

// From left to right; a later tube's close-up lies over an earlier one's.
constexpr std::array<Tube, 5> kTubes{{
    {"tube1", "tubeRed", "img/antique/antique_enogu_red.jpg", 165, "赤の絵の具だ", 93},
    {"tube2", "tubeWhite", "img/antique/antique_enogu_white.jpg", 215, "白の絵の具だ", 93},
    {"tube3", "tubeOrange", "img/antique/antique_enogu_orange.jpg", 265, "オレンジの絵の具だ", 73},
    {"tube4", "tubeRed2", "img/antique/antique_enogu_red2.jpg", 315, "赤の絵の具だ", 93},
    {"tube5", "tubeBlue", "img/antique/antique_enogu_blue.jpg", 365, "青の絵の具だ", 93},
}};

class Antique_Desk_Left_Up : public AntiqueView {
  static constexpr Box kLidOpen{142, 14, 290, 252};
  static constexpr Box kTubeCloseUp{156, 128, 258, 130};
  static constexpr Box kBrushPicture{70, 66, 72, 204};
  static constexpr Box kPaintBox{150, 110, 272, 150};
  static constexpr Box kLid{150, 16, 272, 100};
  static constexpr float kTubeTop = 134, kTubeWidth = 44, kTubeHeight = 118;
  // It spans x 130 to 314. Tube 3 ends at 309 and tube 4 starts at 315, so tubes 4 and 5 lie
  // outside it.
  static constexpr Box kDismiss{130, 128, 184, 130};  // tubes 1 to 3 and the brush's right edge

  eng::Obj lidOpen, paintBox, lid, dismiss, brush;
  // Both lists follow the order of kTubes, so the index a tube zone captures also finds its
  // close-up and its message.
  std::vector<eng::Obj> closeUps, tubeZones;

  void build() override {
    fadeMessageOnExit = true;
    background("img/antique/antique_desk_left_up.jpg");
    lidOpen = pic("lidOpen", "img/antique/antique_desk_left_up_open.jpg", kLidOpen, false);
    for (const Tube& t : kTubes) closeUps.push_back(pic(t.closeUpName, t.closeUp, kTubeCloseUp, false));

    paintBox = zone("paintBox", kPaintBox, [this] { openLid(); });
    lid = zone("lid", kLid, [this] { shutLid(); });
    for (size_t i = 0; i < kTubes.size(); ++i)
      tubeZones.push_back(zone(kTubes[i].zoneName, {kTubes[i].left, kTubeTop, kTubeWidth, kTubeHeight},
                               [this, i] { showTube(i); }));
    brush = button("brush", "img/antique/antique_desk_left_up_brush.png", kBrushPicture, [this] { takeBrush(); });
    // The side table later writes 2 to this flag when the brush is dipped, so the test is for 0
    // and not for "other than 1".
    showIf(brush, num("item_brush") == 0);
    dismiss = zone("dismiss", kDismiss, [this] { hideCloseUps(); });
    // Has to come after all the zones and close-ups are made, since it sets the visibility of each
    // of them for the shut box.
    showLid(false);
    backArrow(scene("Antique_Desk"));
  }

  // The zones of the shut or open box.
  void showLid(bool open) {
    showIf(lidOpen, open);
    // The paint box zone and the lid zone take turns: one opens, the other shuts, and the tubes
    // can be tapped only in between.
    showIf(paintBox, !open);
    showIf(lid, open);
    for (const eng::Obj& z : tubeZones) showIf(z, open);
    // Without this a close-up, and the dismiss zone with it, would stay up over the shut box.
    if (!open) hideCloseUps();
  }

  // Goes through all five because showTube leaves earlier close-ups up, so more than one may be
  // showing.
  void hideCloseUps() {
    for (const eng::Obj& c : closeUps) showIf(c, false);
    showIf(dismiss, false);
  }

  void openLid() {
    game::play(snd().enogu_huta_open_sound, 1);
    showLid(true);
  }

  void shutLid() {
    game::play(snd().enogu_huta_open_sound, 2);
    showLid(false);
    fadeMessageOut(300);
  }

  // Brings up the dismiss zone along with the close-up; the two go away together again in
  // hideCloseUps.
  void showTube(size_t i) {
    showIf(closeUps[i], true);
    showIf(dismiss, true);
    message(kTubes[i].message, kTubes[i].offset);
  }

  void takeBrush() {
    fadeMessageOut(300);
    // The flag named here is the one build tests, which keeps the brush out of the drawer on later
    // visits.
    pickUp({.slot = kBrush, .flag = "item_brush", .closeUp = "img/antique/item_brush_b.png"}, {brush});
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Desk_Left_Up() { return std::make_unique<Antique_Desk_Left_Up>(); }

}  // namespace game::antique
