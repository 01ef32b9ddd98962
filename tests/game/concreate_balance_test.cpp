// The balance in the open bank: the weights on the pans (the tilt, the
// pictures, the sounds of putting and taking off), on the four spaces, the
// order that solves it with the small key inside weight 1, the spaces sinking
// on the exit key, and the pans emptied into the panel by every way out.
#include <gtest/gtest.h>

#include "concreate_support.h"

using concreatetest::Building;
using concreatetest::buildingRecord;
using concreatetest::carrying;
using concreatetest::Heard;
using concreatetest::view;
using game::G;
using namespace game::concreate;  // item slots

namespace {

constexpr int kSlotOf[] = {0, kWeight1, kWeight2, kWeight3, kWeight4};  // by the weight's number

eng::Json withWeights(std::initializer_list<int> slots,
                      std::initializer_list<std::pair<const char*, eng::Json>> more = {}) {
  eng::Json r = buildingRecord({{"game_joutai", 1}, {"bank_key", 1}, {"item", carrying(slots)}});
  for (const auto& [k, v] : more) r[k] = v;
  return r;
}
eng::Json allFour(bool keyOut = false) {
  return keyOut ? withWeights({kWeight1, kWeight2, kWeight3, kWeight4, kSmallKey})
                : withWeights({kWeight1, kWeight2, kWeight3, kWeight4});
}

game::ItemPanel& panel() { return *G().itemPanelHandler; }
bool inPanel(int slot) { return panel().itemButtons()[static_cast<size_t>(slot - 1)]->alpha == 1; }

// Weight w (1 to 4) selected, then a tap on the zone.
void put(Building& s, int w, const char* zone) {
  s.select(kSlotOf[w]);
  ASSERT_TRUE(s.h.tapName(zone)) << zone;
}

// The balance's pictures that show, by name: the beam and the loaded pans.
std::vector<std::string> beamAndPans(Building& s) {
  std::vector<std::string> out;
  for (const char* b : {"beamLeftDown", "beamLeftUp"})
    if (s.seen(b)) out.push_back(b);
  for (int w = 1; w <= 4; ++w)
    for (const char* pan : {"Left", "Right"})
      for (const char* form : {"Down", "Up", ""}) {
        const std::string n = "panW" + std::to_string(w) + pan + form;
        if (s.seen(n)) out.push_back(n);
      }
  return out;
}
std::string panPicture(int w, const char* pan, char form) {
  return "panW" + std::to_string(w) + pan + (form == 'd' ? "Down" : form == 'u' ? "Up" : "");
}
// What two loaded pans show: the left pan down ('L'), the right ('R') or level ('=').
std::vector<std::string> twoPans(int l, int r, char down) {
  std::vector<std::string> out;
  if (down == 'L') out.push_back("beamLeftDown");
  if (down == 'R') out.push_back("beamLeftUp");
  const char lf = down == '=' ? '=' : down == 'L' ? 'd' : 'u', rf = down == '=' ? '=' : down == 'R' ? 'd' : 'u';
  if (l > r) {
    out.push_back(panPicture(r, "Right", rf));
    out.push_back(panPicture(l, "Left", lf));
  } else {
    out.push_back(panPicture(l, "Left", lf));
    out.push_back(panPicture(r, "Right", rf));
  }
  return out;
}
std::vector<std::string> onePan(int w, const char* pan) {
  return {std::string(pan) == "Left" ? "beamLeftDown" : "beamLeftUp", panPicture(w, pan, 'd')};
}

// Every pair of weights on the pans, with the key inside weight 1 and out:
// the tilt, the pictures, and the sound when either weight comes off again.
TEST(ConcreateBalance, TwoWeightsOnThePans) {
  // [left][right]: which pan goes down; 'k' is weight 1 against weight 4:
  // weight 1's pan down with the key inside, level with it out.
  const char* kDown[5] = {"", "-LRk", "R-RR", "LL-L", "kLR-"};
  // [taken off][stays]: whether the removal sounds.
  const char* kSounds[5] = {"", "-yny", "n-nn", "yy-y", "yyn-"};
  for (bool keyOut : {false, true})
    for (int l = 1; l <= 4; ++l)
      for (int r = 1; r <= 4; ++r) {
        if (l == r) continue;
        SCOPED_TRACE("weight " + std::to_string(l) + " left, " + std::to_string(r) + " right" +
                     (keyOut ? ", the key out" : ""));
        char down = kDown[l][r - 1];
        if (down == 'k') down = keyOut ? '=' : l == 1 ? 'L' : 'R';
        for (const char* takenOff : {"panLeft", "panRight"}) {
          Building s(allFour(keyOut));
          s.visit("right_bank_tennbinn", "right_bank");
          EXPECT_TRUE(beamAndPans(s).empty());  // level, empty
          put(s, l, "panLeft");
          EXPECT_EQ(beamAndPans(s), onePan(l, "Left"));
          put(s, r, "panRight");
          EXPECT_EQ(beamAndPans(s), twoPans(l, r, down));
          EXPECT_EQ(s.channelsOf(s.snd().tennbinn_put_sound), (std::vector<int>{8}));
          EXPECT_FALSE(inPanel(kSlotOf[l]));
          EXPECT_FALSE(inPanel(kSlotOf[r]));
          const bool left = std::string(takenOff) == "panLeft";
          const int off = left ? l : r, stays = left ? r : l;
          ASSERT_TRUE(s.h.tapName(takenOff));
          const bool sounds = kSounds[off][stays - 1] == 'y';
          EXPECT_EQ(s.channelsOf(s.snd().tennbinn_put_sound), sounds ? std::vector<int>{12} : std::vector<int>{})
              << "taking " << off << " off";
          EXPECT_EQ(beamAndPans(s), onePan(stays, left ? "Right" : "Left"));
          EXPECT_TRUE(inPanel(kSlotOf[off]));
          EXPECT_TRUE(panel().isOpen());
        }
      }
}

TEST(ConcreateBalance, OneWeightAloneAlwaysTiltsItsPan) {
  for (int w = 1; w <= 4; ++w)
    for (const char* pan : {"Left", "Right"}) {
      SCOPED_TRACE(std::to_string(w) + pan);
      Building s(allFour());
      s.visit("right_bank_tennbinn", "right_bank");
      put(s, w, (std::string("pan") + pan).c_str());
      EXPECT_EQ(beamAndPans(s), onePan(w, pan));
      EXPECT_EQ(s.channelsOf(s.snd().tennbinn_put_sound), (std::vector<int>{7}));
      ASSERT_TRUE(s.h.tapName(std::string("pan") + pan));
      EXPECT_TRUE(beamAndPans(s).empty());
      EXPECT_EQ(s.channelsOf(s.snd().tennbinn_put_sound), (std::vector<int>{12}));
      EXPECT_EQ(s.saved()["item"], allFour()["item"]);
    }
}

// A loaded pan or space gives its weight back whatever is selected; an empty
// one takes only a weight.
TEST(ConcreateBalance, WhatATapDoesBySelection) {
  Building s(withWeights({kWeight1, kWeight3, kSmallKey, kRuler}));
  s.visit("right_bank_tennbinn", "right_bank");
  for (const char* z : {"panLeft", "panRight", "space1", "space4"}) {
    SCOPED_TRACE(z);
    for (int other : {0, int{kSmallKey}, int{kRuler}}) {
      if (other) {
        s.select(other);
      } else {
        panel().hide();
      }
      ASSERT_TRUE(s.h.tapName(z));
      EXPECT_TRUE(s.heard().empty()) << other;
      EXPECT_TRUE(beamAndPans(s).empty());
    }
    put(s, 1, z);
    s.select(kWeight3);
    ASSERT_TRUE(s.h.tapName(z));  // weight 1 comes off; weight 3 stays in the panel
    EXPECT_TRUE(inPanel(kWeight1));
    EXPECT_TRUE(inPanel(kWeight3));
    EXPECT_EQ(panel().getSelectItem(), 0);
    EXPECT_TRUE(beamAndPans(s).empty());
    for (int sp = 1; sp <= 4; ++sp) EXPECT_FALSE(s.seen("putW3S" + std::to_string(sp)));
    s.heard();
  }
  s.walk({{"backArrow", "right_bank"}});
  for (int sp = 1; sp <= 4; ++sp) EXPECT_EQ(s.saved()["put_space" + std::to_string(sp)], 0);
}

// Any weight on any space: its picture there, the field, the panel.
TEST(ConcreateBalance, WeightsOnTheSpaces) {
  for (int w = 1; w <= 4; ++w)
    for (int sp = 1; sp <= 4; ++sp) {
      SCOPED_TRACE("weight " + std::to_string(w) + " on space " + std::to_string(sp));
      Building s(allFour());
      s.visit("right_bank_tennbinn", "right_bank");
      const std::string zone = "space" + std::to_string(sp), picture = "putW" + std::to_string(w) + "S" + zone.substr(5);
      put(s, w, zone.c_str());
      EXPECT_EQ(s.channelsOf(s.snd().omori_put_sound), (std::vector<int>{7}));
      EXPECT_TRUE(s.seen(picture));
      EXPECT_EQ(s.get(picture)->path,
                "img/concreate/put_omori" + std::to_string(w) + "_" + std::to_string(sp) + ".png");
      EXPECT_FALSE(inPanel(kSlotOf[w]));
      EXPECT_TRUE(panel().isOpen());
      EXPECT_TRUE(beamAndPans(s).empty());  // the spaces move no beam
      s.walk({{"backArrow", "right_bank"}});
      EXPECT_EQ(s.saved()["put_space" + std::to_string(sp)], w);
      EXPECT_EQ(s.saved()["item"][kSlotOf[w] - 1], 0);
      EXPECT_EQ(s.saved()["bank_down"], 0);
      // Back on the balance it still lies there; a tap takes it off.
      s.walk({{"balance", "right_bank_tennbinn"}});
      EXPECT_TRUE(s.seen(picture));
      ASSERT_TRUE(s.h.tapName(zone));
      EXPECT_EQ(s.channelsOf(s.snd().omori_put_sound), (std::vector<int>{7}));
      EXPECT_FALSE(s.seen(picture));
      EXPECT_TRUE(inPanel(kSlotOf[w]));
      s.walk({{"backArrow", "right_bank"}});
      EXPECT_EQ(s.saved()["put_space" + std::to_string(sp)], 0);
      EXPECT_EQ(s.saved()["item"], allFour()["item"]);
    }
}

TEST(ConcreateBalance, TheTwoRotations) {
  Building s(allFour());
  s.visit("right_bank_tennbinn", "right_bank");
  const std::string click = Building::file(s.snd().tennbinn_put_sound);
  const std::string thud = Building::file(s.snd().omori_put_sound);
  // Puts on the pans and puts on and takings off the spaces share one rotation.
  Heard heard;
  auto keep = [&] {
    for (const auto& p : s.heard()) heard.push_back(p);
  };
  put(s, 1, "panLeft");
  keep();
  put(s, 2, "space1");
  keep();
  ASSERT_TRUE(s.h.tapName("space1"));
  keep();
  put(s, 3, "space2");
  keep();
  put(s, 4, "panRight");
  keep();
  ASSERT_TRUE(s.h.tapName("space2"));
  keep();
  EXPECT_EQ(heard, (Heard{{7, click}, {8, thud}, {9, thud}, {10, thud}, {6, click}, {7, thud}}));
  // Takings off the pans that sound have their own.
  std::vector<int> off;
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(s.h.tapName("panRight"));  // weight 4 off from against weight 1: sounds
    for (int ch : s.channelsOf(s.snd().tennbinn_put_sound)) off.push_back(ch);
    put(s, 4, "panRight");
    s.heard();
  }
  EXPECT_EQ(off, (std::vector<int>{12, 13, 14, 15, 11, 12}));
}

