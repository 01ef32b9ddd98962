// The reel machine with the tavern's two sets of parameters: its layout, the
// stops, and reels that keep to their grid however long they turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "shell_fixture.h"
#include "slotMachine.h"

namespace gametest {
namespace {

using game::SlotButtonSpec;

// A reel's pictures take these in order from the bottom place upward, so index 0 stands at baseY.
// The replay symbol appears twice, at indexes 2 and 4, so a path alone does not tell which place
// in the cycle a picture holds.
const std::vector<std::string> kSymbols = {"img/tavern/slot_chelly.png", "img/tavern/slot_orange.png",
                                           "img/tavern/slot_replay.png", "img/tavern/slot_plum.png",
                                           "img/tavern/slot_replay.png"};
// Indexed by reel, not by place: entry 0 is what reel 1 shows once stopped, however far it had
// turned.
const std::vector<std::string> kResults = {"img/tavern/slot_chelly.png", "img/tavern/slot_plum.png",
                                           "img/tavern/slot_replay.png", "img/tavern/slot_replay.png",
                                           "img/tavern/slot_orange.png"};
// One row per reel. switches() passes the last two numbers of a row ahead of the first two, so row
// 1 reaches the spec as 56.5, 51.5, 88, 158.5.
const float kSwitches[5][4] = {{88, 158.5f, 56.5f, 51.5f},
                               {150, 160.5f, 54.5f, 48},
                               {209.5f, 160.3f, 57.5f, 49},
                               {269.5f, 160.5f, 54, 49.5f},
                               {326.5f, 158.5f, 54.5f, 49}};

// Only the first picture depends on the flag; the numbers are the same for both machines. The loop
// counts from 0 and the picture names from 1, so i = 0 gives tavern_slot_switch1.jpg.
std::vector<SlotButtonSpec> switches(bool big) {
  std::vector<SlotButtonSpec> out;
  for (int i = 0; i < 5; ++i) {
    const auto& s = kSwitches[i];
    const std::string img = big ? "img/tavern/tavern_slot_switch" + std::to_string(i + 1) + ".jpg" : "img/sikaku.png";
    out.push_back({img, "img/sikaku.png", s[2], s[3], s[0], s[1]});
  }
  return out;
}

// The machine on the shelf: small, its stop buttons never act.
game::SlotMachineSpec smallMachine() {
  return {.frontImg = "img/tavern/tavern_slot_nuki.png",
          .reelNum = 5,
          .reelLeft = 154.5f,
          .patternSize = 24.6f,
          .reelGap = 3,
          .baseY = 162,
          .patternImgT = kSymbols,
          .startBtnSpec = {"img/sikaku.png", "img/sikaku.png", 50, 100, 350, 80},
          .stopBtnSpecT = switches(false),
          .stepTime = 110};
}

// The reels' close-up.
game::SlotMachineSpec bigMachine(std::function<void()> onAllStop = {}) {
  // One offset per reel for its result picture. With baseY 195 the offset of -100 puts it at 95,
  // two places of 50 up, where the third symbol stands at rest.
  std::vector<game::Point> adj(5, game::Point{0, -100});
  return {.frontImg = "img/tavern/tavern_slot_up_nuki.png",
          .reelNum = 5,
          .reelLeft = 86,
          .patternSize = 50,
          .reelGap = 9,
          .baseY = 195,
          .patternImgT = kSymbols,
          .resultSpec = {kResults, adj},
          .startBtnSpec = {"img/sikaku.png", "img/sikaku.png", 50, 100, 400, 80},
          .stopBtnSpecT = switches(true),
          .stepTime = 110,
          .onAllStop = std::move(onAllStop)};
}

// Enters a test view before each test, so that a machine has a scene group to stand in. A test
// must assign the built machine before it calls stop() or expectOnGrid(), since both read it.
class SlotTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    h.engine().scenes.gotoScene(kTestView, {.data = record});
  }
  // The spec is taken by value, so setting the parent leaves the caller's copy as it was, and a
  // test can hand the same spec to expectOnGrid() later.
  std::shared_ptr<game::SlotMachine> build(game::SlotMachineSpec spec) {
    spec.parent = h.engine().scenes.current()->group;
    return game::slotMachine(spec);
  }
  // Reels count from 1, the button table from 0. The stop goes through a real tap at the button's
  // centre rather than a call on the machine, so whatever lies above the button, such as the
  // guard, can take the touch first.
  void stop(int reel) {
    const eng::Obj& b = m->stopBtnObjT[static_cast<size_t>(reel - 1)];
    float x, y;
    GameHarness::centreOf(b, x, y);
    h.tap(x, y);
  }
  // Every reel's pictures stand one place apart, inside the strip's span.
  void expectOnGrid(const game::SlotMachineSpec& spec) {
    const float ps = spec.patternSize;
    // The highest place at rest: for the close-up 195 - 4 * 50 = -5. A picture on its way down may
    // be up to one place below its resting place, so the span allowed is -5 to 245.
    const float top = spec.baseY - static_cast<float>(spec.patternImgT.size() - 1) * ps;
    for (size_t r = 0; r < m->patternObjT.size(); ++r) {
      const auto& strip = m->patternObjT[r];
      for (size_t k = 1; k < strip.size(); ++k)
        EXPECT_NEAR(strip[k - 1]->y - strip[k]->y, ps, 1e-3) << "reel " << r + 1 << " picture " << k;
      for (const auto& p : strip) {
        EXPECT_GE(p->y, top - 1e-3);
        EXPECT_LE(p->y, spec.baseY + ps + 1e-3);
        EXPECT_FLOAT_EQ(p->x, m->reelX(static_cast<int>(r) + 1));
      }
    }
  }
  std::shared_ptr<game::SlotMachine> m;
};

