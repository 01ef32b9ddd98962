// The bank on the right wall: built shut or open by the way in, its handle
// rattling while locked and opening once unlocked, the door shut again, the
// drawer under the circle lock with weight 4 in it, and the ways on.
#include <gtest/gtest.h>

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

const char* kShut = "img/concreate/right_bank.jpg";
const char* kOpen = "img/concreate/right_bank_open.jpg";

eng::Json unlocked(std::initializer_list<std::pair<const char*, eng::Json>> more = {}) {
  eng::Json r = buildingRecord({{"game_joutai", 1}, {"bank_key", 1}});
  for (const auto& [k, v] : more) r[k] = v;
  return r;
}

// The base picture on top: the one a change of the door laid over the first.
std::string base(Building& s) {
  const auto& kids = s.h.engine().scenes.current()->group->children();
  const bool changed = kids.size() > 1 && kids[1]->path.find("right_bank") != std::string::npos &&
                       kids[1]->width == 480 && kids[1]->height == 320;
  return changed ? kids[1]->path : kids[0]->path;
}

void expectShut(Building& s, bool lockZone) {
  EXPECT_EQ(base(s), kShut);
  for (const char* z : {"handle", "bigBox", "lowerPart", "backArrow"}) EXPECT_TRUE(s.touchable(z)) << z;
  EXPECT_EQ(s.touchable("lock"), lockZone);
  for (const char* z : {"balance", "drawer", "doorClose", "drawerClose", "circle", "weight4"})
    EXPECT_FALSE(s.touchable(z)) << z;
}

void expectOpen(Building& s) {
  EXPECT_EQ(base(s), kOpen);
  for (const char* z : {"balance", "drawer", "doorClose", "circle", "backArrow"}) EXPECT_TRUE(s.touchable(z)) << z;
  for (const char* z : {"lock", "handle", "bigBox", "lowerPart", "drawerClose", "weight4"})
    EXPECT_FALSE(s.touchable(z)) << z;
  EXPECT_FALSE(s.seen("drawerPic"));
}

