// Into the tavern from the title, and around its first view, its two sides
// and the poker chips: the stage entry, the state pictures, `iti_jouhou`.
#include <gtest/gtest.h>

#include <algorithm>

#include "tavern_support.h"

using namespace taverntest;
using game::G;

namespace {

// Both helpers look the objects up in the shared game state at every call, so a test can sample
// the alpha again after each move of the clock without holding on to an object.
float buttonAlpha() { return G().itemPanelHandler->itemButton->alpha; }
float menuAlpha() { return G().backToOpeningButton->alpha; }
// A hidden ad is parked a full view height or more above the top edge, so the place tells whether
// it shows, not its alpha or visibility.
bool adShown(Tavern& s, const char* name) { return s.h.web().byName(name)->top > -G().H; }

// The entry is followed on one clock counted from the build of the first view. The checkpoints
// have to stay in ascending order, since each one only moves the same run further on.
TEST(TavernEntry, TimelineFromTheTitle) {
  // Slots are numbered from 1 and land at index slot - 1 in the panel. The three items chosen here
  // are slots 1, 5 and 14, so the first, a middle and the last one are covered.
  const eng::Json r = tavernRecord({{"item", carrying({{kOpener, 1}, {kHandle, 2}, {kDoorKey, 1}})}});
  Tavern s(r);
  s.enter(false);
  EXPECT_EQ(G().piLink, "pi.pickUpItemViewer_Tavern");
  EXPECT_EQ(G().adScene, "inGame");
  EXPECT_FLOAT_EQ(buttonAlpha(), 0);
  eng::Obj cover = s.obj("blackCover");
  // The cover is kept as an object here, because the later checks read its alpha down to 0 and the
  // taps in between must be judged against this same one.
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover->alpha, 1);
  EXPECT_EQ(cover->parent(), s.h.engine().scenes.current()->group.get());
  EXPECT_EQ(cover, s.h.engine().scenes.current()->group->children().back());  // above the logo and the zones
  EXPECT_EQ(s.saved()["game_joutai"], 0);  // nothing is saved before the first view is left

  s.sinceMain(2550);
  eng::Obj logo = s.byPath("img/logo_tavern.png");
  ASSERT_TRUE(logo);
  EXPECT_NEAR(logo->alpha, 0.8f, 1e-3);
  EXPECT_FLOAT_EQ(logo->x, 240);
  EXPECT_FLOAT_EQ(logo->y, 110);
  EXPECT_FLOAT_EQ(logo->width, 250);
  EXPECT_FLOAT_EQ(logo->height, 110);

  // The cover swallows every tap while it can be seen at all.
  for (double at : {1000.0, 3000.0, 4950.0}) {
    s.sinceMain(at);
    EXPECT_GT(cover->alpha, 0) << at;
    // The result of the tap is left unchecked on purpose: what counts is that the view has not
    // changed afterwards, even at 4950 ms when the cover is almost clear.
    s.h.tapName("left");
    EXPECT_EQ(s.h.currentName(), view("Tavern_Main")) << at;
  }
  // Still at 4950 ms: the panel button is partway through its fade while the ad has not come yet.
  // At 5050 ms both must have arrived, which pins the end of the entry to a window of 100 ms.
  EXPECT_FALSE(adShown(s, "iconAd"));
  EXPECT_GT(buttonAlpha(), 0);
  EXPECT_LT(buttonAlpha(), 0.8f);
  s.sinceMain(5050);
  EXPECT_FLOAT_EQ(cover->alpha, 0);
  EXPECT_FLOAT_EQ(buttonAlpha(), 0.8f);
  EXPECT_FLOAT_EQ(menuAlpha(), 0.8f);
  EXPECT_TRUE(adShown(s, "iconAd"));
  EXPECT_FALSE(adShown(s, "bannerAd"));
  EXPECT_FALSE(adShown(s, "multiIconAd"));
  s.sinceMain(5600);
  EXPECT_FLOAT_EQ(logo->alpha, 0);

  // The panel holds the saved items at their places; slot 5 at 2 shows the handle too.
  ASSERT_TRUE(s.h.tapName("panelButton"));
  auto& panel = *G().itemPanelHandler;
  ASSERT_EQ(panel.itemButtons().size(), 14u);
  for (int slot = 1; slot <= 14; ++slot)
    EXPECT_FLOAT_EQ(panel.itemButtons()[slot - 1]->alpha, slot == 1 || slot == 5 || slot == 14 ? 1 : 0) << slot;
  EXPECT_EQ(panel.itemButtons()[13]->path, "img/antique/item_key_mini.png");
  // A slot is not a place on the strip: items that replace one another share an x, as the opener
  // and its key do. Moving one of such a pair means moving both.
  EXPECT_FLOAT_EQ(panel.itemX(kOpener), panel.itemX(kOpenerKey));
  EXPECT_FLOAT_EQ(panel.itemX(kMemo1), panel.itemX(kCombinedMemo));
  EXPECT_FLOAT_EQ(panel.itemX(kBoardGame), panel.itemX(kKeyBit));
  EXPECT_LT(panel.itemX(kScrewdriver), panel.itemX(kMemo1));  // place 3 before place 4
  EXPECT_EQ(s.getByPath("img/itemPanel_003_43248.png")->width, 425);  // the big strip

