// The way out of the antique shop: the letter padlock, the padlock taken off,
// the bolt, the exit door and the clear back to the title.
#include <gtest/gtest.h>

#include "antique_support.h"
#include "script_run.h"

using antiquetest::Heard;
using antiquetest::Shop;
using antiquetest::shopRecord;
using antiquetest::view;
using game::G;

namespace {

// Presses and lifts a padlock button `n` times.
void press(Shop& s, const char* button, int n = 1) {
  // ASSERT_TRUE returns from press() and not from the calling test, so a missing button lets the
  // test run on with fewer turns. A count of 0 presses nothing, which the solving test needs when
  // its last step is a single press.
  for (int i = 0; i < n; ++i) ASSERT_TRUE(s.h.tapName(button)) << button;
}

// Reads a wheel's letter from its picture path: the character at size() - 5 stands just before
// ".png", so "alfabet_e.png" gives 'e' and then 'E'. The shift to upper case expects a lowercase
// file name. A path of five characters or fewer gives "", so letters() comes out short and the
// comparison fails.
std::string letterOf(Shop& s, const char* wheel) {
  const std::string p = s.get(wheel)->path;  // img/alpha/alfabet_x.png
  return p.size() > 5 ? std::string(1, static_cast<char>(p[p.size() - 5] - 'a' + 'A')) : "";
}
std::string letters(Shop& s) { return letterOf(s, "wheel1") + letterOf(s, "wheel2") + letterOf(s, "wheel3"); }

TEST(AntiquePadlock, ButtonsTurnTheirWheelsOnTheirOwnChannels) {
  Shop s;
  s.enter();
  s.toPadlock();
  EXPECT_EQ(letters(s), "AAA");
  // heard() returns the sounds made since its last call, so this call discards those of the walk
  // and the first button is compared with its own click alone.
  s.heard();
  const char* buttons[] = {"nextLeft", "nextMiddle", "nextRight", "prevLeft", "prevMiddle", "prevRight"};
  const int firstChannels[] = {2, 5, 8, 12, 15, 19};
  const std::string click = Shop::file(s.snd().bank_switch_sound);
  // The three forward buttons come first and the three backward ones after, so the wheels go from
  // AAA to BBB and return letter by letter to AAA.
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(s.h.pressName(buttons[i]));
    EXPECT_EQ(s.heard(), (Heard{{firstChannels[i], click}})) << buttons[i];
    s.h.releaseName(buttons[i]);
  }
  EXPECT_EQ(letters(s), "AAA");  // each wheel went on and back
  press(s, "prevMiddle", 4);
  Heard want;
  // prevMiddle has already clicked once on 15 in the loop above, so four more presses take 16 and
  // 17, wrap to 14 and come to 15 again. The same presses turn A back through Z, Y and X to W.
  for (int ch : {16, 17, 14, 15}) want.push_back({ch, click});
  EXPECT_EQ(s.heard(), want);
  EXPECT_EQ(letters(s), "AWA");
  press(s, "prevLeft");
  // 25 steps forward from A end on Z without wrapping; the single press further down then takes Z
  // round to A.
  press(s, "nextRight", 25);
  EXPECT_EQ(letters(s), "ZWZ");
  press(s, "nextRight");
  EXPECT_EQ(letters(s), "ZWA");
}

TEST(AntiquePadlock, AButtonPictureIsAwayWhileHeldAndOnePressIsOneLetter) {
  Shop s;
  s.enter();
  s.toPadlock();
  const eng::Obj pic = s.byPath("img/antique/antique_door_key_hidarisita.jpg");
  ASSERT_TRUE(pic);
  float x = 0, y = 0;
  gametest::GameHarness::centreOf(pic, x, y);
  s.h.press(x, y);
  EXPECT_FALSE(pic->visible);
  // Two seconds of holding must not repeat the turn: the letter is still B, one step from A.
  s.h.advance(2000);
  EXPECT_EQ(letters(s), "BAA");
  // A move of two pixels already brings the picture back while the finger is down, and the lift
  // after it must not turn the wheel again.
  s.h.move(x + 2, y);
  EXPECT_TRUE(pic->visible);
  s.h.release(x + 2, y);
  EXPECT_TRUE(pic->visible);
  EXPECT_EQ(letters(s), "BAA");
}

