// The shelf with the wooden box: its dial lock, the machine lifted out and set
// down, the fitting freed under the box, the memo and the close look.
#include <gtest/gtest.h>

#include <string>

#include "tavern_support.h"

using taverntest::Heard;
using taverntest::carrying;
using taverntest::Room;
using taverntest::tavernRecord;
using taverntest::view;
using game::G;
using namespace game::tavern;  // the item slots

namespace {

// ---- the dial lock ----

class DialLock : public Room {
 public:
  explicit DialLock(const eng::Json& r = tavernRecord()) : Room(r) { at("Tavern_Woodbox_Key"); }
  // One tap per digit: the dial it steps.
  int turn(const std::string& dials) {
    int taps = 0;
    for (char d : dials) {
      if (field("woodbox_key") == 1) break;
      EXPECT_TRUE(tap(std::string("dial") + d)) << dials << " at " << taps;
      ++taps;
    }
    return taps;
  }
};

TEST(DialLock, OpensInTheStepThatLandsTheLastDialWhateverTheOrder) {
  struct Case {
    const char* dials;
    int solvedAfter;  // taps; 0: stays locked
  };
  const Case cases[] = {
      {"111222223", 9},
      {"322222111", 9},
      {"212121223", 9},
      {"3111222223", 9},               // the last dial lands at the ninth tap; the tenth is never made
      {"111111111222223", 15},          // six more steps of dial 1 bring it round
      {"1112222233333333", 9},          // open at once, before dial 3 goes round
      {"333333311122222", 15},          // dial 3 round once past its digit, then the others
      {"11122222", 0},                  // dial 3 still at 0
      {"11122223", 0},                  // dial 2 one short
      {"1111222223", 0},               // dial 1 one past
      {"111222232", 9},                // dial 3 lands first, while dial 2 is one short; then dial 2 lands
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dials);
    DialLock l;
    const int taps = l.turn(c.dials);
    if (c.solvedAfter == 0) {
      EXPECT_EQ(l.field("woodbox_key"), 0);
      EXPECT_EQ(taps, static_cast<int>(std::string(c.dials).size()));
    } else {
      EXPECT_EQ(l.field("woodbox_key"), 1);
      EXPECT_EQ(taps, c.solvedAfter);
    }
  }
}

TEST(DialLock, EveryStepTurnsItsDialSixtyDegreesAnticlockwiseAndTheAngleGoesOn) {
  DialLock l;
  for (int i = 0; i < 7; ++i) {
    ASSERT_TRUE(l.tap("dial1"));
    EXPECT_FLOAT_EQ(l.get("dial1Pic")->rotation, -60.f * static_cast<float>(i));  // on its way
    l.h.advance(100);
    EXPECT_FLOAT_EQ(l.get("dial1Pic")->rotation, -60.f * static_cast<float>(i + 1));
  }
  EXPECT_FLOAT_EQ(l.get("dial1Pic")->rotation, -420);  // never brought back into a range
  EXPECT_FLOAT_EQ(l.get("dial2Pic")->rotation, 0);
  // The dials turn about their centres.
  const eng::Obj d3 = l.obj("dial3Pic");
  EXPECT_FLOAT_EQ(d3->x, 373);
  EXPECT_FLOAT_EQ(d3->y, 131);
  EXPECT_FLOAT_EQ(d3->width, 123.5f);
}

TEST(DialLock, EachDialClicksOnItsOwnChannels) {
  DialLock l;
  auto channels = [&l] {
    std::vector<int> out;
    for (const auto& [ch, f] : l.heard()) {
      EXPECT_EQ(f, l.file(l.snd().woodbox_key_sound));
      out.push_back(ch);
    }
    return out;
  };
  l.turn("111111111");
  EXPECT_EQ(channels(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1}));
  l.turn("2222222");
  EXPECT_EQ(channels(), (std::vector<int>{11, 12, 13, 14, 15, 16, 11}));
  l.turn("33333333333");
  EXPECT_EQ(channels(), (std::vector<int>{16, 17, 18, 19, 20, 21, 22, 23, 24, 17, 18}));
  EXPECT_EQ(l.field("woodbox_key"), 0);
}

