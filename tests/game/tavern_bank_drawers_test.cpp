// The bank's drawers and their keypad: the two codes followed side by side,
// the buttons' clicks, the freeze after a code, the lower drawer's one
// sound, the upper drawer opened and shut, the door key and the coin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tavern_support.h"

using namespace taverntest;
using game::G;

namespace {

eng::Json opened(std::initializer_list<std::pair<const char*, eng::Json>> fields = {}) {
  eng::Json r = tavernRecord({{"game_joutai", 1}, {"bank_key", 5}, {"item_handle", 2}, {"item_saikoro", 2}});
  for (const auto& [k, v] : fields) r[k] = v;
  return r;
}

// From the title to the drawers of the opened cabinet.
void toDrawers(Tavern& s) {
  s.enter();
  s.walk({{"left", "Tavern_Left"}, {"bank", "Tavern_Bank"}});
  ASSERT_TRUE(s.h.tapName("door"));
  s.walk({{"drawers", "Tavern_Bank_Hikidasi"}});
}

void toKeypad(Tavern& s) {
  toDrawers(s);
  s.walk({{"keypad", "Tavern_Bank_Hikidasi_Key"}});
}

std::string base(Tavern& s) {
  for (const char* p : {"img/tavern/tavern_bank_hikidasi_open.jpg", "img/tavern/tavern_bank_hikidasi_ue_open.jpg",
                        "img/tavern/tavern_bank_hikidasi_sita_open.jpg", "img/tavern/tavern_bank_hikidasi.jpg"})
    if (s.byPath(p)) return p;
  return "";
}

// ---- the keypad ----

// Presses the buttons one after another; the press at which a code opened
// its drawer (from 1), or 0.
int pressAll(Tavern& s, const std::vector<int>& buttons) {
  const std::string opened = Tavern::file(s.snd().key_open_sound);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const std::string b = "button" + std::to_string(buttons[i]);
    if (!s.h.tapName(b)) {
      ADD_FAILURE() << b << " cannot be pressed";
      return 0;
    }
    for (const auto& [ch, f] : s.heard())
      if (f == opened) return static_cast<int>(i) + 1;
  }
  return 0;
}

TEST(TavernKeypad, TheTwoCodes) {
  struct Case {
    std::vector<int> presses;
    int opensAt;      // the press that completes a code, 0 for none
    const char* drawer;  // "upper", "lower" or ""
  };
  const Case cases[] = {
      {{5, 4, 1, 5, 6, 2}, 6, "upper"},
      {{8, 4, 7, 3}, 4, "lower"},
      {{5, 4, 1, 5, 5, 4, 1, 5, 6, 2}, 10, "upper"},  // a 5 out of place begins the code anew
      {{8, 8, 4, 7, 3}, 5, "lower"},                  // and so does an 8
      {{5, 4, 1, 5, 6, 5, 4, 1, 5, 6, 2}, 11, "upper"},
      {{5, 8, 4, 7, 3}, 5, "lower"},     // the 8 cleared the upper code: the 4 counts for the lower one
      {{5, 8, 4, 1, 5, 6, 2}, 0, ""},
      {{8, 5, 4, 1, 5, 6, 2}, 7, "upper"},
      {{5, 4, 1, 8, 4, 7, 3}, 7, "lower"},
      {{8, 4, 5, 4, 1, 5, 6, 2}, 8, "upper"},
      {{5, 4, 1, 5, 6, 6, 2}, 0, ""},
      {{5, 4, 1, 5, 6, 3, 2}, 0, ""},
      {{5, 4, 1, 5, 6, 9, 2}, 0, ""},
      {{8, 4, 7, 7, 3}, 0, ""},
      {{8, 4, 7, 9, 3}, 0, ""},
      {{8, 4, 7, 8, 4, 7, 3}, 7, "lower"},
      {{5, 4, 2, 1, 5, 6, 2}, 0, ""},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, ""},
  };
  for (const Case& c : cases) {
    std::string seq;
    for (int b : c.presses) seq += std::to_string(b);
    SCOPED_TRACE(seq);
    Tavern s(opened());
    toKeypad(s);
    s.heard();
    EXPECT_EQ(pressAll(s, c.presses), c.opensAt);
    s.h.advance(1100);
    if (c.opensAt != 0) {
      EXPECT_EQ(s.h.currentName(), view("Tavern_Bank_Hikidasi"));
    } else {
      EXPECT_EQ(s.h.currentName(), view("Tavern_Bank_Hikidasi_Key"));
      s.walk({{"backArrow", "Tavern_Bank_Hikidasi"}});
    }
    const std::string d = c.drawer;
    EXPECT_EQ(s.saved()["bank_hikidasi_ue"], d == "upper" ? 1 : 0);
    EXPECT_EQ(s.saved()["bank_hikidasi_sita"], d == "lower" ? 1 : 0);
  }
}

