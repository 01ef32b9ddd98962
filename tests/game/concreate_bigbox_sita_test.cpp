// The big box's lower part and the gap below it: the drawers' states by
// press and release with and without the small key, the weights in them,
// the messages the drawers fade, the telescope's glimpse; in the gap the
// telescope over the memo, and the memo out of reach but for the extended
// ruler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "concreate_support.h"

using concreatetest::Building;
using concreatetest::buildingRecord;
using concreatetest::carrying;
using concreatetest::entered;
using concreatetest::Heard;
using concreatetest::showMessageBar;
using concreatetest::view;
using game::G;
using namespace game::concreate;  // item slots

namespace {

const char* kPictures[4] = {
    "img/concreate/right_bigbox_sita.jpg",
    "img/concreate/right_bigbox_sita_right_open.jpg",
    "img/concreate/right_bigbox_sita_left_open.jpg",
    "img/concreate/right_bigbox_sita_open.jpg",
};
const char* kLocked = "鍵が掛かっている・・・";
const char* kOutOfReach = "奥に何かあるが、手が届かない・・・";

eng::Json record(std::initializer_list<std::pair<const char*, eng::Json>> fields = {}) {
  eng::Json r = buildingRecord({{"game_joutai", 1}});
  for (const auto& [k, v] : fields) r[k] = v;
  return r;
}


// The drawer state as the view shows it: its picture, its zones, its weights.
void expectDrawers(Building& s, int state, bool weight1There = true, bool weight2There = true) {
  const bool right = state & 1, left = state & 2;
  EXPECT_EQ(s.fullScreenPictures().back(), kPictures[state]);
  EXPECT_LE(s.fullScreenPictures().size(), 2u);
  EXPECT_EQ(s.touchable("rightDrawer"), !right);
  EXPECT_EQ(s.touchable("rightDrawerFront"), right);
  EXPECT_EQ(s.touchable("leftDrawer"), !left);
  EXPECT_EQ(s.touchable("leftDrawerFront"), left);
  EXPECT_EQ(s.seen("weight1"), right && weight1There);
  EXPECT_EQ(s.seen("weight2"), left && weight2There);
  for (const char* z : {"toGap", "toBigBox", "backArrow"}) EXPECT_TRUE(s.touchable(z)) << z;
}

// The drawers unlocked: every tap by state, its sound and the state it leaves.
TEST(ConcreateLowerPart, DrawerStateMachine) {
  struct Step {
    const char* zone;
    int channel;  // of the drawer's sound
    bool opens;
    int after;
  };
  const std::vector<std::vector<Step>> plans = {
      {{"rightDrawer", 6, true, 1}, {"rightDrawerFront", 2, false, 0}},
      {{"leftDrawer", 5, true, 2}, {"leftDrawerFront", 3, false, 0}},
      {{"rightDrawer", 6, true, 1}, {"leftDrawer", 5, true, 3}, {"rightDrawerFront", 2, false, 2},
       {"rightDrawer", 6, true, 3}, {"leftDrawerFront", 3, false, 1}, {"leftDrawer", 5, true, 3},
       {"leftDrawerFront", 3, false, 1}, {"rightDrawerFront", 2, false, 0}},
      {{"leftDrawer", 5, true, 2}, {"rightDrawer", 6, true, 3}, {"leftDrawerFront", 3, false, 1}},
  };
  for (const auto& plan : plans) {
    Building s(record({{"bigbox_sita_key", 1}}));
    s.visit("right_bigbox_sita", "right");
    expectDrawers(s, 0);
    for (const Step& st : plan) {
      SCOPED_TRACE(std::string(st.zone) + " to " + std::to_string(st.after));
      ASSERT_TRUE(s.h.pressName(st.zone));
      EXPECT_TRUE(s.heard().empty()) << "drawers move on the release";
      ASSERT_TRUE(s.h.releaseName(st.zone));
      const std::string sound =
          Building::file(st.opens ? s.snd().hikidasi_open_sound : s.snd().hikidasi_close_sound);
      EXPECT_EQ(s.heard(), (Heard{{st.channel, sound}}));
      expectDrawers(s, st.after);
    }
  }
}

// The locked left drawer by what is selected at the press: the small key
// turns on the release and leaves the drawer shut; anything else rattles.
TEST(ConcreateLowerPart, TheLockedLeftDrawerByTheSelection) {
  struct Case {
    const char* name;
    int selected;  // 0: none
    bool unlocks;
  };
  const Case cases[] = {
      {"the small key", kSmallKey, true},
      {"the exit key rattles", kExitKey, false},
      {"weight 1 rattles", kWeight1, false},
      {"nothing selected rattles", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Building s(record({{"item_omori1", 1}, {"item", carrying({kWeight1, kSmallKey, kExitKey})}}));
    s.visit("right_bigbox_sita", "right");
    if (c.selected) s.select(c.selected);
    ASSERT_TRUE(s.h.pressName("leftDrawer"));
    if (c.unlocks) {
      EXPECT_TRUE(s.heard().empty());
      EXPECT_FALSE(s.seen("leftAjar"));
      EXPECT_NE(G().gameTextZone->text, kLocked);
      EXPECT_TRUE(G().itemPanelHandler->isOpen());
    } else {
      EXPECT_EQ(s.heard(), (Heard{{12, Building::file(s.snd().bigbox_close_sound)}}));
      EXPECT_TRUE(s.seen("leftAjar"));
      EXPECT_EQ(G().gameTextZone->text, kLocked);
      EXPECT_FLOAT_EQ(G().gameTextZone->x, 240 + 80);
    }
    s.h.advance(300);
    ASSERT_TRUE(s.h.releaseName("leftDrawer"));
    EXPECT_FALSE(s.seen("leftAjar"));
    if (c.unlocks) {
      EXPECT_EQ(s.heard(), (Heard{{4, Building::file(s.snd().con_key_open_sound)}}));
      EXPECT_FALSE(G().itemPanelHandler->isOpen());
      EXPECT_EQ(G().itemPanelHandler->getSelectItem(), 0);
    } else {
      EXPECT_TRUE(s.heard().empty());
      EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0.6f);
    }
    expectDrawers(s, 0);  // the key does not open it
    // The next tap opens it, or rattles again.
    ASSERT_TRUE(s.h.tapName("leftDrawer"));
    if (c.unlocks) {
      EXPECT_EQ(s.heard(), (Heard{{5, Building::file(s.snd().hikidasi_open_sound)}}));
      expectDrawers(s, 2);
    } else {
      EXPECT_EQ(s.channelsOf(s.snd().bigbox_close_sound), (std::vector<int>{13}));
      expectDrawers(s, 0);
    }
    s.walk({{"backArrow", "right"}});
    EXPECT_EQ(s.saved()["bigbox_sita_key"], c.unlocks ? 1 : 0);
    // The small key stays in the panel.
    EXPECT_EQ(s.saved()["item"], carrying({kWeight1, kSmallKey, kExitKey}));
  }
}

// Unlocked for good: every later visit finds both drawers shut, and the left
// one opens with a plain tap.
TEST(ConcreateLowerPart, EveryVisitFindsTheDrawersShut) {
  Building s(record({{"bigbox_sita_key", 1}, {"item_omori1", 1}, {"item_omori2", 1}}));
  s.visit("right_bigbox_sita", "right_bank");
  ASSERT_TRUE(s.h.tapName("rightDrawer"));
  ASSERT_TRUE(s.h.tapName("leftDrawer"));
  expectDrawers(s, 3, false, false);
  for (const auto& [zone, to] : {std::pair{"toGap", "right_bigbox_sita_sita"}, std::pair{"toBigBox", "right_bigbox"},
                                 std::pair{"backArrow", "right"}}) {
    SCOPED_TRACE(zone);
    ASSERT_TRUE(s.h.tapName(zone));
    ASSERT_EQ(s.h.currentName(), view(to));
    s.h.engine().scenes.gotoScene(view("right_bigbox_sita"), {.data = s.h.engine().scenes.current()->params.data});
    expectDrawers(s, 0);
    ASSERT_TRUE(s.h.tapName("leftDrawer"));
    ASSERT_TRUE(s.h.tapName("rightDrawer"));
    expectDrawers(s, 3, false, false);
  }
  // Leaving, the gap's back arrow, the big box's lower part zone and the bank's lead here too.
  s.walk({{"toGap", "right_bigbox_sita_sita"}, {"backArrow", "right_bigbox_sita"}, {"toBigBox", "right_bigbox"},
          {"lowerPart", "right_bigbox_sita"}});
}

TEST(ConcreateLowerPart, TheWeightsInTheDrawers) {
  Building s(record({{"bigbox_sita_key", 1}}));
  s.visit("right_bigbox_sita", "right_bigbox");
  struct Weight {
    const char* drawer;
    const char* front;
    const char* weight;
    const char* closeUp;
    const char* flag;
    int slot, open;
  };
  const Weight weights[] = {
      {"rightDrawer", "rightDrawerFront", "weight1", "img/concreate/item_omori1.png", "item_omori1", kWeight1, 1},
      {"leftDrawer", "leftDrawerFront", "weight2", "img/concreate/item_omori2.png", "item_omori2", kWeight2, 2},
  };
  for (const Weight& w : weights) {
    SCOPED_TRACE(w.weight);
    ASSERT_TRUE(s.h.tapName(w.drawer));
    s.heard();
    ASSERT_TRUE(s.h.tapName(w.weight));
    EXPECT_EQ(s.heard(), (Heard{{30, Building::file(s.snd().item_get_sound)}}));
    EXPECT_EQ(s.get("closeUp")->path, w.closeUp);
    EXPECT_FALSE(s.seen(w.weight));
    EXPECT_FALSE(s.touchable(w.weight));
    s.h.advance(400);  // no second tap of the one that took it
    ASSERT_TRUE(s.h.tapName("closeUp"));
    EXPECT_EQ(s.fullScreenPictures().back(), kPictures[w.open]);  // the drawer stays out, empty
    // Shut and opened again, it is empty.
    ASSERT_TRUE(s.h.tapName(w.front));
    ASSERT_TRUE(s.h.tapName(w.drawer));
    EXPECT_FALSE(s.seen(w.weight));
    ASSERT_TRUE(s.h.tapName(w.front));
  }
  s.walk({{"backArrow", "right"}});
  EXPECT_EQ(s.saved(), entered(record({{"bigbox_sita_key", 1},
                                       {"item_omori1", 1},
                                       {"item_omori2", 1},
                                       {"item", carrying({kWeight1, kWeight2})}})));
}

// The message the locked drawer shows fades when the right drawer opens or
// shuts, when the small key turns and when the view is left; shutting the
// left drawer leaves it.
TEST(ConcreateLowerPart, WhatFadesTheMessage) {
  struct Case {
    const char* name;
    std::vector<const char*> before;  // taps first
    const char* zone;
    bool fades;
  };
  const Case cases[] = {
      {"the right drawer opened", {}, "rightDrawer", true},
      {"the right drawer shut", {"rightDrawer"}, "rightDrawerFront", true},
      {"the left drawer opened", {}, "leftDrawer", true},
      {"the left drawer shut", {"leftDrawer"}, "leftDrawerFront", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Building s(record({{"bigbox_sita_key", 1}}));
    s.visit("right_bigbox_sita", "right");
    for (const char* z : c.before) ASSERT_TRUE(s.h.tapName(z));
    showMessageBar();
    ASSERT_TRUE(s.h.tapName(c.zone));
    s.h.advance(330);
    EXPECT_FLOAT_EQ(G().gameTextZone->alpha, c.fades ? 0 : 0.6f);
    EXPECT_FLOAT_EQ(G().gameTextBack->alpha, c.fades ? 0 : 0.6f);
  }
  // The small key's turn, after a rattle.
  Building s(record({{"item", carrying({kSmallKey})}}));
  s.visit("right_bigbox_sita", "right");
  ASSERT_TRUE(s.h.tapName("leftDrawer"));
  s.h.advance(300);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0.6f);
  s.select(kSmallKey);
  ASSERT_TRUE(s.h.tapName("leftDrawer"));
  s.h.advance(330);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0);
  // Leaving, in 500 ms.
  ASSERT_TRUE(s.h.tapName("leftDrawer"));
  showMessageBar();
  s.walk({{"backArrow", "right"}});
  s.h.advance(250);
  EXPECT_GT(G().gameTextZone->alpha, 0);
  s.h.advance(300);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0);
  EXPECT_FLOAT_EQ(G().gameTextBack->alpha, 0);
}

