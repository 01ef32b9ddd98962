// Each stage's own values in the shared entry and clear: played through the
// small test stage dressed in that stage's values, checked against the clock.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "getItemPanelGroup.h"
#include "globals.h"
#include "harness.h"
#include "stage/itemPage.h"
#include "stage/stage.h"
#include "stage_testStage.h"

using namespace gametest;
using game::G;

namespace {

// The value of a fade from `from` to `to` that starts at `start` and lasts
// `ms`, at the engine's current time.
float fadeAt(double now, double start, int ms, float from, float to, eng::Ease e) {
  // Both ends are settled before the division, so the ratio lies strictly between 0 and 1 and an
  // `ms` of 0 never divides. Halfway through a 500 ms in-out-quad fade from 0 to 0.8 the result is
  // 0.4.
  if (now <= start) return from;
  if (now >= start + ms) return to;
  return from + (to - from) * eng::ease(e, static_cast<float>((now - start) / ms));
}

// Depth first: a child is compared before its own children are searched, and the first match wins.
// An empty group gives null, as does a name found nowhere, so callers assert the result before
// using it.
eng::Obj childNamed(const eng::Obj& group, const std::string& name) {
  if (!group) return nullptr;
  for (const auto& k : group->children()) {
    if (k->name == name) return k;
    if (eng::Obj inner = childNamed(k, name)) return inner;
  }
  return nullptr;
}

struct Sound {
  std::string file;
  int channel = 0;
};

// The rows of kCases fill this by position, so a field added or moved here must be added or moved
// in each row too. `stage` is a function, called in SetUp, so the table holds no copy of a stage's
// values.
struct StageCase {
  std::string name;
  const game::stage::Stage& (*stage)();
  // Entry.
  std::string logo;
  // logoDy is added to half the screen height, so -50 puts the logo's centre 50 above the middle.
  float logoW, logoH, logoDy;
  std::string panelBack;
  bool bigPanel;
  // Clear.
  std::optional<Sound> atRelease;
  // Counted in ms from the tap on the door to the second sound, which comes with the start of the
  // first door picture's fade.
  int firstDelay;
  Sound second;
  std::array<std::string, 3> doors;
  std::array<int, 3> fades;
  // `pause` lies between the end of one door fade and the start of the next, `zoomPause` between
  // the third fade and the zoom. For concreate, counted from the tap: fades at 500-900, 1000-1500
  // and 1600-2100, then the zoom at 2400.
  int pause, zoomPause;
  int successChannel;
  // Item page.
  std::string pageBack;
  float pageBackAlpha;
  // A negative tint means that the screen must have no visible fill, and screenOpacity is then not
  // read; otherwise the tint is expected in red, green and blue alike.
  int screenTint, screenOpacity;
  // Tells which of two things closing a page does: true, the message bar is emptied and the viewer
  // text stays; false, the viewer text goes out and the message stays.
  bool emptiesMessage;
};

const StageCase kCases[] = {
    {"antique", &game::stage::antique, "img/logo_antique.png", 250, 110, -50, "img/itemPanel_003_38448.png",
     false, Sound{"sound/door_open.wav", 11}, 900, {"sound/test_open.wav", 12},
     {"img/antique/antique_door_open1.jpg", "img/antique/antique_door_open2.jpg",
      "img/antique/antique_door_open3.jpg"},
     {600, 600, 600}, 0, 0, 15, "img/back_003.png", 1, -1, 0, true},
    {"tavern", &game::stage::tavern, "img/logo_tavern.png", 250, 110, -50, "img/itemPanel_003_43248.png", true,
     Sound{"sound/door_open.wav", 11}, 900, {"sound/test_open.wav", 12},
     {"img/tavern/tavern_door_open1.jpg", "img/tavern/tavern_door_open2.jpg", "img/tavern/tavern_door_open3.jpg"},
     {600, 600, 600}, 0, 0, 15, "img/back_003.png", 1, -1, 0, false},
    {"concreate", &game::stage::concreate, "img/logo_abandoned.png", 320, 78, -30, "img/itemPanel_003_43248.png",
     true, std::nullopt, 500, {"sound/metal_door_open_k.wav", 14},
     {"img/concreate/door_open1.jpg", "img/concreate/door_open2.jpg", "img/concreate/door_open3.jpg"},
     {400, 500, 500}, 100, 300, 18, "img/back_002.png", 0.5f, 50, 50, false},
};

class StageValues : public ::testing::TestWithParam<StageCase> {
 protected:
  // The order matters: registerTestStage gives the test stage the antique values again, so the
  // case's own values must be put in after it, or each case would be played as antique.
  void SetUp() override {
    h.startToTitle();
    h.advance(1500);
    registerTestStage();
    useStageValues(GetParam().stage());
  }