// Each button clicks on three channels of its own, the first press on the
// second of them, and begins again at every visit.
TEST(TavernKeypad, EachButtonClicksOnItsOwnChannels) {
  Tavern s(opened());
  toKeypad(s);
  s.heard();
  const std::string click = Tavern::file(s.snd().bank_switch_sound);
  const int first[] = {1, 4, 7, 11, 14, 17, 20, 23, 26};
  for (int b = 1; b <= 9; ++b) {
    SCOPED_TRACE(b);
    const int f = first[b - 1];
    for (int ch : {f + 1, f + 2, f, f + 1}) {
      ASSERT_TRUE(s.h.tapName("button" + std::to_string(b)));
      EXPECT_EQ(s.heard(), (Heard{{ch, click}}));
    }
  }
  s.walk({{"backArrow", "Tavern_Bank_Hikidasi"}, {"keypad", "Tavern_Bank_Hikidasi_Key"}});
  s.heard();
  ASSERT_TRUE(s.h.tapName("button1"));
  EXPECT_EQ(s.heard(), (Heard{{2, click}}));
}

// The button goes in at the press and comes back when the finger moves or
// lifts; a press that slides off still counts.
TEST(TavernKeypad, APressCountsWhenTheFingerTouches) {
  Tavern s(opened());
  toKeypad(s);
  ASSERT_TRUE(s.h.pressName("button5"));
  EXPECT_FALSE(s.seen("button5Pic"));
  s.h.releaseName("button5");
  EXPECT_TRUE(s.seen("button5Pic"));
  for (int b : {4, 1, 5, 6, 2}) {
    ASSERT_TRUE(s.h.pressName("button" + std::to_string(b)));
    s.h.move(440, 300);
    EXPECT_TRUE(s.seen("button" + std::to_string(b) + "Pic"));
    s.h.release(440, 300);
  }
  s.h.advance(1100);
  EXPECT_EQ(s.h.currentName(), view("Tavern_Bank_Hikidasi"));
  EXPECT_EQ(s.saved()["bank_hikidasi_ue"], 1);
}

// A code begun is lost with the view.
TEST(TavernKeypad, TheCountsBeginAtEveryVisit) {
  Tavern s(opened());
  toKeypad(s);
  s.heard();
  EXPECT_EQ(pressAll(s, {5, 4, 1}), 0);
  s.walk({{"backArrow", "Tavern_Bank_Hikidasi"}, {"keypad", "Tavern_Bank_Hikidasi_Key"}});
  EXPECT_EQ(pressAll(s, {5, 6, 2}), 0);
  EXPECT_EQ(pressAll(s, {8, 4}), 0);
  s.walk({{"backArrow", "Tavern_Bank_Hikidasi"}, {"keypad", "Tavern_Bank_Hikidasi_Key"}});
  EXPECT_EQ(pressAll(s, {7, 3}), 0);
  s.walk({{"backArrow", "Tavern_Bank_Hikidasi"}});
  EXPECT_EQ(s.saved()["bank_hikidasi_ue"], 0);
  EXPECT_EQ(s.saved()["bank_hikidasi_sita"], 0);
}

