// The bank's letter lock: keys acting at the press, the display's three
// places, entries judged at their third symbol with the code's progress
// carried from one entry to the next, the wrong entry's pause and the way
// back into the bank once it opens.
#include <gtest/gtest.h>

#include <sstream>

#include "concreate_support.h"

using concreatetest::Building;
using concreatetest::buildingRecord;
using concreatetest::Heard;
using concreatetest::view;
using game::G;

namespace {

eng::Json locked() { return buildingRecord({{"game_joutai", 1}}); }

// "H → L" -> the zones keyH, keyRight, keyL.
std::vector<std::string> keys(const std::string& entry) {
  std::vector<std::string> out;
  std::istringstream in(entry);
  for (std::string k; in >> k;) out.push_back("key" + (k == "→" ? std::string("Right") : k));
  return out;
}

// A press and lift on a key; the lift where the press was, as the zones may hide meanwhile.
bool type(Building& s, const std::string& key) {
  const eng::Obj z = s.h.engine().findTouchable(key);
  if (!z) return false;
  float x = 0, y = 0;
  gametest::GameHarness::centreOf(z, x, y);
  s.h.press(x, y);
  s.h.release(x, y);
  return true;
}

std::string shownSymbol(Building& s, int place) {
  const eng::Obj p = s.obj("place" + std::to_string(place));
  return p && s.seen("place" + std::to_string(place)) ? p->path : "";
}

// Entries typed one after another: every one but the last is wrong (each
// waits out its pause); the last opens the lock or not.
TEST(ConcreateBankKey, EntriesAndTheProgressCarriedBetweenThem) {
  struct Case {
    std::vector<const char*> entries;
    bool opens;
  };
  const Case cases[] = {
      {{"H → L"}, true},
      {{"A B C", "X Y Z", "Down Up Left", "H → L"}, true},
      {{"H L L"}, false},
      {{"H L L", "→ L L"}, false},  // the wrong L left nothing
      {{"→ H L"}, false},
      {{"H → H"}, false},
      {{"H → H", "→ L L"}, true},  // it left H typed
      {{"A B H", "→ L L"}, true},
      {{"A B H", "L → L"}, true},
      {{"A B H", "A L L"}, false},
      {{"H H →"}, false},
      {{"H H →", "L L L"}, true},  // it left H and the arrow typed
      {{"H → A", "H → L"}, true},
      {{"H → L L"}, true},  // the fourth press never comes: the lock is open
  };
  for (const Case& c : cases) {
    std::string name;
    for (const char* e : c.entries) name += std::string(name.empty() ? "" : ", ") + e;
    SCOPED_TRACE(name);
    Building s(locked());
    s.visit("right_bank_key", "right_bank");
    const std::string wrong = Building::file(s.snd().con_bank_huseikai_sound);
    const std::string right = Building::file(s.snd().con_bank_seikai_sound);
    for (size_t e = 0; e < c.entries.size(); ++e) {
      const auto entry = keys(c.entries[e]);
      for (size_t k = 0; k < 3; ++k) ASSERT_TRUE(type(s, entry[k])) << entry[k];
      const Heard h = s.heard();
      ASSERT_EQ(h.size(), 4u);  // three clicks and the judgement
      const bool last = e + 1 == c.entries.size();
      if (last && c.opens) {
        EXPECT_EQ(h.back(), (std::pair<int, std::string>{2, right}));
        break;
      }
      EXPECT_EQ(h.back(), (std::pair<int, std::string>{2, wrong}));
      s.h.advance(810);
    }
    s.h.advance(810);
    EXPECT_EQ(s.h.currentName(), view(c.opens ? "right_bank" : "right_bank_key"));
    if (!c.opens) s.walk({{"backArrow", "right_bank"}});
    EXPECT_EQ(s.saved()["bank_key"], c.opens ? 1 : 0);
  }
}

TEST(ConcreateBankKey, KeysClickAtThePressOnTheirRotation) {
  Building s(locked());
  s.visit("right_bank_key", "right_bank");
  std::vector<int> channels;
  int typed = 0;
  for (const char* k : {"keyA", "keyB", "keyC", "keyD", "keyE", "keyF", "keyG", "keyI", "keyJ"}) {
    ASSERT_TRUE(type(s, k));
    const auto at = s.channelsOf(s.snd().con_switch_sound);
    ASSERT_EQ(at.size(), 1u) << k;
    channels.push_back(at[0]);
    if (++typed % 3 == 0) s.h.advance(810);
  }
  // From 4 to 10, then back to 3.
  EXPECT_EQ(channels, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 3, 4}));
}