// The answer E, N, D opens the padlock at the press that completes it,
// whichever wheel comes last and from whichever side.
TEST(AntiquePadlock, SolvesAtThePressThatCompletesTheAnswer) {
  struct Way {
    const char* name;
    std::vector<std::pair<const char*, int>> presses;  // the last press must solve
  };
  // Counted from A, E is 4 steps forward, N is 13 and D is 3. Backwards the count is 26 less that
  // number: 22 steps to E, and 13 to N, which is the same either way.
  const Way ways[] = {
      {"left, middle, right", {{"nextLeft", 4}, {"nextMiddle", 13}, {"nextRight", 3}}},
      {"right, middle, then left backwards", {{"nextRight", 3}, {"prevMiddle", 13}, {"prevLeft", 22}}},
      {"left from F back to E", {{"nextLeft", 5}, {"nextMiddle", 13}, {"nextRight", 3}, {"prevLeft", 1}}},
      {"left passing E on its way", {{"nextMiddle", 13}, {"nextRight", 3}, {"nextLeft", 4}}},
      {"middle from O back to N", {{"nextMiddle", 14}, {"nextLeft", 4}, {"nextRight", 3}, {"prevMiddle", 1}}},
      {"middle passing N on its way", {{"nextLeft", 4}, {"nextRight", 3}, {"nextMiddle", 13}}},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    Shop s;
    s.enter();
    s.toPadlock();
    for (size_t i = 0; i < w.presses.size(); ++i) {
      auto [button, n] = w.presses[i];
      const bool last = i + 1 == w.presses.size();
      // Holds back the final press, so the next check sees the padlock one press short of the
      // answer and still unsolved. For a last step of {"prevLeft", 1} this makes no press and the
      // wheels stand at FND.
      press(s, button, last ? n - 1 : n);
      EXPECT_TRUE(s.touchable("backArrow")) << "solved too early at " << button;
      if (!last) continue;
      s.heard();
      press(s, button);
    }
    EXPECT_EQ(letters(s), "END");
    const std::string solvedSound = Shop::file(s.snd().antique_key_sound);
    const Heard h = s.heard();
    // The solving press makes two sounds. The first goes unchecked because a button's channel
    // depends on how often it was pressed before; the solved sound has channel 21 whichever button
    // finishes.
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[1], (std::pair<int, std::string>{21, solvedSound}));
    // Frozen: no button, no arrow, no menu button.
    for (const char* b : {"nextLeft", "prevRight"}) EXPECT_FALSE(s.get(b)->visible) << b;  // the zones, above their pictures
    for (const char* b : {"backArrow", "panelButton"}) EXPECT_FALSE(s.touchable(b)) << b;
    EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0);
  }
}

TEST(AntiquePadlock, SolvedItOpensAndGoesBackToTheDoorsFoot) {
  Shop s;
  s.enter();
  s.toPadlock();
  // Taken before solving, because opening moves the wheels down by 53 and the check below measures
  // from here.
  const float wheelY = s.get("wheel1")->y;
  press(s, "nextLeft", 4);
  press(s, "nextMiddle", 13);
  press(s, "nextRight", 3);
  const double solvedAt = s.h.engine().clock.nowMs();
  s.heard();
  // Ticks the engine up to a time counted from the solving press, not from the previous call, so
  // overshoot by a tick does not add up between checks. The 1e-6 keeps rounding in the clock from
  // costing one more tick.
  auto until = [&](double ms) {
    while (s.h.engine().clock.nowMs() + 1e-6 < solvedAt + ms) s.h.engine().tick();
  };
  until(1150);
  EXPECT_FALSE(s.seen("opened"));
  // Together with the check at 1150 ms this brackets the opening to a window of 100 ms. Since
  // heard() was last emptied at the solving press, the exact match also shows that nothing else
  // sounded in between.
  until(1250);
  EXPECT_EQ(s.heard(), (Heard{{22, Shop::file(s.snd().kanagu_oku_sound)}}));
  EXPECT_TRUE(s.seen("opened"));
  EXPECT_FLOAT_EQ(s.get("wheel1")->y, wheelY + 53);
  EXPECT_EQ(letters(s), "END");
  for (const char* b : {"hidarisita", "mannnakasita", "migisita", "hidariue", "mannnakaue", "migiue"})
    EXPECT_FALSE(s.getByPath(std::string("img/antique/antique_door_key_") + b + ".jpg")->visible) << b;
  until(2350);
  EXPECT_EQ(s.h.currentName(), view("Antique_Door_Key"));
  // The view changes by itself between 2350 and 2450 ms; no tap is needed, and leaving it is what
  // puts last_key 1 in the file.
  until(2450);
  EXPECT_EQ(s.h.currentName(), view("Antique_Door_Sita"));
  EXPECT_TRUE(s.seen("padlockOpenPic"));
  EXPECT_FALSE(s.seen("padlockPic"));
  EXPECT_EQ(s.saved()["last_key"], 1);
  s.h.advance(600);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButton->alpha, 0.8f);
}