// The order solves at the put that completes it, with the key inside weight 1.
TEST(ConcreateBalance, TheOrderSolvesAtItsLastPut) {
  for (int last = 1; last <= 4; ++last) {
    SCOPED_TRACE("weight " + std::to_string(last) + " last");
    Building s(allFour());
    s.visit("right_bank_tennbinn", "right_bank");
    const int spaceOf[] = {0, 2, 4, 1, 3};  // by weight
    for (int w : {3, 1, 4, 2}) {
      if (w == last) continue;
      put(s, w, ("space" + std::to_string(spaceOf[w])).c_str());
    }
    EXPECT_TRUE(s.touchable("backArrow"));
    s.heard();
    put(s, last, ("space" + std::to_string(spaceOf[last])).c_str());
    EXPECT_FALSE(s.touchable("backArrow"));
    EXPECT_EQ(s.get("lowered1")->alpha, 0);
  }
}

TEST(ConcreateBalance, WithTheKeyOutTheOrderDoesNothingUntilItIsBackIn) {
  Building s(allFour(true));
  s.visit("right_bank_tennbinn", "right_bank");
  // A wrong weight on the last space first.
  put(s, 3, "space1");
  put(s, 1, "space2");
  put(s, 2, "space3");
  ASSERT_TRUE(s.h.tapName("space3"));
  put(s, 4, "space3");
  put(s, 2, "space4");
  EXPECT_TRUE(s.touchable("backArrow"));
  EXPECT_FALSE(s.obj("lowered1"));
  // Weight 1 off, the key back into it on its page, weight 1 back: solved.
  ASSERT_TRUE(s.h.tapName("space2"));
  s.openPage(kWeight1);
  ASSERT_TRUE(s.h.tapName("toBack"));
  ASSERT_TRUE(s.h.tapName("lidOpen"));
  s.h.advance(400);
  ASSERT_TRUE(s.h.tapName("item9"));
  ASSERT_TRUE(s.h.tapName("compartment"));
  ASSERT_FALSE(inPanel(kSmallKey));
  ASSERT_TRUE(s.h.tapName("pageClose"));
  s.heard();
  put(s, 1, "space2");
  EXPECT_FALSE(s.touchable("backArrow"));
  ASSERT_TRUE(s.obj("lowered1"));
}