  // Leaving the first view marks the stage in progress.
  ASSERT_TRUE(s.h.tapName("panelButton"));
  s.walk({{"left", "Tavern_Left"}});
  EXPECT_EQ(s.saved()["game_joutai"], 1);
  EXPECT_EQ(s.saved()["item"], r["item"]);
}

TEST(TavernEntry, ComingBackToTheFirstViewIsNoNewEntry) {
  Tavern s;
  s.enter();
  // The panel's group is remembered to compare identity later: coming back must keep this very
  // object, not build an equal one.
  const eng::Obj panel = G().itemPanelHandler->group();
  for (const char* side : {"left", "right", "door"}) {
    SCOPED_TRACE(side);
    ASSERT_TRUE(s.h.tapName(side));
    // The menu button is dimmed by hand so that the 0.8 found after the return proves that coming
    // back sets it, and is not just a value left over.
    G().backToOpeningButton->alpha = 0.3f;
    ASSERT_TRUE(s.h.tapName("backArrow"));
    EXPECT_EQ(s.h.currentName(), view("Tavern_Main"));
    EXPECT_EQ(G().itemPanelHandler->group(), panel);
    EXPECT_FALSE(s.obj("blackCover"));
    EXPECT_FALSE(s.byPath("img/logo_tavern.png"));
    EXPECT_FLOAT_EQ(menuAlpha(), 0.8f);
    EXPECT_TRUE(s.touchable(side));  // at once
  }
  EXPECT_FALSE(s.obj("backArrow"));  // the first view has none
}

TEST(TavernEntry, ZonesAndBackArrows) {
  struct Step {
    const char* from;
    const char* zone;
    const char* to;
  };
  const Step steps[] = {
      {"Tavern_Main", "right", "Tavern_Right"},          {"Tavern_Main", "door", "Tavern_Door"},
      {"Tavern_Main", "left", "Tavern_Left"},            {"Tavern_Left", "bottleShelf", "Tavern_Alcohol"},
      {"Tavern_Left", "pokerChips", "Tavern_Pokerchip"}, {"Tavern_Left", "shelf", "Tavern_Left_Shelf"},
      {"Tavern_Left", "bank", "Tavern_Bank"},            {"Tavern_Left", "backArrow", "Tavern_Main"},
      {"Tavern_Right", "wall", "Tavern_Wall"},           {"Tavern_Right", "floorHatch", "Tavern_Floor"},
      {"Tavern_Right", "backArrow", "Tavern_Main"},      {"Tavern_Pokerchip", "backArrow", "Tavern_Left"},
      {"Tavern_Door", "backArrow", "Tavern_Main"},
  };
  Tavern s;
  s.enter();
  for (const Step& st : steps) {
    SCOPED_TRACE(std::string(st.from) + " " + st.zone);
    // Each step jumps straight to its starting view with a new record, so the rows do not depend
    // on one another or on their order. The first view reached this way is no stage entry, so its
    // zones answer at once.
    s.h.engine().scenes.gotoScene(view(st.from), {.data = std::make_shared<eng::Json>(tavernRecord())});
    ASSERT_TRUE(s.h.tapName(st.zone));
    EXPECT_EQ(s.h.currentName(), view(st.to));
  }
}

