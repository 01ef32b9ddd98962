// The wall on the right side (the screwdriver, the wall drawer and its
// bottle-opener key, the board-game box), the small box with its rattling
// lid and the bottle opener, and the small box's switch lock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tavern_support.h"

using namespace taverntest;
using game::G;

namespace {

const std::initializer_list<std::pair<const char*, const char*>> kToWall = {{"right", "Tavern_Right"},
                                                                            {"wall", "Tavern_Wall"}};

eng::Json inProgress(std::initializer_list<std::pair<const char*, eng::Json>> fields = {}) {
  eng::Json r = tavernRecord({{"game_joutai", 1}});
  for (const auto& [k, v] : fields) r[k] = v;
  return r;
}

// ---- the switch lock ----

class SwitchLock : public Visit {
 public:
  explicit SwitchLock(const eng::Json& r = inProgress())
      : Visit(r, {{"right", "Tavern_Right"},
                 {"wall", "Tavern_Wall"},
                 {"miniBox", "Tavern_Minibox"},
                 {"lock", "Tavern_Minibox_Key"}}) {}
  // Switches pressed one after another, each a tap.
  void press(const std::vector<int>& switches) {
    for (int sw : switches) ASSERT_TRUE(tap("switch" + std::to_string(sw))) << sw;
  }
};

TEST(TavernSwitchLock, OpensOnlyForTheSequenceTakenStepByStep) {
  const std::pair<std::vector<int>, bool> cases[] = {
      {{2, 1, 2, 4, 3, 3, 4}, true},
      {{2, 2, 1, 2, 4, 3, 3, 4}, true},           // a second 2 starts the sequence anew
      {{2, 1, 2, 2, 1, 2, 4, 3, 3, 4}, true},     // so does a 2 that does not advance
      {{1, 2, 1, 2, 4, 3, 3, 4}, true},           // a wrong first press, then the answer
      {{2, 1, 2, 4, 3, 3, 2, 1, 2, 4, 3, 3, 4}, true},  // after 2,1,2,4,3,3 a 2 sets the progress to 1
      {{2, 1, 2, 1, 2, 4, 3, 3, 4}, false},       // its last seven are the answer, but not step by step
      {{2, 1, 2, 4, 3, 3, 3, 4}, false},          // a third 3 resets
      {{2, 1, 2, 4, 3, 4}, false},
      {{2, 1, 2, 4, 3, 3}, false},
      {{1, 2, 1, 2, 4, 3, 3}, false},
  };
  for (const auto& [switches, opens] : cases) {
    SCOPED_TRACE(::testing::PrintToString(switches));
    SwitchLock l;
    l.press(switches);
    const Heard heard = l.s.heard();
    const bool keySound = !heard.empty() && heard.back() == std::pair<int, std::string>{14, Tavern::file(
                                                                                             l.s.snd().key_open_sound)};
    EXPECT_EQ(keySound, opens);
    EXPECT_EQ(l.s.touchable("switch1"), !opens);
    l.s.h.advance(850);
    EXPECT_EQ(l.s.h.currentName(), view(opens ? "Tavern_Minibox" : "Tavern_Minibox_Key"));
    if (!opens) l.s.walk({{"backArrow", "Tavern_Minibox"}});
    EXPECT_EQ(l.s.saved()["minibox_key"], opens ? 1 : 0);
    EXPECT_EQ(l.s.touchable("lock"), !opens);
  }
}

TEST(TavernSwitchLock, EachSwitchClicksOnItsOwnRotationAndHidesWhileHeld) {
  SwitchLock l;
  l.press({1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4});
  Heard want;
  for (int ch : {2, 3, 1, 2, 5, 6, 4, 5, 8, 9, 7, 8, 12, 13, 11, 12})
    want.push_back({ch, Tavern::file(l.s.snd().minibox_switch_sound)});
  EXPECT_EQ(l.s.heard(), want);

  // The switch is down from the press until the finger moves or lifts.
  ASSERT_TRUE(l.s.h.pressName("switch3"));
  EXPECT_FALSE(l.s.seen("switch3Pic"));
  EXPECT_TRUE(l.s.seen("switch2Pic"));
  const eng::Obj z = l.s.get("switch3");
  l.s.h.move(z->x + 4, z->y);
  EXPECT_TRUE(l.s.seen("switch3Pic"));
  l.s.h.release(z->x + 4, z->y);
  ASSERT_TRUE(l.s.h.pressName("switch4"));
  EXPECT_FALSE(l.s.seen("switch4Pic"));
  ASSERT_TRUE(l.s.h.releaseName("switch4"));
  EXPECT_TRUE(l.s.seen("switch4Pic"));
}

// Leaving the lock loses a half-entered sequence; every visit clicks from
// the start of the rotations.
TEST(TavernSwitchLock, TheProgressIsPerVisit) {
  SwitchLock l;
  l.press({2, 1, 2, 4, 3, 3});
  l.s.walk({{"backArrow", "Tavern_Minibox"}, {"lock", "Tavern_Minibox_Key"}});
  l.s.heard();
  l.press({4});
  EXPECT_EQ(l.s.heard(), (Heard{{12, Tavern::file(l.s.snd().minibox_switch_sound)}}));
  l.s.h.advance(1000);
  EXPECT_EQ(l.s.h.currentName(), view("Tavern_Minibox_Key"));
  l.s.walk({{"backArrow", "Tavern_Minibox"}});
  EXPECT_EQ(l.s.saved()["minibox_key"], 0);
}

// The solving press: its click and the lock's sound, the freeze, and 800 ms
// later the small box, its lock zone gone, as the thaw begins.
TEST(TavernSwitchLock, SolvedItFreezesAndGoesBackToTheBox) {
  SwitchLock l;
  l.press({2, 1, 2, 4, 3, 3});
  l.s.heard();
  ASSERT_TRUE(l.s.h.pressName("switch4"));
  EXPECT_EQ(l.s.heard(), (Heard{{13, Tavern::file(l.s.snd().minibox_switch_sound)},  // its second press
                                {14, Tavern::file(l.s.snd().key_open_sound)}}));
  EXPECT_FALSE(l.s.seen("switch4Pic"));
  l.s.h.release(240, 202);
  EXPECT_TRUE(l.s.seen("switch4Pic"));
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButton->alpha, 0);
  EXPECT_FALSE(G().itemPanelHandler->isOpen());
  for (const char* z : {"backArrow", "switch1", "switch2", "switch3", "switch4", "panelButton"})
    EXPECT_FALSE(l.s.touchable(z)) << z;