// The spaces sink: the freeze, the two lowering pictures, the weights gone,
// the exit key, the thaw.
TEST(ConcreateBalance, TheSolvedSequence) {
  Building s(allFour());
  s.visit("right_bank_tennbinn", "right_bank");
  put(s, 3, "space1");
  put(s, 1, "space2");
  put(s, 4, "space3");
  s.heard();
  put(s, 2, "space4");
  const double t0 = s.now();
  const auto top = [&] { return s.h.engine().scenes.current()->group->children().back(); };
  EXPECT_EQ(s.channelsOf(s.snd().omori_put_sound), (std::vector<int>{10}));
  for (const char* z : {"panLeft", "panRight", "space1", "space4", "circleLock", "exitKey", "backArrow", "panelButton",
                        "backToOpeningButton"})
    EXPECT_FALSE(s.touchable(z)) << z;
  EXPECT_FALSE(panel().isOpen());
  const eng::Obj first = s.obj("lowered1");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->path, "img/concreate/bank_omori_last_1.jpg");
  EXPECT_EQ(top(), first);
  EXPECT_FLOAT_EQ(first->alpha, 0);
  EXPECT_FALSE(s.obj("lowered2"));

  s.since(t0, 766);
  EXPECT_FALSE(s.obj("lowered2"));
  s.since(t0, 800);
  const eng::Obj second = s.obj("lowered2");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->path, "img/concreate/bank_omori_last_2.jpg");
  EXPECT_FLOAT_EQ(second->alpha, 0);
  EXPECT_EQ(top(), s.obj("exitKeyPic"));  // brought above it
  EXPECT_EQ(s.heard(), (Heard{{15, Building::file(s.snd().saigo_sikake_sound)}}));
  s.since(t0, 1100);
  EXPECT_GT(first->alpha, 0);
  EXPECT_LT(first->alpha, 0.5f);  // easing in
  s.since(t0, 1400);
  EXPECT_FLOAT_EQ(first->alpha, 1);
  EXPECT_TRUE(s.seen("putW3S1"));

  s.since(t0, 1966);
  EXPECT_TRUE(s.seen("putW2S4"));
  s.since(t0, 2000);
  for (const char* w : {"putW3S1", "putW1S2", "putW4S3", "putW2S4"}) EXPECT_FALSE(s.seen(w)) << w;
  s.since(t0, 2300);
  EXPECT_NEAR(second->alpha, 0.5f, 0.06f);  // linear
  EXPECT_NEAR(s.get("exitKeyPic")->alpha, 0.5f, 0.06f);
  EXPECT_FALSE(s.touchable("exitKey"));

  s.since(t0, 2600);
  EXPECT_FLOAT_EQ(second->alpha, 1);
  EXPECT_EQ(top(), s.obj("exitKey"));
  EXPECT_TRUE(s.touchable("exitKey"));
  EXPECT_TRUE(s.touchable("circleLock"));
  for (const char* z : {"panLeft", "panRight", "space1", "space2", "space3", "space4"}) EXPECT_FALSE(s.touchable(z));
  s.since(t0, 3100);
  EXPECT_FLOAT_EQ(s.get("backArrow")->alpha, 0.8f);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(panel().itemButton->alpha, 0.8f);
  // The back arrow went to the top too, under the exit key's zone.
  const auto& kids = s.h.engine().scenes.current()->group->children();
  EXPECT_EQ(kids[kids.size() - 2], s.obj("backArrow"));

  // The exit key.
  s.heard();
  ASSERT_TRUE(s.h.tapName("exitKey"));
  EXPECT_EQ(s.heard(), (Heard{{30, Building::file(s.snd().item_get_sound)}}));
  EXPECT_EQ(s.get("closeUp")->path, "img/concreate/item_last_key.png");
  EXPECT_FALSE(s.seen("exitKeyPic"));
  EXPECT_FALSE(s.touchable("exitKey"));
  s.h.advance(50);
  ASSERT_TRUE(s.h.tapName("closeUp"));
  s.walk({{"backArrow", "right_bank"}});
  const eng::Json saved = s.saved();
  EXPECT_EQ(saved["bank_down"], 1);
  EXPECT_EQ(saved["item_last_key"], 1);
  EXPECT_EQ(saved["item"], carrying({kExitKey}));
  const int order[] = {3, 1, 4, 2};
  for (int sp = 1; sp <= 4; ++sp) EXPECT_EQ(saved["put_space" + std::to_string(sp)], order[sp - 1]);
}

