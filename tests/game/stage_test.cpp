// The shared stage behaviours, played through a small two-view stage.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "engine/driver.h"

#include "data/stageRecord.h"
#include "getItemPanelGroup.h"
#include "globals.h"
#include "harness.h"
#include "stage/itemPage.h"
#include "stage/stageView.h"
#include "stage/wheel.h"
#include "stage_testStage.h"
#include "title_support.h"

using namespace gametest;
using game::G;

namespace {

class StageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.startToTitle();
    h.advance(1500);  // the loading cover is gone
    registerTestStage();
  }

  // Enters the test stage from the title, as the title's door does, with the record on file.
  void enterFromTitle(eng::Json record) {
    h.writeRaw(kTestFile, record.dump());
    ASSERT_EQ(h.currentName(), "scene.Opening");
    h.engine().scenes.gotoScene(kTestMain);
    h.advance(5100);  // logo, cover and fades are over
  }

  eng::Json withItems(std::vector<int> items) {
    eng::Json r = testDefaults();
    r["item"] = items;
    return r;
  }

  eng::Obj find(const std::string& name) { return h.engine().findTouchable(name); }
  // Every play since the last call, as (channel, file).
  std::vector<std::pair<int, std::string>> sounds() {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& p : h.audio().takeNew()) out.push_back({p.channel, p.file});
    return out;
  }
  void select(int slot) {
    if (!G().itemPanelHandler->isOpen()) {
      ASSERT_TRUE(h.tapName("panelButton"));
    }
    ASSERT_TRUE(h.tapName("item" + std::to_string(slot)));
    ASSERT_EQ(G().itemPanelHandler->getSelectItem(), slot);
  }
  float panelButtonAlpha() { return G().itemPanelHandler->itemButton->alpha; }
  float menuButtonAlpha() { return G().backToOpeningButton->alpha; }

  GameHarness h;
};

TEST(StageRotation, AdvancesAndWraps) {
  struct Case {
    game::stage::Rotation::Order order;
    int first, last;
    std::vector<int> channels;
    int start = 0;
  };
  const Case cases[] = {
      {game::stage::Rotation::AdvanceThenPlay, 1, 5, {2, 3, 4, 5, 1, 2}},
      {game::stage::Rotation::AdvanceThenPlay, 14, 17, {15, 16, 17, 14, 15}},
      {game::stage::Rotation::PlayThenAdvance, 4, 6, {4, 5, 6, 4}},
      // Counters that start off the value they wrap to (a dial's, a number wheel's).
      {game::stage::Rotation::PlayThenAdvance, 17, 24, {16, 17, 18, 19, 20, 21, 22, 23, 24, 17, 18}, 16},
      {game::stage::Rotation::AdvanceThenPlay, 3, 10, {2, 3, 4, 5, 6, 7, 8, 9, 10, 3, 4}, 1},
      // One started past its range comes back into it.
      {game::stage::Rotation::AdvanceThenPlay, 1, 5, {1, 2, 3, 4, 5, 1}, 6},
  };
  for (const auto& c : cases) {
    game::stage::Rotation r(c.first, c.last, c.order, c.start);
    for (int want : c.channels) EXPECT_EQ(r.next(), want);
  }
}

// Several pictures held together show from the press and go together at the
// first move or the lift; a null picture in the list is skipped.
TEST(StageHolds, SeveralPicturesShowTogetherWhileHeld) {
  eng::Obj door = eng::newImage("img/door.png", 10, 10), key = eng::newImage("img/key.png", 5, 5);
  door->visible = key->visible = false;
  for (bool moves : {false, true}) {
    game::stage::Hold hold = game::stage::showWhileHeld({door, nullptr, key});
    EXPECT_TRUE(door->visible && key->visible);
    if (moves) hold.moved(eng::TouchEvent{});
    hold.ended();
    EXPECT_FALSE(door->visible || key->visible);
  }
}