TEST(DialLock, SolvedItFreezesAndGoesBackToTheShelfHalfASecondLater) {
  DialLock l;
  l.turn("111222223");
  Heard h = l.heard();
  ASSERT_EQ(h.size(), 10u);
  EXPECT_EQ(h.back(), (std::pair<int, std::string>{25, l.file(l.snd().key_open_sound)}));
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButton->alpha, 0);
  EXPECT_TRUE(l.reachable({"dial1", "dial2", "dial3", "backArrow", "panelButton"}).empty());

  l.h.advance(490);
  EXPECT_EQ(l.shown(), view("Tavern_Woodbox_Key"));
  l.h.advance(20);
  EXPECT_EQ(l.shown(), view("Tavern_Left_Shelf"));
  EXPECT_EQ(l.saved()["woodbox_key"], 1);
  // Back on the shelf the box opens instead of leading to its lock.
  EXPECT_FALSE(l.touchable("lock"));
  EXPECT_TRUE(l.touchable("open"));
  l.h.advance(520);
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(G().itemPanelHandler->itemButton->alpha, 0.8f);
  EXPECT_FLOAT_EQ(l.get("backArrow")->alpha, 0.8f);
}

TEST(DialLock, DialsStartAtNoughtOnEveryVisitAndTheFittingGoesOnceFreed) {
  DialLock l;
  EXPECT_TRUE(l.seen("fittingPic"));
  l.turn("11122222");
  l.walk({{"backArrow", "Tavern_Left_Shelf"}, {"lock", "Tavern_Woodbox_Key"}});
  EXPECT_FLOAT_EQ(l.get("dial1Pic")->rotation, 0);
  l.turn("3");
  EXPECT_EQ(l.field("woodbox_key"), 0);  // dials 1 and 2 began again at 0

  DialLock freed(tavernRecord({{"woodbox_kanagu", 1}}));
  EXPECT_FALSE(freed.seen("fittingPic"));
}

// ---- the shelf ----

TEST(Shelf, TheBoxLeadsToItsLockUntilUnlockedThenOpensOnTheMachine) {
  Room t;
  t.at("Tavern_Left_Shelf");
  EXPECT_FALSE(t.touchable("open"));
  t.walk({{"lock", "Tavern_Woodbox_Key"}, {"backArrow", "Tavern_Left_Shelf"}, {"backArrow", "Tavern_Left"}});

  Room u(tavernRecord({{"woodbox_key", 1}}));
  u.at("Tavern_Left_Shelf");
  EXPECT_FALSE(u.touchable("lock"));
  EXPECT_FALSE(u.seen("openBoxFull"));
  ASSERT_TRUE(u.tap("open"));
  EXPECT_EQ(u.heard(), (Heard{{2, u.file(u.snd().woodbox_open_sound)}}));
  EXPECT_TRUE(u.seen("openBoxFull"));
  EXPECT_FALSE(u.touchable("open"));
  EXPECT_FALSE(u.seen("openBoxEmpty"));
}

TEST(Shelf, TheMachineLiftedOutCountsAsOutAtOnceAndOnlyTheSetDownTakesTaps) {
  Room t(tavernRecord({{"woodbox_key", 1}}));
  t.at("Tavern_Left_Shelf");
  ASSERT_TRUE(t.tap("open"));
  t.heard();
  ASSERT_TRUE(t.tap("openBoxFull"));
  EXPECT_TRUE(t.heard().empty());  // no sound
  EXPECT_EQ(t.field("slot"), 1);
  // The held-out picture lies directly above the view's own picture, under everything else.
  const auto& kids = t.viewGroup()->children();
  ASSERT_GE(kids.size(), 2u);
  EXPECT_EQ(kids[0]->path, "img/tavern/tavern_left_shelf.jpg");
  EXPECT_EQ(kids[1]->path, "img/tavern/tavern_woodbox_open_slot.jpg");
  for (const char* hidden : {"openBoxFull", "fittingPic", "memoEdge", "machinePic"}) EXPECT_FALSE(t.seen(hidden)) << hidden;
  EXPECT_EQ(t.reachable({"lock", "underBox", "open", "openBoxFull", "openBoxEmpty", "setDown", "machine", "backArrow"}),
            (std::vector<std::string>{"setDown", "backArrow"}));

  // Leaving with it held out finds it on the shelf next time.
  t.walk({{"backArrow", "Tavern_Left"}});
  EXPECT_EQ(t.saved()["slot"], 1);
  t.walk({{"shelf", "Tavern_Left_Shelf"}});
  EXPECT_TRUE(t.seen("machinePic"));
  EXPECT_TRUE(t.seen("handlePic"));
  EXPECT_TRUE(t.touchable("machine"));
  // The box is shut again, and opens empty.
  ASSERT_TRUE(t.tap("open"));
  EXPECT_TRUE(t.seen("openBoxEmpty"));
  EXPECT_FALSE(t.seen("openBoxFull"));
}

