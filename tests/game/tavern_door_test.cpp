// The tavern's exit door: the lock's rattle, the wrong key, the door key at
// the press, and the clear back to the title with the defaults written.
#include <gtest/gtest.h>

#include "tavern_support.h"

using namespace taverntest;
using game::G;

namespace {

// A record in progress whose panel holds the bottle-opener key, the
// screwdriver and the door key.
eng::Json withKeys(std::initializer_list<std::pair<const char*, eng::Json>> more = {}) {
  eng::Json r = tavernRecord({{"game_joutai", 1},
                              {"item_key", 1},
                              {"item_driver", 1},
                              {"item", carrying({{kScrewdriver, 1}, {kOpenerKey, 1}, {kDoorKey, 1}})}});
  for (const auto& [k, v] : more) r[k] = v;
  return r;
}

TEST(TavernDoor, TheLockedKnobRattlesOnItsRotationAtEveryPress) {
  Tavern s(withKeys());
  s.enter();
  s.toDoor();
  s.heard();
  const std::string locked = Tavern::file(s.snd().door_locked_sound);
  const eng::Obj text = G().gameTextZone;
  for (int ch : {5, 6, 7, 8, 9, 4, 5}) {
    text->text.clear();
    ASSERT_TRUE(s.h.pressName("lockedKnob"));
    EXPECT_EQ(s.heard(), (Heard{{ch, locked}}));
    EXPECT_TRUE(s.seen("doorAjar"));
    EXPECT_EQ(text->text, "鍵が掛かっている・・・");
    EXPECT_FLOAT_EQ(text->x, 240 + 90);
    EXPECT_FLOAT_EQ(text->y, 20);
    s.h.releaseName("lockedKnob");
    EXPECT_FALSE(s.seen("doorAjar"));
  }
  // A sliding press hides the ajar door at its first move.
  ASSERT_TRUE(s.h.pressName("lockedKnob"));
  EXPECT_TRUE(s.seen("doorAjar"));
  s.h.move(300, 160);
  EXPECT_FALSE(s.seen("doorAjar"));
  s.h.release(300, 160);
  EXPECT_EQ(s.h.currentName(), view("Tavern_Door"));
  // The next visit starts the rotation over.
  s.walk({{"backArrow", "Tavern_Main"}, {"door", "Tavern_Door"}});
  s.heard();
  ASSERT_TRUE(s.h.tapName("lockedKnob"));
  EXPECT_EQ(s.heard(), (Heard{{5, locked}}));
  EXPECT_EQ(s.saved()["last_key"], 0);
}

// A rattle or the wrong key's message leaves the panel open with its
// selection; the bottle-opener key neither rattles nor opens the door a crack.
TEST(TavernDoor, TheWrongKeyIsToldAndTheSelectionStays) {
  Tavern s(withKeys());
  s.enter();
  s.toDoor();
  auto& panel = *G().itemPanelHandler;
  s.select(kOpenerKey);
  ASSERT_TRUE(s.h.pressName("lockedKnob"));
  EXPECT_TRUE(s.heard().empty());
  EXPECT_FALSE(s.seen("doorAjar"));
  EXPECT_EQ(G().gameTextZone->text, "ここの鍵では無いようだ");
  EXPECT_FLOAT_EQ(G().gameTextZone->x, 240 + 70);
  s.h.releaseName("lockedKnob");
  EXPECT_TRUE(panel.isOpen());
  EXPECT_EQ(panel.getSelectItem(), kOpenerKey);

  s.select(kScrewdriver);  // anything else rattles
  ASSERT_TRUE(s.h.pressName("lockedKnob"));
  EXPECT_EQ(s.heard(), (Heard{{5, Tavern::file(s.snd().door_locked_sound)}}));
  s.h.releaseName("lockedKnob");
  EXPECT_TRUE(panel.isOpen());
  EXPECT_EQ(panel.getSelectItem(), kScrewdriver);
  EXPECT_EQ(s.get("lockedKnob")->visible, true);
  EXPECT_EQ(s.get("openKnob")->visible, false);
}

// The door key unlocks at the press; lifting the finger does not open the
// door, the next tap does.
TEST(TavernDoor, TheDoorKeyUnlocksAtThePressAndTheNextTapOpens) {
  Tavern s(withKeys());
  s.enter();
  s.toDoor();
  G().gameTextZone->alpha = 0.6f;  // a message still shown
  s.select(kDoorKey);
  ASSERT_TRUE(s.h.pressName("lockedKnob"));
  EXPECT_EQ(s.heard(), (Heard{{1, Tavern::file(s.snd().key_open2_sound)}, {2, Tavern::file(s.snd().key_open_sound)}}));
  EXPECT_FALSE(s.seen("doorAjar"));
  EXPECT_FALSE(G().itemPanelHandler->isOpen());
  EXPECT_EQ(G().itemPanelHandler->getSelectItem(), 0);
  EXPECT_FALSE(s.touchable("lockedKnob"));
  EXPECT_TRUE(s.touchable("openKnob"));
  s.h.release(145, 230);
  EXPECT_TRUE(s.heard().empty());
  EXPECT_EQ(s.h.currentName(), view("Tavern_Door"));
  s.h.advance(300);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0);
  // The key stays; the lock's state reaches the file when the view is left.
  s.walk({{"backArrow", "Tavern_Main"}});
  EXPECT_EQ(s.saved()["last_key"], 1);
  EXPECT_EQ(s.saved()["item"][kDoorKey - 1], 1);
  // Back at the door the knob opens at once: no rattle, no message.
  s.walk({{"door", "Tavern_Door"}});
  G().gameTextZone->text.clear();
  s.heard();
  ASSERT_TRUE(s.h.pressName("openKnob"));
  EXPECT_TRUE(s.heard().empty());
  EXPECT_FALSE(s.seen("doorAjar"));
  s.h.releaseName("openKnob");
  EXPECT_EQ(s.heard(), (Heard{{11, Tavern::file(s.snd().door_open_sound)}}));
  EXPECT_TRUE(G().gameTextZone->text.empty());
}