// Item slots count from 1; slot 0 (nothing selected) and slots past the list
// read 0 and take no value.
TEST(StageSlots, EverySlotAccessIsRangeChecked) {
  eng::LogCapture log;
  eng::Json r = {{"item", {0, 1, 2}}};
  EXPECT_EQ(game::itemSlot(r, 0), 0);
  EXPECT_EQ(game::itemSlot(r, -1), 0);
  EXPECT_EQ(game::itemSlot(r, 2), 1);
  EXPECT_EQ(game::itemSlot(r, 4), 0);
  EXPECT_EQ(game::itemSlot(eng::Json::object(), 1), 0);
  EXPECT_FALSE(game::setItemSlot(r, 0, 1));
  EXPECT_FALSE(game::setItemSlot(r, 4, 1));
  EXPECT_TRUE(game::setItemSlot(r, 3, 0));
  EXPECT_EQ(r["item"], eng::Json({0, 1, 0}));
  EXPECT_EQ(log.problems().size(), 2u);
  // Numbers past the int range are held at its ends, not cast.
  EXPECT_EQ(game::wholeNumberOf(eng::Json(1e300)), std::numeric_limits<int>::max());
  EXPECT_EQ(game::wholeNumberOf(eng::Json(-1e300)), std::numeric_limits<int>::min());
  EXPECT_EQ(game::wholeNumberOf(eng::Json(int64_t{1} << 40)), std::numeric_limits<int>::max());
  EXPECT_EQ(game::wholeNumberOf(eng::Json("1")), 0);
}

TEST(StageWheel, TestsOnlyTheLandingStep) {
  int solvedAt = 0, steps = 0;
  game::stage::WheelLock lock(26, {4, 13, 3}, nullptr, [&] { solvedAt = steps; });
  auto step = [&](int w, int d) {
    ++steps;
    lock.step(w, d);
  };
  for (int i = 0; i < 13; ++i) step(1, +1);  // N
  step(2, -1);                               // A -> Z
  for (int i = 0; i < 22; ++i) step(2, -1);  // back to D
  EXPECT_FALSE(lock.solved());
  for (int i = 0; i < 5; ++i) step(0, -1);   // A -> Z, Y, X, W, V
  for (int i = 0; i < 17; ++i) step(0, -1);  // ... down to E
  EXPECT_TRUE(lock.solved());
  EXPECT_EQ(solvedAt, steps);
  EXPECT_EQ(lock.at(0), 4);
  step(0, +1);  // solved locks turn no more
  EXPECT_EQ(lock.at(0), 4);
}

TEST_F(StageTest, EntryFromTitleCoversTheViewThenShowsTheButtons) {
  h.writeRaw(kTestFile, withItems({0, 1, 0}).dump());
  h.engine().scenes.gotoScene(kTestMain);
  EXPECT_EQ(G().piLink, "test.viewer");
  EXPECT_EQ(G().adScene, "inGame");
  EXPECT_FLOAT_EQ(panelButtonAlpha(), 0);
  h.advance(3000);
  // The cover swallows the tap on the key.
  h.tapName("keyZone");
  h.advance(100);
  EXPECT_EQ(find("closeUp"), nullptr);
  h.advance(1400);  // 4500 ms
  EXPECT_GT(panelButtonAlpha(), 0);
  EXPECT_LT(panelButtonAlpha(), 0.8f);
  h.advance(600);  // 5100 ms
  EXPECT_FLOAT_EQ(panelButtonAlpha(), 0.8f);
  EXPECT_FLOAT_EQ(menuButtonAlpha(), 0.8f);
  // The panel holds the saved record's items.
  h.tapName("panelButton");
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButtons()[1]->alpha, 1);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButtons()[2]->alpha, 0);
}

TEST_F(StageTest, PickupShowsTheCloseUpAndIsSavedOnLeaving) {
  enterFromTitle(testDefaults());
  sounds();
  ASSERT_TRUE(h.tapName("keyZone"));
  EXPECT_EQ(sounds(), (std::vector<std::pair<int, std::string>>{{30, "sound/item03.wav"}}));
  EXPECT_EQ(find("keyZone"), nullptr);
  h.advance(50);
  ASSERT_NE(find("closeUp"), nullptr);
  h.tapName("closeUp");
  ASSERT_TRUE(h.tapName("toLock"));
  EXPECT_EQ(h.currentName(), kTestLock);
  auto saved = h.readSave(kTestFile);
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)["item"], eng::Json({1, 0, 0}));
  EXPECT_EQ((*saved)["item_key"], 1);
  EXPECT_EQ((*saved)["game_joutai"], 1);
  // Back again: the key is gone from the room, the record came along.
  ASSERT_TRUE(h.tapName("backArrow"));
  EXPECT_EQ(h.currentName(), kTestMain);
  EXPECT_EQ(find("keyZone"), nullptr);
  EXPECT_FLOAT_EQ(menuButtonAlpha(), 0.8f);
}