  double now() { return h.engine().clock.nowMs(); }
  // Banner, icon, multi-icon: shown at their places, hidden above the screen.
  std::array<bool, 3> adsShown() {
    // A hidden advert is parked exactly one screen height up. Places with no advert behind them
    // stay false from the initialiser.
    const auto& ads = G().webAdView;
    std::array<bool, 3> out{};
    for (size_t i = 0; i < 3 && i < ads.size(); ++i) out[i] = ads[i]->top != -G().H;
    return out;
  }
  // The view's picture showing `path`, topmost first.
  eng::Obj pictureOf(const std::string& path) {
    // Looks at the view's direct children and not inside nested groups. Going backwards matters
    // when one image is used twice: the one drawn last is returned.
    const auto& kids = h.engine().scenes.current()->group->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if ((*it)->path == path) return *it;
    return nullptr;
  }
  // A higher index is drawn later, so on top. An object not in the view gives the number of
  // children, which would pass a "greater than" check; hence the null checks before this is used.
  int indexOf(const eng::Obj& o) {
    const auto& kids = h.engine().scenes.current()->group->children();
    return static_cast<int>(std::find(kids.begin(), kids.end(), o) - kids.begin());
  }
  // Runs the clock in small steps until `done` holds (at most `ms`).
  void runUntil(const std::function<bool()>& done, int ms) {
    // The condition is tested before each step, so no time passes if it holds already. Running out
    // of time is no failure here: the caller's next checks must notice it.
    for (int t = 0; t < ms && !done(); t += 5) h.advance(5);
  }

  GameHarness h;
};

TEST_P(StageValues, EntryFromTheTitle) {
  const StageCase& c = GetParam();
  ASSERT_EQ(h.currentName(), "scene.Opening");
  h.engine().scenes.gotoScene(kTestMain);
  const double t0 = now();
  const float W = G().W, H = G().H;

  eng::Obj logo = pictureOf(c.logo);
  ASSERT_NE(logo, nullptr);
  EXPECT_FLOAT_EQ(logo->width, c.logoW);
  EXPECT_FLOAT_EQ(logo->height, c.logoH);
  EXPECT_FLOAT_EQ(logo->x, W / 2);
  EXPECT_FLOAT_EQ(logo->y, H / 2 + c.logoDy);
  eng::Obj cover = pictureOf("img/black_back.jpg");
  ASSERT_NE(cover, nullptr);
  EXPECT_FLOAT_EQ(cover->width, W);
  EXPECT_FLOAT_EQ(cover->height, H);
  EXPECT_GT(indexOf(cover), indexOf(logo));  // the logo shows through the thinning cover

  eng::Obj back = childNamed(G().itemPanelHandler->group(), "panelBack");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->path, c.panelBack);
  EXPECT_EQ(back->width == W - 55, c.bigPanel);
  EXPECT_EQ(G().itemPanelHandler->frame()->path, "img/itemFrame_003_4848.png");

