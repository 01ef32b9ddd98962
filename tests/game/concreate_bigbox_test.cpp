// The big box and its number lock: the lid built shut, or open back from its
// circle, rattling while locked and opening and shutting once solved, the
// ladder taken from the open box; the wheels stepped one tap at a time, each
// on its own click channels, and the lock solved only by the step that
// completes 2, 5, 8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "concreate_support.h"

using concreatetest::Building;
using concreatetest::buildingRecord;
using concreatetest::carrying;
using concreatetest::entered;
using concreatetest::Heard;
using concreatetest::view;
using game::G;
using namespace game::concreate;  // item slots

namespace {

const char* kShut = "img/concreate/right_bigbox.jpg";
const char* kOpen = "img/concreate/right_bigbox_open.jpg";

eng::Json solvedBox(std::initializer_list<std::pair<const char*, eng::Json>> more = {}) {
  eng::Json r = buildingRecord({{"game_joutai", 1}, {"bigbox_key", 1}});
  for (const auto& [k, v] : more) r[k] = v;
  return r;
}

std::string top(Building& s) { return s.fullScreenPictures().back(); }

void expectShut(Building& s, bool locked) {
  EXPECT_EQ(top(s), kShut);
  for (const char* z : {"lid", "lowerPart", "backArrow"}) EXPECT_TRUE(s.touchable(z)) << z;
  for (const char* z : {"lidClose", "circle", "ladder"}) EXPECT_FALSE(s.touchable(z)) << z;
  EXPECT_EQ(s.touchable("lock"), locked);
  EXPECT_EQ(s.seen("lockPic"), locked);
  EXPECT_FALSE(s.seen("ladder"));
  EXPECT_FALSE(s.seen("lidAjar"));
}

void expectOpen(Building& s, bool ladder) {
  EXPECT_EQ(top(s), kOpen);
  for (const char* z : {"lidClose", "circle", "lowerPart", "backArrow"}) EXPECT_TRUE(s.touchable(z)) << z;
  for (const char* z : {"lid", "lock"}) EXPECT_FALSE(s.touchable(z)) << z;
  EXPECT_EQ(s.touchable("ladder"), ladder);
  EXPECT_EQ(s.seen("ladder"), ladder);
  EXPECT_FALSE(s.seen("lockPic"));
}

TEST(ConcreateBigBox, BuiltShutOrOpenByTheWayIn) {
  struct Case {
    const char* from;
    eng::Json record;
    bool open, locked, ladder;
  };
  const Case cases[] = {
      {"right", buildingRecord({{"game_joutai", 1}}), false, true, false},
      {"right_bank", buildingRecord({{"game_joutai", 1}}), false, true, false},
      {"right_bigbox_sita", buildingRecord({{"game_joutai", 1}}), false, true, false},
      {"right_bigbox_key", buildingRecord({{"game_joutai", 1}}), false, true, false},
      {"right", solvedBox(), false, false, false},
      {"right_bigbox_sita", solvedBox(), false, false, false},
      {"right_bigbox_maru", solvedBox(), true, false, true},
      {"right_bigbox_maru", solvedBox({{"item_hasigo", 1}, {"item", carrying({kLadder})}}), true, false, false},
      // Set up at the left wall, the ladder has left the panel but not come back.
      {"right_bigbox_maru", solvedBox({{"item_hasigo", 1}, {"hasigo", 1}}), true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + c.record.dump());
    Building s(c.record);
    s.visit("right_bigbox", c.from);
    EXPECT_EQ(s.fullScreenPictures().size(), 1u);
    if (c.open) {
      expectOpen(s, c.ladder);
    } else {
      expectShut(s, c.locked);
    }
  }
}

TEST(ConcreateBigBox, TheLockedLidRattlesAndNeverOpens) {
  Building s(buildingRecord({{"game_joutai", 1}, {"item", carrying({kWeight1})}}));
  s.visit("right_bigbox", "right");
  const std::string rattle = Building::file(s.snd().bigbox_close_sound);
  ASSERT_TRUE(s.h.pressName("lid"));
  EXPECT_EQ(s.heard(), (Heard{{12, rattle}}));
  EXPECT_TRUE(s.seen("lidAjar"));
  s.h.advance(800);
  EXPECT_TRUE(s.seen("lidAjar"));
  ASSERT_TRUE(s.h.releaseName("lid"));
  EXPECT_FALSE(s.seen("lidAjar"));
  EXPECT_TRUE(s.heard().empty());
  expectShut(s, true);
  // A moving finger lets the lid down at once.
  ASSERT_TRUE(s.h.pressName("lid"));
  EXPECT_EQ(s.channelsOf(s.snd().bigbox_close_sound), (std::vector<int>{13}));
  s.h.move(200, 140);
  EXPECT_FALSE(s.seen("lidAjar"));
  s.h.release(200, 140);
  // With an item selected it rattles the same, and no message shows.
  s.select(kWeight1);
  ASSERT_TRUE(s.h.pressName("lid"));
  EXPECT_EQ(s.channelsOf(s.snd().bigbox_close_sound), (std::vector<int>{14}));
  s.h.releaseName("lid");
  s.h.advance(300);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0);
  expectShut(s, true);
  // However often it rattles, its channels stay in the stage's rattle range.
  std::vector<int> channels;
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(s.h.pressName("lid"));
    s.h.releaseName("lid");
    for (int ch : s.channelsOf(s.snd().bigbox_close_sound)) channels.push_back(ch);
  }
  ASSERT_EQ(channels.size(), 30u);
  for (size_t i = 0; i < channels.size(); ++i)
    EXPECT_EQ(channels[i], kRattleFirstChannel + static_cast<int>(i + 4) % 5) << "rattle " << i + 4;
  EXPECT_EQ(s.saved()["bigbox_key"], 0);
}