// The clear: the door opens, the flag is set, the title comes back with its
// mark, the file holds the defaults and the title asks nothing.
TEST(TavernDoor, ClearSequenceBackToTheTitle) {
  Tavern s(withKeys({{"last_key", 1}, {"bottle", 1}}));
  s.enter();
  s.toDoor();
  s.heard();
  ASSERT_TRUE(s.h.tapName("openKnob"));
  const double t0 = s.h.engine().clock.nowMs();
  auto until = [&](double ms) {
    while (s.h.engine().clock.nowMs() + 1e-6 < t0 + ms) s.h.engine().tick();
  };
  EXPECT_EQ(s.heard(), (Heard{{11, Tavern::file(s.snd().door_open_sound)}}));
  EXPECT_TRUE(s.seen("doorAjar"));
  for (const char* z : {"openKnob", "backArrow", "panelButton"}) EXPECT_FALSE(s.touchable(z)) << z;
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0);
  for (const char* ad : {"bannerAd", "iconAd", "multiIconAd"}) EXPECT_LE(s.h.web().byName(ad)->top, -G().H) << ad;
  const eng::Obj open1 = s.byPath("img/tavern/tavern_door_open1.jpg"),
                 open3 = s.byPath("img/tavern/tavern_door_open3.jpg");
  ASSERT_TRUE(open1 && open3);
  EXPECT_FLOAT_EQ(open1->alpha, 0);
  until(850);
  EXPECT_TRUE(s.heard().empty());
  until(950);
  EXPECT_EQ(s.heard(), (Heard{{12, Tavern::file(s.snd().door_open2_sound)}}));
  until(1550);
  EXPECT_FLOAT_EQ(open1->alpha, 1);
  until(2750);
  EXPECT_EQ(s.heard(), (Heard{{15, Tavern::file(s.snd().success_sound)}}));
  EXPECT_FLOAT_EQ(open3->alpha, 1);
  EXPECT_EQ(s.selectFile()["tavern_clear"], 0);
  until(4250);  // the zoom is over: cleared
  EXPECT_FLOAT_EQ(open3->xScale, 3);
  EXPECT_EQ(s.selectFile()["tavern_clear"], 1);
  EXPECT_EQ(s.selectFile()["antique_clear"], 0);
  EXPECT_EQ(s.saved()["game_joutai"], 1);  // written only when the view is left
  until(5250);
  EXPECT_NEAR(s.getByPath("img/logo_success.png")->alpha, 0.8f, 1e-3);
  EXPECT_EQ(s.h.currentName(), view("Tavern_Door"));
  until(8150);
  EXPECT_EQ(s.h.currentName(), view("Tavern_Door"));
  until(8300);
  EXPECT_EQ(s.h.currentName(), "scene.Opening");
  s.t.rebuilt();
  EXPECT_EQ(G().adScene, "opening");
  EXPECT_FALSE(G().itemPanelHandler->group());
  EXPECT_EQ(s.saved(), game::initSaveDataT::tavernDefaults());
  EXPECT_EQ(s.t.view()->tavernData["game_joutai"], 0);  // the title read the defaults
  // The mark, and the tavern entered anew without a question.
  s.t.at(3600);
  EXPECT_NEAR(s.t.alpha("clearTavern"), 0.8f, 1e-3);
  EXPECT_FLOAT_EQ(s.t.alpha("clearAntique"), 0);
  ASSERT_TRUE(s.h.tapName("door"));
  EXPECT_FALSE(s.h.alerts().isOpen());
  s.t.at(s.t.now() + 4300);
  EXPECT_EQ(s.h.currentName(), view("Tavern_Main"));

  // A new game's later visit to the door saves its record as usual.
  s.mainBuilt = s.h.engine().clock.nowMs();
  s.sinceMain(5100);
  EXPECT_TRUE(s.seen("driverPic"));
  s.walk({{"left", "Tavern_Left"}, {"backArrow", "Tavern_Main"}, {"door", "Tavern_Door"},
          {"backArrow", "Tavern_Main"}});
  EXPECT_EQ(s.saved()["game_joutai"], 1);
  EXPECT_EQ(s.saved()["iti_jouhou"], 1);
  EXPECT_EQ(s.selectFile()["tavern_clear"], 1);
}