struct MachineCase {
  const char* name;
  game::SlotMachineSpec spec;
  // Expected left edges by reel, and expected heights by symbol from the bottom place upward.
  std::vector<float> reelX, tops;
  std::string front;
};
// Found by gtest through the type's namespace; a failure then prints the case's short name instead
// of a dump of the object's bytes.
void PrintTo(const MachineCase& c, std::ostream* os) { *os << c.name; }

// The parameter comes in through the interface class because SlotTest already brings in gtest's
// Test base; TestWithParam would add a second one.
class SlotLayout : public SlotTest, public ::testing::WithParamInterface<MachineCase> {};

TEST_P(SlotLayout, ReelsSymbolsAndGuardStandWhereTheTavernNeedsThem) {
  const MachineCase& c = GetParam();
  m = build(c.spec);
  ASSERT_EQ(m->patternObjT.size(), 5u);
  for (int r = 1; r <= 5; ++r) {
    EXPECT_NEAR(m->reelX(r), c.reelX[static_cast<size_t>(r - 1)], 1e-3);
    const auto& strip = m->patternObjT[static_cast<size_t>(r - 1)];
    ASSERT_EQ(strip.size(), 5u);
    for (size_t j = 0; j < 5; ++j) {
      EXPECT_NEAR(strip[j]->y, c.tops[j], 1e-3);
      EXPECT_EQ(strip[j]->path, kSymbols[j]);
      EXPECT_FLOAT_EQ(strip[j]->width, c.spec.patternSize);
    }
  }
  // Stacking: 25 symbols reel by reel, the front, five stop buttons, the guard, the start button.
  const auto& kids = m->group->children();
  // 25 + 1 + 5 + 1 + 1 = 33. The order matters for touches as well as for drawing: the guard comes
  // after the stop buttons and so lies over them, while the start button comes after the guard and
  // stays within reach.
  ASSERT_EQ(kids.size(), 33u);
  EXPECT_EQ(kids[0], m->patternObjT[0][0]);
  EXPECT_EQ(kids[24], m->patternObjT[4][4]);
  EXPECT_EQ(kids[25], m->front);
  EXPECT_EQ(m->front->path, c.front);
  EXPECT_FLOAT_EQ(m->front->width, 480);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(kids[26 + i], m->stopBtnObjT[i]);
  EXPECT_EQ(kids[31], m->hideRect);
  EXPECT_EQ(kids[32], m->startBtnObj);

  // The guard is never drawn yet takes touches, and a freshly built machine has it on. Tests that
  // tap stop buttons therefore switch it off first.
  EXPECT_TRUE(m->hideRect->hitTestable);
  EXPECT_FALSE(m->hideRect->visible);
  EXPECT_NEAR(m->hideRect->x, c.reelX.front(), 1e-3);
  // From the left edge of the first reel to the right edge of the last: 331 + 50 - 95 = 286 for
  // the close-up.
  EXPECT_NEAR(m->hideRect->width, c.reelX.back() + c.spec.patternSize - c.reelX.front(), 1e-3);
  EXPECT_FLOAT_EQ(m->hideRect->y, 155);
  EXPECT_FLOAT_EQ(m->hideRect->height, 50);
}