// Each of the four views, built from a record, shows exactly these of its
// state pictures.
TEST(TavernEntry, StatePicturesFollowTheRecord) {
  // The lists name the pictures that must be seen in each view; the check also demands that the
  // rest of that view's pictures are not seen.
  struct Case {
    const char* what;
    eng::Json record;
    std::vector<const char*> main, left, right;
  };
  // The rows combine a few conditions. With slot 1 and bank_key 2 the left side shows
  // bankHandlePic; with bank_key 5 it shows bankOpenPic and bankOpenHandlePic instead; with slot 0
  // the same bank_key 5 shows neither. The slotHandlePic needs slot 1 and an item_handle still at
  // 0.
  const Case cases[] = {
      {"a new stage", tavernRecord(), {"fittingPic", "driverPic"}, {"capPic", "fittingPic"}, {"driverPic"}},
      {"screwdriver taken, fitting freed, bottle opened",
       tavernRecord({{"item_driver", 1}, {"woodbox_kanagu", 1}, {"bottle", 1}}),
       {},
       {},
       {}},
      {"machine out, handle on it", tavernRecord({{"slot", 1}, {"item_driver", 1}}),
       {"slotPic", "slotHandlePic", "fittingPic"},
       {"capPic", "fittingPic", "slotPic", "slotHandlePic"},
       {}},
      {"bank opened, handle still on the machine", tavernRecord({{"slot", 1}, {"bank_key", 3}}),
       {"slotPic", "slotHandlePic", "fittingPic", "driverPic"},
       {"capPic", "fittingPic", "bankOpenPic", "slotPic", "slotHandlePic"},
       {"driverPic"}},
      {"handle screwed into the shut bank with the dice",
       tavernRecord({{"slot", 1}, {"item_handle", 2}, {"bank_key", 2}, {"woodbox_kanagu", 1}}),
       {"slotPic", "driverPic"},
       {"capPic", "bankHandlePic", "slotPic"},
       {"driverPic"}},
      {"handle in the panel, bank open and empty",
       tavernRecord({{"slot", 1}, {"item_handle", 1}, {"bank_key", 4}, {"woodbox_kanagu", 1}, {"bottle", 1}}),
       {"slotPic", "driverPic"},
       {"bankOpenPic", "slotPic"},
       {"driverPic"}},
      {"handle in the open bank", tavernRecord({{"slot", 1}, {"item_handle", 2}, {"bank_key", 5}}),
       {"slotPic", "fittingPic", "driverPic"},
       {"capPic", "fittingPic", "bankOpenPic", "bankOpenHandlePic", "slotPic"},
       {"driverPic"}},
      {"machine still boxed: no bank pictures whatever the lock says",
       tavernRecord({{"slot", 0}, {"item_handle", 1}, {"bank_key", 5}}),
       {"fittingPic", "driverPic"},
       {"capPic", "fittingPic"},
       {"driverPic"}},
  };
  // A new state picture must be added here as well as to the rows: a name that stands only in a
  // row is never looked at.
  const std::vector<const char*> mainPics = {"slotPic", "slotHandlePic", "fittingPic", "driverPic"};
  const std::vector<const char*> leftPics = {"capPic",   "bankOpenPic", "bankOpenHandlePic", "fittingPic",
                                             "bankHandlePic", "slotPic", "slotHandlePic"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tavern s(c.record);
    s.enter();
    auto check = [&](const std::vector<const char*>& shown, const std::vector<const char*>& all) {
      for (const char* n : all) {
        // The names are compared as strings, because equal literals need not share one address.
        const bool want = std::any_of(shown.begin(), shown.end(), [&](const char* x) { return std::string(x) == n; });
        EXPECT_EQ(s.seen(n), want) << s.h.currentName() << " " << n;
      }
    };
    check(c.main, mainPics);
    s.walk({{"left", "Tavern_Left"}});
    check(c.left, leftPics);
    s.walk({{"backArrow", "Tavern_Main"}, {"right", "Tavern_Right"}});
    check(c.right, {"driverPic"});
  }
}

// `iti_jouhou` after each build: the first view 1, the left side 9, the
// right side 6; the poker chips and the door leave it as it was.
TEST(TavernEntry, EachBuildWritesItsPlace) {
  // The run starts from 7, a value none of these views writes, so a leftover would show.
  Tavern s(tavernRecord({{"iti_jouhou", 7}, {"game_joutai", 1}}));
  s.enter();
  // The file is written as a view is left, so this gives the value as of the view just walked away
  // from, not the one now on screen. After left to pokerChips it reads 9, the left side's own
  // number.
  auto place = [&] { return s.saved()["iti_jouhou"]; };
  s.walk({{"left", "Tavern_Left"}});
  EXPECT_EQ(place(), 1);  // a value of an earlier run never outlives the first view
  s.walk({{"pokerChips", "Tavern_Pokerchip"}});
  EXPECT_EQ(place(), 9);
  s.walk({{"backArrow", "Tavern_Left"}});
  EXPECT_EQ(place(), 9);
  s.walk({{"backArrow", "Tavern_Main"}, {"right", "Tavern_Right"}});
  EXPECT_EQ(place(), 1);
  s.walk({{"floorHatch", "Tavern_Floor"}});
  EXPECT_EQ(place(), 6);
  s.walk({{"backArrow", "Tavern_Right"}, {"backArrow", "Tavern_Main"}, {"door", "Tavern_Door"}});
  // Three views were left on this walk and the last of them was the first view, so its 1 has
  // replaced the 6 of the right side.
  EXPECT_EQ(place(), 1);
  s.walk({{"backArrow", "Tavern_Main"}});
  EXPECT_EQ(place(), 1);
}