// Where the lock hangs over the lid's lower edge, a press is the lock's: no
// rattle, and the number lock on the release.
TEST(ConcreateBigBox, TheLockOverTheLidLeadsToTheNumberLock) {
  Building s(buildingRecord({{"game_joutai", 1}}));
  s.visit("right_bigbox", "right");
  s.h.press(225, 190);
  EXPECT_TRUE(s.heard().empty());
  EXPECT_FALSE(s.seen("lidAjar"));
  s.h.release(225, 190);
  EXPECT_EQ(s.h.currentName(), view("right_bigbox_key"));
  // Just above the lock the lid rattles.
  s.walk({{"backArrow", "right_bigbox"}});
  s.h.press(225, 175);
  EXPECT_EQ(s.channelsOf(s.snd().bigbox_close_sound), (std::vector<int>{12}));
  s.h.release(225, 175);
  EXPECT_EQ(s.h.currentName(), view("right_bigbox"));
}

TEST(ConcreateBigBox, UnlockedTheLidOpensOnTheReleaseAndShuts) {
  Building s(solvedBox());
  s.visit("right_bigbox", "right");
  expectShut(s, false);
  ASSERT_TRUE(s.h.pressName("lid"));
  EXPECT_TRUE(s.heard().empty());
  EXPECT_FALSE(s.seen("lidAjar"));
  s.h.move(221, 161);
  EXPECT_TRUE(s.heard().empty());
  ASSERT_TRUE(s.h.releaseName("lid"));
  EXPECT_EQ(s.heard(), (Heard{{2, Building::file(s.snd().con_bank_open_sound)}}));
  expectOpen(s, true);
  EXPECT_EQ(s.fullScreenPictures(), (std::vector<std::string>{kShut, kOpen}));
  ASSERT_TRUE(s.h.tapName("lidClose"));
  EXPECT_EQ(s.heard(), (Heard{{3, Building::file(s.snd().bigbox_close_sound)}}));
  expectShut(s, false);
  // Each change replaces the picture the last one laid; none piles up.
  EXPECT_EQ(s.fullScreenPictures(), (std::vector<std::string>{kShut, kShut}));
  ASSERT_TRUE(s.h.tapName("lid"));
  EXPECT_EQ(s.channelsOf(s.snd().con_bank_open_sound), (std::vector<int>{2}));
  EXPECT_EQ(s.fullScreenPictures(), (std::vector<std::string>{kShut, kOpen}));
  // A press that slides off the lid opens nothing.
  ASSERT_TRUE(s.h.tapName("lidClose"));
  s.heard();
  ASSERT_TRUE(s.h.pressName("lid"));
  s.h.move(400, 300);
  s.h.release(400, 300);
  EXPECT_TRUE(s.heard().empty());
  expectShut(s, false);
  // Nothing of the lid is saved.
  s.walk({{"backArrow", "right"}});
  EXPECT_EQ(s.saved(), entered(solvedBox()));
}