TEST(Shelf, SetDownPutsTheMachineOnTheShelfBesideTheEmptyBox) {
  struct Case {
    int memo1, kanagu;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{0, 1}}) {
    SCOPED_TRACE(testing::Message() << "memo1 " << c.memo1 << " kanagu " << c.kanagu);
    Room t(tavernRecord({{"woodbox_key", 1}, {"item_memo1", c.memo1}, {"woodbox_kanagu", c.kanagu}}));
    t.at("Tavern_Left_Shelf");
    ASSERT_TRUE(t.tap("open"));
    ASSERT_TRUE(t.tap("openBoxFull"));
    t.heard();
    ASSERT_TRUE(t.tap("setDown"));
    EXPECT_EQ(t.heard(), (Heard{{3, t.file(t.snd().put_slot_sound)}}));
    const auto& kids = t.viewGroup()->children();
    EXPECT_EQ(kids[1]->path, "img/tavern/tavern_left_shelf.jpg");  // in place of the held-out picture
    EXPECT_NE(kids[2]->path, "img/tavern/tavern_woodbox_open_slot.jpg");
    for (const char* shown : {"openBoxEmpty", "machinePic", "handlePic"}) EXPECT_TRUE(t.seen(shown)) << shown;
    EXPECT_EQ(t.seen("memoEdge"), c.memo1 == 0);
    EXPECT_EQ(t.seen("fittingPic"), c.kanagu == 0);
    EXPECT_EQ(t.reachable({"lock", "underBox", "open", "openBoxEmpty", "setDown", "machine", "backArrow"}),
              (std::vector<std::string>{"underBox", "openBoxEmpty", "machine", "backArrow"}));

    // The empty box shuts and opens again.
    ASSERT_TRUE(t.tap("openBoxEmpty"));
    EXPECT_EQ(t.heard(), (Heard{{1, t.file(t.snd().woodbox_close_sound)}}));
    EXPECT_FALSE(t.seen("openBoxEmpty"));
    ASSERT_TRUE(t.tap("open"));
    EXPECT_TRUE(t.seen("openBoxEmpty"));
    t.walk({{"machine", "Tavern_Slot"}});
  }
}

TEST(Shelf, MachinePicturesFollowTheRecord) {
  struct Case {
    int slot, slotStart, handle;
    bool machine, result, handlePic;
  };
  const Case cases[] = {
      {0, 0, 0, false, false, false}, {1, 0, 0, true, false, true}, {1, 1, 0, true, false, true},
      {1, 2, 0, true, true, true},    {1, 3, 1, true, true, false}, {1, 0, 2, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " slot_start " << c.slotStart << " handle " << c.handle);
    Room t(tavernRecord({{"slot", c.slot}, {"slot_start", c.slotStart}, {"item_handle", c.handle}}));
    t.at("Tavern_Left_Shelf");
    EXPECT_EQ(t.seen("machinePic"), c.machine);
    EXPECT_EQ(t.touchable("machine"), c.machine);
    EXPECT_EQ(t.seen("resultPic"), c.result);
    EXPECT_EQ(t.seen("handlePic"), c.handlePic);
    EXPECT_TRUE(t.seen("memoEdge"));
    EXPECT_TRUE(t.seen("fittingPic"));
  }
}

// ---- under the box ----

class UnderBox : public Room {
 public:
  explicit UnderBox(const eng::Json& r = tavernRecord()) : Room(r) { at("Tavern_Woodbox_Sita"); }
  std::string base() { return viewGroup()->children()[0]->path; }
  // The close look lies over the middle of the put-back zone: the box's far side.
  void putBack() {
    ASSERT_TRUE(touchable("putBack"));
    h.tap(220, 125);
  }
  std::vector<std::string> zones() {
    return reachable({"fitting", "move", "putBack", "closeLook", "memo", "stuckMemo", "backArrow"});
  }
};