// Built solved: the lowered spaces, the exit key until it is taken; the pans
// and spaces take no touches.
TEST(ConcreateBalance, BuiltSolved) {
  for (int taken : {0, 1}) {
    SCOPED_TRACE(taken ? "the key taken" : "the key waiting");
    Building s(withWeights({}, {{"bank_down", 1}, {"item_last_key", taken}, {"put_space1", 3}, {"put_space2", 1},
                                {"put_space3", 4}, {"put_space4", 2}}));
    s.visit("right_bank_tennbinn", "right_bank");
    for (const char* l : {"lowered1", "lowered2"}) {
      EXPECT_TRUE(s.seen(l)) << l;
      EXPECT_FLOAT_EQ(s.get(l)->alpha, 1);
    }
    for (int w = 1; w <= 4; ++w)
      for (int sp = 1; sp <= 4; ++sp) EXPECT_FALSE(s.seen("putW" + std::to_string(w) + "S" + std::to_string(sp)));
    for (const char* z : {"panLeft", "panRight", "space1", "space2", "space3", "space4"}) EXPECT_FALSE(s.touchable(z));
    EXPECT_EQ(s.seen("exitKeyPic"), !taken);
    EXPECT_EQ(s.touchable("exitKey"), !taken);
    for (const char* m : {"markH", "markArrow", "markL"}) EXPECT_FLOAT_EQ(s.get(m)->alpha, 0.6f);
    s.walk({{"circleLock", "right_bank_maru"}, {"backArrow", "right_bank_tennbinn"}, {"backArrow", "right_bank"}});
  }
}