TEST(AntiquePadlock, EveryVisitStartsAtAAndSavesNoLetters) {
  Shop s;
  s.enter();
  s.toPadlock();
  press(s, "nextLeft", 4);
  press(s, "nextMiddle", 13);
  // Two steps give C, one short of D, so the padlock stays unsolved and its back arrow still
  // answers.
  press(s, "nextRight", 2);
  EXPECT_EQ(letters(s), "ENC");
  s.walk({{"backArrow", "Antique_Door_Sita"}, {"padlock", "Antique_Door_Key"}});
  EXPECT_EQ(letters(s), "AAA");
  // Compares the whole record, so a letter or any other field that leaked into the file would fail
  // here. The one difference from the starting record is game_joutai, set by leaving the first
  // view.
  EXPECT_EQ(s.saved(), [&] {
    eng::Json r = shopRecord();
    r["game_joutai"] = 1;
    return r;
  }());
}

TEST(AntiqueDoorFoot, PadlockOffThenTheBoltThenTheDoor) {
  // last_key steps through the way out: 0 is locked, 1 the padlock solved but still hanging, 2 the
  // padlock taken off, 3 the bolt drawn. At 1 the bolt must not answer yet.
  Shop s(shopRecord({{"last_key", 1}}));
  s.enter();
  s.walk({{"left", "Antique_Left"}, {"door", "Antique_Door"}, {"foot", "Antique_Door_Sita"}});
  EXPECT_FALSE(s.touchable("padlock"));
  EXPECT_FALSE(s.touchable("bolt"));
  s.heard();
  ASSERT_TRUE(s.h.tapName("padlockOpen"));
  EXPECT_EQ(s.heard(), (Heard{{6, Shop::file(s.snd().bag_key_open_sound)}}));
  EXPECT_FALSE(s.seen("padlockOpenPic"));
  EXPECT_FALSE(s.touchable("padlockOpen"));
  EXPECT_EQ(s.h.currentName(), view("Antique_Door_Sita"));

  ASSERT_TRUE(s.h.tapName("bolt"));  // in the same visit
  EXPECT_EQ(s.heard(), (Heard{{1, Shop::file(s.snd().kannnuki_sound)}}));
  EXPECT_TRUE(s.seen("boltDrawn"));
  for (const char* z : {"bolt", "backArrow", "panelButton"}) EXPECT_FALSE(s.touchable(z)) << z;
  s.h.advance(650);
  EXPECT_EQ(s.h.currentName(), view("Antique_Door_Sita"));
  // 650 ms after the tap the foot is still shown and at 750 ms the door view is, so the change
  // falls between the two. The saved value goes straight from 1 to 3, because the padlock and the
  // bolt were both done in one visit.
  s.h.advance(100);
  EXPECT_EQ(s.h.currentName(), view("Antique_Door"));
  EXPECT_EQ(s.saved()["last_key"], 3);
  EXPECT_TRUE(s.seen("footBolt"));
  EXPECT_FALSE(s.seen("footNoLock"));
  s.h.advance(500);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);

  // With the bolt drawn only the back arrow answers down there.
  s.walk({{"foot", "Antique_Door_Sita"}});
  for (const char* z : {"padlock", "padlockOpen", "bolt"}) EXPECT_FALSE(s.touchable(z)) << z;
  EXPECT_TRUE(s.seen("boltDrawn"));
  s.walk({{"backArrow", "Antique_Door"}});
}

TEST(AntiqueDoorFoot, LeavingWithThePadlockOffSavesIt) {
  Shop s(shopRecord({{"last_key", 1}}));
  s.enter();
  s.walk({{"left", "Antique_Left"}, {"door", "Antique_Door"}, {"foot", "Antique_Door_Sita"}});
  // Stops after the padlock, so leaving must save the middle state 2, and the next visit must
  // offer the bolt at once with no padlock drawn.
  ASSERT_TRUE(s.h.tapName("padlockOpen"));
  s.walk({{"backArrow", "Antique_Door"}});
  EXPECT_EQ(s.saved()["last_key"], 2);
  EXPECT_TRUE(s.seen("footNoLock"));
  s.walk({{"foot", "Antique_Door_Sita"}});
  EXPECT_TRUE(s.touchable("bolt"));
  EXPECT_FALSE(s.seen("padlockOpenPic"));
}

