// The abandoned building's item pages: the plain ones, the weights turned
// over, the small key out of weight 1 and back, the telescope extended, the
// memo opened and cut, the ruler extended and folded, weight 4's mark.
#include <gtest/gtest.h>

#include <functional>

#include "concreate_support.h"

using concreatetest::Building;
using concreatetest::buildingRecord;
using concreatetest::carrying;
using concreatetest::Heard;
using concreatetest::view;
using game::G;
using namespace game::concreate;  // item slots

namespace {

game::ItemPanel& panel() { return *G().itemPanelHandler; }
// Whether the strip shows the item of that slot.
bool inPanel(int slot) { return panel().itemButtons()[static_cast<size_t>(slot - 1)]->alpha == 1; }

// A game in progress that carries these items.
Building carryingOnly(std::initializer_list<int> slots) {
  return Building(buildingRecord({{"game_joutai", 1}, {"item", carrying(slots)}}));
}

// The item states as saved once the hub is left.
eng::Json savedItems(Building& s) {
  s.h.advance(50);
  s.h.tapName("closeUp");  // a close-up still shown goes first
  panel().hide();
  s.walk({{"exitDoor", "door"}});
  return s.saved()["item"];
}

// The box an object covers on the screen (its turn included).
struct Area {
  float l, t, r, b;
};
Area areaOf(const eng::Obj& o) {
  Area a{1e9f, 1e9f, -1e9f, -1e9f};
  for (float fx : {0.f, 1.f})
    for (float fy : {0.f, 1.f}) {
      float x = 0, y = 0;
      o->worldTransform().apply(o->boxLeft() + fx * o->width, o->boxTop() + fy * o->height, x, y);
      a = {std::min(a.l, x), std::min(a.t, y), std::max(a.r, x), std::max(a.b, y)};
    }
  return a;
}

// The page's objects that answer touches or taps, by name.
std::vector<std::string> listeners() {
  std::vector<std::string> out;
  std::function<void(const eng::Obj&)> walk = [&](const eng::Obj& o) {
    if (o->takesInput() && (o->kind == eng::Kind::Button || o->onTouch || o->onTap)) out.push_back(o->name);
    for (const auto& c : o->children()) walk(c);
  };
  walk(G().pickUpImgGroup);
  return out;
}

TEST(ConcreateViewer, EveryPageInTheStagesLook) {
  const char* pictures[] = {
      "item_omori1.png",  "item_omori2.png",    "item_hasigo.png",   "item_bouennkyou.png",
      "item_memo.png",    "item_hasami.png",    "item_himo.png",     "item_omori3.png",
      "item_key_b.png",   "item_monosasi.png",  "item_omori4.png",   "item_last_key.png",
      "item_bouennkyou_nobasu.png", "item_monosasi_nobasu.png", "item_memo_open.png", "item_memo_cut.png"};
  Building s(buildingRecord({{"item", carrying({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})}}));
  s.enter();
  for (int slot = 1; slot <= 16; ++slot) {
    SCOPED_TRACE(slot);
    if (slot <= 12) {
      s.openPage(slot);  // through the panel, as a player does
    } else {
      panel().viewer()->viewItem[static_cast<size_t>(slot - 1)]();  // its form is not carried here
    }
    const eng::Obj page = G().pickUpImgGroup;
    ASSERT_TRUE(page);
    EXPECT_EQ(page->parent(), s.h.engine().root.get());
    const auto& kids = page->children();
    ASSERT_GE(kids.size(), 4u);
    // Screen, back picture, item picture, close button, from the bottom.
    EXPECT_EQ(kids[0]->name, "pageScreen");
    EXPECT_EQ(kids[0]->fill, (eng::Color{50, 50, 50}));
    EXPECT_EQ(kids[0]->fillOpacity, 50);
    EXPECT_FLOAT_EQ(kids[0]->width, 480);
    EXPECT_FLOAT_EQ(kids[0]->height, 272);
    EXPECT_EQ(kids[1]->path, "img/back_002.png");
    EXPECT_FLOAT_EQ(kids[1]->alpha, 0.5f);
    EXPECT_EQ(kids[2]->path, std::string("img/concreate/") + pictures[slot - 1]);
    EXPECT_FLOAT_EQ(kids[2]->width, 200);
    EXPECT_FLOAT_EQ(kids[2]->x, 240);
    EXPECT_FLOAT_EQ(kids[2]->y, 140);
    EXPECT_EQ(kids[3]->name, "pageClose");
    // Above the panel and the menu button.
    EXPECT_GT(std::find(s.h.engine().root->children().begin(), s.h.engine().root->children().end(), page) -
                  std::find(s.h.engine().root->children().begin(), s.h.engine().root->children().end(),
                            panel().group()),
              0);
  }
  // Seven pages only show their item: nothing on them answers but the close.
  for (int slot : {kLadder, kScissors, kString, kWeight3, kSmallKey, kExitKey, kCutMemo}) {
    SCOPED_TRACE(slot);
    panel().viewer()->viewItem[static_cast<size_t>(slot - 1)]();
    EXPECT_EQ(listeners(), (std::vector<std::string>{"pageScreen", "pageBack", "pageClose"})) << slot;
    s.heard();
    s.h.tap(240, 140);
    EXPECT_TRUE(G().pickUpImgGroup);
    EXPECT_TRUE(s.heard().empty());
  }
  // Closing plays the click and hides the viewer text.
  G().itemText->alpha = 0.8f;
  ASSERT_TRUE(s.h.tapName("pageClose"));
  EXPECT_FALSE(G().pickUpImgGroup);
  EXPECT_EQ(s.heard(), (Heard{{29, Building::file(s.snd().button_sound)}}));
  EXPECT_FLOAT_EQ(G().itemText->alpha, 0);
}

// Weights 1, 2 and 4 turn over by their two arrows, standing upright at the
// weight's left; the page opens on the front every time.
TEST(ConcreateViewer, WeightsTurnOver) {
  struct Weight {
    int slot;
    const char* back;           // the back's picture
    const char* frontZone;      // shown with the front ("" none)
    const char* backZone;       // shown with the back
  };
  const Weight weights[] = {{kWeight1, "weight1Back", "", "lidOpen"},
                            {kWeight2, "weight2Back", "hookButton", ""},
                            {kWeight4, "weight4Back", "", "notEqualMark"}};
  Building s = carryingOnly({kWeight1, kWeight2, kWeight4});
  s.enter();
  for (const Weight& w : weights) {
    SCOPED_TRACE(w.slot);
    s.openPage(w.slot);
    const Area toBack = areaOf(s.obj("toBack")), toFront = areaOf(s.obj("toFront"));
    EXPECT_NEAR(toBack.l, 120, 0.01);
    EXPECT_NEAR(toBack.r, 160, 0.01);
    EXPECT_NEAR(toBack.t, 121, 0.01);
    EXPECT_NEAR(toBack.b, 201, 0.01);
    EXPECT_NEAR(toFront.t, 127, 0.01);
    EXPECT_NEAR(toFront.b, 207, 0.01);
    EXPECT_FLOAT_EQ(s.get("toBack")->rotation, -90);
    EXPECT_FLOAT_EQ(s.get("toBack")->alpha, 0.8f);
    EXPECT_EQ(s.get("toBack")->path, "img/yajirusi_000.png");
    EXPECT_EQ(s.get("toFront")->path, "img/yajirusi_001.png");
    for (int turn = 0; turn < 2; ++turn) {
      EXPECT_TRUE(s.seen("item"));
      EXPECT_FALSE(s.seen(w.back));
      EXPECT_TRUE(s.touchable("toBack"));
      EXPECT_FALSE(s.touchable("toFront"));
      if (*w.frontZone) {
        EXPECT_TRUE(s.touchable(w.frontZone));
      }
      if (*w.backZone) {
        EXPECT_FALSE(s.touchable(w.backZone));
      }
      ASSERT_TRUE(s.h.tapName("toBack"));
      EXPECT_FALSE(s.seen("item"));
      EXPECT_TRUE(s.seen(w.back));
      EXPECT_FALSE(s.touchable("toBack"));
      EXPECT_TRUE(s.touchable("toFront"));
      if (*w.frontZone) {
        EXPECT_FALSE(s.touchable(w.frontZone));
      }
      if (*w.backZone) {
        EXPECT_TRUE(s.touchable(w.backZone));
      }
      if (turn == 0) {
        ASSERT_TRUE(s.h.tapName("toFront"));
      } else {
        s.openPage(w.slot);  // a new page starts on the front
      }
    }
    EXPECT_TRUE(s.heard().empty());  // turning makes no sound
    EXPECT_TRUE(G().pickUpImgGroup);
  }
}

TEST(ConcreateViewer, SmallKeyOutOfWeightOneAndBack) {
  Building s = carryingOnly({kWeight1});
  s.enter();
  s.openPage(kWeight1);
  ASSERT_TRUE(s.h.tapName("toBack"));
  EXPECT_TRUE(s.seen("weight1Back"));
  EXPECT_FALSE(s.touchable("compartment"));
  ASSERT_TRUE(s.h.tapName("lidOpen"));
  const std::string lidSound = Building::file(s.snd().omori1_open_sound);
  EXPECT_EQ(s.heard(), (Heard{{3, lidSound}}));
  EXPECT_TRUE(s.seen("weight1BackOpen"));
  EXPECT_FALSE(s.seen("weight1Back"));
  EXPECT_TRUE(s.seen("keyInCompartment"));  // it lies there from the start
  EXPECT_FALSE(s.touchable("lidOpen"));
  EXPECT_TRUE(s.touchable("lidClose"));

  // Taken out whatever is selected (weight 1 is, from opening its page).
  ASSERT_EQ(panel().getSelectItem(), kWeight1);
  ASSERT_TRUE(s.h.tapName("compartment"));
  EXPECT_EQ(s.heard(), (Heard{{30, Building::file(s.snd().item_get_sound)}}));
  EXPECT_FALSE(s.seen("keyInCompartment"));
  EXPECT_EQ(s.get("closeUp")->path, "img/concreate/item_key_b.png");
  EXPECT_TRUE(panel().isOpen());
  EXPECT_TRUE(inPanel(kSmallKey));
  EXPECT_EQ(panel().getSelectItem(), 0);
  EXPECT_TRUE(G().pickUpImgGroup);  // the page stays under the close-up
  s.h.advance(50);
  ASSERT_TRUE(s.h.tapName("closeUp"));
  EXPECT_FALSE(s.obj("closeUp"));

  // With the key out and not selected the compartment does nothing.
  s.heard();
  ASSERT_TRUE(s.h.tapName("compartment"));
  EXPECT_TRUE(s.heard().empty());
  EXPECT_FALSE(s.seen("keyInCompartment"));
  EXPECT_TRUE(inPanel(kSmallKey));

  // Selected by one tap in the panel, it goes back in.
  s.h.advance(400);
  ASSERT_TRUE(s.h.tapName("item9"));
  EXPECT_EQ(panel().getSelectItem(), kSmallKey);
  EXPECT_TRUE(G().pickUpImgGroup);
  s.heard();
  ASSERT_TRUE(s.h.tapName("compartment"));
  EXPECT_EQ(s.heard(), (Heard{{5, Building::file(s.snd().key_put_sound)}}));
  EXPECT_TRUE(s.seen("keyInCompartment"));
  EXPECT_FALSE(inPanel(kSmallKey));
  EXPECT_EQ(panel().getSelectItem(), 0);

  // The lid shuts where it overlaps the arrow to the front.
  s.h.tap(140, 150);
  EXPECT_EQ(s.heard(), (Heard{{4, lidSound}}));
  EXPECT_TRUE(s.seen("weight1Back"));
  EXPECT_FALSE(s.seen("keyInCompartment"));
  EXPECT_TRUE(s.touchable("toFront"));
  // To the front (by the arrow's foot, clear of the lid) and back again: the lid is shut.
  ASSERT_TRUE(s.h.tapName("lidOpen"));
  s.h.tap(140, 204);
  ASSERT_TRUE(s.seen("item"));
  ASSERT_TRUE(s.h.tapName("toBack"));
  EXPECT_TRUE(s.seen("weight1Back"));
  EXPECT_FALSE(s.seen("weight1BackOpen"));
  EXPECT_EQ(savedItems(s), carrying({kWeight1}));
}

TEST(ConcreateViewer, SmallKeyTakenOutIsSaved) {
  Building s = carryingOnly({kWeight1});
  s.enter();
  s.openPage(kWeight1);
  for (const char* z : {"toBack", "lidOpen", "compartment"}) ASSERT_TRUE(s.h.tapName(z)) << z;
  EXPECT_EQ(savedItems(s), carrying({kWeight1, kSmallKey}));
  // A later page of weight 1 shows the compartment empty.
  s.walk({{"backArrow", "main"}});
  s.openPage(kWeight1);
  for (const char* z : {"toBack", "lidOpen"}) ASSERT_TRUE(s.h.tapName(z)) << z;
  EXPECT_FALSE(s.seen("keyInCompartment"));
}

TEST(ConcreateViewer, WeightTwosHookButtonClicksOnItsRotation) {
  Building s = carryingOnly({kWeight2});
  s.enter();
  s.openPage(kWeight2);
  const std::string click = Building::file(s.snd().door_1_sound);
  for (int ch : {2, 3, 4, 5, 1, 2}) {
    ASSERT_TRUE(s.h.pressName("hookButton"));
    EXPECT_EQ(s.heard(), (Heard{{ch, click}}));
    EXPECT_TRUE(s.seen("weight2Pressed"));
    EXPECT_FALSE(s.seen("item"));
    s.h.releaseName("hookButton");
    EXPECT_FALSE(s.seen("weight2Pressed"));
    EXPECT_TRUE(s.seen("item"));
  }
  ASSERT_TRUE(s.h.pressName("hookButton"));
  s.h.move(250, 150);
  EXPECT_FALSE(s.seen("weight2Pressed"));
  EXPECT_TRUE(s.seen("item"));
  s.h.release(250, 150);
  EXPECT_TRUE(G().pickUpImgGroup);
  // Each page starts its rotation afresh.
  ASSERT_TRUE(s.h.tapName("pageClose"));
  s.openPage(kWeight2);
  ASSERT_TRUE(s.h.pressName("hookButton"));
  EXPECT_EQ(s.heard(), (Heard{{2, click}}));
  s.h.releaseName("hookButton");
}

TEST(ConcreateViewer, WeightFoursMarkSpeaksInTheViewerText) {
  Building s = carryingOnly({kWeight4});
  s.enter();
  s.openPage(kWeight4);
  ASSERT_TRUE(s.h.tapName("toBack"));
  ASSERT_TRUE(s.h.pressName("notEqualMark"));
  const eng::Obj t = G().itemText;
  EXPECT_EQ(t->text, "ノットイコールの記号だ");
  EXPECT_FLOAT_EQ(t->x, 145);
  EXPECT_FLOAT_EQ(t->y, 45);
  EXPECT_EQ(t->textColor, (eng::Color{200, 200, 200}));
  s.h.releaseName("notEqualMark");
  s.h.advance(300);
  EXPECT_FLOAT_EQ(t->alpha, 0.8f);
  EXPECT_FLOAT_EQ(G().gameTextBack->alpha, 0);  // no backdrop
  EXPECT_GT(std::find(s.h.engine().root->children().begin(), s.h.engine().root->children().end(), t) -
                std::find(s.h.engine().root->children().begin(), s.h.engine().root->children().end(),
                          G().pickUpImgGroup),
            0);
  // It stays while the back shows, and fades in 300 ms as the front comes up.
  s.h.advance(2000);
  EXPECT_FLOAT_EQ(t->alpha, 0.8f);
  ASSERT_TRUE(s.h.tapName("toFront"));
  s.h.advance(150);
  EXPECT_GT(t->alpha, 0.2f);
  EXPECT_LT(t->alpha, 0.6f);
  s.h.advance(200);
  EXPECT_FLOAT_EQ(t->alpha, 0);
  // Closing the page puts it out at once.
  ASSERT_TRUE(s.h.tapName("toBack"));
  ASSERT_TRUE(s.h.tapName("notEqualMark"));
  s.h.advance(300);
  ASSERT_TRUE(s.h.tapName("pageClose"));
  EXPECT_FLOAT_EQ(t->alpha, 0);
}

TEST(ConcreateViewer, TelescopeExtendsOnceThenTurnsOver) {
  Building s = carryingOnly({kTelescope});
  s.enter();
  s.openPage(kTelescope);
  ASSERT_TRUE(s.h.tapName("telescopeZone"));
  EXPECT_EQ(s.heard(), (Heard{{2, Building::file(s.snd().nobasu_sound)}}));
  EXPECT_TRUE(s.seen("telescopeLong"));
  EXPECT_FALSE(s.seen("item"));
  // The extended telescope stands at the telescope's place, selected.
  EXPECT_FALSE(inPanel(kTelescope));
  EXPECT_TRUE(inPanel(kLongTelescope));
  EXPECT_EQ(panel().getSelectItem(), kLongTelescope);
  EXPECT_FLOAT_EQ(panel().frame()->x, panel().itemX(kTelescope));
  // Its back, then its front, in turn; no sound, nothing changes in the panel.
  for (bool back : {true, false, true}) {
    ASSERT_TRUE(s.h.tapName("telescopeZone"));
    EXPECT_EQ(s.seen("telescopeLongBack"), back);
    EXPECT_EQ(s.seen("telescopeLong"), !back);
  }
  EXPECT_TRUE(s.heard().empty());
  EXPECT_TRUE(inPanel(kLongTelescope));
  // The next tap in the panel opens the extended telescope's page, back first.
  ASSERT_TRUE(s.h.tapName("item13"));
  EXPECT_EQ(s.get("item")->path, "img/concreate/item_bouennkyou_nobasu.png");
  ASSERT_TRUE(s.h.tapName("telescopeZone"));
  EXPECT_TRUE(s.seen("telescopeLongBack"));
  EXPECT_FALSE(s.seen("item"));
  // The telescope itself is gone for good.
  EXPECT_FALSE(s.touchable("item4"));
  EXPECT_EQ(savedItems(s), carrying({kLongTelescope}));
}

TEST(ConcreateViewer, MemoOpensThenTheScissorsCutIt) {
  Building s = carryingOnly({kMemo, kScissors});
  s.enter();
  s.openPage(kMemo);
  // The first tap opens it whatever is selected.
  ASSERT_TRUE(s.h.tapName("item6"));
  ASSERT_EQ(panel().getSelectItem(), kScissors);
  s.heard();
  ASSERT_TRUE(s.h.tapName("memoZone"));
  EXPECT_EQ(s.heard(), (Heard{{2, Building::file(s.snd().book_sound)}}));
  EXPECT_TRUE(s.seen("memoOpen"));
  EXPECT_FALSE(s.seen("item"));
  EXPECT_TRUE(inPanel(kOpenedMemo));
  EXPECT_FALSE(inPanel(kMemo));
  EXPECT_EQ(panel().getSelectItem(), kOpenedMemo);
  // Without the scissors the opened memo does nothing.
  ASSERT_TRUE(s.h.tapName("memoZone"));
  EXPECT_TRUE(s.heard().empty());
  EXPECT_TRUE(s.seen("memoOpen"));

  // With them it is cut, behind a cover, for 1500 ms.
  ASSERT_TRUE(s.h.tapName("item6"));
  s.heard();
  ASSERT_TRUE(s.h.tapName("memoZone"));
  const double t0 = s.now();
  EXPECT_EQ(s.heard(), (Heard{{11, Building::file(s.snd().hasami_memo_sound)}}));
  EXPECT_TRUE(s.get("cuttingCover")->visibleInTree());
  EXPECT_TRUE(inPanel(kOpenedMemo));  // the panel shows the change only when the cut is done
  EXPECT_FALSE(inPanel(kCutMemo));
  // Nothing takes a touch meanwhile: the page, the panel, the menu button.
  for (auto [x, y] : {std::pair{364.f, 64.f}, {240.f, 140.f}, {251.f, 296.f}, {27.f, 92.f}, {240.f, 300.f}}) {
    s.h.tap(x, y);
    EXPECT_TRUE(G().pickUpImgGroup);
  }
  EXPECT_TRUE(s.heard().empty());
  EXPECT_FALSE(s.touchable("menuReturn"));
  s.since(t0, 1466);
  EXPECT_TRUE(s.get("cuttingCover")->visibleInTree());
  EXPECT_TRUE(s.seen("memoOpen"));
  s.since(t0, 1534);
  EXPECT_FALSE(s.get("cuttingCover")->visibleInTree());
  EXPECT_TRUE(s.seen("memoCut"));
  EXPECT_FALSE(s.seen("memoOpen"));
  EXPECT_TRUE(inPanel(kCutMemo));
  EXPECT_FALSE(inPanel(kOpenedMemo));
  EXPECT_TRUE(inPanel(kScissors));  // the scissors stay
  EXPECT_EQ(panel().getSelectItem(), 0);
  // Cut, the memo changes no more.
  ASSERT_TRUE(s.h.tapName("item6"));
  s.heard();
  ASSERT_TRUE(s.h.tapName("memoZone"));
  EXPECT_TRUE(s.heard().empty());
  EXPECT_EQ(savedItems(s), carrying({kScissors, kCutMemo}));
}

// The opened memo's own page cuts too; the cut memo's page only shows it.
TEST(ConcreateViewer, OpenedMemosPageCutsIt) {
  Building s = carryingOnly({kOpenedMemo, kScissors});
  s.enter();
  s.openPage(kOpenedMemo);
  ASSERT_TRUE(s.h.tapName("item6"));
  ASSERT_TRUE(s.h.tapName("memoZone"));
  s.h.advance(1600);
  EXPECT_TRUE(s.seen("memoCut"));
  EXPECT_TRUE(inPanel(kCutMemo));
  ASSERT_TRUE(s.h.tapName("item16"));
  ASSERT_TRUE(s.h.tapName("item16"));
  EXPECT_EQ(s.get("item")->path, "img/concreate/item_memo_cut.png");
  EXPECT_FALSE(s.obj("memoZone"));
}

TEST(ConcreateViewer, EveryTapOnARulerPageSwitchesItsForm) {
  for (int first : {kRuler, kLongRuler}) {
    SCOPED_TRACE(first);
    Building s = carryingOnly({first});
    s.enter();
    s.openPage(first);
    const std::string sound = Building::file(s.snd().monosasi_sound);
    bool extended = first == kLongRuler;
    for (int tap = 0; tap < 3; ++tap) {
      ASSERT_TRUE(s.h.tapName("rulerZone"));
      extended = !extended;
      EXPECT_EQ(s.heard(), (Heard{{extended ? 3 : 2, sound}}));
      EXPECT_EQ(s.seen("rulerLong"), extended);
      EXPECT_EQ(s.seen("rulerPic"), !extended);
      EXPECT_FALSE(s.seen("item"));
      EXPECT_EQ(inPanel(kLongRuler), extended);
      EXPECT_EQ(inPanel(kRuler), !extended);
      EXPECT_EQ(panel().getSelectItem(), extended ? kLongRuler : kRuler);
    }
    EXPECT_EQ(savedItems(s), carrying({extended ? kLongRuler : kRuler}));
  }
}

// The item zones reach below the back picture: a tap there works the zone
// and keeps the page.
TEST(ConcreateViewer, AnItemZoneBelowTheBackPictureWorksTheZone) {
  Building s = carryingOnly({kRuler});
  s.enter();
  s.openPage(kRuler);
  s.h.tap(240, 250);
  EXPECT_TRUE(G().pickUpImgGroup);
  EXPECT_TRUE(s.seen("rulerLong"));
  // Outside the zone the screen closes the page.
  s.h.tap(240, 265);
  EXPECT_FALSE(G().pickUpImgGroup);
}

// An open page lies over the menu button: a touch there closes the page.
TEST(ConcreateViewer, TheMenuButtonLiesUnderThePage) {
  Building s = carryingOnly({kLadder});
  s.enter();
  s.openPage(kLadder);
  s.h.tap(27, 92);
  EXPECT_FALSE(G().pickUpImgGroup);
  s.h.advance(300);
  EXPECT_FALSE(s.touchable("menuReturn"));
}

// A change of view removes the page; what was changed on it is saved.
TEST(ConcreateViewer, LeavingTheViewTakesThePageAndSavesItsChanges) {
  Building s = carryingOnly({kTelescope, kMemo});
  s.enter();
  s.openPage(kTelescope);
  ASSERT_TRUE(s.h.tapName("telescopeZone"));
  ASSERT_TRUE(s.h.tapName("item5"));
  ASSERT_TRUE(s.h.tapName("item5"));
  ASSERT_TRUE(s.h.tapName("memoZone"));
  ASSERT_TRUE(s.h.tapName("pageClose"));
  s.walk({{"rightWall", "right"}});
  EXPECT_FALSE(G().pickUpImgGroup);
  EXPECT_EQ(s.saved()["item"], carrying({kLongTelescope, kOpenedMemo}));
}

}  // namespace

