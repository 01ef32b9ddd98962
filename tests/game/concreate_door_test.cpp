// The abandoned building's exit door: its lever locked and unlocked, and the
// clear back to the title.
#include <gtest/gtest.h>

#include "concreate_support.h"
#include "script_run.h"

using concreatetest::Building;
using concreatetest::buildingRecord;
using concreatetest::carrying;
using concreatetest::Heard;
using concreatetest::view;
using game::G;
using namespace game::concreate;  // item slots

namespace {

// The record of a game in progress that holds the exit key.
eng::Json withTheExitKey(std::initializer_list<std::pair<const char*, eng::Json>> more = {}) {
  eng::Json r = buildingRecord({{"game_joutai", 1}, {"item_last_key", 1}, {"item", carrying({kExitKey, kSmallKey, 1})}});
  for (const auto& [k, v] : more) r[k] = v;
  return r;
}

float messageX() { return G().gameTextZone->x; }

// What a press on the locked door does, by what is selected at the press.
TEST(ConcreateDoor, LockedDoorAnswersThePress) {
  struct Case {
    const char* name;
    int selected;  // 0: none
    bool unlocks, wrongKey;
  };
  const Case cases[] = {
      {"the exit key unlocks", kExitKey, true, false},
      {"the small key is the wrong key", kSmallKey, false, true},
      {"another item rattles", kWeight1, false, false},
      {"nothing selected rattles", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Building s(withTheExitKey());
    s.enter();
    s.toDoor();
    if (c.selected) s.select(c.selected);
    s.heard();
    ASSERT_TRUE(s.h.pressName("lockedDoor"));
    const Heard atPress = s.heard();
    if (c.unlocks) {
      EXPECT_EQ(atPress, (Heard{{4, Building::file(s.snd().con_key_open_sound)}}));
      EXPECT_FALSE(s.seen("knobPulled"));
      EXPECT_FALSE(G().itemPanelHandler->isOpen());
      EXPECT_EQ(G().itemPanelHandler->getSelectItem(), 0);
      EXPECT_FALSE(s.touchable("lockedDoor"));
      EXPECT_TRUE(s.touchable("openDoor"));
    } else if (c.wrongKey) {
      EXPECT_TRUE(atPress.empty());
      EXPECT_EQ(G().gameTextZone->text, "ここの鍵では無いようだ");
      EXPECT_FLOAT_EQ(messageX(), 240 + 80);
      EXPECT_FALSE(s.seen("knobPulled"));
    } else {
      EXPECT_EQ(atPress, (Heard{{2, Building::file(s.snd().con_door_knob_sound)}}));
      EXPECT_EQ(G().gameTextZone->text, "鍵が掛かっている・・・");
      EXPECT_FLOAT_EQ(messageX(), 240 + 90);
      EXPECT_FLOAT_EQ(G().gameTextZone->y, 20);
      EXPECT_TRUE(s.seen("knobPulled"));
    }
    s.h.advance(300);
    s.h.release(170, 190);
    const Heard atRelease = s.heard();
    if (c.unlocks || c.wrongKey) {
      EXPECT_TRUE(atRelease.empty());
    } else {
      EXPECT_EQ(atRelease, (Heard{{7, Building::file(s.snd().con_door_knob_modosu_sound)}}));
    }
    EXPECT_FALSE(s.seen("knobPulled"));
    EXPECT_EQ(s.h.currentName(), view("door"));  // the unlocking release does not open the door
    if (c.unlocks) {
      // Unlocked for good; the exit key stays in the panel.
      EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0);
      s.walk({{"backArrow", "main"}});
      EXPECT_EQ(s.saved()["last_door"], 1);
      EXPECT_EQ(s.saved()["item"][kExitKey - 1], 1);
    }
  }
}

TEST(ConcreateDoor, RattleAndSpringBackOnTheirRotations) {
  Building s;
  s.enter();
  s.toDoor();
  s.heard();
  const std::string pull = Building::file(s.snd().con_door_knob_sound),
                    back = Building::file(s.snd().con_door_knob_modosu_sound);
  const std::pair<int, int> want[] = {{2, 7}, {3, 8}, {4, 9}, {5, 10}, {1, 6}, {2, 7}};
  for (const auto& [p, b] : want) {
    ASSERT_TRUE(s.h.pressName("lockedDoor"));
    EXPECT_EQ(s.heard(), (Heard{{p, pull}}));
    s.h.releaseName("lockedDoor");
    EXPECT_EQ(s.heard(), (Heard{{b, back}}));
  }
  // A moving finger lets the lever go at once; it springs back where the finger lifts.
  ASSERT_TRUE(s.h.pressName("lockedDoor"));
  EXPECT_TRUE(s.seen("knobPulled"));
  s.h.move(300, 100);
  EXPECT_FALSE(s.seen("knobPulled"));
  s.heard();
  s.h.release(300, 100);
  EXPECT_EQ(s.heard(), (Heard{{8, back}}));
  // A touch the system cancels lets the knob go without a sound, and the
  // release rotation stays where it was.
  ASSERT_TRUE(s.h.pressName("lockedDoor"));
  EXPECT_EQ(s.heard(), (Heard{{4, pull}}));
  s.h.engine().touch(eng::Phase::Cancelled, 170, 190);
  EXPECT_FALSE(s.seen("knobPulled"));
  EXPECT_TRUE(s.heard().empty());
  ASSERT_TRUE(s.h.pressName("lockedDoor"));
  s.h.releaseName("lockedDoor");
  EXPECT_EQ(s.heard(), (Heard{{5, pull}, {9, back}}));
  // Each visit starts the rotations afresh.
  s.walk({{"backArrow", "main"}, {"exitDoor", "door"}});
  ASSERT_TRUE(s.h.pressName("lockedDoor"));
  s.h.releaseName("lockedDoor");
  EXPECT_EQ(s.heard(), (Heard{{2, pull}, {7, back}}));
  EXPECT_EQ(s.saved().contains("last_door"), false);
}

TEST(ConcreateDoor, LeavingWithAMessageFadesItOut) {
  Building s;
  s.enter();
  s.toDoor();
  ASSERT_TRUE(s.h.tapName("lockedDoor"));
  s.h.advance(300);
  EXPECT_NEAR(G().gameTextZone->alpha, 0.6f, 1e-3);
  s.walk({{"backArrow", "main"}});
  s.h.advance(250);
  EXPECT_GT(G().gameTextZone->alpha, 0.1f);
  EXPECT_LT(G().gameTextZone->alpha, 0.5f);
  s.h.advance(300);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0);
  EXPECT_FLOAT_EQ(G().gameTextBack->alpha, 0);
}

