// The abandoned building's measured clues, read off its pictures as a player
// reads them: the ruler laid over each painted circle in its view counts the
// circle's graduations, and the cut memo laid on the white patch shows a whole
// symbol through each of its windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "headless_shots.h"

namespace {

namespace fs = std::filesystem;
using shots::Picture;
using shots::Rgba;

bool red(Rgba p) { return p.r > 150 && p.r > 2 * p.g && p.r > 2 * p.b; }
bool dark(Rgba p) { return p.r < 90 && p.g < 90 && p.b < 90; }
int grey(Rgba p) { return (p.r * 3 + p.g * 6 + p.b) / 10; }

// The middles of the runs of pixels along row y between x0 and x1 that pass the test.
std::vector<double> runs(const Picture& pic, int y, int x0, int x1, bool (*is)(Rgba)) {
  std::vector<double> mids;
  int start = -1;
  for (int x = std::max(0, x0); x <= std::min(pic.w(), x1); ++x) {
    const bool on = x < std::min(pic.w(), x1) && is(pic.at(x, y));
    if (on && start < 0) start = x;
    if (!on && start >= 0) mids.push_back((start + x - 1) / 2.0), start = -1;
  }
  return mids;
}

const fs::path kImg = assettree::assetDir() / "img/concreate";

struct CircleCase {
  const char* name;
  const char* seed;
  std::string walk;          // into the view, the ruler selected
  const char* picture;       // the view's picture
  float cx, cy;              // the painted circle's centre
  int graduations;           // what the ruler must read across it
};
void PrintTo(const CircleCase& c, std::ostream* os) { *os << c.name; }


class CircleUnderTheRuler : public ::testing::TestWithParam<CircleCase> {};

// The ruler's graduations as the view draws the ruler (its size on the screen
// over the picture's own), against the circle's diameter along its level
// line (the middle of the ring's line, where its ticks stand).
TEST_P(CircleUnderTheRuler, ReadsTheCirclesSizeInWholeGraduations) {
  REQUIRE_BUILT_ASSETS();
  const CircleCase& c = GetParam();
  shots::HeadlessGame game({{"concreateData", c.seed}}, 1);
  game.play(c.walk + "press 300 100\n");
  const eng::Obj ruler = game.named("rulerOverlay");
  ASSERT_TRUE(ruler) << "no ruler laid on the view";
  Picture rule(assettree::assetDir() / "img/concreate/item_monosasi_hakaru@2x.png");
  Picture view(kImg / (std::string(c.picture) + "@2x.jpg"));
  ASSERT_TRUE(rule.ok() && view.ok());

  // The rule's graduations along a row just under its top edge, below the half marks.
  int top = 0;
  while (top < rule.h() && rule.at(rule.w() / 2, top).a < 128) ++top;
  const double bandHeight = 34.0 * rule.h() / 102;
  const std::vector<double> ticks = runs(rule, top + static_cast<int>(bandHeight * 0.25), 0, rule.w(), dark);
  ASSERT_GE(ticks.size(), 10u);
  std::vector<double> steps;
  for (size_t i = 1; i < ticks.size(); ++i) steps.push_back(ticks[i] - ticks[i - 1]);
  std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() / 2), steps.end());
  const double graduation = steps[steps.size() / 2] * ruler->width / rule.w();  // screen units

  const int row = static_cast<int>(std::lround(c.cy * 2));
  const std::vector<double> ring = runs(view, row, static_cast<int>((c.cx - 70) * 2), static_cast<int>((c.cx + 70) * 2), red);
  ASSERT_GE(ring.size(), 2u) << c.picture << ": no ring across row " << c.cy;
  const double across = (ring.back() - ring.front()) / 2;  // screen units
  EXPECT_NEAR(across / graduation, c.graduations, 0.25)
      << c.picture << ": " << across << " across, graduations " << graduation << " apart";
}

using shots::into;
using shots::select;

INSTANTIATE_TEST_SUITE_P(
    Places, CircleUnderTheRuler,
    ::testing::Values(
        CircleCase{"WhitePatch", R"({"game_joutai": 1, "hasigo": 1, "himo_omori": 1, "item_monosasi": 1,)"
                                 R"( "item": [0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0]})",
                   into("stageAbandoned") + "tap highDoor\nwait 1300\ntap patch\n" + select("item10"),
                   "left_door_ue_angou", 214, 228, 4},
        CircleCase{"BigBox", R"({"game_joutai": 1, "bigbox_key": 1, "item_monosasi": 1,)"
                             R"( "item": [0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0]})",
                   into("stageAbandoned") + "tap rightWall\ntap bigBox\ntap lid\ntap circle\n" + select("item10"),
                   "right_bigbox_maru", 240, 150, 10},
        CircleCase{"BankDoor", R"({"game_joutai": 1, "bank_key": 1, "item_monosasi": 1,)"
                               R"( "item": [0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0]})",
                   into("stageAbandoned") + "tap rightWall\ntap bank\ntap handle\ntap circle\n" + select("item10"),
                   "right_bank_open_maru", 240, 150, 8},
        CircleCase{"Drain", R"({"game_joutai": 1, "item_monosasi": 1, "item": [0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0]})",
                   into("stageAbandoned") + "tap leftWall\ntap drain\ntap circle\n" + select("item10"),
                   "left_haisuikou_maru", 240, 150, 6}),
    [](const auto& info) { return std::string(info.param.name); });

