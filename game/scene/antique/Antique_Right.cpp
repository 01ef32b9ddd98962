// The right wall: bookcase, bag, desk, clock, side table and the wall picture.
#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {

using stage::Box;

class Antique_Right : public AntiqueView {
  static constexpr Box kClockSolved{80, 40, 52, 52};
  static constexpr Box kBookcase{348, 10, 126, 176};
  static constexpr Box kBag{352, 194, 122, 76};
  static constexpr Box kDesk{170, 140, 166, 125};
  // Ends at y 148, above the side table's zone, which starts at 160, so the two don't meet. The
  // solved picture lies wholly inside it.
  static constexpr Box kClock{74, 22, 72, 126};  // right of the icon advert
  static constexpr Box kSideTable{62, 160, 94, 105};
  static constexpr Box kWallPicture{186, 22, 120, 94};

  // Keeps no state of its own: the six zones are there on every visit, and what can be done with
  // each thing is left to the view it leads to.
  void build() override {
    background("img/antique/antique_right.jpg");
    // Only the picture depends on clock_key; the clock can still be visited once it is solved.
    pic("clockSolved", "img/antique/antique_right_clock_seikai.jpg", kClockSolved, num("clock_key") == 1);

    zoneTo("bookcase", kBookcase, scene("Antique_Book"));
    zoneTo("bag", kBag, scene("Antique_Bag"));
    zoneTo("desk", kDesk, scene("Antique_Desk"));
    zoneTo("clock", kClock, scene("Antique_Clock"));
    zoneTo("sideTable", kSideTable, scene("Antique_Side_Desk"));
    zoneTo("wallPicture", kWallPicture, scene("Antique_Wall"));
    backArrow(scene("Antique_Main"));
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Right() { return std::make_unique<Antique_Right>(); }

}  // namespace game::antique