TEST(TavernEntry, PokerChipsSayWhatTheyAreAtEveryTap) {
  Tavern s;
  s.enter();
  s.walk({{"left", "Tavern_Left"}, {"pokerChips", "Tavern_Pokerchip"}});
  const eng::Obj text = G().gameTextZone;
  // Reading the sounds also empties the list, so what the walk played is dropped here and the
  // check at the end covers just the three taps.
  s.heard();
  for (int i = 0; i < 3; ++i) {
    // Without clearing, the second and third rounds would pass on the text of the first tap.
    text->text.clear();
    ASSERT_TRUE(s.h.tapName("chips"));
    EXPECT_EQ(text->text, "ポーカーチップが散らばっている・・・");
    EXPECT_FLOAT_EQ(text->x, 240 + 20);
    EXPECT_FLOAT_EQ(text->y, 20);
    EXPECT_EQ(text->type, "sceneMes");
    s.h.advance(300);
    EXPECT_NEAR(text->alpha, 0.6f, 1e-3);
    EXPECT_NEAR(G().gameTextBack->alpha, 0.6f, 1e-3);
  }
  EXPECT_TRUE(s.heard().empty());
  // Leaving fades the message out in 500 ms.
  s.walk({{"backArrow", "Tavern_Left"}});
  // The two steps add up to 550 ms: halfway the message must still be visible, and just past the
  // 500 ms it must be gone.
  s.h.advance(250);
  EXPECT_GT(text->alpha, 0);
  s.h.advance(300);
  EXPECT_FLOAT_EQ(text->alpha, 0);
  EXPECT_FLOAT_EQ(G().gameTextBack->alpha, 0);
}

// The record goes from view to view: the file is not read again on the way.
TEST(TavernEntry, TheRecordIsHandedOn) {
  Tavern s;
  s.enter();
  s.walk({{"left", "Tavern_Left"}});
  const int writes = s.t.countWrites("tavernData");
  // The file is changed behind the running views, with the screwdriver taken and the bottle
  // opened. A view that read it again would lose driverPic or capPic.
  s.h.writeRaw("tavernData", tavernRecord({{"item_driver", 1}, {"bottle", 1}}).dump());
  s.walk({{"backArrow", "Tavern_Main"}});
  EXPECT_TRUE(s.seen("driverPic"));
  s.walk({{"left", "Tavern_Left"}, {"pokerChips", "Tavern_Pokerchip"}, {"backArrow", "Tavern_Left"}});
  EXPECT_TRUE(s.seen("capPic"));
  s.walk({{"backArrow", "Tavern_Main"}});
  // Five views are left after the count was taken: one, then three, then one. Each leaves one
  // write.
  EXPECT_EQ(s.t.countWrites("tavernData"), writes + 5);
  // The saves put the handed-on record over the planted one, so its two fields are back at 0.
  EXPECT_EQ(s.saved()["item_driver"], 0);
  EXPECT_EQ(s.saved()["bottle"], 0);
}

// The fields that nothing uses keep what the file holds, and the views add
// no field of their own.
TEST(TavernEntry, TheRecordKeepsItsFieldsThroughEverySave) {
  // The three fields get values other than their defaults, so a save that rebuilt the record from
  // defaults would be noticed.
  Tavern s(tavernRecord({{"get_item", 5}, {"select_item", 7}, {"item_gattai_key", 3}, {"game_joutai", 1}}));
  s.enter();
  s.walk({{"left", "Tavern_Left"}, {"pokerChips", "Tavern_Pokerchip"}});
  ASSERT_TRUE(s.h.tapName("chips"));
  s.walk({{"backArrow", "Tavern_Left"}, {"backArrow", "Tavern_Main"}, {"right", "Tavern_Right"},
          {"backArrow", "Tavern_Main"}, {"door", "Tavern_Door"}});
  ASSERT_TRUE(s.h.tapName("lockedKnob"));
  s.walk({{"backArrow", "Tavern_Main"}});
  const eng::Json saved = s.saved();
  // Only the names of the fields are compared here, as the values rightly change on the way, such
  // as iti_jouhou.
  EXPECT_EQ(gametest::keysOf(saved), gametest::keysOf(game::initSaveDataT::tavernDefaults()));
  EXPECT_EQ(saved["get_item"], 5);
  EXPECT_EQ(saved["select_item"], 7);
  EXPECT_EQ(saved["item_gattai_key"], 3);
}

}  // namespace