namespace {

// With the item list's debug mode the pages' zones show red, and a press
// zone's tint comes and goes with its zone.
TEST(ConcreateViewer, DebugModeTintsTheZones) {
  Building s = carryingOnly({kWeight2, kRuler});
  s.enter();
  G().tintPageZones = true;  // as a debug item list sets it for the run
  auto tinted = [] {
    int n = 0;
    std::function<void(const eng::Obj&)> walk = [&](const eng::Obj& o) {
      if (o->kind == eng::Kind::Rect && o->fill == eng::Color{255, 0, 0} && o->fillOpacity == 125 &&
          o->visibleInTree())
        ++n;
      for (const auto& c : o->children()) walk(c);
    };
    walk(G().pickUpImgGroup);
    return n;
  };
  s.openPage(kRuler);
  EXPECT_EQ(tinted(), 1);
  s.openPage(kWeight2);
  EXPECT_EQ(tinted(), 1);
  ASSERT_TRUE(s.h.pressName("hookButton"));
  EXPECT_TRUE(s.seen("weight2Pressed"));
  s.h.releaseName("hookButton");
  ASSERT_TRUE(s.h.tapName("toBack"));
  EXPECT_EQ(tinted(), 0);
  EXPECT_FALSE(s.touchable("hookButton"));
}

}  // namespace