  l.s.h.advance(750);
  EXPECT_EQ(l.s.h.currentName(), view("Tavern_Minibox_Key"));
  l.s.h.advance(100);
  EXPECT_EQ(l.s.h.currentName(), view("Tavern_Minibox"));
  EXPECT_EQ(l.s.saved()["minibox_key"], 1);
  EXPECT_FALSE(l.s.touchable("lock"));
  l.s.h.advance(550);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(l.s.get("backArrow")->alpha, 0.8f);
  // The lid opens at the next press.
  l.s.heard();
  ASSERT_TRUE(l.s.h.pressName("lid"));
  EXPECT_EQ(l.s.heard(), (Heard{{6, Tavern::file(l.s.snd().woodbox_open_sound)}}));
  EXPECT_TRUE(l.s.seen("lidOpen"));
}

// ---- the small box ----

class Minibox : public Visit {
 public:
  explicit Minibox(const eng::Json& r = inProgress())
      : Visit(r, {{"right", "Tavern_Right"}, {"wall", "Tavern_Wall"}, {"miniBox", "Tavern_Minibox"}}) {}
};

// Locked, the lid rattles at every press, whatever is selected, its ajar
// picture until the finger moves or lifts; the lock lies above it.
TEST(TavernMinibox, TheLockedLidRattlesAndTheLockZoneLeadsToTheSwitches) {
  Minibox b(inProgress({{"item_driver", 1}, {"item", carrying({{kScrewdriver, 1}})}}));
  const std::string rattle = Tavern::file(b.s.snd().woodbox_tyotto_open_sound);
  for (int ch : {2, 3, 4, 5, 1, 2}) {
    ASSERT_TRUE(b.s.h.pressName("lid"));
    EXPECT_EQ(b.s.heard(), (Heard{{ch, rattle}}));
    EXPECT_TRUE(b.s.seen("lidAjar"));
    EXPECT_FALSE(b.s.seen("lidOpen"));
    b.s.h.releaseName("lid");
    EXPECT_FALSE(b.s.seen("lidAjar"));
  }
  b.select(kScrewdriver);
  ASSERT_TRUE(b.s.h.pressName("lid"));
  EXPECT_EQ(b.s.heard(), (Heard{{3, rattle}}));
  b.s.h.releaseName("lid");
  EXPECT_EQ(G().itemPanelHandler->getSelectItem(), kScrewdriver);
  // Where the lock and the lid meet, the lock takes the touch.
  b.s.h.tap(365, 175);
  EXPECT_TRUE(b.s.heard().empty());
  EXPECT_EQ(b.s.h.currentName(), view("Tavern_Minibox_Key"));
}