  const eng::Obj menu = G().backToOpeningButton, panelButton = G().itemPanelHandler->itemButton;
  // The menu button may be partly visible already, so its expected fade starts from the alpha it
  // has now and not from 0.
  const float menuFrom = menu->alpha;
  for (int t : {500, 1000, 2100, 2250, 2400, 3000, 4450, 4600, 4700, 4900, 5000, 5200, 5500}) {
    // Each step is worked out from t0, so rounding doesn't add up over the list. The cast drops
    // fractions of a millisecond, which is why the time is read back into n for the expected
    // values.
    h.advance(static_cast<int>(t0 + t - now()));
    const double n = now();
    SCOPED_TRACE(testing::Message() << "at " << n - t0 << " ms");
    // Two fades on one logo: in from 2000 to 2500 ms, then out from 4500 to 5500. Between them
    // fadeAt returns its end value, 0.8; at 2250 and at 5000 the logo is halfway, at 0.4.
    const float logoAlpha = n < t0 + 4500 ? fadeAt(n, t0 + 2000, 500, 0, 0.8f, eng::Ease::InOutQuad)
                                          : fadeAt(n, t0 + 4500, 1000, 0.8f, 0, eng::Ease::InOutQuad);
    EXPECT_NEAR(logo->alpha, logoAlpha, 1e-4);
    // In-quad thins the cover slowly at first: at 3000 ms half the time is gone but only a quarter
    // of the change, so alpha is 0.75.
    EXPECT_NEAR(cover->alpha, fadeAt(n, t0 + 1000, 4000, 1, 0, eng::Ease::InQuad), 1e-4);
    EXPECT_NEAR(panelButton->alpha, fadeAt(n, t0 + 4400, 600, 0, 0.8f, eng::Ease::InQuad), 1e-4);
    EXPECT_NEAR(menu->alpha, fadeAt(n, t0 + 4400, 600, menuFrom, 0.8f, eng::Ease::InQuad), 1e-4);
    // From 5000 ms only the icon advert shows.
    if (n >= t0 + 5000) {
      EXPECT_EQ(adsShown(), (std::array<bool, 3>{false, true, false}));
    } else {
      EXPECT_FALSE(adsShown()[1]);
    }
  }
}