// Unlocked once, the door stays unlocked: on a later visit and after a restart.
TEST(ConcreateDoor, StaysUnlocked) {
  eng::Json saved;
  {
    Building s(withTheExitKey());
    s.enter();
    s.toDoor();
    s.select(kExitKey);
    ASSERT_TRUE(s.h.tapName("lockedDoor"));
    s.walk({{"backArrow", "main"}, {"exitDoor", "door"}});
    EXPECT_TRUE(s.touchable("openDoor"));
    EXPECT_FALSE(s.touchable("lockedDoor"));
    s.walk({{"backArrow", "main"}, {"leftWall", "left"}});
    saved = s.saved();
  }
  Building again(saved);
  again.enter();
  again.toDoor();
  EXPECT_TRUE(again.touchable("openDoor"));
  EXPECT_FALSE(again.touchable("lockedDoor"));
}

// The clear, whatever is selected: the door opens, the flag is set, the
// title comes back with its mark and the building starts anew.
TEST(ConcreateDoor, ClearSequenceBackToTheTitle) {
  Building s(withTheExitKey({{"last_door", 1}, {"game_start", 1}, {"himo_omori", 2}}));
  s.enter();
  s.toDoor();
  s.select(kWeight1);
  ASSERT_TRUE(s.h.pressName("openDoor"));
  EXPECT_TRUE(s.heard().empty());
  EXPECT_FALSE(s.seen("knobPulled"));
  s.h.releaseName("openDoor");
  const double t0 = s.now();
  auto until = [&](double ms) { s.since(t0, ms); };
  auto alphaOf = [&](const char* path) { return s.getByPath(path)->alpha; };
  const char* open1 = "img/concreate/door_open1.jpg";
  const char* open2 = "img/concreate/door_open2.jpg";
  const char* open3 = "img/concreate/door_open3.jpg";

  EXPECT_EQ(s.heard(), (Heard{{2, Building::file(s.snd().con_door_knob_sound)}}));
  EXPECT_TRUE(s.seen("knobPulled"));
  EXPECT_FALSE(G().itemPanelHandler->isOpen());
  for (const char* z : {"openDoor", "lockedDoor", "backArrow", "panelButton", "backToOpeningButton"})
    EXPECT_FALSE(s.touchable(z)) << z;
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0);
  for (const char* ad : {"bannerAd", "iconAd", "multiIconAd"}) EXPECT_LT(s.h.web().byName(ad)->top, 0) << ad;
  for (const char* p : {open1, open2, open3}) EXPECT_FLOAT_EQ(alphaOf(p), 0) << p;
  EXPECT_FLOAT_EQ(s.getByPath(open3)->x, 240);
  EXPECT_FLOAT_EQ(s.getByPath(open3)->y, 160);

  until(466);
  EXPECT_TRUE(s.heard().empty());
  until(534);
  EXPECT_EQ(s.heard(), (Heard{{14, Building::file(s.snd().saigo_door_sound)}}));
  until(934);
  EXPECT_FLOAT_EQ(alphaOf(open1), 1);
  EXPECT_FLOAT_EQ(alphaOf(open2), 0);
  until(1500);
  EXPECT_FLOAT_EQ(alphaOf(open2), 1);
  EXPECT_FLOAT_EQ(alphaOf(open3), 0);
  until(2134);
  EXPECT_FLOAT_EQ(alphaOf(open3), 1);
  EXPECT_TRUE(s.heard().empty());
  until(2434);
  EXPECT_EQ(s.heard(), (Heard{{18, Building::file(s.snd().success_sound)}}));
  EXPECT_EQ(s.selectFile()["concreate_clear"], 0);
  until(3866);
  EXPECT_EQ(s.selectFile()["concreate_clear"], 0);
  until(3934);  // the growth is over: cleared
  EXPECT_FLOAT_EQ(s.getByPath(open3)->xScale, 3);
  EXPECT_EQ(s.selectFile(), eng::Json::parse(titletest::gameSelect(3, 0, 0, 1)));
  EXPECT_EQ(s.saved()["game_joutai"], 1);  // the record is written only when the view is left
  until(4934);
  EXPECT_NEAR(alphaOf("img/logo_success.png"), 0.8f, 1e-3);
  s.h.tapName("openDoor");
  s.h.tap(20, 235);  // where the back arrow was
  EXPECT_TRUE(s.heard().empty());
  EXPECT_EQ(s.h.currentName(), view("door"));
  until(7866);
  EXPECT_EQ(s.h.currentName(), view("door"));
  EXPECT_NEAR(alphaOf("img/logo_success.png"), 0, 0.02);
  until(7934);
  EXPECT_EQ(s.h.currentName(), "scene.Opening");
  s.t.rebuilt();
  EXPECT_EQ(G().adScene, "opening");
  EXPECT_FALSE(G().itemPanelHandler->group());
  // The defaults, never the record: the fields the views add are gone.
  EXPECT_EQ(s.saved(), game::initSaveDataT::concreateDefaults());

  // The title shows the mark and enters the building without asking.
  s.t.at(3600);
  EXPECT_NEAR(s.t.alpha("clearAbandoned"), 0.8f, 1e-3);
  EXPECT_FLOAT_EQ(s.t.alpha("clearAntique"), 0);
  const size_t asked = s.h.alerts().shown.size();
  s.enter();
  EXPECT_EQ(s.h.alerts().shown.size(), asked);
  EXPECT_FALSE(s.seen("stringCut"));
  ASSERT_TRUE(s.h.tapName("panelButton"));
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButtons()[kExitKey - 1]->alpha, 0);

  // A later door visit in the same run saves its record as usual.
  ASSERT_TRUE(s.h.tapName("panelButton"));
  s.toDoor();
  EXPECT_TRUE(s.touchable("lockedDoor"));
  s.walk({{"backArrow", "main"}});
  EXPECT_EQ(s.saved()["game_joutai"], 1);
  EXPECT_EQ(s.saved()["game_start"], 1);
}

