// Into the antique shop from the title, and around its first view and walls.
#include <gtest/gtest.h>

#include "antique_support.h"

using antiquetest::Shop;
using antiquetest::shopRecord;
using antiquetest::view;
using game::G;

namespace {

// Both helpers look the button up at the moment of the call, so a check made later in the fade
// reads the current alpha.
float buttonAlpha() { return G().itemPanelHandler->itemButton->alpha; }
float menuAlpha() { return G().backToOpeningButton->alpha; }

TEST(AntiqueEntry, TimelineFromTheTitle) {
  // The array is indexed from 0 and the panel's slots from 1, so these ones are slots 1 and 8, the
  // two expected to be opaque further down.
  eng::Json r = shopRecord({{"item", {1, 0, 0, 0, 0, 0, 0, 1, 0}}});
  Shop s(r);
  // With false the walk in stops while the black cover is still opaque, so the timeline can be
  // checked from its start.
  s.enter(false);
  EXPECT_EQ(G().piLink, "pi.pickUpItemViewer_Antique");
  EXPECT_EQ(G().adScene, "inGame");
  EXPECT_FLOAT_EQ(buttonAlpha(), 0);
  EXPECT_EQ(s.get("blackCover")->alpha, 1);
  // Nothing is saved until the first view is left.
  EXPECT_EQ(s.saved()["game_joutai"], 0);

  s.sinceMain(2550);
  // The handle is kept because the same picture is read again at 5600 ms, when it must have faded
  // to 0.
  eng::Obj stageLogo = s.byPath("img/logo_antique.png");
  ASSERT_TRUE(stageLogo);
  EXPECT_NEAR(stageLogo->alpha, 0.8f, 1e-3);
  EXPECT_FLOAT_EQ(stageLogo->x, 240);
  EXPECT_FLOAT_EQ(stageLogo->y, 110);

  // The cover swallows every tap until it is clear.
  s.sinceMain(4300);
  // The tap's result is left unasserted, since what matters is that the view stays the same while
  // the cover is up.
  s.h.tapName("left");
  EXPECT_EQ(s.h.currentName(), view("Antique_Main"));
  EXPECT_FLOAT_EQ(buttonAlpha(), 0);
  // Catches the item button partway through its fade: above 0 here and at its final 0.8 by 5050
  // ms.
  s.sinceMain(4700);
  EXPECT_GT(buttonAlpha(), 0);
  EXPECT_LT(buttonAlpha(), 0.8f);
  s.sinceMain(5050);
  EXPECT_FLOAT_EQ(buttonAlpha(), 0.8f);
  EXPECT_FLOAT_EQ(menuAlpha(), 0.8f);
  s.sinceMain(5600);
  EXPECT_FLOAT_EQ(stageLogo->alpha, 0);

  // The panel holds the saved items at their places.
  ASSERT_TRUE(s.h.tapName("panelButton"));
  const auto& items = G().itemPanelHandler->itemButtons();
  ASSERT_EQ(items.size(), 9u);
  for (int slot = 1; slot <= 9; ++slot)
    EXPECT_FLOAT_EQ(items[slot - 1]->alpha, slot == 1 || slot == 8 ? 1 : 0) << slot;
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemX(1), 27);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemX(5), 356);

  // Leaving the first view once marks the stage in progress.
  ASSERT_TRUE(s.h.tapName("panelButton"));
  s.walk({{"left", "Antique_Left"}});
  EXPECT_EQ(s.saved()["game_joutai"], 1);
  EXPECT_EQ(s.saved()["item"], r["item"]);
}

TEST(AntiqueEntry, ComingBackToTheFirstViewIsNoNewEntry) {
  Shop s;
  s.enter();
  s.walk({{"right", "Antique_Right"}});
  const eng::Obj panel = G().itemPanelHandler->group();
  // An alpha that the game does not use here. Finding 0.8 right after the return shows that the
  // view sets the button itself, with no second run of the entry fade.
  G().backToOpeningButton->alpha = 0.3f;
  ASSERT_TRUE(s.h.tapName("backArrow"));
  EXPECT_EQ(s.h.currentName(), view("Antique_Main"));
  // The very same group object must come back; a rebuilt panel would mean that the return was
  // treated as a new entry.
  EXPECT_EQ(G().itemPanelHandler->group(), panel);
  EXPECT_FALSE(s.obj("blackCover"));
  EXPECT_FLOAT_EQ(menuAlpha(), 0.8f);
  EXPECT_TRUE(s.touchable("left"));  // at once
}

