// The bank cabinet: its door drawn as the lock and the last view say, the
// lever that refuses at the press and opens at the release, the door opened
// wide and shut again, the match, and the ways to the lock and the drawers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tavern_support.h"

using namespace taverntest;
using game::G;

namespace {

const char* const kZones[] = {"lock", "lever", "lockAjar", "door", "shut", "drawers", "match"};
const char* const kPictures[] = {"handlePic", "handlePulledPic", "noHandleAjar", "matchPic", "lowerOpenPic"};

// Where the door stands, by the full-screen picture shown.
std::string doorOf(Tavern& s) {
  if (s.byPath("img/tavern/tavern_bank_open2.jpg")) return "wide open";
  if (s.byPath("img/tavern/tavern_bank_open1.jpg")) return "ajar";
  return "shut";
}

bool has(const std::vector<const char*>& names, const std::string& n) {
  for (const char* x : names)
    if (n == x) return true;
  return false;
}

// The door, the pictures seen and the zones that take a touch.
void expectCabinet(Tavern& s, const std::string& door, const std::vector<const char*>& pictures,
                   const std::vector<const char*>& zones) {
  EXPECT_EQ(doorOf(s), door);
  for (const char* p : kPictures) EXPECT_EQ(s.seen(p), has(pictures, p)) << p;
  for (const char* z : kZones) EXPECT_EQ(s.touchable(z), has(zones, z)) << z;
  EXPECT_TRUE(s.touchable("backArrow"));
}

eng::Json inProgress(std::initializer_list<std::pair<const char*, eng::Json>> fields) {
  eng::Json r = tavernRecord({{"game_joutai", 1}});
  for (const auto& [k, v] : fields) r[k] = v;
  return r;
}

// The cabinet as it is built, by the last view built before it and the lock's state.
TEST(TavernBank, BuiltByThePlaceAndTheLock) {
  struct Case {
    int place, bankKey, match, lower;
    const char* door;
    std::vector<const char*> pictures, zones;
  };
  const Case cases[] = {
      {kAtLeft, 0, 0, 0, "shut", {}, {"lock"}},
      {kAtLeft, 1, 0, 0, "shut", {"handlePic"}, {"lock", "lever"}},
      {kAtLeft, 2, 0, 0, "shut", {"handlePic"}, {"lock", "lever"}},
      {kAtLeft, 3, 0, 0, "ajar", {}, {"lockAjar", "door"}},
      {kAtLeft, 4, 0, 1, "ajar", {"noHandleAjar"}, {"lockAjar", "door"}},
      {kAtLeft, 5, 0, 1, "ajar", {}, {"lockAjar", "door"}},
      {kAtBank, 5, 0, 0, "ajar", {}, {"lockAjar", "door"}},  // back from the lock
      {kAtBankHikidasi, 3, 0, 0, "wide open", {"matchPic"}, {"shut", "drawers", "match"}},
      {kAtBankHikidasi, 4, 1, 1, "wide open", {"lowerOpenPic"}, {"shut", "drawers"}},
      {kAtBankHikidasi, 5, 0, 1, "wide open", {"matchPic", "lowerOpenPic"}, {"shut", "drawers", "match"}},
  };
  Tavern s;
  s.enter();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "iti_jouhou " << c.place << ", bank_key " << c.bankKey);
    const eng::Json r = inProgress({{"iti_jouhou", c.place},
                                    {"bank_key", c.bankKey},
                                    {"item_match", c.match},
                                    {"bank_hikidasi_sita", c.lower},
                                    {"bank_hikidasi_sound", 2 * c.lower}});
    s.h.engine().scenes.gotoScene(view("Tavern_Bank"), {.data = std::make_shared<eng::Json>(r)});
    expectCabinet(s, c.door, c.pictures, c.zones);
    s.walk({{"backArrow", "Tavern_Left"}});
    EXPECT_EQ(s.saved()["iti_jouhou"], kAtBank);
    EXPECT_EQ(s.saved()["bank_key"], c.bankKey);
  }
}

// Wide open from the drawers; ajar from the left side and from the lock.
TEST(TavernBank, TheDoorStandsWideOpenOnlyBackFromTheDrawers) {
  Tavern s(inProgress({{"bank_key", 3}}));
  s.enter();
  s.walk({{"left", "Tavern_Left"}, {"bank", "Tavern_Bank"}});
  EXPECT_EQ(doorOf(s), "ajar");
  s.walk({{"lockAjar", "Tavern_Bank_Key"}, {"backArrow", "Tavern_Bank"}});
  EXPECT_EQ(doorOf(s), "ajar");
  ASSERT_TRUE(s.h.tapName("door"));
  s.walk({{"drawers", "Tavern_Bank_Hikidasi"}, {"backArrow", "Tavern_Bank"}});
  EXPECT_EQ(doorOf(s), "wide open");
  s.walk({{"backArrow", "Tavern_Left"}, {"bank", "Tavern_Bank"}});
  EXPECT_EQ(doorOf(s), "ajar");
}