TEST_P(StageValues, ClearSequence) {
  const StageCase& c = GetParam();
  eng::Json r = testDefaults();
  // The test room's door zone calls stageClear only when this field is 1; otherwise the tap would
  // do nothing.
  r["door"] = 1;
  h.writeRaw(kTestFile, r.dump());
  h.engine().scenes.gotoScene(kTestMain);
  // Past the end of the entry's cover fade at 5000 ms. The sounds so far are then taken, so that
  // the next takeNew holds just those of the clear.
  h.advance(5100);
  h.audio().takeNew();

  ASSERT_TRUE(h.tapName("door"));
  const double t0 = now();
  EXPECT_EQ(adsShown(), (std::array<bool, 3>{false, false, false}));
  std::array<eng::Obj, 3> door;
  for (int i = 0; i < 3; ++i) {
    door[static_cast<size_t>(i)] = pictureOf(c.doors[static_cast<size_t>(i)]);
    ASSERT_NE(door[static_cast<size_t>(i)], nullptr) << c.doors[static_cast<size_t>(i)];
    // The pictures exist from the tap on but are invisible, so a later alpha above 0 marks the
    // start of a fade.
    EXPECT_FLOAT_EQ(door[static_cast<size_t>(i)]->alpha, 0);
  }
  EXPECT_FLOAT_EQ(door[2]->x, G().W / 2);
  EXPECT_FLOAT_EQ(door[2]->y, G().H / 2);
  eng::Obj logo = pictureOf("img/logo_success.png");
  ASSERT_NE(logo, nullptr);
  EXPECT_FLOAT_EQ(logo->width, 250);
  EXPECT_FLOAT_EQ(logo->height, 110);
  EXPECT_GT(indexOf(logo), indexOf(door[2]));

  auto plays = h.audio().takeNew();
  if (c.atRelease) {
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].file, c.atRelease->file);
    EXPECT_EQ(plays[0].channel, c.atRelease->channel);
  } else {
    EXPECT_TRUE(plays.empty());
  }

  // The first door picture: with the second sound, after the first delay, in-quad.
  runUntil([&] { return door[0]->alpha > 0; }, c.firstDelay + 100);
  plays = h.audio().takeNew();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].file, c.second.file);
  EXPECT_EQ(plays[0].channel, c.second.channel);
  // The sound's own time stamp is the start of the fade; now() may already be a step later.
  const double t1 = plays[0].atMs;
  EXPECT_GE(t1 - t0, c.firstDelay);
  // A timer may fire up to one frame late: 1000 / 30 is 33.3 ms, rounded up.
  EXPECT_LT(t1 - t0, c.firstDelay + 34);
  h.advance(c.fades[0] / 2);
  EXPECT_NEAR(door[0]->alpha, fadeAt(now(), t1, c.fades[0], 0, 1, eng::Ease::InQuad), 1e-4);

  // The second and third, each after the pause, linear. A fade seen first at
  // a frame began within that frame.
  constexpr double kFrame = 1000.0 / 30;
  double end = t1 + c.fades[0];
  for (size_t i = 1; i < 3; ++i) {
    runUntil([&] { return door[i]->alpha > 0; }, c.fades[i - 1] + c.pause + 100);
    const double seen = now();
    // `end` may itself be an estimate, so a start up to a frame early is accepted. With a pause of
    // 0 the gap may run from -33.3 to 100 ms.
    EXPECT_GT(seen - end, c.pause - kFrame) << i;
    EXPECT_LT(seen - end, c.pause + 3 * kFrame) << i;
    h.advance(c.fades[i] / 2);
    // The fade began at most one frame before `seen`, which gives a lower and an upper bound.
    // After 250 ms of a 500 ms fade, alpha must lie between 0.5 and about 0.567.
    EXPECT_GE(door[i]->alpha, (now() - seen) / c.fades[i] - 1e-4) << i;
    EXPECT_LE(door[i]->alpha, (now() - seen + kFrame) / c.fades[i] + 1e-4) << i;
    // The true start lies somewhere in the frame before `seen`; taking its middle keeps the error
    // within half a frame.
    end = seen - kFrame / 2 + c.fades[i];
  }
  EXPECT_FLOAT_EQ(door[1]->alpha, 1);

  // The zoom, with the success sound, after the pause before it; in-expo.
  runUntil([&] { return !h.audio().plays.empty() && h.audio().plays.back().file == "sound/HIGHTECH014.wav"; },
           c.fades[2] + c.zoomPause + 200);
  plays = h.audio().takeNew();
  // A single new sound since the first door picture also shows that the second and third fades
  // were silent.
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].channel, c.successChannel);
  const double tz = plays[0].atMs;
  EXPECT_GT(tz - end, c.zoomPause - kFrame);
  EXPECT_LT(tz - end, c.zoomPause + 3 * kFrame);
  EXPECT_FLOAT_EQ(door[2]->alpha, 1);
  h.advance(1000);
  EXPECT_NEAR(door[2]->xScale, fadeAt(now(), tz, 1500, 1, 3, eng::Ease::InExpo), 1e-3);
  EXPECT_NEAR(door[2]->yScale, door[2]->xScale, 1e-6);
  // The clear flag must not be saved while the zoom is still running.
  EXPECT_FALSE(h.readSave("gameSelect")->contains("test_clear"));

  // The clear when the zoom ends; the success logo in and out; the title 4000 ms later.
  runUntil([&] { return h.readSave("gameSelect")->contains("test_clear"); }, 600);
  const double tc = now();
  EXPECT_GE(tc - tz, 1500);
  EXPECT_LT(tc - tz, 1534);
  EXPECT_FLOAT_EQ(door[2]->xScale, 3);
  for (int t : {500, 1000, 2500, 3000, 3900}) {
    h.advance(static_cast<int>(tc + t - now()));
    const double n = now();
    SCOPED_TRACE(testing::Message() << "at clear + " << n - tc << " ms");
    const float want = n < tc + 2000 ? fadeAt(n, tc, 1000, 0, 0.8f, eng::Ease::InOutQuad)
                                     : fadeAt(n, tc + 2000, 2000, 0.8f, 0, eng::Ease::InOutQuad);
    EXPECT_NEAR(logo->alpha, want, 1e-4);
    EXPECT_EQ(h.currentName(), kTestMain);
  }
  // The 40 ms over 4000 leave room for a timer that fires a frame late.
  h.advance(static_cast<int>(tc + 4040 - now()));
  EXPECT_EQ(h.currentName(), "scene.Opening");
  EXPECT_EQ(*h.readSave(kTestFile), testDefaults());
}

