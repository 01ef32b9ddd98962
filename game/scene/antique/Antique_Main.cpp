// The shop facing the easel: the stage's first view.
#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {

using stage::Box;

class Antique_Main : public AntiqueView {
  // State pictures, at their own rectangle.
  static constexpr Box kDoorPicture{64, 222, 52, 44};
  static constexpr Box kCanvasWet{168, 54, 144, 116};
  static constexpr Box kStainPicture{284, 234, 92, 38};
  // Zones.
  static constexpr Box kRight{382, 8, 98, 257};
  static constexpr Box kCanvas{176, 64, 128, 96, 6};
  // Overlaps the canvas zone at x 176 to 224, y 140 to 160. Both lead to the same view, so it
  // doesn't matter which one takes the tap.
  static constexpr Box kCanvasFoot{168, 140, 56, 100};
  static constexpr Box kLeft{58, 76, 82, 189};  // below the icon advert
  // Ends at x 374, short of the right zone, which starts at 382.
  static constexpr Box kStain{286, 236, 88, 34};

  void build() override {
    const int lastKey = num("last_key");
    background("img/antique/antique_main.jpg");
    // last_key holds one value, so at most one of the two door pictures shows; at 0 and 1 neither
    // does.
    pic("doorNoLock", "img/antique/antique_main_key_nasi.jpg", kDoorPicture, lastKey == kPadlockOff);
    pic("doorBolt", "img/antique/antique_main_kannnuki.jpg", kDoorPicture, lastKey == kBoltDrawn);
    pic("canvasWet", "img/antique/antique_main_canvas.jpg", kCanvasWet, num("canvas") == 1);
    // Goes once the floor view has written 1 on scraping.
    pic("stainPic", "img/antique/antique_main_floor.jpg", kStainPicture, num("main_floor") == 0);

    zoneTo("right", kRight, scene("Antique_Right"));
    zoneTo("canvas", kCanvas, scene("Antique_Canvas"));
    zoneTo("canvasFoot", kCanvasFoot, scene("Antique_Canvas"));
    zoneTo("left", kLeft, scene("Antique_Left"));
    // Stays after the stain is gone, because the writings under it are read in the floor view.
    zoneTo("stain", kStain, scene("Antique_Floor"));

    stageEntry(antiqueItems());
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Main() { return std::make_unique<Antique_Main>(); }

}  // namespace game::antique