// Unlocked, the lid opens at the press; the release over the bottle opener
// that the press showed picks nothing up; the next tap does.
TEST(TavernMinibox, TheOpenLidHoldsTheBottleOpenerUntilTaken) {
  Minibox b(inProgress({{"minibox_key", 1}}));
  EXPECT_FALSE(b.s.touchable("lock"));
  b.s.h.press(233, 173);  // on the lid, over the opener inside
  EXPECT_EQ(b.s.heard(), (Heard{{6, Tavern::file(b.s.snd().woodbox_open_sound)}}));
  EXPECT_TRUE(b.s.seen("lidOpen"));
  EXPECT_TRUE(b.s.seen("opener"));
  EXPECT_FALSE(b.s.touchable("lid"));
  b.s.h.release(233, 173);
  EXPECT_TRUE(b.s.heard().empty());
  EXPECT_FALSE(b.closeUp());

  ASSERT_TRUE(b.tap("opener"));
  EXPECT_EQ(b.s.heard(), (Heard{{30, Tavern::file(b.s.snd().item_get_sound)}}));
  ASSERT_TRUE(b.closeUp());
  EXPECT_EQ(b.s.get("closeUp")->path, "img/tavern/item_sennnuki_b.png");
  EXPECT_FLOAT_EQ(b.s.get("closeUp")->width, 200);
  EXPECT_FLOAT_EQ(b.s.get("closeUp")->height, 200);
  b.dismissCloseUp();
  EXPECT_FALSE(b.s.seen("opener"));

  ASSERT_TRUE(b.tap("close"));
  EXPECT_EQ(b.s.heard(), (Heard{{7, Tavern::file(b.s.snd().woodbox_close_sound)}}));
  EXPECT_FALSE(b.s.seen("lidOpen"));
  EXPECT_TRUE(b.s.touchable("lid"));
  b.s.walk({{"backArrow", "Tavern_Wall"}});
  EXPECT_EQ(b.s.saved()["item_sennnuki"], 1);
  EXPECT_EQ(b.s.saved()["item"][kOpener - 1], 1);
  // Taken, it never shows again, even once the viewer has used it up.
  b.s.walk({{"miniBox", "Tavern_Minibox"}});
  ASSERT_TRUE(b.tap("lid"));
  EXPECT_TRUE(b.s.seen("lidOpen"));
  EXPECT_FALSE(b.s.seen("opener"));
}

// ---- the wall ----

class Wall : public Visit {
 public:
  explicit Wall(const eng::Json& r = inProgress()) : Visit(r, kToWall) {}
};