TEST(AntiqueDoor, LockedKnobRattlesOnTwoRotations) {
  Shop s;
  s.enter();
  s.toDoor();
  s.heard();
  const std::string locked = Shop::file(s.snd().door_locked_sound), knob = Shop::file(s.snd().door_1_sound);
  // The locked sound rotates over channels 1 to 5 starting at 2, and the knob sound over 6 to 9
  // starting at 7. With five and four channels the pairs drift apart: the fifth press gives 1 and
  // 7, the sixth 2 and 8.
  const std::pair<int, int> want[] = {{2, 7}, {3, 8}, {4, 9}, {5, 6}, {1, 7}, {2, 8}};
  for (const auto& [a, b] : want) {
    ASSERT_TRUE(s.h.pressName("knob"));
    EXPECT_EQ(s.heard(), (Heard{{a, locked}, {b, knob}}));
    EXPECT_TRUE(s.seen("doorAjar"));
    s.h.releaseName("knob");
    EXPECT_FALSE(s.seen("doorAjar"));
  }
  // A sliding press hides the ajar door at the first move.
  ASSERT_TRUE(s.h.pressName("knob"));
  EXPECT_TRUE(s.seen("doorAjar"));
  s.h.move(300, 160);
  EXPECT_FALSE(s.seen("doorAjar"));
  s.h.release(300, 160);
  EXPECT_EQ(s.h.currentName(), view("Antique_Door"));
  EXPECT_TRUE(G().gameTextZone->text.empty());
  // Leaving by the back arrow or the foot writes the record unchanged.
  s.walk({{"foot", "Antique_Door_Sita"}, {"backArrow", "Antique_Door"}, {"backArrow", "Antique_Left"}});
  EXPECT_EQ(s.saved()["last_key"], 0);
  EXPECT_EQ(s.saved()["game_joutai"], 1);
}

// The clear: the door opens, the flag is set, the title comes back with its
// mark and the shop starts anew.
TEST(AntiqueDoor, ClearSequenceBackToTheTitle) {
  Shop s(shopRecord({{"last_key", 3}, {"game_joutai", 1}, {"item", {1, 1, 2, 0, 1, 0, 1, 1, 1}}}));
  s.enter();
  s.toDoor();
  s.heard();
  ASSERT_TRUE(s.h.pressName("knob"));
  // With the bolt drawn the press is silent and shows nothing; the door opens at the lift, which
  // is why t0 is read after releaseName.
  EXPECT_TRUE(s.heard().empty());
  EXPECT_FALSE(s.seen("doorAjar"));
  s.h.releaseName("knob");
  const double t0 = s.h.engine().clock.nowMs();
  auto until = [&](double ms) {
    while (s.h.engine().clock.nowMs() + 1e-6 < t0 + ms) s.h.engine().tick();
  };
  EXPECT_EQ(s.heard(), (Heard{{11, Shop::file(s.snd().door_open_sound)}}));
  EXPECT_TRUE(s.seen("doorAjar"));
  for (const char* z : {"knob", "foot", "backArrow", "panelButton"}) EXPECT_FALSE(s.touchable(z)) << z;
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0);
  until(950);
  EXPECT_EQ(s.heard(), (Heard{{12, Shop::file(s.snd().door_open2_sound)}}));
  // The sounds at 950 and 2750 ms are matched exactly, so each stretch since the last check holds
  // just one. At this point the door is fully shown but the clear flag is still 0.
  until(2750);
  EXPECT_EQ(s.heard(), (Heard{{15, Shop::file(s.snd().success_sound)}}));
  EXPECT_FLOAT_EQ(s.getByPath("img/antique/antique_door_open3.jpg")->alpha, 1);
  EXPECT_EQ(s.selectFile()["antique_clear"], 0);
  until(4350);  // the zoom is over: cleared
  EXPECT_EQ(s.selectFile()["antique_clear"], 1);
  EXPECT_FLOAT_EQ(s.getByPath("img/antique/antique_door_open3.jpg")->xScale, 3);
  EXPECT_EQ(s.saved()["game_joutai"], 1);  // the record is written only when the view is left
  until(5350);
  EXPECT_NEAR(s.getByPath("img/logo_success.png")->alpha, 0.8f, 1e-3);
  EXPECT_EQ(s.h.currentName(), view("Antique_Door"));
  // The result is not asserted, since the tap is expected to find nothing; the empty sound list
  // and the later change of scene are the proof.
  s.h.tapName("knob");
  EXPECT_TRUE(s.heard().empty());  // nothing answers meanwhile
  until(8350);
  EXPECT_EQ(s.h.currentName(), "scene.Opening");
  s.t.rebuilt();
  EXPECT_EQ(G().adScene, "opening");
  EXPECT_FALSE(G().itemPanelHandler->group());
  // The clear resets the shop's own record to its defaults, while antique_clear lives in a
  // different file and so survives to put the mark on the title.
  EXPECT_EQ(s.saved(), game::initSaveDataT::antiqueDefaults());
  // The title shows the mark and enters the shop without asking.
  s.t.at(3600);
  EXPECT_NEAR(s.t.alpha("clearAntique"), 0.8f, 1e-3);
  EXPECT_FLOAT_EQ(s.t.alpha("clearTavern"), 0);
  ASSERT_TRUE(s.h.tapName("door"));
  EXPECT_FALSE(s.h.alerts().isOpen());
  s.t.at(s.t.now() + 4300);
  EXPECT_EQ(s.h.currentName(), view("Antique_Main"));
  EXPECT_FALSE(s.seen("doorBolt"));

  // A later door visit in the same run saves its record as usual.
  s.mainBuilt = s.h.engine().clock.nowMs();
  // enter() was not used for this second entry, so mainBuilt is set by hand and sinceMain() counts
  // from the new first view. 5100 ms is past the 5050 ms at which the entry timeline has the
  // buttons fully shown.
  s.sinceMain(5100);
  s.toDoor();
  s.walk({{"backArrow", "Antique_Left"}});
  EXPECT_EQ(s.saved()["game_joutai"], 1);
}