TEST_F(StageTest, DrawerAnswersTheKeyTheOtherKeyAndNothing) {
  enterFromTitle(withItems({1, 1, 1}));
  const eng::Obj& text = G().gameTextZone;

  select(2);
  sounds();
  ASSERT_TRUE(h.tapName("drawer"));
  h.advance(300);
  EXPECT_EQ(text->text, "ここの鍵では無いようだ");
  EXPECT_EQ(text->type, "sceneMes");
  EXPECT_FLOAT_EQ(text->x, G().W / 2 + 60);
  EXPECT_FLOAT_EQ(text->y, 20);
  EXPECT_FLOAT_EQ(text->alpha, 0.6f);
  EXPECT_TRUE(sounds().empty());

  // Nothing selected: a rattle on the drawer's own rotation, ajar while held.
  h.tapName("panelButton");
  h.advance(600);
  sounds();
  eng::Obj drawer = find("drawer");
  ASSERT_TRUE(h.pressName("drawer"));
  EXPECT_EQ(sounds(), (std::vector<std::pair<int, std::string>>{{2, "sound/open_tyotto2.wav"}}));
  h.move(drawer->x + 5, drawer->y);
  h.release(drawer->x + 5, drawer->y);
  EXPECT_TRUE(sounds().empty());
  h.tapName("drawer");
  EXPECT_EQ(sounds(), (std::vector<std::pair<int, std::string>>{{3, "sound/open_tyotto2.wav"}}));

  select(1);
  sounds();
  ASSERT_TRUE(h.pressName("drawer"));
  EXPECT_EQ(sounds(),
            (std::vector<std::pair<int, std::string>>{{1, "sound/key_sound.wav"}, {2, "sound/kachi20.wav"}}));
  EXPECT_FALSE(G().itemPanelHandler->isOpen());
  h.releaseName("drawer");
  h.advance(400);
  EXPECT_FLOAT_EQ(text->alpha, 0);
  // Leaving a view that shows messages fades the bar; the key stays in the panel.
  h.tapName("toLock");
  auto saved = h.readSave(kTestFile);
  EXPECT_EQ((*saved)["drawer"], 1);
  EXPECT_EQ((*saved)["item"][0], 1);
}

TEST_F(StageTest, TwoLineMessageSitsHigher) {
  enterFromTitle(testDefaults());
  h.tapName("note");
  h.advance(300);
  EXPECT_FLOAT_EQ(G().gameTextZone->y, 10);
  EXPECT_FLOAT_EQ(G().gameTextZone->x, G().W / 2 + 30);
  EXPECT_FLOAT_EQ(G().gameTextBack->alpha, 0.6f);
  h.tapName("toLock");
  h.advance(250);
  EXPECT_GT(G().gameTextZone->alpha, 0);
  h.advance(300);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0);
  EXPECT_FLOAT_EQ(G().gameTextBack->alpha, 0);
}

TEST_F(StageTest, WheelLockFreezesThawsAndGoesBack) {
  enterFromTitle(testDefaults());
  h.tapName("toLock");
  sounds();
  eng::Obj next1 = find("next1");
  // The button's picture hides while it is held; the wheel turns once per press.
  h.pressName("next1");
  EXPECT_EQ(sounds(), (std::vector<std::pair<int, std::string>>{{2, "sound/bank_switch.wav"}}));
  h.advance(500);
  h.releaseName("next1");
  for (int i = 0; i < 2; ++i) h.tapName("next2");
  for (int i = 0; i < 2; ++i) h.tapName("next3");
  EXPECT_FLOAT_EQ(menuButtonAlpha(), 0.8f);
  h.tapName("next3");  // B, C, D
  EXPECT_FLOAT_EQ(menuButtonAlpha(), 0);
  EXPECT_FLOAT_EQ(panelButtonAlpha(), 0);
  EXPECT_FLOAT_EQ(find("backArrow") ? 1.f : 0.f, 0);
  EXPECT_EQ(find("next1"), nullptr);
  h.advance(1250);
  EXPECT_EQ(h.currentName(), kTestMain);
  EXPECT_EQ((*h.readSave(kTestFile))["door"], 1);
  h.advance(500);
  EXPECT_FLOAT_EQ(menuButtonAlpha(), 0.8f);
  EXPECT_FLOAT_EQ(panelButtonAlpha(), 0.8f);
}