TEST(ConcreateBigBox, TheLadderIsTakenFromTheOpenBox) {
  Building s(solvedBox());
  s.visit("right_bigbox", "right");
  ASSERT_TRUE(s.h.tapName("lid"));
  s.heard();
  // The ladder lies over the circle's lower edge and takes the tap there.
  s.h.tap(150, 120);
  EXPECT_EQ(s.heard(), (Heard{{30, Building::file(s.snd().item_get_sound)}}));
  EXPECT_EQ(s.h.currentName(), view("right_bigbox"));
  ASSERT_TRUE(s.obj("closeUp")) << "no close-up";
  EXPECT_EQ(s.get("closeUp")->path, "img/concreate/item_hasigo.png");
  EXPECT_FLOAT_EQ(s.get("closeUp")->width, 200);
  expectOpen(s, false);
  s.h.advance(400);  // no second tap of the one that took it
  ASSERT_TRUE(s.h.tapName("closeUp"));
  // Taken, the circle answers there.
  s.h.tap(150, 120);
  EXPECT_EQ(s.h.currentName(), view("right_bigbox_maru"));
  EXPECT_EQ(s.saved()["item_hasigo"], 1);
  EXPECT_EQ(s.saved()["item"], carrying({kLadder}));
  // Back from the circle, open and empty; left open, it is shut at the next visit.
  s.walk({{"backArrow", "right_bigbox"}});
  expectOpen(s, false);
  s.walk({{"lowerPart", "right_bigbox_sita"}, {"toBigBox", "right_bigbox"}});
  expectShut(s, false);
}