TEST_P(StageValues, ItemPageLook) {
  const StageCase& c = GetParam();
  eng::Json r = testDefaults();
  // Slots 1 and 3 are held, so that one item's page can be replaced by another's below.
  r["item"] = {1, 0, 1};
  h.writeRaw(kTestFile, r.dump());
  h.engine().scenes.gotoScene(kTestMain);
  h.advance(5100);
  ASSERT_TRUE(h.tapName("panelButton"));
  ASSERT_TRUE(h.tapName("item3"));
  ASSERT_TRUE(h.tapName("item3"));
  ASSERT_TRUE(G().pickUpImgGroup);
  const auto page = G().pickUpImgGroup;
  eng::Obj screen = childNamed(page, "pageScreen");
  ASSERT_NE(screen, nullptr);
  EXPECT_FLOAT_EQ(screen->height, G().H - 48);
  if (c.screenTint < 0) {
    EXPECT_EQ(screen->fillOpacity, 0);
  } else {
    EXPECT_EQ(screen->fill.r, c.screenTint);
    EXPECT_EQ(screen->fill.g, c.screenTint);
    EXPECT_EQ(screen->fill.b, c.screenTint);
    EXPECT_EQ(screen->fillOpacity, c.screenOpacity);
  }
  eng::Obj back;
  // The loop doesn't stop at a match, so the last child with this path is the one checked.
  for (const auto& k : page->children())
    if (k->path == c.pageBack) back = k;
  ASSERT_NE(back, nullptr);
  EXPECT_FLOAT_EQ(back->alpha, c.pageBackAlpha);

  // Another item's page puts the viewer text out at once, even mid-fade.
  game::stage::pageText("文字", 100, 100, {0, 0, 0});
  h.advance(100);
  // Without this check the zero below would prove nothing, as the text might never have started to
  // show.
  ASSERT_GT(G().itemText->alpha, 0);
  ASSERT_TRUE(h.tapName("item1"));
  ASSERT_TRUE(h.tapName("item1"));
  ASSERT_EQ(game::stage::openPageSlot(), 1);
  EXPECT_FLOAT_EQ(G().itemText->alpha, 0);
  // Long enough for the interrupted fade to bring the text back if it were still running.
  h.advance(300);
  EXPECT_FLOAT_EQ(G().itemText->alpha, 0);

  // Closing empties the message bar, or puts the viewer text out at once.
  G().gameTextZone->text = "何か";
  game::stage::pageText("文字", 100, 100, {0, 0, 0});
  h.advance(300);
  ASSERT_TRUE(h.tapName("pageClose"));
  EXPECT_EQ(G().gameTextZone->text.empty(), c.emptiesMessage);
  EXPECT_EQ(G().itemText->alpha == 0, !c.emptiesMessage);
}

// GoogleTest finds this by the argument's namespace and prints the case's name in its messages
// instead of the raw bytes.
void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

// The case name becomes the end of the test name, as in Stages/StageValues.ClearSequence/tavern,
// so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Stages, StageValues, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