TEST_F(StageTest, LeavingDuringAFreezeBringsTheButtonsBack) {
  enterFromTitle(testDefaults());
  h.tapName("toLock");
  h.tapName("next1");
  for (int i = 0; i < 2; ++i) h.tapName("next2");
  for (int i = 0; i < 3; ++i) h.tapName("next3");
  ASSERT_FLOAT_EQ(panelButtonAlpha(), 0);
  h.engine().scenes.gotoScene(kTestMain, {.data = std::make_shared<eng::Json>(testDefaults())});
  EXPECT_FLOAT_EQ(menuButtonAlpha(), 0.8f);
  EXPECT_FLOAT_EQ(panelButtonAlpha(), 0.8f);
  // The lock's own timers (thaw, back to the main view) die with it: the
  // main view stays the one built here, and nothing more is saved.
  const eng::View* shown = h.engine().scenes.current();
  const size_t writes = h.writes().size();
  h.advance(2000);
  EXPECT_EQ(h.engine().scenes.current(), shown);
  EXPECT_EQ(h.writes().size(), writes);
}

// A zone hidden while the finger is down does not act on the lift.
TEST_F(StageTest, AZoneHiddenWhileHeldDoesNotAct) {
  enterFromTitle(testDefaults());
  ASSERT_TRUE(h.pressName("toLock"));
  find("toLock")->visible = false;
  h.release(430, 50);
  EXPECT_EQ(h.currentName(), kTestMain);
  eng::Obj note = find("note");
  ASSERT_TRUE(h.pressName("note"));
  note->alpha = 0;
  h.release(330, 130);
  h.advance(300);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0);
}

// The pull: a freeze under a cover that carries into the next view and ends
// with that view's thaw; the cover goes with its own view.
TEST_F(StageTest, AFreezeCarriedIntoTheNextViewEndsWithItsThaw) {
  enterFromTitle(testDefaults());
  ASSERT_TRUE(h.tapName("toPull"));
  ASSERT_TRUE(h.pressName("handle"));
  EXPECT_FLOAT_EQ(menuButtonAlpha(), 0);
  EXPECT_FLOAT_EQ(panelButtonAlpha(), 0);
  h.release(395, 95);  // over the handle, hidden by the freeze
  // The cover lies on top of everything and takes every touch.
  for (auto [x, y] : {std::pair{27.f, 92.f}, {240.f, 160.f}, {20.f, 290.f}})
    EXPECT_EQ(h.engine().hitList(x, y).front()->name, "pullCover");
  h.advance(320);
  ASSERT_EQ(h.currentName(), kTestReels);
  EXPECT_NE(titletest::findObj(h.engine().root, "pullCover"), nullptr);  // through the cross-fade
  h.advance(250);
  EXPECT_EQ(titletest::findObj(h.engine().root, "pullCover"), nullptr);
  // Still frozen: no menu, no panel button, the back arrow at 0, the zone hidden.
  EXPECT_FLOAT_EQ(menuButtonAlpha(), 0);
  EXPECT_FLOAT_EQ(panelButtonAlpha(), 0);
  EXPECT_FLOAT_EQ(titletest::needObj(h.engine().root, "backArrow")->alpha, 0);
  EXPECT_EQ(find("stop"), nullptr);
  sounds();
  h.tap(130, 180);  // the sound area clicks even while the switch is off
  EXPECT_EQ(sounds(), (std::vector<std::pair<int, std::string>>{{2, "sound/switch1.wav"}}));
  h.advance(1000);  // the thaw and its fades
  EXPECT_FLOAT_EQ(menuButtonAlpha(), 0.8f);
  EXPECT_FLOAT_EQ(panelButtonAlpha(), 0.8f);
  EXPECT_FLOAT_EQ(titletest::needObj(h.engine().root, "backArrow")->alpha, 0.8f);
  // Over the switch: the click, and the touch goes on to the switch.
  ASSERT_TRUE(h.tapName("stop"));
  EXPECT_EQ(sounds().size(), 1u);
  h.advance(300);
  EXPECT_EQ(G().gameTextZone->text, "止まった");
}