// A reel's left edge is reelLeft + r * reelGap + (r - 1) * patternSize. For the shelf's reel 2
// that is 154.5 + 6 + 24.6 = 185.1, and for the close-up's 86 + 18 + 50 = 154. The heights fall by
// one patternSize per symbol from baseY.
INSTANTIATE_TEST_SUITE_P(
    Tavern, SlotLayout,
    ::testing::Values(MachineCase{"shelf", smallMachine(), {157.5f, 185.1f, 212.7f, 240.3f, 267.9f},
                                  {162, 137.4f, 112.8f, 88.2f, 63.6f}, "img/tavern/tavern_slot_nuki.png"},
                      MachineCase{"closeUp", bigMachine(), {95, 154, 213, 272, 331}, {195, 145, 95, 45, -5},
                                  "img/tavern/tavern_slot_up_nuki.png"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotTest, StopsInAnyOrderShowTheFixedResultAndCallBackOnce) {
  for (const std::vector<int>& order : {std::vector<int>{5, 3, 1, 2, 4}, std::vector<int>{1, 2, 3, 4, 5}}) {
    int allStops = 0;
    m = build(bigMachine([&] { ++allStops; }));
    // Without this the guard would take the taps. This spec does not ask for guarding while the
    // reels spin, so slotStart() leaves it off.
    m->hideRect->hitTestable = false;
    m->slotStart();
    EXPECT_TRUE(m->running());
    EXPECT_FALSE(m->hideRect->hitTestable);
    h.advance(700);
    for (size_t i = 0; i < order.size(); ++i) {
      const int r = order[i];
      stop(r);
      EXPECT_FALSE(m->turning(r));
      eng::Obj res = m->result(r);
      ASSERT_TRUE(res);
      EXPECT_EQ(res->path, kResults[static_cast<size_t>(r - 1)]);
      EXPECT_FLOAT_EQ(res->x, m->reelX(r));
      EXPECT_FLOAT_EQ(res->y, 95);
      // Directly beneath the front.
      const auto& kids = m->group->children();
      auto front = std::find(kids.begin(), kids.end(), m->front);
      ASSERT_NE(front, kids.begin());
      EXPECT_EQ(*(front - 1), res);
      for (const auto& p : m->patternObjT[static_cast<size_t>(r - 1)]) EXPECT_EQ(p->alpha, 0);
      // The callback comes with the fifth stop itself, not after a delay, and not before.
      EXPECT_EQ(allStops, i + 1 == order.size() ? 1 : 0);
      if (i == 1) {
        // Again on a stopped reel while others turn: made anew, nothing more.
        stop(r);
        EXPECT_NE(m->result(r), res);
        EXPECT_TRUE(res->removed());
        EXPECT_EQ(allStops, 0);
      }
      h.advance(150);
    }
    EXPECT_FALSE(m->running());
    // The last stop switches the guard back on, so another game on the same machine has to clear
    // it again.
    EXPECT_TRUE(m->hideRect->hitTestable);
    h.advance(1000);
    EXPECT_EQ(allStops, 1);
    // The callback refers to allStops, a local of this pass, so the machine is ended before that
    // counter goes out of scope and the next one is built.
    m->slotStop();
  }
}

TEST_F(SlotTest, AStopButtonDoesNothingWhileIdleAndLetsTheTouchThrough) {
  int beneath = 0, liftsBeneath = 0;
  // Made before the machine in the same group, so it lies beneath and is reached just by touches
  // that nothing above consumes.
  auto under = eng::newRect(480, 320, {0, 0, 0}, 0, h.engine().scenes.current()->group);
  under->setAnchor(eng::Anchor::TopLeft);
  under->onTouch = [&](const eng::TouchEvent& e) {
    if (e.phase == eng::Phase::Began) ++beneath;
    if (e.phase == eng::Phase::Ended) ++liftsBeneath;
    return true;
  };
  int allStops = 0;
  m = build(bigMachine([&] { ++allStops; }));
  m->hideRect->hitTestable = false;  // as the close-up sets it at rest
  stop(3);
  EXPECT_EQ(beneath, 1);
  EXPECT_EQ(liftsBeneath, 1);  // the release too: the button never consumes it
  EXPECT_FALSE(m->result(3));
  EXPECT_EQ(allStops, 0);
  EXPECT_EQ(m->patternObjT[2][0]->alpha, 1);
}

TEST_F(SlotTest, TheGuardKeepsTheStopButtonsFromBeingPressed) {
  auto spec = bigMachine();
  // With this flag slotStart() leaves the guard on, and the tap at button 2 lands on the guard:
  // the reel goes on turning and gets no result.
  spec.guardWhileSpinning = true;
  m = build(spec);
  m->slotStart();
  EXPECT_TRUE(m->hideRect->hitTestable);
  h.advance(500);
  stop(2);
  EXPECT_TRUE(m->turning(2));
  EXPECT_FALSE(m->result(2));
}

TEST_F(SlotTest, ReelsStepDownInTheirCycleAndStayOnTheirGrid) {
  const auto spec = bigMachine();
  m = build(spec);
  m->hideRect->hitTestable = false;
  const eng::Obj first = m->patternObjT[0][0];
  m->slotStart();
  h.advance(310);  // every start delay has passed
  h.advance(4000);
  expectOnGrid(spec);
  // The pictures keep their cyclic order: each one's successor is the next symbol up.
  for (const auto& strip : m->patternObjT) {
    // The two replay symbols make the path alone ambiguous: match the whole cycle.
    bool matches = false;
    // Tries each of the five rotations of the symbol list; the strip has to agree with one of them
    // in all its places.
    for (size_t start = 0; start < kSymbols.size() && !matches; ++start) {
      matches = true;
      for (size_t k = 0; k < strip.size(); ++k)
        matches = matches && strip[k]->path == kSymbols[(start + k) % kSymbols.size()];
    }
    EXPECT_TRUE(matches);
  }
  // Index 0 is the lowest picture, and five steps bring the same one back there, so this check
  // depends on the times advanced above.
  EXPECT_NE(m->patternObjT[0][0], first);  // the strip has turned

  // Stopped, the reels go on stepping unseen; a new game must not start a
  // second chain on any of them.
  for (int r = 1; r <= 5; ++r) stop(r);
  EXPECT_FALSE(m->running());
  // The waits run 50, 67, 84 and so on to 135 ms, so each new game begins at a different point of
  // the 110 ms step.
  for (int round = 0; round < 6; ++round) {
    h.advance(50 + 17 * round);  // mid-step
    m->hideRect->hitTestable = false;
    m->slotStart();
    h.advance(350);
    // One tween for each picture, 5 reels * 5 pictures. A second chain on a reel would push the
    // count above 25.
    EXPECT_EQ(h.engine().clock.runningTweens(), 25u);
    for (int r = 1; r <= 5; ++r) stop(r);
  }
  // Roughly 180 steps, enough for small rounding errors to add up beyond the 1e-3 tolerance if
  // positions drifted.
  h.advance(20000);
  expectOnGrid(spec);
  EXPECT_EQ(h.engine().clock.runningTweens(), 25u);
}

TEST_F(SlotTest, SlotStartWhileRunningChangesNothing) {
  m = build(bigMachine());
  m->hideRect->hitTestable = false;
  m->slotStart();
  h.advance(400);
  stop(1);
  eng::Obj res = m->result(1);
  m->slotStart();
  // The same object, not an equal one: a restart in mid-game would have replaced or dropped the
  // result of the reel already stopped.
  EXPECT_EQ(m->result(1), res);
  EXPECT_FALSE(m->turning(1));
  EXPECT_TRUE(m->turning(2));
}

TEST_F(SlotTest, TheStartButtonStartsTheReels) {
  m = build(smallMachine());
  ASSERT_TRUE(h.tapName("slotStart"));
  EXPECT_TRUE(m->running());
  // The shelf's machine: its guard is off while the reels turn, and they move one place per step.
  EXPECT_FALSE(m->hideRect->hitTestable);
  const float y0 = m->patternObjT[2][2]->y;
  // 310 ms covers the start delays, and 4 * 110 = 440 ms more gives the last reel to start four
  // steps.
  h.advance(310 + 4 * 110);
  bool moved = false;
  for (const auto& strip : m->patternObjT)
    for (const auto& p : strip) moved = moved || p->y != y0;
  EXPECT_TRUE(moved);
  expectOnGrid(smallMachine());
}

TEST_F(SlotTest, SlotStopEndsEverythingAlsoWithStartsPending) {
  // The short waits fall while reels still have their start delay ahead of them; by 1000 ms all of
  // them turn.
  for (int wait : {0, 40, 150, 1000}) {
    m = build(smallMachine());
    m->slotStart();
    h.advance(wait);
    // Taken before slotStop() so that the objects can still be asked afterwards whether they were
    // removed.
    eng::Obj group = m->group;
    eng::Obj symbol = m->patternObjT[0][0];
    m->slotStop();
    EXPECT_TRUE(group->removed());
    EXPECT_TRUE(symbol->removed());
    EXPECT_FALSE(h.engine().clock.animating()) << wait;
    // Longer than any start delay, so a pending start that survived slotStop() would show up as a
    // running tween.
    h.advance(1000);
    EXPECT_EQ(h.engine().clock.runningTweens(), 0u) << wait;
    EXPECT_FLOAT_EQ(symbol->y, m->patternObjT[0][0]->y);
  }
}

}  // namespace
}  // namespace gametest