TEST(ConcreateBankKey, TheDisplayFillsAndAWrongEntryStaysAWhile) {
  Building s(locked());
  s.visit("right_bank_key", "right_bank");
  ASSERT_TRUE(type(s, "keyQ"));
  EXPECT_EQ(shownSymbol(s, 1), "img/alpha/alfabet_q.png");
  EXPECT_EQ(shownSymbol(s, 2), "");
  ASSERT_TRUE(type(s, "keyUp"));
  EXPECT_EQ(shownSymbol(s, 1), "img/alpha/alfabet_q.png");
  EXPECT_EQ(shownSymbol(s, 2), "img/alpha/ue.png");
  EXPECT_FLOAT_EQ(s.get("place2")->alpha, 0.6f);
  ASSERT_TRUE(type(s, "keyZ"));
  EXPECT_EQ(shownSymbol(s, 3), "img/alpha/alfabet_z.png");
  // The pause: the keys take no touch, the back arrow does.
  EXPECT_FALSE(s.touchable("keyA"));
  EXPECT_FALSE(s.touchable("keyRight"));
  EXPECT_TRUE(s.touchable("backArrow"));
  s.heard();
  s.h.tap(107, 153);  // where A is
  EXPECT_TRUE(s.heard().empty());
  s.h.advance(790);
  EXPECT_EQ(shownSymbol(s, 1), "img/alpha/alfabet_q.png");
  EXPECT_EQ(shownSymbol(s, 3), "img/alpha/alfabet_z.png");
  s.h.advance(20);
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(shownSymbol(s, p), "") << p;
  EXPECT_TRUE(s.touchable("keyA"));
  // The next symbol goes to the first place again.
  ASSERT_TRUE(type(s, "keyDown"));
  EXPECT_EQ(shownSymbol(s, 1), "img/alpha/sita.png");
  EXPECT_EQ(shownSymbol(s, 2), "");
}

TEST(ConcreateBankKey, AKeyIsDownWhileHeldAndCountsAtThePress) {
  Building s(locked());
  s.visit("right_bank_key", "right_bank");
  const eng::Obj raised = s.obj("keyPicH");
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->path, "img/concreate/bank_button_h.jpg");
  ASSERT_TRUE(s.h.pressName("keyH"));
  EXPECT_FALSE(raised->visible);
  EXPECT_EQ(shownSymbol(s, 1), "img/alpha/alfabet_h.png");
  s.h.advance(500);
  EXPECT_FALSE(raised->visible);
  s.h.move(250, 30);  // slides off
  EXPECT_TRUE(raised->visible);
  s.h.release(250, 30);
  EXPECT_TRUE(raised->visible);
  EXPECT_EQ(shownSymbol(s, 2), "");
  // It counted: → and L open.
  ASSERT_TRUE(type(s, "keyRight"));
  ASSERT_TRUE(type(s, "keyL"));
  EXPECT_EQ(s.channelsOf(s.snd().con_bank_seikai_sound), (std::vector<int>{2}));
}

TEST(ConcreateBankKey, LeftDuringThePauseNothingComesBack) {
  Building s(locked());
  s.visit("right_bank_key", "right_bank");
  for (const char* k : {"keyA", "keyB", "keyC"}) ASSERT_TRUE(type(s, k));
  s.h.advance(300);
  s.walk({{"backArrow", "right_bank"}});
  s.h.advance(1000);  // the restore was due here
  EXPECT_EQ(s.h.currentName(), view("right_bank"));
  EXPECT_TRUE(s.touchable("handle"));
  // Back in, the display is empty and the progress gone.
  s.walk({{"lock", "right_bank_key"}});
  s.heard();
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(shownSymbol(s, p), "") << p;
  ASSERT_TRUE(type(s, "keyH"));
  ASSERT_TRUE(type(s, "keyRight"));
  s.walk({{"backArrow", "right_bank"}, {"lock", "right_bank_key"}});
  ASSERT_TRUE(type(s, "keyL"));
  EXPECT_EQ(shownSymbol(s, 1), "img/alpha/alfabet_l.png");
  for (const char* k : {"keyL", "keyL"}) ASSERT_TRUE(type(s, k));
  EXPECT_EQ(s.channelsOf(s.snd().con_bank_huseikai_sound), (std::vector<int>{2}));
}

TEST(ConcreateBankKey, OpenedItGoesBackIntoTheBank) {
  Building s(locked());
  s.visit("right_bank_key", "right_bank");
  for (const char* k : {"keyH", "keyRight", "keyL"}) ASSERT_TRUE(type(s, k));
  // Frozen: no way out but the one back into the bank.
  for (const char* z : {"backArrow", "keyA", "keyL", "panelButton", "backToOpeningButton"})
    EXPECT_FALSE(s.touchable(z)) << z;
  for (int p = 1; p <= 3; ++p) EXPECT_NE(shownSymbol(s, p), "") << p;
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0);
  s.h.advance(790);
  EXPECT_EQ(s.h.currentName(), view("right_bank_key"));
  s.h.advance(20);
  ASSERT_EQ(s.h.currentName(), view("right_bank"));
  EXPECT_EQ(s.saved()["bank_key"], 1);
  // The bank stands shut, its lock gone, the mark shown; the buttons come back.
  EXPECT_FALSE(s.touchable("lock"));
  EXPECT_TRUE(s.touchable("handle"));
  EXPECT_FLOAT_EQ(s.get("markH")->alpha, 0.6f);
  s.h.advance(500);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(s.get("backArrow")->alpha, 0.8f);
  ASSERT_TRUE(s.h.tapName("handle"));
  EXPECT_TRUE(s.touchable("balance"));
}

}  // namespace