// A carried freeze whose view is left before its thaw is undone by the next
// stage view, as any freeze cut short.
TEST_F(StageTest, ACarriedFreezeCutShortIsUndoneByTheNextView) {
  enterFromTitle(testDefaults());
  ASSERT_TRUE(h.tapName("toPull"));
  ASSERT_TRUE(h.tapName("handle"));
  h.advance(600);
  ASSERT_EQ(h.currentName(), kTestReels);
  h.engine().scenes.gotoScene(kTestMain, {.data = std::make_shared<eng::Json>(testDefaults())});
  EXPECT_FLOAT_EQ(menuButtonAlpha(), 0.8f);
  EXPECT_FLOAT_EQ(panelButtonAlpha(), 0.8f);
}

// The chest: a lock whose key and opening act at the release, with a
// message, a picture that gives way and a sound at the lift of a rattle.
TEST_F(StageTest, ALockActingAtTheRelease) {
  enterFromTitle(withItems({1, 1, 0}));
  sounds();
  ASSERT_TRUE(h.pressName("chest"));
  EXPECT_EQ(sounds(), (std::vector<std::pair<int, std::string>>{{1, "sound/doornobu_k.wav"}}));
  EXPECT_EQ(h.engine().findTouchable("chest")->parent(), h.engine().scenes.current()->group.get());
  h.advance(300);
  EXPECT_EQ(G().gameTextZone->text, "鍵が掛かっている・・・");
  EXPECT_FLOAT_EQ(G().gameTextZone->x, G().W / 2 + 80);
  h.releaseName("chest");
  EXPECT_EQ(sounds(), (std::vector<std::pair<int, std::string>>{{7, "sound/antique_door.wav"}}));
  // Key 2: nothing at the press, the unlock at the release; the chest stays shut.
  select(2);
  sounds();
  ASSERT_TRUE(h.pressName("chest"));
  EXPECT_TRUE(sounds().empty());
  h.releaseName("chest");
  EXPECT_EQ(sounds(),
            (std::vector<std::pair<int, std::string>>{{1, "sound/key_sound.wav"}, {2, "sound/kachi20.wav"}}));
  h.advance(400);
  // Open: the press does nothing, the release opens it.
  ASSERT_TRUE(h.pressName("chest"));
  h.advance(300);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0);
  h.releaseName("chest");
  h.advance(300);
  EXPECT_EQ(G().gameTextZone->text, "開いた");
  h.tapName("toLock");
  EXPECT_EQ((*h.readSave(kTestFile))["chest"], 1);
}

// A change that a timer makes later is saved whole by a view left before it.
TEST_F(StageTest, AJoinFinishedByATimerIsSavedWholeWhenTheViewIsLeftFirst) {
  enterFromTitle(withItems({0, 0, 1}));
  ASSERT_TRUE(h.tapName("join"));
  ASSERT_TRUE(h.tapName("toLock"));
  EXPECT_EQ((*h.readSave(kTestFile))["item"], eng::Json({0, 1, 0}));
  sounds();
  h.advance(900);  // the timer still ends the join, without making it twice
  EXPECT_EQ(sounds(), (std::vector<std::pair<int, std::string>>{{30, "sound/item03.wav"}}));
  ASSERT_TRUE(h.tapName("backArrow"));
  EXPECT_EQ((*h.readSave(kTestFile))["item"], eng::Json({0, 1, 0}));
}

// A view's two steps on exit: the one before the record is written, and the
// one after (what must outlive the save ends there).
class SaveSteps : public game::stage::StageView {
 public:
  SaveSteps() : StageView(testStage()) {}
  static inline std::vector<std::string> seen;  // "step: what the file held"

 private:
  void build() override { rec()["visits"] = 1; }
  void leaving() override {
    seen.push_back("leaving: " + onFile());
    rec()["visits"] = 2;
  }
  void afterSave() override { seen.push_back("afterSave: " + onFile()); }
  static std::string onFile() {
    auto r = eng::E().files().read(kTestFile);
    return r ? std::to_string(eng::Json::parse(*r).value("visits", 0)) : "none";
  }
};

TEST_F(StageTest, AViewsStepsOnExitComeBeforeAndAfterItsRecordIsWritten) {
  h.engine().scenes.registerView("test.saveSteps", [] { return std::make_unique<SaveSteps>(); });
  SaveSteps::seen.clear();
  h.engine().scenes.gotoScene("test.saveSteps", {.data = std::make_shared<eng::Json>(testDefaults())});
  h.engine().scenes.gotoScene(kTestMain, {.data = std::make_shared<eng::Json>(testDefaults())});
  EXPECT_EQ(SaveSteps::seen, (std::vector<std::string>{"leaving: none", "afterSave: 2"}));
}