eng::Json withKeys(std::initializer_list<std::pair<const char*, eng::Json>> more = {}) {
  eng::Json r = inProgress({{"item_driver", 1},
                            {"item_key", 1},
                            {"item", carrying({{kScrewdriver, 1}, {kOpenerKey, 1}, {kDoorKey, 1}})}});
  for (const auto& [k, v] : more) r[k] = v;
  return r;
}

TEST(TavernWall, TheScrewdriverIsTakenOnce) {
  Wall w;
  ASSERT_TRUE(w.tap("driver"));
  EXPECT_EQ(w.s.heard(), (Heard{{30, Tavern::file(w.s.snd().item_get_sound)}}));
  EXPECT_EQ(w.s.get("closeUp")->path, "img/tavern/item_driver_b.png");
  EXPECT_FLOAT_EQ(w.s.get("closeUp")->width, 200);
  w.dismissCloseUp();
  EXPECT_FALSE(w.s.touchable("driver"));
  w.s.walk({{"backArrow", "Tavern_Right"}});
  EXPECT_EQ(w.s.saved()["item_driver"], 1);
  EXPECT_EQ(w.s.saved()["item"][kScrewdriver - 1], 1);
  EXPECT_FALSE(w.s.seen("driverPic"));  // nor on the right side
  w.s.walk({{"wall", "Tavern_Wall"}});
  EXPECT_FALSE(w.s.seen("driver"));
}

// The locked drawer at the press: a rattle on channels 5..9, 4, 5, ... with
// nothing or any other item selected; the door key's message; the
// bottle-opener key's unlock, which leaves it shut.
TEST(TavernWall, TheLockedDrawerAnswersThePress) {
  Wall w(withKeys());
  const std::string locked = Tavern::file(w.s.snd().hikidasi_locked_sound);
  for (int ch : {5, 6, 7, 8, 9, 4, 5}) {
    ASSERT_TRUE(w.s.h.pressName("drawer"));
    EXPECT_EQ(w.s.heard(), (Heard{{ch, locked}}));
    EXPECT_TRUE(w.s.seen("drawerAjar"));
    w.s.h.releaseName("drawer");
    EXPECT_FALSE(w.s.seen("drawerAjar"));
    EXPECT_FALSE(w.s.seen("drawerOpen"));
  }
  // A sliding press shuts it at the first move.
  ASSERT_TRUE(w.s.h.pressName("drawer"));
  w.s.h.move(300, 250);
  EXPECT_FALSE(w.s.seen("drawerAjar"));
  w.s.h.release(300, 250);
  w.s.heard();

  w.select(kScrewdriver);
  ASSERT_TRUE(w.s.h.pressName("drawer"));
  EXPECT_EQ(w.s.heard(), (Heard{{7, locked}}));
  w.s.h.releaseName("drawer");

  w.select(kDoorKey);
  G().gameTextZone->text.clear();
  ASSERT_TRUE(w.s.h.pressName("drawer"));
  EXPECT_TRUE(w.s.heard().empty());
  EXPECT_FALSE(w.s.seen("drawerAjar"));
  EXPECT_EQ(G().gameTextZone->text, "ここの鍵では無いようだ");
  EXPECT_FLOAT_EQ(G().gameTextZone->x, 240 + 80);
  EXPECT_FLOAT_EQ(G().gameTextZone->y, 20);
  w.s.h.releaseName("drawer");
  EXPECT_TRUE(G().itemPanelHandler->isOpen());
  EXPECT_EQ(G().itemPanelHandler->getSelectItem(), kDoorKey);

  w.select(kOpenerKey);
  ASSERT_TRUE(w.s.h.pressName("drawer"));
  EXPECT_EQ(w.s.heard(), (Heard{{1, Tavern::file(w.s.snd().key_open2_sound)}, {2, Tavern::file(w.s.snd().key_open_sound)}}));
  EXPECT_FALSE(G().itemPanelHandler->isOpen());
  EXPECT_EQ(G().itemPanelHandler->getSelectItem(), 0);
  EXPECT_FALSE(w.s.seen("drawerAjar"));
  w.s.h.releaseName("drawer");
  EXPECT_FALSE(w.s.seen("drawerOpen"));  // shut still
  EXPECT_TRUE(w.s.heard().empty());
  w.s.h.advance(300);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0);

  // The next press opens it, whatever is selected; the key stays.
  w.select(kDoorKey);
  ASSERT_TRUE(w.s.h.pressName("drawer"));
  EXPECT_EQ(w.s.heard(), (Heard{{3, Tavern::file(w.s.snd().desk_hikidasi_open_sound)}}));
  EXPECT_TRUE(w.s.seen("drawerOpen"));
  w.s.h.release(240, 190);  // the drawer zone went with the press
  w.s.walk({{"backArrow", "Tavern_Right"}});
  EXPECT_EQ(w.s.saved()["wall_key"], 1);
  EXPECT_EQ(w.s.saved()["item"][kOpenerKey - 1], 1);
}