// The title's file at the clear: an earlier clear is kept, a file that cannot
// be read starts from the defaults (this stage chosen) and is written.
TEST(ConcreateDoor, ClearWritesTheFlagOverAnyTitleFile) {
  struct Case {
    const char* name;
    std::string before;  // gameSelect at the clear
    eng::Json after;
  };
  eng::Json fresh = game::initSaveDataT::gameSelectDefaults();
  fresh["game"] = 3;
  fresh["concreate_clear"] = 1;
  const Case cases[] = {
      {"cleared before", titletest::gameSelect(2, 1, 1, 1), eng::Json::parse(titletest::gameSelect(2, 1, 1, 1))},
      {"other stages cleared", titletest::gameSelect(3, 1, 0, 0), eng::Json::parse(titletest::gameSelect(3, 1, 0, 1))},
      {"unreadable", "{not json", fresh},
      {"not a record", "[1, 2]", fresh},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Building s(withTheExitKey({{"last_door", 1}}));
    s.enter();
    s.toDoor();
    s.h.writeRaw("gameSelect", c.before);
    const int writes = s.t.countWrites("gameSelect");
    ASSERT_TRUE(s.h.tapName("openDoor"));
    s.h.advance(4000);
    EXPECT_EQ(s.t.countWrites("gameSelect"), writes + 1);
    EXPECT_EQ(s.selectFile(), c.after);
    s.h.advance(4000);
    ASSERT_EQ(s.h.currentName(), "scene.Opening");
    EXPECT_EQ(s.saved(), game::initSaveDataT::concreateDefaults());
  }
}