// Pictures turned about their top-left corner stay on that corner.
TEST_F(StageTest, APictureTurnedAboutItsTopLeftCorner) {
  enterFromTitle(testDefaults());
  ASSERT_TRUE(h.tapName("toPull"));
  eng::Obj arrow = titletest::findObj(h.engine().root, "turnedArrow");
  ASSERT_TRUE(arrow);
  float l = 1e9, t = 1e9, r = -1e9, b = -1e9;
  for (float x : {0.f, 80.f})
    for (float y : {0.f, 40.f}) {
      float sx = 0, sy = 0;
      arrow->worldTransform().apply(arrow->boxLeft() + x, arrow->boxTop() + y, sx, sy);
      l = std::min(l, sx), r = std::max(r, sx), t = std::min(t, sy), b = std::max(b, sy);
    }
  EXPECT_NEAR(l, 120, 1e-3);
  EXPECT_NEAR(r, 160, 1e-3);
  EXPECT_NEAR(t, 121, 1e-3);
  EXPECT_NEAR(b, 201, 1e-3);
}

// Item pages take the zone helpers too: an arrow that acts on a tap and keeps
// its touches from the page's screen, and a pull that shows its picture while held.
TEST_F(StageTest, ZoneHelpersOnAnItemPage) {
  enterFromTitle(withItems({0, 0, 1}));
  select(3);
  h.tapName("item3");
  ASSERT_TRUE(G().pickUpImgGroup);
  ASSERT_TRUE(h.tapName("pageArrow"));
  EXPECT_TRUE(G().pickUpImgGroup);  // the screen beneath did not close the page
  EXPECT_EQ(titletest::needObj(G().pickUpImgGroup, "item")->path, "img/test/back.png");
  ASSERT_TRUE(h.pressName("pagePull"));
  EXPECT_TRUE(titletest::needObj(G().pickUpImgGroup, "pulled")->visible);
  h.releaseName("pagePull");
  EXPECT_FALSE(titletest::needObj(G().pickUpImgGroup, "pulled")->visible);
  EXPECT_TRUE(G().pickUpImgGroup);
}

TEST_F(StageTest, DragOverlayFollowsTheFingerWhileThePenIsSelected) {
  enterFromTitle(withItems({0, 0, 1}));
  h.tapName("toLock");
  eng::Obj patch = find("patch");
  h.press(patch->x, patch->y);
  h.release(patch->x, patch->y);
  int before = h.engine().scenes.current()->group->numChildren();

  select(3);
  h.press(patch->x, patch->y);
  const auto& kids = h.engine().scenes.current()->group->children();
  ASSERT_EQ(h.engine().scenes.current()->group->numChildren(), before + 1);
  eng::Obj overlay = kids.back();
  EXPECT_EQ(overlay->path, "img/test/pen_big.png");
  EXPECT_EQ(overlay->name, "dragOverlay");  // unless the picture names itself
  h.move(patch->x - 40, patch->y + 10);
  EXPECT_FLOAT_EQ(overlay->x, patch->x - 40);
  EXPECT_FLOAT_EQ(overlay->y, patch->y + 10);
  h.release(patch->x - 40, patch->y + 10);
  EXPECT_TRUE(overlay->removed());
}

TEST_F(StageTest, ItemPageOpensAndCloses) {
  enterFromTitle(withItems({0, 0, 1}));
  select(3);
  h.tapName("item3");
  ASSERT_TRUE(G().pickUpImgGroup);
  EXPECT_EQ(game::stage::openPageSlot(), 3);
  G().gameTextZone->text = "何か";
  sounds();
  ASSERT_TRUE(h.tapName("pageClose"));
  EXPECT_EQ(sounds(), (std::vector<std::pair<int, std::string>>{{29, "sound/CLICKS026.wav"}}));
  EXPECT_FALSE(G().pickUpImgGroup);
  EXPECT_EQ(G().gameTextZone->text, "");
  // The back picture swallows taps; the screen around it closes the page.
  h.tapName("item3");
  ASSERT_TRUE(G().pickUpImgGroup);
  h.tap(game::stage::ItemPage::centreX(), game::stage::ItemPage::centreY());
  EXPECT_TRUE(G().pickUpImgGroup);
  h.tap(440, 20);  // clear of the icon advert at the top left
  EXPECT_FALSE(G().pickUpImgGroup);
}