// Unlocked, the drawer opens at the first press of every visit; the release
// over the board-game box that the press showed picks nothing up; the close
// zone lies over the box's lowest strip.
TEST(TavernWall, TheOpenDrawerHoldsTheBoardGameBoxUntilTaken) {
  Wall w(withKeys({{"wall_key", 1}}));
  w.s.h.press(240, 210);  // over the drawer zone and the box inside
  EXPECT_EQ(w.s.heard(), (Heard{{3, Tavern::file(w.s.snd().desk_hikidasi_open_sound)}}));
  EXPECT_TRUE(w.s.seen("drawerOpen"));
  EXPECT_TRUE(w.s.seen("boardGame"));
  EXPECT_FALSE(w.s.touchable("drawer"));
  EXPECT_TRUE(w.s.touchable("close"));
  w.s.h.release(240, 210);
  EXPECT_TRUE(w.s.heard().empty());
  EXPECT_FALSE(w.closeUp());

  w.s.h.tap(240, 268);  // the box's lowest strip: the drawer shuts
  EXPECT_EQ(w.s.heard(), (Heard{{11, Tavern::file(w.s.snd().desk_hikidasi_close_sound)}}));
  EXPECT_FALSE(w.s.seen("drawerOpen"));
  EXPECT_FALSE(w.s.seen("boardGame"));
  EXPECT_FALSE(w.closeUp());
  EXPECT_TRUE(w.s.touchable("drawer"));

  ASSERT_TRUE(w.tap("drawer"));
  w.s.heard();
  ASSERT_TRUE(w.tap("boardGame"));
  EXPECT_EQ(w.s.heard(), (Heard{{30, Tavern::file(w.s.snd().item_get_sound)}}));
  EXPECT_EQ(w.s.get("closeUp")->path, "img/tavern/item_sugoroku_close.png");
  EXPECT_FLOAT_EQ(w.s.get("closeUp")->width, 300);
  EXPECT_FLOAT_EQ(w.s.get("closeUp")->height, 200);
  w.dismissCloseUp();
  EXPECT_FALSE(w.s.seen("boardGame"));
  w.s.walk({{"backArrow", "Tavern_Right"}});
  EXPECT_EQ(w.s.saved()["item_sugoroku"], 1);
  EXPECT_EQ(w.s.saved()["item"][kBoardGame - 1], 1);
  w.s.walk({{"wall", "Tavern_Wall"}});
  EXPECT_FALSE(w.s.seen("drawerOpen"));  // every visit starts shut
  ASSERT_TRUE(w.tap("drawer"));
  EXPECT_TRUE(w.s.seen("drawerOpen"));
  EXPECT_FALSE(w.s.seen("boardGame"));
}

// The wall's message fades when it is left.
TEST(TavernWall, LeavingFadesTheMessageOut) {
  Wall w(withKeys());
  w.select(kDoorKey);
  ASSERT_TRUE(w.tap("drawer"));
  w.s.h.advance(300);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0.6f);
  w.s.walk({{"miniBox", "Tavern_Minibox"}});
  w.s.h.advance(550);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0);
  EXPECT_FLOAT_EQ(G().gameTextBack->alpha, 0);
}

}  // namespace