// The shut cabinet without the handle: the lock leads to its close-up and a
// press where the lever would be does nothing.
TEST(TavernBank, WithoutTheHandleOnlyTheLockAnswers) {
  Tavern s(inProgress({}));
  s.enter();
  s.walk({{"left", "Tavern_Left"}, {"bank", "Tavern_Bank"}});
  s.heard();
  s.h.press(280, 165);
  s.h.release(280, 165);
  EXPECT_TRUE(s.heard().empty());
  EXPECT_TRUE(G().gameTextZone->text.empty());
  EXPECT_EQ(s.h.currentName(), view("Tavern_Bank"));
  s.walk({{"lock", "Tavern_Bank_Key"}});
}

// The lever without the dice under the handle: every press rattles it on
// the rotation and tells why; the release does nothing, the record stays.
TEST(TavernBank, TheLeverRefusesAtEveryPress) {
  Tavern s(inProgress({{"bank_key", 1}, {"item_handle", 2}}));
  s.enter();
  s.walk({{"left", "Tavern_Left"}, {"bank", "Tavern_Bank"}});
  s.heard();
  const std::string pull = Tavern::file(s.snd().handle_hiku_sound);
  const eng::Obj text = G().gameTextZone;
  const std::string refusal =
      std::string(21, ' ') + "開かない・・・\nレバーが噛み合っていないようだ・・・";
  for (int ch : {2, 3, 4, 5, 1, 2}) {
    text->text.clear();
    ASSERT_TRUE(s.h.pressName("lever"));
    EXPECT_EQ(s.heard(), (Heard{{ch, pull}}));
    EXPECT_TRUE(s.seen("handlePulledPic"));
    EXPECT_FALSE(s.seen("handlePic"));
    EXPECT_EQ(text->text, refusal);
    EXPECT_FLOAT_EQ(text->x, 240 + 25);
    EXPECT_FLOAT_EQ(text->y, 10);
    s.h.releaseName("lever");
    EXPECT_TRUE(s.heard().empty());
    EXPECT_FALSE(s.seen("handlePulledPic"));
    EXPECT_TRUE(s.seen("handlePic"));
  }
  // The finger sliding off puts the handle back at once.
  ASSERT_TRUE(s.h.pressName("lever"));
  s.h.move(400, 60);
  EXPECT_TRUE(s.seen("handlePic"));
  s.h.release(400, 60);
  EXPECT_EQ(doorOf(s), "shut");
  // The message goes as the view is left; the lock is as it was.
  s.walk({{"backArrow", "Tavern_Left"}});
  s.h.advance(550);
  EXPECT_FLOAT_EQ(text->alpha, 0);
  EXPECT_EQ(s.saved()["bank_key"], 1);
  // A new visit starts the rotation over.
  s.walk({{"bank", "Tavern_Bank"}});
  s.heard();
  ASSERT_TRUE(s.h.tapName("lever"));
  EXPECT_EQ(s.heard(), (Heard{{2, pull}}));
}

// The handle screwed in over the dice: the press does nothing, the release
// unlocks at once and the door opens, ajar at 700 ms and wide at 1200 ms,
// under a freeze.
TEST(TavernBank, TheLeverOpensTheDoorAtTheRelease) {
  Tavern s(inProgress({{"bank_key", 2}, {"item_handle", 2}, {"item_saikoro", 2}}));
  s.enter();
  s.walk({{"left", "Tavern_Left"}, {"bank", "Tavern_Bank"}});
  s.heard();
  G().gameTextZone->text.clear();
  ASSERT_TRUE(s.h.pressName("lever"));
  EXPECT_TRUE(s.heard().empty());
  EXPECT_FALSE(s.seen("handlePulledPic"));
  EXPECT_TRUE(G().gameTextZone->text.empty());
  // A press that slides off the lever does not open it.
  s.h.move(400, 60);
  s.h.release(400, 60);
  EXPECT_TRUE(s.heard().empty());
  EXPECT_EQ(doorOf(s), "shut");

  ASSERT_TRUE(s.h.tapName("lever"));
  const double t0 = s.h.engine().clock.nowMs();
  EXPECT_EQ(s.heard(), (Heard{{6, Tavern::file(s.snd().handle_hiku_sound)}}));
  EXPECT_TRUE(s.seen("handlePulledPic"));
  EXPECT_FALSE(s.seen("handlePic"));
  for (const char* z : {"lock", "lever", "backArrow", "panelButton"}) EXPECT_FALSE(s.touchable(z)) << z;
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0);
  auto until = [&](double ms) {
    while (s.h.engine().clock.nowMs() + 1e-6 < t0 + ms) s.h.engine().tick();
  };
  until(650);
  EXPECT_EQ(doorOf(s), "shut");
  until(720);
  EXPECT_EQ(s.heard(), (Heard{{7, Tavern::file(s.snd().bank_sound)}}));
  EXPECT_EQ(doorOf(s), "ajar");
  EXPECT_FALSE(s.seen("handlePulledPic"));
  EXPECT_FALSE(s.touchable("door"));
  until(1150);
  EXPECT_EQ(doorOf(s), "ajar");
  until(1220);
  EXPECT_TRUE(s.heard().empty());
  expectCabinet(s, "wide open", {"matchPic"}, {"shut", "drawers", "match"});
  until(1750);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(s.get("backArrow")->alpha, 0.8f);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButton->alpha, 0.8f);
  EXPECT_EQ(s.h.currentName(), view("Tavern_Bank"));
  s.walk({{"backArrow", "Tavern_Left"}});
  EXPECT_EQ(s.saved()["bank_key"], 5);
}