// With the title's file lost, the clear writes its defaults with the cleared
// stage as the one chosen, not the antique shop.
TEST_F(StageTest, AClearWithoutTheTitlesFileChoosesTheClearedStage) {
  game::stage::Stage tavern = game::stage::tavern();
  useStageValues(tavern);
  eng::Json r = testDefaults();
  r["door"] = 1;
  enterFromTitle(r);
  h.memoryFiles()->files.erase("gameSelect");
  ASSERT_TRUE(h.tapName("door"));
  h.advance(4500);
  const auto select = h.readSave("gameSelect");
  ASSERT_TRUE(select);
  EXPECT_EQ((*select)["game"], 2);
  EXPECT_EQ((*select)["test_clear"], 1);
}

TEST_F(StageTest, StageClearMarksTheStageAndResetsItsRecord) {
  eng::Json r = withItems({1, 0, 0});
  r["door"] = 1;
  enterFromTitle(r);
  sounds();
  ASSERT_TRUE(h.tapName("door"));
  EXPECT_EQ(sounds(), (std::vector<std::pair<int, std::string>>{{11, "sound/door_open.wav"}}));
  EXPECT_FLOAT_EQ(menuButtonAlpha(), 0);
  EXPECT_EQ(find("door"), nullptr);
  EXPECT_EQ(find("backArrow"), nullptr);
  h.advance(950);
  EXPECT_EQ(sounds(), (std::vector<std::pair<int, std::string>>{{12, "sound/test_open.wav"}}));
  h.advance(1800);
  EXPECT_EQ(sounds(), (std::vector<std::pair<int, std::string>>{{15, "sound/HIGHTECH014.wav"}}));
  EXPECT_FALSE((*h.readSave("gameSelect")).contains("test_clear"));
  h.advance(1600);  // the zoom is over: cleared
  EXPECT_EQ((*h.readSave("gameSelect"))["test_clear"], 1);
  EXPECT_EQ(h.currentName(), kTestMain);
  h.advance(4100);
  EXPECT_EQ(h.currentName(), "scene.Opening");
  EXPECT_EQ(G().adScene, "opening");
  EXPECT_FALSE(G().itemPanelHandler->group());
  EXPECT_EQ(*h.readSave(kTestFile), testDefaults());
  // A later visit saves its record as usual.
  h.engine().scenes.gotoScene(kTestMain);
  h.advance(5100);
  h.tapName("keyZone");
  h.advance(50);
  h.tapName("closeUp");
  h.tapName("toLock");
  EXPECT_EQ((*h.readSave(kTestFile))["item_key"], 1);
}


// The whole test stage replayed from a script, as a tester would: the key
// picked up, the lock solved, the door opened, and the title again, with the
// save file read after each step.
TEST_F(StageTest, ScriptedPlayFromTheTitleToTheClear) {
  enterFromTitle(testDefaults());
  std::ostringstream out;
  eng::Driver driver(h.engine(), out);
  auto run = [&](const std::string& lines) {
    std::istringstream script(lines);
    std::string error;
    ASSERT_TRUE(driver.run(script, error)) << error;
  };
  run("tap keyZone\nwait 400\ntap closeUp\ntap toLock\n");
  EXPECT_EQ(h.currentName(), kTestLock);
  EXPECT_EQ((*h.readSave(kTestFile))["item"], eng::Json({1, 0, 0}));
  run("tap next1\ntap next2\ntap next2\ntap next3\ntap next3\ntap next3\nwait 1800\n");
  EXPECT_EQ(h.currentName(), kTestMain);
  EXPECT_EQ((*h.readSave(kTestFile))["door"], 1);
  EXPECT_EQ(keysOf(*h.readSave(kTestFile)), keysOf(testDefaults()));
  run("tap door\nwait 8500\ndump\n");
  EXPECT_EQ(h.currentName(), "scene.Opening");
  EXPECT_EQ((*h.readSave("gameSelect"))["test_clear"], 1);
  EXPECT_EQ(*h.readSave(kTestFile), testDefaults());
  EXPECT_NE(out.str().find("button door path=img/sikaku.png"), std::string::npos) << out.str();
}

}  // namespace