// The scripted run of the driver, in-process: from a first launch the player
// picks the building and walks the hub; the exit key is then put in the
// record (its views are not built yet) and the stage is cleared.
TEST(ConcreateScript, WalkThenClearFromAFirstLaunch) {
  gametest::GameHarness h;
  std::string dump;
  ASSERT_NO_FATAL_FAILURE(gametest::runScriptFile(h, "concreate_walk.txt", dump));
  EXPECT_EQ(h.currentName(), "scene.Opening");
  EXPECT_EQ((*h.readSave("gameSelect"))["game"], 3);
  eng::Json r = *h.readSave("concreateData");
  EXPECT_EQ(r["game_joutai"], 1);
  EXPECT_EQ(r["game_start"], 1);
  EXPECT_NE(dump.find("button exitDoor path=img/sikaku.png rect=195,115,100,140 alpha=1 touch=yes"), std::string::npos)
      << dump;

  r["item_last_key"] = 1;
  r["item"][kExitKey - 1] = 1;
  h.writeRaw("concreateData", r.dump());
  ASSERT_NO_FATAL_FAILURE(gametest::runScriptFile(h, "concreate_clear.txt", dump));
  EXPECT_EQ(h.currentName(), "scene.Opening");
  EXPECT_EQ((*h.readSave("gameSelect"))["concreate_clear"], 1);
  EXPECT_EQ(*h.readSave("concreateData"), game::initSaveDataT::concreateDefaults());
  // The title's dump shows the building's clear mark.
  const size_t mark = dump.find("image clearAbandoned ");
  ASSERT_NE(mark, std::string::npos) << dump;
  const std::string line = dump.substr(mark, dump.find('\n', mark) - mark);
  EXPECT_NE(line.find(" alpha=0.8 "), std::string::npos) << line;
}

}  // namespace