// The cut memo held by the middle of its right edge with its frame on the
// patch's (the memo-sized frame painted at 99, 96): each window shows the wall
// through it, and on the wall one whole symbol, none of it cut by the window's edge.
TEST(CutMemoOnThePatch, EachWindowShowsOneWholeSymbol) {
  REQUIRE_BUILT_ASSETS();
  shots::HeadlessGame game({{"concreateData", R"({"game_joutai": 1, "hasigo": 1, "himo_omori": 1, "item_memo": 1,)"
                                              R"( "item": [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0]})"}},
                           2);
  const fs::path laid = game.dir / "laid.png";
  game.play(into("stageAbandoned") + "tap highDoor\nwait 1300\ntap patch\n" + select("item16") +
            "press 381 144.5\nshot " + laid.string() + "\n");
  const eng::Obj memo = game.named("memoOverlay");
  ASSERT_TRUE(memo);
  Picture slip(kImg / "item_memo_haru@2x.png"), wall(kImg / "left_door_ue_angou@2x.jpg"), shot(laid);
  ASSERT_TRUE(slip.ok() && wall.ok() && shot.ok());
  ASSERT_EQ(slip.w(), 564);
  ASSERT_EQ(shot.w(), 960);
  const int ox = 99 * 2, oy = 96 * 2;

  // The windows: the see-through parts of the slip inside its edge, one box each.
  struct Box {
    int x0, y0, x1, y1;
  };
  std::vector<Box> windows;
  std::vector<char> seen(static_cast<size_t>(slip.w() * slip.h()), 0);
  for (int y = 8; y < slip.h() - 8; ++y)
    for (int x = 8; x < slip.w() - 8; ++x) {
      if (seen[static_cast<size_t>(y * slip.w() + x)] || slip.at(x, y).a > 8) continue;
      Box b{x, y, x, y};
      std::vector<std::pair<int, int>> todo{{x, y}};
      seen[static_cast<size_t>(y * slip.w() + x)] = 1;
      while (!todo.empty()) {
        auto [px, py] = todo.back();
        todo.pop_back();
        b = {std::min(b.x0, px), std::min(b.y0, py), std::max(b.x1, px), std::max(b.y1, py)};
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = px + dx, ny = py + dy;
          if (nx < 0 || ny < 0 || nx >= slip.w() || ny >= slip.h()) continue;
          const size_t i = static_cast<size_t>(ny * slip.w() + nx);
          if (seen[i] || slip.at(nx, ny).a > 8) continue;
          seen[i] = 1;
          todo.push_back({nx, ny});
        }
      }
      windows.push_back(b);
    }
  ASSERT_EQ(windows.size(), 3u);

  for (const Box& b : windows) {
    SCOPED_TRACE("window at " + std::to_string(b.x0 / 2) + ", " + std::to_string(b.y0 / 2));
    // Through the window the shot is the wall.
    int differing = 0, ink = 0;
    for (int y = b.y0 + 2; y <= b.y1 - 2; ++y)
      for (int x = b.x0 + 2; x <= b.x1 - 2; ++x) {
        const Rgba s = shot.at(ox + x, oy + y), w = wall.at(ox + x, oy + y);
        if (std::abs(s.r - w.r) + std::abs(s.g - w.g) + std::abs(s.b - w.b) > 30) ++differing;
        if (grey(w) < 190) ++ink;
      }
    EXPECT_EQ(differing, 0) << "the window does not show the wall";
    EXPECT_GT(ink, 40) << "no symbol shows through the window";
    // Round the window, as far as half a cell, the wall carries none of its symbol's ink.
    int cut = 0;
    const int mx = 12, my = 12;
    for (int y = b.y0 - my; y <= b.y1 + my; ++y)
      for (int x = b.x0 - mx; x <= b.x1 + mx; ++x) {
        if (x >= b.x0 - 1 && x <= b.x1 + 1 && y >= b.y0 - 1 && y <= b.y1 + 1) continue;
        if (grey(wall.at(ox + x, oy + y)) < 190) ++cut;
      }
    EXPECT_EQ(cut, 0) << "the symbol runs under the window's edge";
  }
}

}  // namespace