// For a second after a code nothing answers: no button, no back arrow, no
// menu; then the thaw and the drawers.
TEST(TavernKeypad, ACompletedCodeFreezesTheKeypadForASecond) {
  Tavern s(opened());
  toKeypad(s);
  s.heard();
  ASSERT_EQ(pressAll(s, {8, 4, 7}), 0);
  ASSERT_TRUE(s.h.tapName("button3"));
  EXPECT_EQ(s.heard(), (Heard{{8, Tavern::file(s.snd().bank_switch_sound)},
                              {29, Tavern::file(s.snd().key_open_sound)}}));
  for (int b = 1; b <= 9; ++b) EXPECT_FALSE(s.touchable("button" + std::to_string(b))) << b;
  for (const char* z : {"backArrow", "panelButton", "backToOpeningButton"}) EXPECT_FALSE(s.touchable(z)) << z;
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0);
  s.h.advance(950);
  EXPECT_EQ(s.h.currentName(), view("Tavern_Bank_Hikidasi_Key"));
  EXPECT_TRUE(s.heard().empty());
  s.h.advance(100);
  EXPECT_EQ(s.h.currentName(), view("Tavern_Bank_Hikidasi"));
  s.h.advance(500);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(s.get("backArrow")->alpha, 0.8f);
  const eng::Json saved = s.saved();
  EXPECT_EQ(saved["bank_hikidasi_sita"], 1);
  EXPECT_EQ(saved["bank_hikidasi_sound"], 1);  // due: the drawers play it when next built
}

// With the lower drawer open the bottom row is gone; the upper code, which
// does not use it, still works.
TEST(TavernKeypad, TheOpenLowerDrawerHidesTheBottomRow) {
  Tavern s(opened({{"bank_hikidasi_sita", 1}, {"bank_hikidasi_sound", 2}}));
  toKeypad(s);
  EXPECT_TRUE(s.seen("lowerOpen"));
  for (int b = 1; b <= 9; ++b) {
    const std::string n = "button" + std::to_string(b);
    EXPECT_EQ(s.seen(n + "Pic"), b < 7) << b;
    EXPECT_EQ(s.touchable(n), b < 7) << b;
  }
  s.heard();
  EXPECT_EQ(pressAll(s, {5, 4, 1, 5, 6, 2}), 6);
  s.h.advance(1100);
  EXPECT_EQ(s.saved()["bank_hikidasi_ue"], 1);
  EXPECT_EQ(s.saved()["bank_hikidasi_sita"], 1);
  EXPECT_EQ(s.saved()["bank_hikidasi_sound"], 2);
}

TEST(TavernKeypad, TheShutLowerDrawerShowsNoOpenDrawer) {
  Tavern s(opened());
  toKeypad(s);
  EXPECT_FALSE(s.seen("lowerOpen"));
  for (int b = 1; b <= 9; ++b) EXPECT_TRUE(s.seen("button" + std::to_string(b) + "Pic")) << b;
}

// ---- the drawers ----