// Weights on the pans go back to the panel by every way out, before the
// record is written; the spaces keep theirs.
TEST(ConcreateBalance, EveryWayOutEmptiesThePans) {
  struct Way {
    const char* name;
    std::function<void(Building&)> leave;
  };
  const Way ways[] = {
      {"back arrow", [](Building& s) { s.walk({{"backArrow", "right_bank"}}); }},
      {"circle lock",
       [](Building& s) {
         panel().hide();  // the strip lies over the drawer
         s.h.advance(500);
         s.walk({{"circleLock", "right_bank_maru"}});
       }},
      {"menu", [](Building& s) { s.menuToTitle(); }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    Building s(allFour());
    s.visit("right_bank_tennbinn", "right_bank");
    put(s, 1, "panLeft");
    put(s, 3, "panRight");
    put(s, 2, "space4");
    w.leave(s);
    if (::testing::Test::HasFatalFailure()) return;
    const eng::Json saved = s.saved();
    EXPECT_EQ(saved["item"], carrying({kWeight1, kWeight3, kWeight4}));
    EXPECT_EQ(saved["put_space4"], 2);
    if (std::string(w.name) == "menu") continue;
    // In the next view the panel shows them; back on the balance the pans are empty.
    ASSERT_TRUE(s.h.tapName("panelButton"));
    EXPECT_TRUE(inPanel(kWeight1));
    EXPECT_TRUE(inPanel(kWeight3));
    EXPECT_FALSE(inPanel(kWeight2));
    panel().hide();
    s.h.engine().scenes.gotoScene(view("right_bank_tennbinn"), {.data = s.h.engine().scenes.current()->params.data});
    EXPECT_TRUE(beamAndPans(s).empty());
    EXPECT_TRUE(s.seen("putW2S4"));
  }
}

}  // namespace