// The state by the record: the fitting, and whether the view was entered
// back from the close look (the box still aside) or from the shelf.
TEST(UnderBox, ItsThreeStatesComeFromTheRecord) {
  struct Case {
    const char* what;
    int kanagu, memo1;
    bool backFromCloseLook;
    const char* base;
    std::vector<std::string> zones;
    std::vector<std::string> pictures;
  };
  const Case cases[] = {
      {"fitting on", 0, 0, false, "img/tavern/tavern_woodbox_sita.jpg", {"fitting", "stuckMemo", "backArrow"},
       {"fittingOn", "memoEdgePic"}},
      {"freed", 1, 0, false, "img/tavern/tavern_woodbox_sita.jpg", {"move", "backArrow"}, {"memoEdgePic"}},
      {"freed, memo taken", 1, 1, false, "img/tavern/tavern_woodbox_sita.jpg", {"move", "backArrow"}, {}},
      {"aside", 1, 0, true, "img/tavern/tavern_woodbox_sita_open.jpg", {"putBack", "closeLook", "memo", "backArrow"},
       {"memoLoose"}},
      {"aside, memo taken", 1, 1, true, "img/tavern/tavern_woodbox_sita_open.jpg",
       {"putBack", "closeLook", "backArrow"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UnderBox u(tavernRecord({{"woodbox_kanagu", c.kanagu}, {"item_kanagu", c.kanagu}, {"item_memo1", c.memo1}}));
    EXPECT_EQ(u.saved()["iti_jouhou"], 9);  // the left side was the last of the nine built
    if (c.backFromCloseLook) {
      ASSERT_TRUE(u.tap("move"));
      u.walk({{"closeLook", "Tavern_Woodbox_Sita_Up"}, {"backArrow", "Tavern_Woodbox_Sita"}});
    }
    EXPECT_EQ(u.base(), c.base);
    EXPECT_EQ(u.zones(), c.zones);
    std::vector<std::string> pictures;
    for (const char* p : {"fittingOn", "fittingOff", "memoEdgePic", "memoLoose"})
      if (u.seen(p)) pictures.push_back(p);
    EXPECT_EQ(pictures, c.pictures);
    EXPECT_EQ(u.field("iti_jouhou"), 3);  // written once the state is chosen
    // The two turned zones lie along the tipped box, turned clockwise about their centres.
    EXPECT_FLOAT_EQ(u.get("move")->rotation, 9);
    EXPECT_FLOAT_EQ(u.get("closeLook")->rotation, 45);
    EXPECT_FLOAT_EQ(u.get("closeLook")->x, 120);
    EXPECT_FLOAT_EQ(u.get("closeLook")->y, 60);
  }
}

TEST(UnderBox, OnlyTheScrewdriverFreesTheFittingAndTheMemoStaysStuckTillThen) {
  UnderBox u(tavernRecord({{"item", carrying({{kScrewdriver, 1}, {kCoin, 1}})}}));
  ASSERT_TRUE(u.tap("fitting"));
  u.select(kCoin);
  ASSERT_TRUE(u.tap("fitting"));
  EXPECT_TRUE(u.heard().empty());
  EXPECT_EQ(u.field("woodbox_kanagu"), 0);
  EXPECT_FALSE(u.touchable("move"));

  ASSERT_TRUE(u.tap("stuckMemo"));
  EXPECT_EQ(G().gameTextZone->text, "木箱に挟まれて取れない・・・・");
  EXPECT_FLOAT_EQ(G().gameTextZone->x, 240 + 50);
  u.h.advance(300);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0.6f);

  u.select(kScrewdriver);
  ASSERT_TRUE(u.tap("fitting"));
  EXPECT_EQ(u.heard(), (Heard{{1, u.file(u.snd().kanagu_oku_sound)}}));
  EXPECT_EQ(u.field("item_kanagu"), 1);
  EXPECT_EQ(u.field("woodbox_kanagu"), 1);
  EXPECT_EQ(u.slot(kFitting), 1);
  EXPECT_EQ(u.slot(kScrewdriver), 1);  // it stays in the panel
  // The freeze: nothing to tap, the fitting on its way off, the message going.
  EXPECT_TRUE(u.zones().empty());
  EXPECT_FALSE(u.touchable("panelButton"));
  EXPECT_FALSE(u.seen("fittingOn"));
  EXPECT_TRUE(u.seen("fittingOff"));
  u.h.advance(310);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0);

  u.h.advance(680);
  EXPECT_FALSE(u.obj("closeUp"));
  u.h.advance(20);
  EXPECT_EQ(u.heard(), (Heard{{30, u.file(u.snd().item_get_sound)}}));
  ASSERT_TRUE(u.obj("closeUp"));
  EXPECT_EQ(u.get("closeUp")->path, "img/tavern/item_kanagu_b.png");
  EXPECT_FLOAT_EQ(u.get("closeUp")->width, 200);
  EXPECT_FALSE(u.seen("fittingOff"));
  u.dismissCloseUp();
  u.h.advance(600);
  EXPECT_EQ(u.zones(), (std::vector<std::string>{"move", "backArrow"}));
  EXPECT_TRUE(u.seen("memoEdgePic"));
  EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
  EXPECT_EQ(u.shown(), view("Tavern_Woodbox_Sita"));  // the view stays

  // Freed, the fitting is gone from the shelf as well.
  u.walk({{"backArrow", "Tavern_Left_Shelf"}});
  EXPECT_FALSE(u.seen("fittingPic"));
  EXPECT_EQ(u.saved()["item_kanagu"], 1);
}