// The lock's new state is in the record from the release on: the app ended
// while the door swings keeps it.
TEST(TavernBank, TheLeverUnlocksAtOnce) {
  Tavern s(inProgress({{"bank_key", 2}, {"item_handle", 2}, {"item_saikoro", 2}}));
  s.enter();
  s.walk({{"left", "Tavern_Left"}, {"bank", "Tavern_Bank"}});
  ASSERT_TRUE(s.h.tapName("lever"));
  s.h.advance(100);
  s.h.engine().scenes.quit();
  EXPECT_EQ(s.saved()["bank_key"], 5);
}

// Ajar to wide open and back, with the match taken in between; the door
// ajar never shows the match.
TEST(TavernBank, TheDoorOpensWideAndShutsAgain) {
  Tavern s(inProgress({{"bank_key", 4}, {"item_handle", 1}, {"bank_hikidasi_sita", 1}, {"bank_hikidasi_sound", 2}}));
  s.enter();
  s.walk({{"left", "Tavern_Left"}, {"bank", "Tavern_Bank"}});
  expectCabinet(s, "ajar", {"noHandleAjar"}, {"lockAjar", "door"});
  s.heard();
  ASSERT_TRUE(s.h.tapName("door"));
  EXPECT_EQ(s.heard(), (Heard{{8, Tavern::file(s.snd().bank_sound)}}));
  expectCabinet(s, "wide open", {"matchPic", "lowerOpenPic"}, {"shut", "drawers", "match"});

  ASSERT_TRUE(s.h.tapName("match"));
  EXPECT_EQ(s.heard(), (Heard{{30, Tavern::file(s.snd().item_get_sound)}}));
  EXPECT_TRUE(s.byPath("img/tavern/item_match_b.png"));
  s.h.advance(400);
  ASSERT_TRUE(s.h.tapName("closeUp"));
  expectCabinet(s, "wide open", {"lowerOpenPic"}, {"shut", "drawers"});

  ASSERT_TRUE(s.h.tapName("shut"));
  EXPECT_EQ(s.heard(), (Heard{{9, Tavern::file(s.snd().bank_sound)}}));
  expectCabinet(s, "ajar", {"noHandleAjar"}, {"lockAjar", "door"});
  ASSERT_TRUE(s.h.tapName("door"));
  expectCabinet(s, "wide open", {"lowerOpenPic"}, {"shut", "drawers"});
  s.walk({{"backArrow", "Tavern_Left"}});
  EXPECT_EQ(s.saved()["item_match"], 1);
  EXPECT_EQ(s.saved()["item"][kMatch - 1], 1);
}

// With the handle in the lock, the ajar door shows it; the lock and the
// drawers are reached from the door as it stands.
TEST(TavernBank, TheLockAndTheDrawersFromTheOpenedDoor) {
  Tavern s(inProgress({{"bank_key", 5}, {"item_handle", 2}, {"item_saikoro", 2}, {"item_match", 1}}));
  s.enter();
  s.walk({{"left", "Tavern_Left"}, {"bank", "Tavern_Bank"}});
  expectCabinet(s, "ajar", {}, {"lockAjar", "door"});
  s.walk({{"lockAjar", "Tavern_Bank_Key"}, {"backArrow", "Tavern_Bank"}});
  ASSERT_TRUE(s.h.tapName("door"));
  ASSERT_TRUE(s.h.tapName("shut"));
  expectCabinet(s, "ajar", {}, {"lockAjar", "door"});
  ASSERT_TRUE(s.h.tapName("door"));
  s.walk({{"drawers", "Tavern_Bank_Hikidasi"}});
}

}  // namespace