TEST(AntiqueDoor, ClearWritesTheFlagOverAnEarlierOneAndOverAnUnreadableFile) {
  struct Case {
    const char* name;
    std::string before;  // gameSelect at the clear
    eng::Json after;
  };
  // An unreadable file counts as the defaults, so the clear must leave them with just its own flag
  // set.
  eng::Json fresh = game::initSaveDataT::gameSelectDefaults();
  fresh["antique_clear"] = 1;
  const Case cases[] = {
      {"cleared before", titletest::gameSelect(1, 1, 1, 0), eng::Json::parse(titletest::gameSelect(1, 1, 1, 0))},
      {"unreadable", "{not json", fresh},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shop s(shopRecord({{"last_key", 3}}));
    s.enter();
    s.toDoor();
    // Written when the door is already on screen, so the clear has to work from the file as it is
    // then and not from something read earlier.
    s.h.writeRaw("gameSelect", c.before);
    const int writes = s.t.countWrites("gameSelect");
    ASSERT_TRUE(s.h.tapName("knob"));
    // Passes the end of the zoom, at which the flag is written, and stops well before the title
    // comes back at about 8350 ms. The write count must rise by exactly one, even if the flag was
    // already set.
    s.h.advance(4400);
    EXPECT_EQ(s.t.countWrites("gameSelect"), writes + 1);
    EXPECT_EQ(s.selectFile(), c.after);
  }
}

}  // namespace

namespace {

// The scripted run of the driver, played in-process from a first launch.
TEST(AntiqueScript, ClearFromAFirstLaunch) {
  gametest::GameHarness h;
  std::string dump;
  // A fatal failure inside the script runner would not stop this test by itself; the wrapper does,
  // so the checks below never read the state of a half-played run.
  ASSERT_NO_FATAL_FAILURE(gametest::runScriptFile(h, "antique_clear.txt", dump));
  EXPECT_EQ(h.currentName(), "scene.Opening");
  EXPECT_EQ((*h.readSave("gameSelect"))["antique_clear"], 1);
  EXPECT_EQ(*h.readSave("antiqueData"), game::initSaveDataT::antiqueDefaults());
  // The space after alpha=0.8 belongs to the search: without it a value such as 0.85 would match
  // too.
  EXPECT_NE(dump.find("image clearAntique path=img/clearMark/clear_004_12060.png rect=3,1,60,30 alpha=0.8 "),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("file=" + G().snd.opening_sound.path), std::string::npos);
}

}  // namespace