TEST(UnderBox, TheBoxMovesAsideAndBackAndTheMemoIsTakenWhileItIsAside) {
  UnderBox u(tavernRecord({{"woodbox_kanagu", 1}, {"item_kanagu", 1}}));
  ASSERT_TRUE(u.tap("move"));
  EXPECT_EQ(u.heard(), (Heard{{2, u.file(u.snd().woodbox_dokeru_sound)}}));
  const auto& kids = u.viewGroup()->children();
  EXPECT_EQ(kids[1]->path, "img/tavern/tavern_woodbox_sita_open.jpg");
  EXPECT_EQ(u.zones(), (std::vector<std::string>{"putBack", "closeLook", "memo", "backArrow"}));
  EXPECT_FALSE(u.seen("memoEdgePic"));
  EXPECT_TRUE(u.seen("memoLoose"));

  u.putBack();
  EXPECT_EQ(u.heard(), (Heard{{3, u.file(u.snd().woodbox_put_sound)}}));
  EXPECT_EQ(kids[1]->path, "img/tavern/tavern_woodbox_sita.jpg");
  EXPECT_NE(kids[2]->path, "img/tavern/tavern_woodbox_sita_open.jpg");  // replaced, not piled up
  EXPECT_EQ(u.zones(), (std::vector<std::string>{"move", "backArrow"}));
  EXPECT_TRUE(u.seen("memoEdgePic"));
  EXPECT_FALSE(u.seen("memoLoose"));

  ASSERT_TRUE(u.tap("move"));
  u.heard();
  ASSERT_TRUE(u.tap("memo"));
  EXPECT_EQ(u.heard(), (Heard{{30, u.file(u.snd().item_get_sound)}}));
  EXPECT_EQ(u.get("closeUp")->path, "img/tavern/item_memo1.png");
  EXPECT_EQ(u.field("item_memo1"), 1);
  EXPECT_EQ(u.slot(kMemo1), 1);
  EXPECT_FALSE(u.seen("memoLoose"));
  u.dismissCloseUp();
  EXPECT_EQ(u.zones(), (std::vector<std::string>{"putBack", "closeLook", "backArrow"}));  // the box stays aside

  // Taken, the memo shows no more, aside or in place, here or on the shelf.
  u.putBack();
  EXPECT_FALSE(u.seen("memoEdgePic"));
  ASSERT_TRUE(u.tap("move"));
  EXPECT_FALSE(u.seen("memoLoose"));
  u.walk({{"backArrow", "Tavern_Left_Shelf"}});
  EXPECT_FALSE(u.seen("memoEdge"));
}

TEST(UnderBox, BackFromTheCloseLookTheBoxIsStillAsideFromTheShelfItIsInPlace) {
  UnderBox u(tavernRecord({{"woodbox_kanagu", 1}, {"item_kanagu", 1}}));
  ASSERT_TRUE(u.tap("move"));
  u.walk({{"closeLook", "Tavern_Woodbox_Sita_Up"}});
  EXPECT_EQ(u.viewGroup()->children()[0]->path, "img/tavern/tavern_woodbox_sita_up.jpg");
  EXPECT_EQ(u.field("iti_jouhou"), 2);
  EXPECT_EQ(u.reachable({"backArrow"}).size(), 1u);
  u.walk({{"backArrow", "Tavern_Woodbox_Sita"}});
  EXPECT_EQ(u.base(), "img/tavern/tavern_woodbox_sita_open.jpg");
  EXPECT_TRUE(u.seen("memoLoose"));
  EXPECT_EQ(u.field("iti_jouhou"), 3);
  u.walk({{"backArrow", "Tavern_Left_Shelf"}, {"underBox", "Tavern_Woodbox_Sita"}});
  EXPECT_EQ(u.base(), "img/tavern/tavern_woodbox_sita.jpg");
  EXPECT_TRUE(u.seen("memoEdgePic"));
  EXPECT_EQ(u.zones(), (std::vector<std::string>{"move", "backArrow"}));
  EXPECT_EQ(u.saved()["iti_jouhou"], 3);
}

TEST(UnderBox, LeavingFadesTheMessageOut) {
  UnderBox u;
  ASSERT_TRUE(u.tap("stuckMemo"));
  u.h.advance(300);
  u.walk({{"backArrow", "Tavern_Left_Shelf"}});
  u.h.advance(250);
  EXPECT_GT(G().gameTextZone->alpha, 0.1f);
  u.h.advance(260);
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0);
  EXPECT_FLOAT_EQ(G().gameTextBack->alpha, 0);
}

}  // namespace