// The drawers as built: the pictures by the lower drawer, the way to the
// keypad by the upper one, and the lower drawer's sound once after its code.
TEST(TavernDrawers, BuiltByTheTwoLocks) {
  struct Case {
    const char* what;
    int upper, lower, sound, coin;
    const char* base;
    bool coinSeen, keypad, upperDrawer, heardDrawer;
  };
  const Case cases[] = {
      {"both locked", 0, 0, 0, 0, "img/tavern/tavern_bank_hikidasi.jpg", false, true, false, false},
      {"lower just unlocked", 0, 1, 1, 0, "img/tavern/tavern_bank_hikidasi_sita_open.jpg", true, true, false, true},
      {"lower unlocked before", 0, 1, 2, 0, "img/tavern/tavern_bank_hikidasi_sita_open.jpg", true, true, false, false},
      {"lower open, coin taken", 0, 1, 2, 1, "img/tavern/tavern_bank_hikidasi_sita_open.jpg", false, true, false,
       false},
      {"upper unlocked", 1, 0, 0, 0, "img/tavern/tavern_bank_hikidasi.jpg", false, false, true, false},
      {"both unlocked", 1, 1, 2, 0, "img/tavern/tavern_bank_hikidasi_sita_open.jpg", true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tavern s(opened({{"bank_hikidasi_ue", c.upper},
                     {"bank_hikidasi_sita", c.lower},
                     {"bank_hikidasi_sound", c.sound},
                     {"item_coin", c.coin}}));
    s.enter();
    s.walk({{"left", "Tavern_Left"}, {"bank", "Tavern_Bank"}});
    ASSERT_TRUE(s.h.tapName("door"));
    s.heard();
    s.walk({{"drawers", "Tavern_Bank_Hikidasi"}});
    const Heard drawer{{2, Tavern::file(s.snd().bank_hikidasi_sound)}};
    EXPECT_EQ(s.heard(), c.heardDrawer ? drawer : Heard{});
    EXPECT_EQ(base(s), c.base);
    EXPECT_EQ(s.seen("coinPic"), c.coinSeen);
    EXPECT_EQ(s.touchable("coin"), c.coinSeen);
    EXPECT_EQ(s.touchable("keypad"), c.keypad);
    EXPECT_EQ(s.touchable("upperDrawer"), c.upperDrawer);
    for (const char* n : {"keyPic", "key", "shutUpper"}) EXPECT_FALSE(s.seen(n)) << n;
    // Every later build is silent.
    s.walk({{"backArrow", "Tavern_Bank"}});
    EXPECT_EQ(s.saved()["iti_jouhou"], kAtBankHikidasi);
    EXPECT_EQ(s.saved()["bank_hikidasi_sound"], c.sound == 1 ? 2 : c.sound);
    s.walk({{"drawers", "Tavern_Bank_Hikidasi"}});
    EXPECT_TRUE(s.heard().empty());
  }
}

// The upper drawer opened on the door key and shut again, with the lower
// drawer shut and open; the key taken is not drawn again.
TEST(TavernDrawers, TheUpperDrawerAndTheDoorKey) {
  for (int lower : {0, 1}) {
    SCOPED_TRACE(lower ? "lower drawer open" : "lower drawer shut");
    Tavern s(opened({{"bank_hikidasi_ue", 1}, {"bank_hikidasi_sita", lower}, {"bank_hikidasi_sound", 2 * lower}}));
    toDrawers(s);
    s.heard();
    ASSERT_TRUE(s.h.tapName("upperDrawer"));
    EXPECT_EQ(s.heard(), (Heard{{11, Tavern::file(s.snd().bank_hikidasi_ue_sound)}}));
    EXPECT_EQ(base(s),
              lower ? "img/tavern/tavern_bank_hikidasi_open.jpg" : "img/tavern/tavern_bank_hikidasi_ue_open.jpg");
    EXPECT_TRUE(s.seen("keyPic"));
    EXPECT_FALSE(s.touchable("upperDrawer"));
    EXPECT_TRUE(s.touchable("shutUpper"));
    EXPECT_EQ(s.seen("coinPic"), lower == 1);
    EXPECT_EQ(s.touchable("coin"), lower == 1);

    ASSERT_TRUE(s.h.tapName("key"));
    EXPECT_EQ(s.heard(), (Heard{{30, Tavern::file(s.snd().item_get_sound)}}));
    EXPECT_TRUE(s.byPath("img/antique/item_key_b.png"));
    s.h.advance(400);
    ASSERT_TRUE(s.h.tapName("closeUp"));
    EXPECT_FALSE(s.seen("keyPic"));
    EXPECT_FALSE(s.touchable("key"));

    ASSERT_TRUE(s.h.tapName("shutUpper"));
    EXPECT_EQ(s.heard(), (Heard{{1, Tavern::file(s.snd().bank_hikidasi_sound)}}));
    EXPECT_EQ(base(s), lower ? "img/tavern/tavern_bank_hikidasi_sita_open.jpg" : "img/tavern/tavern_bank_hikidasi.jpg");
    EXPECT_TRUE(s.touchable("upperDrawer"));
    EXPECT_FALSE(s.touchable("shutUpper"));
    EXPECT_EQ(s.seen("coinPic"), lower == 1);  // shutting leaves the coin as it is
    ASSERT_TRUE(s.h.tapName("upperDrawer"));
    EXPECT_FALSE(s.seen("keyPic"));
    EXPECT_FALSE(s.touchable("key"));

    s.walk({{"backArrow", "Tavern_Bank"}});
    EXPECT_EQ(s.saved()["item_key"], 1);
    EXPECT_EQ(s.saved()["item"][kDoorKey - 1], 1);
    // Back in the drawers the upper one is shut again.
    s.walk({{"drawers", "Tavern_Bank_Hikidasi"}});
    EXPECT_TRUE(s.touchable("upperDrawer"));
    EXPECT_FALSE(s.touchable("shutUpper"));
  }
}

// The coin in the open lower drawer is taken before the upper drawer is
// unlocked: the tap takes it and does not lead to the keypad.
TEST(TavernDrawers, TheCoinLiesAboveTheWayToTheKeypad) {
  Tavern s(opened({{"bank_hikidasi_sita", 1}, {"bank_hikidasi_sound", 2}}));
  toDrawers(s);
  s.heard();
  ASSERT_TRUE(s.h.tapName("coin"));
  EXPECT_EQ(s.h.currentName(), view("Tavern_Bank_Hikidasi"));
  EXPECT_EQ(s.heard(), (Heard{{30, Tavern::file(s.snd().item_get_sound)}}));
  EXPECT_TRUE(s.byPath("img/tavern/item_coin.png"));
  s.h.advance(400);
  ASSERT_TRUE(s.h.tapName("closeUp"));
  EXPECT_FALSE(s.seen("coinPic"));
  EXPECT_FALSE(s.touchable("coin"));
  s.walk({{"keypad", "Tavern_Bank_Hikidasi_Key"}, {"backArrow", "Tavern_Bank_Hikidasi"}});
  EXPECT_FALSE(s.seen("coinPic"));
  EXPECT_EQ(s.saved()["item_coin"], 1);
  EXPECT_EQ(s.saved()["item"][kCoin - 1], 1);
}

// The lower code entered, the drawers sound its opening once.
TEST(TavernDrawers, TheLowerDrawerSoundsOnceAfterItsCode) {
  Tavern s(opened());
  toKeypad(s);
  s.heard();
  ASSERT_EQ(pressAll(s, {8, 4, 7, 3}), 4);
  s.h.advance(1100);
  ASSERT_EQ(s.h.currentName(), view("Tavern_Bank_Hikidasi"));
  EXPECT_EQ(s.heard(), (Heard{{2, Tavern::file(s.snd().bank_hikidasi_sound)}}));
  EXPECT_EQ(base(s), "img/tavern/tavern_bank_hikidasi_sita_open.jpg");
  EXPECT_TRUE(s.seen("coinPic"));
  s.walk({{"keypad", "Tavern_Bank_Hikidasi_Key"}});
  EXPECT_TRUE(s.seen("lowerOpen"));
  s.walk({{"backArrow", "Tavern_Bank_Hikidasi"}});
  EXPECT_TRUE(s.heard().empty());
  EXPECT_EQ(s.saved()["bank_hikidasi_sound"], 2);
}

// Once the upper drawer is unlocked, the keypad cannot be reached: a lower
// drawer still locked stays locked.
TEST(TavernDrawers, TheUpperCodeClosesTheWayToTheKeypad) {
  Tavern s(opened());
  toKeypad(s);
  s.heard();
  ASSERT_EQ(pressAll(s, {5, 4, 1, 5, 6, 2}), 6);
  s.h.advance(1100);
  ASSERT_EQ(s.h.currentName(), view("Tavern_Bank_Hikidasi"));
  EXPECT_FALSE(s.touchable("keypad"));
  EXPECT_TRUE(s.touchable("upperDrawer"));
  s.h.tap(245, 230);  // the lower drawer's front
  EXPECT_EQ(s.h.currentName(), view("Tavern_Bank_Hikidasi"));
}

}  // namespace