TEST(ConcreateLowerPart, TheTelescopesGlimpseGoesOnceItIsTaken) {
  for (int taken : {0, 1}) {
    SCOPED_TRACE(taken);
    Building s(record({{"item_bouennkyou", taken}}));
    s.visit("right_bigbox_sita", "right");
    EXPECT_EQ(s.seen("telescopeGlimpse"), taken == 0);
    EXPECT_EQ(s.get("telescopeGlimpse")->path, "img/concreate/item_bouennkyou_gamen2.jpg");
  }
  Building s(record());
  s.visit("right_bigbox_sita", "right");
  s.walk({{"toGap", "right_bigbox_sita_sita"}});
  ASSERT_TRUE(s.h.tapName("telescope"));
  s.h.advance(400);  // no second tap of the one that took it
  ASSERT_TRUE(s.h.tapName("closeUp"));
  s.walk({{"backArrow", "right_bigbox_sita"}});
  EXPECT_FALSE(s.seen("telescopeGlimpse"));
}

// --- the gap

// Where the telescope lies over the memo it takes the tap; then the memo
// answers, and only the extended ruler reaches it.
TEST(ConcreateGap, TheTelescopeInFrontAndTheMemoOutOfReach) {
  Building s(record({{"item", carrying({kLongRuler, kWeight1})}}));
  s.visit("right_bigbox_sita_sita", "right_bigbox_sita");
  EXPECT_TRUE(s.seen("memo"));
  EXPECT_TRUE(s.seen("telescope"));
  // The memo's top strip shows above the telescope.
  s.h.tap(247, 106.5f);
  EXPECT_EQ(G().gameTextZone->text, kOutOfReach);
  EXPECT_FLOAT_EQ(G().gameTextZone->x, 240 + 25);
  EXPECT_TRUE(s.heard().empty());
  s.h.tap(247, 134.5f);
  EXPECT_EQ(s.heard(), (Heard{{30, Building::file(s.snd().item_get_sound)}}));
  EXPECT_EQ(s.get("closeUp")->path, "img/concreate/item_bouennkyou.png");
  EXPECT_FALSE(s.seen("telescope"));
  EXPECT_TRUE(s.seen("memo"));
  s.h.advance(400);  // no second tap of the one that took it
  ASSERT_TRUE(s.h.tapName("closeUp"));
  // Out of reach by hand, and with anything but the extended ruler.
  for (int slot : {0, int{kWeight1}}) {
    SCOPED_TRACE(slot);
    G().gameTextZone->text = "";
    if (slot) s.select(slot);
    ASSERT_TRUE(s.h.tapName("memo"));
    EXPECT_EQ(G().gameTextZone->text, kOutOfReach);
    EXPECT_TRUE(s.seen("memo"));
    EXPECT_TRUE(s.heard().empty());
  }
  s.h.advance(300);
  s.select(kLongRuler);
  ASSERT_TRUE(s.h.tapName("memo"));
  EXPECT_EQ(s.heard(), (Heard{{30, Building::file(s.snd().item_get_sound)}}));
  EXPECT_EQ(s.get("closeUp")->path, "img/concreate/item_memo.png");
  EXPECT_FALSE(s.seen("memo"));
  EXPECT_FALSE(G().itemPanelHandler->isOpen());
  s.h.advance(330);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0);
  s.h.advance(100);
  ASSERT_TRUE(s.h.tapName("closeUp"));
  s.walk({{"backArrow", "right_bigbox_sita"}});
  // The extended ruler stays in the panel.
  EXPECT_EQ(s.saved(), entered(record({{"item_bouennkyou", 1},
                                       {"item_memo", 1},
                                       {"item", carrying({kLongRuler, kWeight1, kTelescope, kMemo})}})));
}