// Every zone of the first view and the walls leads where it should, and the
// back arrows lead to the parents.
TEST(AntiqueEntry, ZonesAndBackArrows) {
  struct Step {
    const char* from;
    const char* zone;
    const char* to;
  };
  const Step steps[] = {
      {"Antique_Main", "right", "Antique_Right"},        {"Antique_Main", "canvas", "Antique_Canvas"},
      {"Antique_Main", "canvasFoot", "Antique_Canvas"},  {"Antique_Main", "left", "Antique_Left"},
      {"Antique_Main", "stain", "Antique_Floor"},        {"Antique_Left", "door", "Antique_Door"},
      {"Antique_Left", "boots", "Antique_Boots"},        {"Antique_Left", "backArrow", "Antique_Main"},
      {"Antique_Right", "bookcase", "Antique_Book"},     {"Antique_Right", "bag", "Antique_Bag"},
      {"Antique_Right", "desk", "Antique_Desk"},         {"Antique_Right", "clock", "Antique_Clock"},
      {"Antique_Right", "sideTable", "Antique_Side_Desk"}, {"Antique_Right", "wallPicture", "Antique_Wall"},
      {"Antique_Right", "backArrow", "Antique_Main"},    {"Antique_Wall", "backArrow", "Antique_Right"},
  };
  Shop s;
  s.enter();
  for (const Step& st : steps) {
    SCOPED_TRACE(std::string(st.from) + " " + st.zone);
    // Jumps straight to the row's starting view, so a row does not depend on where the one before
    // it ended and the table can be reordered or extended freely.
    s.h.engine().scenes.gotoScene(view(st.from));
    ASSERT_TRUE(s.h.tapName(st.zone));
    EXPECT_EQ(s.h.currentName(), view(st.to));
  }
}

// The record goes from view to view: the file is not read again on the way.
TEST(AntiqueEntry, TheRecordIsHandedOn) {
  Shop s;
  s.enter();
  s.walk({{"left", "Antique_Left"}});
  const int writes = s.t.countWrites("antiqueData");
  // Puts a different record in the file behind the game's back. If a view read the file again, the
  // bolt and the wet canvas would show up in the checks that follow.
  s.h.writeRaw("antiqueData", shopRecord({{"last_key", 3}, {"canvas", 1}}).dump());
  s.walk({{"backArrow", "Antique_Main"}});
  EXPECT_FALSE(s.seen("doorBolt"));
  EXPECT_FALSE(s.seen("canvasWet"));
  s.walk({{"right", "Antique_Right"}, {"wallPicture", "Antique_Wall"}, {"backArrow", "Antique_Right"},
          {"backArrow", "Antique_Main"}});
  // One write for each view left: Left, Main, Right, Wall and Right again make five. They also
  // overwrite the planted last_key 3 with the 0 that was handed on.
  EXPECT_EQ(s.t.countWrites("antiqueData"), writes + 5);
  EXPECT_EQ(s.saved()["last_key"], 0);
  EXPECT_EQ(s.saved()["game_joutai"], 1);
}

TEST(AntiqueEntry, StatePicturesFollowTheRecord) {
  struct Case {
    eng::Json record;
    std::vector<const char*> mainShown, leftShown, rightShown;
  };
  // The door pictures exclude one another: last_key 0 and 1 show neither, 2 shows doorNoLock alone
  // and 3 doorBolt alone. The stain is the reverse of main_floor and disappears once that is 1.
  const Case cases[] = {
      {shopRecord(), {"stainPic"}, {}, {}},
      {shopRecord({{"last_key", 1}}), {"stainPic"}, {}, {}},
      {shopRecord({{"last_key", 2}}), {"doorNoLock", "stainPic"}, {"doorNoLock"}, {}},
      {shopRecord({{"last_key", 3}, {"clock_key", 1}}), {"doorBolt", "stainPic"}, {"doorBolt"}, {"clockSolved"}},
      {shopRecord({{"canvas", 1}, {"main_floor", 1}}), {"canvasWet"}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record.dump());
    Shop s(c.record);
    s.enter();
    // Checks every name in `all` both ways: those in `shown` must be seen and the others must not.
    // A picture missing from `all` goes unchecked.
    auto check = [&](const std::vector<const char*>& shown, std::vector<const char*> all) {
      for (const char* n : all) {
        // Turning x into a string compares the text; two const char* would compare addresses, and
        // equal names from different literals might not match.
        const bool want = std::find_if(shown.begin(), shown.end(), [&](const char* x) { return std::string(x) == n; }) !=
                          shown.end();
        EXPECT_EQ(s.seen(n), want) << s.h.currentName() << " " << n;
      }
    };
    check(c.mainShown, {"doorNoLock", "doorBolt", "canvasWet", "stainPic"});
    s.walk({{"left", "Antique_Left"}});
    check(c.leftShown, {"doorNoLock", "doorBolt"});
    s.walk({{"backArrow", "Antique_Main"}, {"right", "Antique_Right"}});
    check(c.rightShown, {"clockSolved"});
  }
}

// Entered without a record (as the title does), a view reads the file.
TEST(AntiqueEntry, AViewEnteredWithoutARecordReadsTheFile) {
  Shop s(shopRecord({{"last_key", 2}}));
  s.t.toIdle();
  // Goes to the wall directly and hands over no record, so doorNoLock can only come from the
  // last_key 2 in the file.
  s.h.engine().scenes.gotoScene(view("Antique_Left"));
  EXPECT_TRUE(s.seen("doorNoLock"));
}

}  // namespace
