// Into the abandoned building from the title: its record, the hub's pictures
// and zones, the stage entry, the way back to the hub and the ladder climb.
#include <gtest/gtest.h>

#include <set>

#include "concreate_support.h"

using concreatetest::Building;
using concreatetest::buildingRecord;
using concreatetest::carrying;
using concreatetest::view;
using game::G;
using namespace game::concreate;  // item slots

namespace {

float panelButtonAlpha() { return G().itemPanelHandler->itemButton->alpha; }
float menuAlpha() { return G().backToOpeningButton->alpha; }
std::string basePicture(Building& s) { return s.h.engine().scenes.current()->group->children().front()->path; }

// The record as the hub saves it after an entry from the title.
eng::Json afterEntry(eng::Json r) {
  r["game_joutai"] = 1;
  r["game_start"] = 1;
  return r;
}

TEST(ConcreateRecord, DefaultsHoldEveryFieldAtZero) {
  const eng::Json r = game::initSaveDataT::concreateDefaults();
  const std::set<std::string> fields = {
      "item",          "item_omori1", "item_omori2",   "item_hasigo",     "item_bouennkyou", "item_memo",
      "item_hasami",   "item_himo",   "item_omori3",   "item_key",        "item_monosasi",   "item_omori4",
      "item_last_key", "item_mini_key", "item_magnet", "item_g_key",      "item_syasin2",    "item_gen",
      "item_omori_gen", "bigbox_key", "hasigo",        "himo_omori",      "bigbox_sita_key", "bank_key",
      "bank_maru",     "put_space1",  "put_space2",    "put_space3",      "put_space4",      "bank_down",
      "key_get",       "game_joutai"};
  EXPECT_EQ(gametest::keysOf(r), fields);  // no last_door, no game_start
  EXPECT_EQ(r["item"], eng::Json(std::vector<int>(18, 0)));
  for (auto it = r.begin(); it != r.end(); ++it) {
    if (it.key() == "item") continue;
    EXPECT_EQ(it.value(), 0) << it.key();
  }
  // Two more slots than items; the panel has one button per item.
  EXPECT_EQ(concreateItems().entries.size(), 16u);
}

// A record goes in from the file and comes out again whole: with or without
// the two fields that only the views add.
TEST(ConcreateRecord, RoundTripWithAndWithoutTheFieldsTheViewsAdd) {
  struct Case {
    const char* name;
    eng::Json record;
    bool doorOpen;
  };
  const Case cases[] = {
      {"neither",
       buildingRecord({{"game_joutai", 1}, {"himo_omori", 2}, {"item_himo", 1}, {"item", carrying({7})}, {"put_space3", 4}}),
       false},
      {"both", buildingRecord({{"game_joutai", 1}, {"last_door", 1}, {"game_start", 1}, {"item", carrying({12})}}),
       true},
      {"door at another value", buildingRecord({{"last_door", 2}}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Building s(c.record);
    s.enter();
    s.toDoor();
    EXPECT_EQ(s.touchable("openDoor"), c.doorOpen);
    EXPECT_EQ(s.touchable("lockedDoor"), !c.doorOpen);
    EXPECT_EQ(s.saved(), afterEntry(c.record));
    s.walk({{"backArrow", "main"}, {"rightWall", "right"}, {"backArrow", "main"}});
    EXPECT_EQ(s.saved(), afterEntry(c.record));
  }
}

TEST(ConcreateHub, PicturesFollowTheRecord) {
  struct Case {
    eng::Json record;
    const char* base;
    bool ladder, stringCut, boxLock;
  };
  const char* shut = "img/concreate/main.jpg";
  const char* open = "img/concreate/main_open.jpg";
  const Case cases[] = {
      {buildingRecord(), shut, false, false, true},
      {buildingRecord({{"himo_omori", 1}}), open, false, false, true},
      {buildingRecord({{"himo_omori", 2}}), shut, false, true, true},
      {buildingRecord({{"hasigo", 1}}), shut, true, false, true},
      {buildingRecord({{"bigbox_key", 1}}), shut, false, false, false},
      {buildingRecord({{"himo_omori", 1}, {"hasigo", 1}, {"bigbox_key", 1}}), open, true, false, false},
      {buildingRecord({{"himo_omori", 2}, {"hasigo", 1}}), shut, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record.dump());
    Building s(c.record);
    s.enter();
    EXPECT_EQ(basePicture(s), c.base);
    EXPECT_EQ(s.seen("ladderPic"), c.ladder);
    EXPECT_EQ(s.seen("stringCut"), c.stringCut);
    EXPECT_EQ(s.seen("boxLock"), c.boxLock);
    // The same after a return from another view.
    s.walk({{"exitDoor", "door"}, {"backArrow", "main"}});
    EXPECT_EQ(basePicture(s), c.base);
    EXPECT_EQ(s.seen("ladderPic"), c.ladder);
    EXPECT_EQ(s.seen("stringCut"), c.stringCut);
    EXPECT_EQ(s.seen("boxLock"), c.boxLock);
  }
}

TEST(ConcreateHub, EntryFromTheTitle) {
  const eng::Json r = buildingRecord({{"item", carrying({3, 9, 13})}});
  Building s(r);
  s.enter(false);
  EXPECT_EQ(G().piLink, "pi.pickUpItemViewer_concreate");
  EXPECT_EQ(G().adScene, "inGame");
  EXPECT_FLOAT_EQ(panelButtonAlpha(), 0);
  EXPECT_FLOAT_EQ(menuAlpha(), 0);
  EXPECT_EQ(s.get("blackCover")->alpha, 1);
  EXPECT_EQ(s.saved()["game_joutai"], 0);  // nothing is saved before the hub is left

  s.sinceMain(2550);
  const eng::Obj logo = s.byPath("img/logo_abandoned.png");
  ASSERT_TRUE(logo);
  EXPECT_NEAR(logo->alpha, 0.8f, 1e-3);
  EXPECT_FLOAT_EQ(logo->x, 240);
  EXPECT_FLOAT_EQ(logo->y, 130);
  EXPECT_FLOAT_EQ(logo->width, 320);
  EXPECT_FLOAT_EQ(logo->height, 78);

  // The cover takes every tap until it has faded, the last moments included.
  s.sinceMain(4950);
  EXPECT_GT(s.get("blackCover")->alpha, 0);
  for (const char* z : {"exitDoor", "leftWall", "string"}) s.h.tapName(z);
  EXPECT_EQ(s.h.currentName(), view("main"));
  EXPECT_GT(panelButtonAlpha(), 0);
  EXPECT_LT(panelButtonAlpha(), 0.8f);
  s.sinceMain(5010);
  EXPECT_FLOAT_EQ(s.get("blackCover")->alpha, 0);
  EXPECT_FLOAT_EQ(panelButtonAlpha(), 0.8f);
  EXPECT_FLOAT_EQ(menuAlpha(), 0.8f);
  EXPECT_GT(s.h.web().byName("iconAd")->top, 0);
  EXPECT_LT(s.h.web().byName("bannerAd")->top, 0);
  EXPECT_LT(s.h.web().byName("multiIconAd")->top, 0);
  s.sinceMain(5600);
  EXPECT_FLOAT_EQ(logo->alpha, 0);

  // The panel shows the record's items, the small key at the strip's right end.
  ASSERT_TRUE(s.h.tapName("panelButton"));
  const auto& items = G().itemPanelHandler->itemButtons();
  ASSERT_EQ(items.size(), 16u);
  for (int slot = 1; slot <= 16; ++slot)
    EXPECT_FLOAT_EQ(items[slot - 1]->alpha, slot == 3 || slot == 9 || slot == 13 ? 1 : 0) << slot;
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemX(kTelescope), G().itemPanelHandler->itemX(kLongTelescope));
  EXPECT_LT(G().itemPanelHandler->itemX(kTelescope), G().itemPanelHandler->itemX(kLadder));
  EXPECT_GT(G().itemPanelHandler->itemX(kSmallKey), G().itemPanelHandler->itemX(kExitKey));
  EXPECT_EQ(G().itemPanelHandler->strip()->children().front()->width, 425);  // "big": the whole width

  // Leaving the hub saves the stage in progress, entered from the title.
  s.walk({{"exitDoor", "door"}});
  EXPECT_EQ(s.saved(), afterEntry(r));
}

TEST(ConcreateHub, AReturnIsNoNewEntry) {
  Building s;
  s.enter();
  s.walk({{"exitDoor", "door"}});
  const eng::Obj panel = G().itemPanelHandler->group();
  G().backToOpeningButton->alpha = 0.3f;
  s.walk({{"backArrow", "main"}});
  EXPECT_EQ(G().itemPanelHandler->group(), panel);
  EXPECT_FALSE(s.obj("blackCover"));
  EXPECT_FALSE(s.byPath("img/logo_abandoned.png"));
  EXPECT_FLOAT_EQ(menuAlpha(), 0.8f);
  EXPECT_TRUE(s.touchable("exitDoor"));  // at once
}

// Reached from another view with a record that lacks `game_start`, the hub
// marks the stage in progress and adds nothing else.
TEST(ConcreateHub, OnlyTheEntryFromTheTitleMarksTheStart) {
  Building s;
  s.t.toIdle();
  const eng::Json r = buildingRecord({{"hasigo", 1}});
  s.h.engine().scenes.gotoScene(view("door"), {.data = std::make_shared<eng::Json>(r)});
  s.walk({{"backArrow", "main"}, {"exitDoor", "door"}});
  eng::Json want = r;
  want["game_joutai"] = 1;
  EXPECT_EQ(s.saved(), want);
}

TEST(ConcreateHub, ZonesLeadToTheirViews) {
  struct Step {
    eng::Json record;
    const char* zone;
    const char* to;
  };
  const Step steps[] = {
      {buildingRecord(), "exitDoor", "door"},
      {buildingRecord(), "leftWall", "left"},
      {buildingRecord(), "rightWall", "right"},
      {buildingRecord(), "highDoor", "left_door"},
      {buildingRecord({{"himo_omori", 1}}), "highDoor", "left_door"},
      {buildingRecord(), "string", "right_himo"},
      {buildingRecord({{"himo_omori", 1}}), "string", "right_himo"},
      {buildingRecord({{"himo_omori", 2}}), "string", "right_himo"},
  };
  Building s;
  s.enter();
  for (const Step& st : steps) {
    SCOPED_TRACE(std::string(st.zone) + " " + st.record.dump());
    s.h.engine().scenes.gotoScene(view("main"), {.data = std::make_shared<eng::Json>(st.record)});
    ASSERT_TRUE(s.h.tapName(st.zone));
    EXPECT_EQ(s.h.currentName(), view(st.to));
    // Every view the hub leads to goes back to it.
    ASSERT_TRUE(s.h.tapName("backArrow"));
    EXPECT_EQ(s.h.currentName(), view("main"));
  }
  // Where the string comes down to the right wall, the string takes the tap.
  s.h.tap(340, 172);
  EXPECT_EQ(s.h.currentName(), view("right_himo"));
  s.walk({{"backArrow", "main"}});
  s.h.tap(340, 176);
  EXPECT_EQ(s.h.currentName(), view("right"));
}

// With the ladder standing, the high door is climbed to, whether it is open or not.
TEST(ConcreateHub, LadderClimb) {
  for (int string : {0, 1, 2}) {
    SCOPED_TRACE(string);
    Building s(buildingRecord({{"hasigo", 1}, {"himo_omori", string}, {"item", carrying({1})}}));
    s.enter();
    s.select(kWeight1);
    ASSERT_TRUE(s.h.tapName("highDoor"));
    const double t0 = s.now();
    auto until = [&](double ms) { s.since(t0, ms); };
    EXPECT_FALSE(G().itemPanelHandler->isOpen());
    EXPECT_TRUE(s.seen("climb1"));
    EXPECT_EQ(s.h.engine().scenes.current()->group->children().back()->name, "climb1");
    // Nothing answers during the climb.
    for (const char* z : {"exitDoor", "leftWall", "rightWall", "highDoor", "string", "panelButton",
                          "backToOpeningButton"})
      EXPECT_FALSE(s.touchable(z)) << z;
    EXPECT_FLOAT_EQ(menuAlpha(), 0);
    EXPECT_FLOAT_EQ(panelButtonAlpha(), 0);
    s.h.tap(220, 180);
    s.h.tap(20, 90);
    // One frame is 33 ms.
    until(366);
    EXPECT_TRUE(s.seen("climb1"));
    EXPECT_FALSE(s.obj("climb2"));
    until(434);
    EXPECT_TRUE(s.seen("climb2"));
    EXPECT_FALSE(s.obj("climb1"));
    until(766);
    EXPECT_EQ(s.h.currentName(), view("main"));
    until(834);
    EXPECT_EQ(s.h.currentName(), view("left_door_ue"));
    // The buttons' fades go on in the view from the ladder.
    until(1050);
    EXPECT_GT(menuAlpha(), 0);
    EXPECT_LT(menuAlpha(), 0.8f);
    EXPECT_FLOAT_EQ(menuAlpha(), panelButtonAlpha());
    until(1320);
    EXPECT_FLOAT_EQ(menuAlpha(), 0.8f);
    EXPECT_FLOAT_EQ(panelButtonAlpha(), 0.8f);
    EXPECT_EQ(s.saved()["hasigo"], 1);
    // Its back arrow leads to the hub, the way it came.
    s.walk({{"backArrow", "main"}});
  }
}

// A second entry from the title builds the panel anew, from the file.
TEST(ConcreateHub, ASecondEntryFromTheTitleReadsTheFileAgain) {
  Building s(buildingRecord({{"item", carrying({3})}}));
  s.enter();
  const eng::Obj first = G().itemPanelHandler->group();
  ASSERT_TRUE(s.h.tapName("backToOpeningButton"));
  s.h.advance(200);
  ASSERT_TRUE(s.h.tapName("menuReturn"));
  s.h.alerts().press(1);
  for (int i = 0; i < 100 && s.h.currentName() != "scene.Opening"; ++i) s.h.engine().tick();
  ASSERT_EQ(s.h.currentName(), "scene.Opening");
  EXPECT_EQ(s.saved()["item"], carrying({3}));
  s.h.writeRaw("concreateData", buildingRecord({{"game_joutai", 1}, {"item", carrying({12})}}).dump());
  s.t.rebuilt();
  s.enter();
  EXPECT_NE(G().itemPanelHandler->group(), first);
  ASSERT_TRUE(s.h.tapName("panelButton"));
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButtons()[kExitKey - 1]->alpha, 1);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButtons()[kLadder - 1]->alpha, 0);
}

}  // namespace