// The clear flag goes into whatever the title's file holds then; a file that
// cannot be read starts from the title's defaults, the tavern chosen.
TEST(TavernDoor, ClearWritesTheFlagOverAnEarlierOneAndOverAnUnreadableFile) {
  struct Case {
    const char* name;
    std::string before;  // gameSelect at the clear
    eng::Json after;
  };
  const Case cases[] = {
      {"cleared before", titletest::gameSelect(2, 1, 1, 0), eng::Json::parse(titletest::gameSelect(2, 1, 1, 0))},
      {"other marks", titletest::gameSelect(3, 1, 0, 1), eng::Json::parse(titletest::gameSelect(3, 1, 1, 1))},
      {"unreadable", "{not json", eng::Json::parse(titletest::gameSelect(2, 0, 1, 0))},
      {"not a record", "[1, 2]", eng::Json::parse(titletest::gameSelect(2, 0, 1, 0))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tavern s(withKeys({{"last_key", 1}}));
    s.enter();
    s.toDoor();
    s.h.writeRaw("gameSelect", c.before);
    const int writes = s.t.countWrites("gameSelect");
    ASSERT_TRUE(s.h.tapName("openKnob"));
    s.h.advance(4300);
    EXPECT_EQ(s.t.countWrites("gameSelect"), writes + 1);
    EXPECT_EQ(s.selectFile(), c.after);
    s.h.advance(4000);
    EXPECT_EQ(s.h.currentName(), "scene.Opening");
    EXPECT_EQ(s.saved(), game::initSaveDataT::tavernDefaults());
  }
}

}  // namespace