// The ruler not yet extended does not reach it.
TEST(ConcreateGap, TheFoldedRulerFallsShort) {
  Building s(record({{"item_bouennkyou", 1}, {"item", carrying({kRuler})}}));
  s.visit("right_bigbox_sita_sita", "right_bigbox_sita");
  s.select(kRuler);
  ASSERT_TRUE(s.h.tapName("memo"));
  EXPECT_EQ(G().gameTextZone->text, kOutOfReach);
  EXPECT_TRUE(s.seen("memo"));
  EXPECT_TRUE(s.heard().empty());
  s.walk({{"backArrow", "right_bigbox_sita"}});
  EXPECT_EQ(s.saved()["item_memo"], 0);
}

TEST(ConcreateGap, BuiltFromTheRecord) {
  struct Case {
    int telescope, memo;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
    SCOPED_TRACE(std::to_string(c.telescope) + std::to_string(c.memo));
    Building s(record({{"item_bouennkyou", c.telescope}, {"item_memo", c.memo}}));
    s.visit("right_bigbox_sita_sita", "right_bigbox_sita");
    EXPECT_EQ(s.touchable("telescope"), c.telescope == 0);
    EXPECT_EQ(s.touchable("memo"), c.memo == 0);
    EXPECT_EQ(s.fullScreenPictures(), (std::vector<std::string>{"img/concreate/right_bigbox_sita_sita.jpg"}));
    showMessageBar();
    s.walk({{"backArrow", "right_bigbox_sita"}});
    s.h.advance(550);
    EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0);
  }
}

}  // namespace