TEST(ConcreateBigBox, ZonesLeadOn) {
  struct Case {
    const char* zone;
    const char* to;
    bool open;
  };
  const Case cases[] = {
      {"lowerPart", "right_bigbox_sita", false}, {"backArrow", "right", false},
      {"circle", "right_bigbox_maru", true},     {"lowerPart", "right_bigbox_sita", true},
      {"backArrow", "right", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    Building s(solvedBox({{"item_hasigo", 1}}));
    s.visit("right_bigbox", c.open ? "right_bigbox_maru" : "right");
    s.walk({{c.zone, c.to}});
  }
  Building s(buildingRecord({{"game_joutai", 1}}));
  s.visit("right_bigbox", "right");
  s.walk({{"lock", "right_bigbox_key"}, {"backArrow", "right_bigbox"}});
  expectShut(s, true);
}

// --- the number lock

std::string digitOf(Building& s, int wheel) { return s.get("wheel" + std::to_string(wheel) + "Digit")->path; }
std::string digit(int d) { return "img/suuji/suuji_" + std::to_string(d) + ".png"; }

// Steps written as wheel numbers, each repeated: "1x2 2x5" is wheel 1 twice, then wheel 2 five times.
std::vector<int> steps(const std::string& plan) {
  std::vector<int> out;
  size_t i = 0;
  while (i < plan.size()) {
    if (plan[i] == ' ') {
      ++i;
      continue;
    }
    const int wheel = plan[i] - '0';
    const size_t x = plan.find('x', i);
    size_t end = plan.find(' ', i);
    if (end == std::string::npos) end = plan.size();
    const int times = std::stoi(plan.substr(x + 1, end - x - 1));
    for (int t = 0; t < times; ++t) out.push_back(wheel);
    i = end;
  }
  return out;
}

// Each step on the release; only the step that completes 2, 5, 8 opens.
TEST(ConcreateNumberLock, StepSequences) {
  struct Case {
    const char* plan;
    std::vector<int> shows;
    bool solved;  // by the last step, and by no step before it
  };
  const Case cases[] = {
      {"1x2 2x5 3x8", {2, 5, 8}, true},
      {"3x8 1x2 2x5", {2, 5, 8}, true},
      {"2x5 3x8 1x2", {2, 5, 8}, true},
      {"1x2 2x5 3x7", {2, 5, 7}, false},
      {"1x2 2x5 3x7 3x1", {2, 5, 8}, true},
      // Past its target a wheel needs ten more steps to come back to it.
      {"1x3 2x5 3x8", {3, 5, 8}, false},
      {"1x3 2x5 3x8 1x9", {2, 5, 8}, true},
      {"1x12 2x15 3x8", {2, 5, 8}, true},
      {"1x10 2x10 3x10", {0, 0, 0}, false},
      {"1x1 2x4 3x7", {1, 4, 7}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plan);
    Building s(buildingRecord({{"game_joutai", 1}}));
    s.visit("right_bigbox_key", "right_bigbox");
    for (int w = 1; w <= 3; ++w) {
      EXPECT_EQ(digitOf(s, w), digit(0));
      EXPECT_FLOAT_EQ(s.get("wheel" + std::to_string(w) + "Digit")->alpha, 0.5f);
    }
    const std::vector<int> plan = steps(c.plan);
    for (size_t i = 0; i < plan.size(); ++i) {
      ASSERT_TRUE(s.h.pressName("wheel" + std::to_string(plan[i])));
      EXPECT_EQ(s.channelsOf(s.snd().switch_1_sound).size(), 0u) << "a step acts on the release";
      ASSERT_TRUE(s.h.releaseName("wheel" + std::to_string(plan[i])));
      const bool last = i + 1 == plan.size();
      EXPECT_EQ(s.channelsOf(s.snd().key_open_sound), (c.solved && last ? std::vector<int>{25} : std::vector<int>{}))
          << "step " << i + 1;
    }
    for (int w = 1; w <= 3; ++w) EXPECT_EQ(digitOf(s, w), digit(c.shows[static_cast<size_t>(w - 1)])) << w;
    EXPECT_EQ(s.touchable("wheel1"), !c.solved);
    if (!c.solved) {
      s.walk({{"backArrow", "right_bigbox"}});
      EXPECT_EQ(s.saved()["bigbox_key"], 0);
    }
  }
}

// Each wheel clicks on its own channels: wheel 1 from 2 up to 10, then 3 to
// 10 over and over; wheel 2 from 7, then 6 to 10; wheel 3 from 12, then 11 to
// 15. Every visit starts them afresh, and the wheels at 0.
TEST(ConcreateNumberLock, EachWheelClicksOnItsOwnChannels) {
  Building s(buildingRecord({{"game_joutai", 1}}));
  s.visit("right_bigbox_key", "right_bigbox");
  const std::vector<std::vector<int>> want = {
      {2, 3, 4, 5, 6, 7, 8, 9, 10, 3, 4, 5, 6, 7, 8, 9, 10, 3},
      {7, 8, 9, 10, 6, 7, 8, 9, 10, 6, 7},
      {12, 13, 14, 15, 11, 12, 13},
  };
  for (int w = 1; w <= 3; ++w) {
    SCOPED_TRACE(w);
    const auto& channels = want[static_cast<size_t>(w - 1)];
    for (size_t i = 0; i < channels.size(); ++i) ASSERT_TRUE(s.h.tapName("wheel" + std::to_string(w)));
    EXPECT_EQ(s.channelsOf(s.snd().switch_1_sound), channels);
  }
  EXPECT_EQ(digitOf(s, 1), digit(8));
  EXPECT_EQ(digitOf(s, 2), digit(1));
  EXPECT_EQ(digitOf(s, 3), digit(7));
  s.walk({{"backArrow", "right_bigbox"}, {"lock", "right_bigbox_key"}});
  for (int w = 1; w <= 3; ++w) EXPECT_EQ(digitOf(s, w), digit(0));
  for (int w = 1; w <= 3; ++w) ASSERT_TRUE(s.h.tapName("wheel" + std::to_string(w)));
  EXPECT_EQ(s.channelsOf(s.snd().switch_1_sound), (std::vector<int>{2, 7, 12}));
}

// Solved: the key's sound, frozen for 800 ms, then back into the big box with
// a 100 ms cross-fade, the lid shut and no lock on it.
TEST(ConcreateNumberLock, SolvedItGoesBackToTheUnlockedBox) {
  Building s(buildingRecord({{"game_joutai", 1}}));
  s.visit("right_bigbox_key", "right_bigbox");
  for (int w : steps("1x2 2x5 3x8")) ASSERT_TRUE(s.h.tapName("wheel" + std::to_string(w)));
  const double solvedAt = s.now();
  EXPECT_EQ(s.channelsOf(s.snd().key_open_sound), (std::vector<int>{25}));
  for (const char* z : {"wheel1", "wheel2", "wheel3", "backArrow", "panelButton", "backToOpeningButton"})
    EXPECT_FALSE(s.touchable(z)) << z;
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0);
  // Nothing answers while it waits.
  s.h.tap(172, 140);
  s.h.tap(20, 237);
  EXPECT_TRUE(s.channelsOf(s.snd().switch_1_sound).empty());
  // (The clock steps a frame, 33 ms, at a time.)
  s.since(solvedAt, 760);
  EXPECT_EQ(s.h.currentName(), view("right_bigbox_key"));
  s.since(solvedAt, 800);
  ASSERT_EQ(s.h.currentName(), view("right_bigbox"));
  EXPECT_TRUE(s.h.engine().scenes.transitioning());  // the 100 ms cross-fade
  s.since(solvedAt, 900);
  EXPECT_FALSE(s.h.engine().scenes.transitioning());
  expectShut(s, false);
  s.since(solvedAt, 1400);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(s.get("panelButton")->alpha, 0.8f);
  EXPECT_EQ(s.saved()["bigbox_key"], 1);
  // The lid now opens.
  ASSERT_TRUE(s.h.tapName("lid"));
  expectOpen(s, true);
}

}  // namespace
