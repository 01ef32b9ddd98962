// The drain: its grating in place or aside by the way in, the two turned
// zones over the grating where the pictures draw it, and weight 3 fished out
// with the string or looked at through the extended telescope.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "concreate_support.h"

using namespace concreatetest;
using namespace game::concreate;  // item slots and the string's states
using game::G;
using game::Sounds;

namespace {

const char* const kInPlace = "img/concreate/left_haisuikou.jpg";
const char* const kAside = "img/concreate/left_haisuikou_move.jpg";

// Where the drawing puts the grating: its rectangle turned clockwise about its
// centre. (u, v) from 0 to 1 across and down the grating.
struct Drawn {
  float left, top, w, h, degrees;
  std::pair<float, float> at(float u, float v) const {
    const float cx = left + w / 2, cy = top + h / 2, dx = (u - 0.5f) * w, dy = (v - 0.5f) * h;
    const float a = degrees * 3.14159265f / 180;
    return {cx + dx * std::cos(a) - dy * std::sin(a), cy + dx * std::sin(a) + dy * std::cos(a)};
  }
};
constexpr Drawn kGratingInPlace{156, 0, 130, 310, 22};
constexpr Drawn kGratingAside{330, 30, 140, 310, 37};

class DrainTest : public BuildingTest {
 protected:
  void toDrain(const eng::Json& record, const std::string& from = "left") { visit(record, "left_haisuikou", from); }
  std::set<std::string> zonesOn() { return b().zonesOn({"grating", "gratingAside", "weight3", "circle"}); }
  static eng::Json inDrain(std::initializer_list<int> items, int fished = 0) {
    return withItems(recordInPlay({{"item_omori3", fished}}), items);
  }
};

TEST_F(DrainTest, TheGratingLiesAsideOnlyBackFromThePeekAtTheWeight) {
  struct Case {
    const char* from;
    int fished;
    const char* background;
    bool inPlacePic, asidePic;
    std::set<std::string> zones;
  };
  const Case cases[] = {
      {"left", 0, kInPlace, true, false, {"grating", "circle"}},
      {"left_haisuikou_maru", 0, kInPlace, true, false, {"grating", "circle"}},
      {"left_haisuikou_omori3_up", 0, kAside, false, true, {"gratingAside", "weight3"}},
      {"left", 1, kInPlace, false, false, {"grating", "circle"}},
      {"left_haisuikou_maru", 1, kInPlace, false, false, {"grating", "circle"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << ", item_omori3 " << c.fished);
    toDrain(inDrain({kLongTelescope}, c.fished), c.from);
    EXPECT_EQ(b().viewPictures().front(), c.background);
    EXPECT_EQ(b().seen("weightInPlace"), c.inPlacePic);
    EXPECT_EQ(b().seen("weightAside"), c.asidePic);
    EXPECT_EQ(zonesOn(), c.zones);
  }
}

// Points on the grating as drawn move it; a point of the unturned rectangle
// off the drawn grating does not.
TEST_F(DrainTest, TheTurnedZonesLieOverTheGratingWhereThePicturesDrawIt) {
  const std::pair<float, float> inPlace[] = {kGratingInPlace.at(0.9f, 0.1f), kGratingInPlace.at(0.1f, 0.9f),
                                             kGratingInPlace.at(0.5f, 0.5f), kGratingInPlace.at(0.1f, 0.35f)};
  for (auto [x, y] : inPlace) {
    SCOPED_TRACE(testing::Message() << "in place at " << x << ", " << y);
    toDrain(inDrain({}));
    h().tap(x, y);
    EXPECT_EQ(b().heard(), (Heard{{2, sound(&Sounds::haisuikou_sound)}}));
    EXPECT_TRUE(b().zoneOn("gratingAside"));
  }
  toDrain(inDrain({}));
  h().tap(165, 10);  // the unturned rectangle's top left corner: bare floor
  EXPECT_TRUE(b().heard().empty());
  EXPECT_TRUE(b().zoneOn("grating"));

  const std::pair<float, float> aside[] = {kGratingAside.at(0.15f, 0.9f), kGratingAside.at(0.5f, 0.5f),
                                           kGratingAside.at(0.85f, 0.3f)};
  for (auto [x, y] : aside) {
    SCOPED_TRACE(testing::Message() << "aside at " << x << ", " << y);
    toDrain(inDrain({kLongTelescope}), "left_haisuikou_omori3_up");
    h().tap(x, y);
    EXPECT_EQ(b().heard(), (Heard{{3, sound(&Sounds::haisuikou_sound)}}));
    EXPECT_TRUE(b().zoneOn("grating"));
  }
  toDrain(inDrain({kLongTelescope}), "left_haisuikou_omori3_up");
  h().tap(460, 300);  // inside the unturned rectangle, past the grating's foot
  EXPECT_TRUE(b().heard().empty());
}

TEST_F(DrainTest, MovingTheGratingSwapsThePictureZonesAndWeight) {
  for (int fished : {0, 1}) {
    SCOPED_TRACE(fished);
    toDrain(inDrain({}, fished));
    b().messageText()->alpha = 0.6f;
    ASSERT_TRUE(h().tapName("grating"));
    EXPECT_EQ(b().heard(), (Heard{{2, sound(&Sounds::haisuikou_sound)}}));
    const std::vector<std::string> pics = b().viewPictures();
    ASSERT_GE(pics.size(), 2u);
    EXPECT_EQ(pics[0], kInPlace);
    EXPECT_EQ(pics[1], kAside);  // above the build's picture, below the rest
    EXPECT_EQ(b().seen("weightAside"), fished == 0);
    EXPECT_FALSE(b().seen("weightInPlace"));
    const std::set<std::string> asideZones =
        fished ? std::set<std::string>{"gratingAside"} : std::set<std::string>{"gratingAside", "weight3"};
    EXPECT_EQ(zonesOn(), asideZones);
    h().advance(300);
    EXPECT_FLOAT_EQ(b().messageText()->alpha, 0);
    ASSERT_TRUE(h().tapName("gratingAside"));
    EXPECT_EQ(b().heard(), (Heard{{3, sound(&Sounds::haisuikou_sound)}}));
    EXPECT_EQ(b().viewPictures()[1], kInPlace);
    EXPECT_EQ(b().seen("weightInPlace"), fished == 0);
    EXPECT_FALSE(b().seen("weightAside"));
    EXPECT_EQ(zonesOn(), (std::set<std::string>{"grating", "circle"}));
  }
}

TEST_F(DrainTest, WeightThreeAnswersTheStringTheExtendedTelescopeAndNothingElse) {
  enum Outcome { Fished, Peek, Message };
  struct Case {
    const char* what;
    int select;
    Outcome outcome;
  };
  const Case cases[] = {
      {"nothing", 0, Message},        {"the telescope", kTelescope, Message}, {"the ruler", kRuler, Message},
      {"the string", kString, Fished}, {"the extended telescope", kLongTelescope, Peek},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    toDrain(inDrain({kString, c.select == kTelescope ? kTelescope : kLongTelescope, kRuler}));
    ASSERT_TRUE(h().tapName("grating"));
    if (c.select) b().select(c.select);
    b().messageText()->alpha = 0.6f;
    ASSERT_TRUE(h().tapName("weight3"));
    switch (c.outcome) {
      case Message:
        h().advance(300);
        EXPECT_EQ(b().messageText()->text, "おもりが下に落ちている・・・");
        EXPECT_FLOAT_EQ(b().messageText()->x, 240 + 50);
        EXPECT_FLOAT_EQ(b().messageText()->alpha, 0.6f);
        EXPECT_TRUE(b().seen("weightAside"));
        break;
      case Peek:
        EXPECT_EQ(h().currentName(), view("left_haisuikou_omori3_up"));
        EXPECT_EQ(b().viewPictures(), std::vector<std::string>{"img/concreate/left_haisuikou_nozoku.jpg"});
        h().advance(500);  // the leaving's fade takes over
        EXPECT_FLOAT_EQ(b().messageText()->alpha, 0);
        b().walk({{"backArrow", "left_haisuikou"}});
        EXPECT_TRUE(b().zoneOn("weight3"));  // still aside, the weight still there
        break;
      case Fished:
        EXPECT_EQ(b().heard(), (Heard{{30, sound(&Sounds::item_get_sound)}}));
        ASSERT_TRUE(b().obj("closeUp"));
        EXPECT_EQ(b().get("closeUp")->path, "img/concreate/item_omori3.png");
        EXPECT_FALSE(b().seen("weightAside"));
        EXPECT_FALSE(b().zoneOn("weight3"));
        EXPECT_FALSE(b().panelOpen());
        h().advance(300);
        EXPECT_FLOAT_EQ(b().messageText()->alpha, 0);
        ASSERT_TRUE(h().tapName("closeUp"));
        break;
    }
    if (h().currentName() != view("left_haisuikou")) continue;
    const eng::Json saved = b().savedOnLeaving();
    EXPECT_EQ(saved["item_omori3"], c.outcome == Fished ? 1 : 0);
    EXPECT_EQ(saved["item"][kWeight3 - 1], c.outcome == Fished ? 1 : 0);
    EXPECT_EQ(saved["item"][kString - 1], 1);  // the string stays in the panel
  }
}

// With the grating in place the weight shows but its zone is off: the grating takes the tap.
TEST_F(DrainTest, TheGratingInPlaceKeepsTheWeightOutOfReach) {
  for (int chosen : {kString, kLongTelescope}) {
    toDrain(inDrain({kString, kLongTelescope}));
    b().select(chosen);
    h().tap(226, 186);  // the weight's middle
    EXPECT_EQ(b().heard(), (Heard{{2, sound(&Sounds::haisuikou_sound)}}));
    EXPECT_EQ(h().currentName(), view("left_haisuikou"));
    EXPECT_EQ(b().saved()["item_omori3"], 0);
  }
}

TEST_F(DrainTest, TheWaysOutOfTheDrainAndBack) {
  toDrain(inDrain({}));
  b().walk({{"circle", "left_haisuikou_maru"}, {"backArrow", "left_haisuikou"}});
  EXPECT_TRUE(b().zoneOn("grating"));
  ASSERT_TRUE(h().tapName("grating"));
  EXPECT_FALSE(b().zoneOn("circle"));  // the circle lies under the grating moved aside
  b().walk({{"backArrow", "left"}, {"drain", "left_haisuikou"}});
  EXPECT_TRUE(b().zoneOn("grating"));  // in place again
  // A message fades out in 500 ms when the drain is left.
  ASSERT_TRUE(h().tapName("grating"));
  ASSERT_TRUE(h().tapName("weight3"));
  h().advance(300);
  b().walk({{"backArrow", "left"}});
  h().advance(250);
  EXPECT_GT(b().messageText()->alpha, 0);
  h().advance(250);
  EXPECT_FLOAT_EQ(b().messageText()->alpha, 0);
}

}  // namespace