TEST(ConcreateBank, BuiltShutOrOpenByTheWayIn) {
  struct Case {
    const char* from;
    bool open;
  };
  const Case cases[] = {
      {"right", false}, {"right_bank_key", false}, {"main", false},
      {"right_bank_maru", true}, {"right_bank_tennbinn", true}, {"right_bank_open_maru", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    Building s(unlocked());
    s.visit("right_bank", c.from);
    if (c.open) {
      expectOpen(s);
    } else {
      expectShut(s, false);
    }
  }
  // Locked, the lock leads to the letter lock.
  Building s(buildingRecord({{"game_joutai", 1}}));
  s.visit("right_bank", "right");
  expectShut(s, true);
  s.walk({{"lock", "right_bank_key"}});
}

// The H to L mark shows once the letter lock is solved, shut and open alike.
TEST(ConcreateBank, TheMarkShowsOnceTheLetterLockIsSolved) {
  for (int key : {0, 1}) {
    for (const char* from : {"right", "right_bank_tennbinn"}) {
      SCOPED_TRACE(std::string(from) + (key ? ", solved" : ", locked"));
      Building s(buildingRecord({{"game_joutai", 1}, {"bank_key", key}}));
      s.visit("right_bank", from);
      const char* texts[] = {"H", "→", "L"};
      const char* names[] = {"markH", "markArrow", "markL"};
      for (int i = 0; i < 3; ++i) {
        const eng::Obj m = s.obj(names[i]);
        ASSERT_TRUE(m) << names[i];
        EXPECT_EQ(m->text, texts[i]);
        EXPECT_FLOAT_EQ(m->fontSize, 5);
        EXPECT_FLOAT_EQ(m->alpha, key ? 0.6f : 0) << names[i];
      }
    }
  }
}

// Open, the spaces show what the record holds, or the lowered spaces over them.
TEST(ConcreateBank, TheOpenBankDrawsTheSpacesFromTheRecord) {
  struct Case {
    const char* name;
    eng::Json record;
    std::vector<std::string> spaces;  // shown
    bool lowered, exitKey;
  };
  const Case cases[] = {
      {"empty", unlocked(), {}, false, false},
      {"three weights", unlocked({{"put_space1", 3}, {"put_space3", 4}, {"put_space4", 2}}),
       {"spaceW3S1", "spaceW4S3", "spaceW2S4"}, false, false},
      {"weight 1 on space 1", unlocked({{"put_space1", 1}}), {"spaceW1S1"}, false, false},
      {"lowered with the key",
       unlocked({{"put_space1", 3}, {"put_space2", 1}, {"put_space3", 4}, {"put_space4", 2}, {"bank_down", 1}}),
       {"spaceW3S1", "spaceW1S2", "spaceW4S3", "spaceW2S4"}, true, true},
      {"lowered, the key taken",
       unlocked({{"put_space1", 3}, {"put_space2", 1}, {"put_space3", 4}, {"put_space4", 2}, {"bank_down", 1},
                 {"item_last_key", 1}}),
       {"spaceW3S1", "spaceW1S2", "spaceW4S3", "spaceW2S4"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Building s(c.record);
    s.visit("right_bank", "right_bank_tennbinn");
    for (int w = 1; w <= 4; ++w)
      for (int sp = 1; sp <= 4; ++sp) {
        const std::string name = "spaceW" + std::to_string(w) + "S" + std::to_string(sp);
        const bool want = std::find(c.spaces.begin(), c.spaces.end(), name) != c.spaces.end();
        EXPECT_EQ(s.seen(name), want) << name;
        EXPECT_EQ(s.get(name)->path, "img/concreate/right_bank_omori" + std::to_string(w) + "_" +
                                         std::to_string(sp) + ".jpg");
      }
    EXPECT_EQ(s.seen("lowered"), c.lowered);
    EXPECT_EQ(s.seen("exitKeyPic"), c.exitKey);
    if (c.lowered) {
      // The lowering covers the weights: it lies above every space picture.
      const auto& kids = s.h.engine().scenes.current()->group->children();
      const auto at = [&](const std::string& n) {
        return std::find(kids.begin(), kids.end(), s.obj(n)) - kids.begin();
      };
      EXPECT_GT(at("lowered"), at("spaceW2S4"));
      EXPECT_GT(at("exitKeyPic"), at("lowered"));
    }
    // Shut, nothing of the inside shows.
    ASSERT_TRUE(s.h.tapName("doorClose"));
    for (const std::string& n : c.spaces) EXPECT_FALSE(s.seen(n)) << n;
    EXPECT_FALSE(s.seen("lowered"));
    EXPECT_FALSE(s.seen("exitKeyPic"));
    // Opened again, the same.
    ASSERT_TRUE(s.h.tapName("handle"));
    for (const std::string& n : c.spaces) EXPECT_TRUE(s.seen(n)) << n;
    EXPECT_EQ(s.seen("lowered"), c.lowered);
    EXPECT_EQ(s.seen("exitKeyPic"), c.exitKey);
  }
}

TEST(ConcreateBank, TheLockedHandleRattlesAtThePress) {
  Building s(buildingRecord({{"game_joutai", 1}, {"item", carrying({kWeight1})}}));
  s.visit("right_bank", "right");
  const std::string rattle = Building::file(s.snd().bigbox_close_sound);
  ASSERT_TRUE(s.h.pressName("handle"));
  EXPECT_EQ(s.heard(), (Heard{{12, rattle}}));
  EXPECT_TRUE(s.seen("doorAjar"));
  s.h.advance(1000);
  EXPECT_TRUE(s.seen("doorAjar"));
  s.h.releaseName("handle");
  EXPECT_FALSE(s.seen("doorAjar"));
  EXPECT_TRUE(s.heard().empty());
  expectShut(s, true);
  // A moving finger lets the door go at once.
  ASSERT_TRUE(s.h.pressName("handle"));
  EXPECT_TRUE(s.seen("doorAjar"));
  s.h.move(150, 200);
  EXPECT_FALSE(s.seen("doorAjar"));
  s.h.release(150, 200);
  // Whatever is selected, the handle rattles; no message.
  s.select(kWeight1);
  ASSERT_TRUE(s.h.pressName("handle"));
  EXPECT_EQ(s.heard(), (Heard{{14, rattle}}));
  s.h.releaseName("handle");
  EXPECT_EQ(G().gameTextZone->alpha, 0);
  EXPECT_EQ(s.saved()["bank_key"], 0);
}

// The rattle's channels cycle in their own small range however often the
// player rattles, and start afresh with every visit.
TEST(ConcreateBank, RattleChannelsStayInTheirRange) {
  Building s(buildingRecord({{"game_joutai", 1}}));
  s.visit("right_bank", "right");
  std::vector<int> channels;
  for (int i = 0; i < 100; ++i) {
    ASSERT_TRUE(s.h.pressName("handle"));
    s.h.releaseName("handle");
    for (int ch : s.channelsOf(s.snd().bigbox_close_sound)) channels.push_back(ch);
  }
  ASSERT_EQ(channels.size(), 100u);
  for (size_t i = 0; i < channels.size(); ++i) {
    EXPECT_EQ(channels[i], kRattleFirstChannel + static_cast<int>(i + 1) % 5) << "rattle " << i + 1;
    EXPECT_GE(channels[i], 1);
    EXPECT_LE(channels[i], 32);
  }
  // (A channel past 32 would be refused with a warning, and the harness fails on warnings.)
  s.walk({{"backArrow", "right"}});
  s.h.engine().scenes.gotoScene(view("right_bank"), {.data = s.h.engine().scenes.current()->params.data});
  ASSERT_TRUE(s.h.pressName("handle"));
  EXPECT_EQ(s.channelsOf(s.snd().bigbox_close_sound), (std::vector<int>{12}));
}

TEST(ConcreateBank, UnlockedTheHandleOpensAtTheRelease) {
  Building s(unlocked({{"put_space2", 1}}));
  s.visit("right_bank", "right_bank_key");
  expectShut(s, false);
  ASSERT_TRUE(s.h.pressName("handle"));
  EXPECT_TRUE(s.heard().empty());
  EXPECT_FALSE(s.seen("doorAjar"));
  EXPECT_EQ(base(s), kShut);
  s.h.releaseName("handle");
  EXPECT_EQ(s.heard(), (Heard{{2, Building::file(s.snd().con_bank_open_sound)}}));
  expectOpen(s);
  EXPECT_TRUE(s.seen("spaceW1S2"));
  // A press that slides off opens nothing.
  ASSERT_TRUE(s.h.tapName("doorClose"));
  EXPECT_EQ(s.heard(), (Heard{{3, Building::file(s.snd().con_bank_close_sound)}}));
  expectShut(s, false);
  ASSERT_TRUE(s.h.pressName("handle"));
  s.h.move(300, 300);
  s.h.release(300, 300);
  EXPECT_EQ(base(s), kShut);
  EXPECT_TRUE(s.heard().empty());
  // Nothing of the door is saved: from the right wall the bank stands shut.
  ASSERT_TRUE(s.h.tapName("handle"));
  s.walk({{"backArrow", "right"}});
  EXPECT_EQ(s.saved(), entered(unlocked({{"put_space2", 1}})));
}

TEST(ConcreateBank, TheDrawerWaitsForTheCircleLock) {
  Building s(unlocked());
  s.visit("right_bank", "right_bank_tennbinn");
  s.walk({{"drawer", "right_bank_maru"}, {"backArrow", "right_bank"}});
  expectOpen(s);
  EXPECT_EQ(s.saved(), entered(unlocked()));
}

TEST(ConcreateBank, TheDrawerOpensOnWeightFour) {
  Building s(unlocked({{"bank_maru", 1}}));
  s.visit("right_bank", "right_bank_open_maru");
  ASSERT_TRUE(s.h.tapName("drawer"));
  EXPECT_EQ(s.heard(), (Heard{{4, Building::file(s.snd().bank_hikidasi_sound)}}));
  EXPECT_TRUE(s.seen("drawerPic"));
  EXPECT_TRUE(s.seen("weight4"));
  EXPECT_FALSE(s.touchable("drawer"));
  EXPECT_TRUE(s.touchable("drawerClose"));
  EXPECT_TRUE(s.touchable("balance"));  // the drawer zone no longer lies over it

  ASSERT_TRUE(s.h.tapName("weight4"));
  EXPECT_EQ(s.heard(), (Heard{{30, Building::file(s.snd().item_get_sound)}}));
  EXPECT_EQ(s.get("closeUp")->path, "img/concreate/item_omori4.png");
  EXPECT_FALSE(s.seen("weight4"));
  EXPECT_TRUE(s.seen("drawerPic"));  // out and empty
  s.h.advance(50);
  ASSERT_TRUE(s.h.tapName("closeUp"));

  ASSERT_TRUE(s.h.tapName("drawerClose"));
  EXPECT_EQ(s.heard(), (Heard{{2, Building::file(s.snd().bank_hikidasi_sound)}}));
  EXPECT_FALSE(s.seen("drawerPic"));
  EXPECT_TRUE(s.touchable("drawer"));
  // Taken, the drawer opens empty.
  ASSERT_TRUE(s.h.tapName("drawer"));
  EXPECT_TRUE(s.seen("drawerPic"));
  EXPECT_FALSE(s.seen("weight4"));
  // Shutting the door shuts the drawer too; opened again, the drawer is in.
  ASSERT_TRUE(s.h.tapName("doorClose"));
  EXPECT_FALSE(s.seen("drawerPic"));
  EXPECT_FALSE(s.touchable("drawerClose"));
  ASSERT_TRUE(s.h.tapName("handle"));
  EXPECT_FALSE(s.seen("drawerPic"));
  EXPECT_TRUE(s.touchable("drawer"));
  s.walk({{"backArrow", "right"}});
  EXPECT_EQ(s.saved()["item_omori4"], 1);
  EXPECT_EQ(s.saved()["item"], carrying({kWeight4}));
}

TEST(ConcreateBank, ZonesLeadOn) {
  struct Case {
    const char* zone;
    const char* to;
    bool open;
  };
  const Case cases[] = {
      {"bigBox", "right_bigbox", false},       {"lowerPart", "right_bigbox_sita", false},
      {"backArrow", "right", false},            {"balance", "right_bank_tennbinn", true},
      {"circle", "right_bank_open_maru", true}, {"backArrow", "right", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    Building s(unlocked());
    s.visit("right_bank", c.open ? "right_bank_maru" : "right");
    s.walk({{c.zone, c.to}});
  }
  // The circle lies over the open door and the drawer's front.
  Building s(unlocked({{"bank_maru", 1}}));
  s.visit("right_bank", "right_bank_tennbinn");
  ASSERT_TRUE(s.h.tapName("drawer"));
  s.h.tap(330, 270);
  EXPECT_EQ(s.h.currentName(), view("right_bank_open_maru"));
}

TEST(ConcreateBank, LeavingFadesTheMessageBarOut) {
  Building s(unlocked());
  s.visit("right_bank", "right");
  G().gameTextZone->alpha = 0.6f;
  G().gameTextBack->alpha = 0.6f;
  s.walk({{"backArrow", "right"}});
  s.h.advance(250);
  EXPECT_GT(G().gameTextZone->alpha, 0);
  s.h.advance(300);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0);
  EXPECT_FLOAT_EQ(G().gameTextBack->alpha, 0);
}

}  // namespace
