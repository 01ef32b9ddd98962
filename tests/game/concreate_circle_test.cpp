// The circle lock on the bank drawer (its steps, the solve and the way back
// into the bank) and the three circle close-ups with the rulers held over
// their circles.
#include <gtest/gtest.h>

#include <sstream>

#include "concreate_support.h"

using concreatetest::Building;
using concreatetest::buildingRecord;
using concreatetest::carrying;
using concreatetest::Heard;
using concreatetest::showMessageBar;
using concreatetest::view;
using game::G;
using namespace game::concreate;  // item slots

namespace {

eng::Json openBank(std::initializer_list<std::pair<const char*, eng::Json>> more = {}) {
  eng::Json r = buildingRecord({{"game_joutai", 1}, {"bank_key", 1}});
  for (const auto& [k, v] : more) r[k] = v;
  return r;
}

// "1 1 2" -> taps on circle1, circle1, circle2.
std::vector<std::string> taps(const std::string& seq) {
  std::vector<std::string> out;
  std::istringstream in(seq);
  for (std::string c; in >> c;) out.push_back("circle" + c);
  return out;
}

float scaleOf(Building& s, int circle) { return s.get("circle" + std::to_string(circle) + "Pic")->xScale; }
float alphaOf(Building& s, int circle) { return s.get("circle" + std::to_string(circle) + "Pic")->alpha; }

// Sizes 0.4, 1.0, 0.8, 0.6 from the left solve the lock at the step that
// completes them, whichever circle comes last and however it gets there.
TEST(ConcreateCircleLock, SolvedAtTheStepThatCompletesTheSizes) {
  struct Case {
    const char* name;
    const char* before;  // none of these solves
    const char* last;    // the step that solves
  };
  const Case cases[] = {
      {"circle 2 last, at its first tap", "1 1 1 1 3 3 4 4 4", "2"},
      {"circle 2 from 0.4 back to 1.0", "2 2 2 2 1 1 1 1 3 3 4 4 4", "2"},
      {"circle 1 last", "2 3 3 4 4 4 1 1 1", "1"},
      {"circle 1 round once more", "1 1 1 1 1 1 1 2 3 3 4 4 4", "1"},
      {"circle 4 last", "4 4 4 4 4 4 1 1 1 1 2 3 3", "4"},
      {"circle 3 last, interleaved", "1 3 2 1 4 1 4 1 4", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Building s(openBank());
    s.visit("right_bank_maru", "right_bank");
    for (const std::string& z : taps(c.before)) {
      ASSERT_TRUE(s.h.tapName(z)) << z;
      ASSERT_TRUE(s.channelsOf(s.snd().key_open_sound).empty()) << "solved too early at " << z;
    }
    ASSERT_TRUE(s.h.tapName(taps(c.last)[0]));
    const Heard h = s.heard();
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0].second, Building::file(s.snd().switch_1_sound));
    EXPECT_EQ(h[1], (std::pair<int, std::string>{14, Building::file(s.snd().key_open_sound)}));
    EXPECT_FLOAT_EQ(scaleOf(s, 1), 0.4f);
    EXPECT_FLOAT_EQ(scaleOf(s, 2), 1.0f);
    EXPECT_FLOAT_EQ(scaleOf(s, 3), 0.8f);
    EXPECT_FLOAT_EQ(scaleOf(s, 4), 0.6f);
  }
}

TEST(ConcreateCircleLock, EachTapTheNextSizeAboutTheSocketsMiddle) {
  Building s(openBank());
  s.visit("right_bank_maru", "right_bank");
  const float centres[] = {131, 205, 278, 350};
  for (int c = 1; c <= 4; ++c) {
    const eng::Obj p = s.get("circle" + std::to_string(c) + "Pic");
    EXPECT_EQ(p->path, "img/concreate/maru_nyuuryoku.png");
    EXPECT_FLOAT_EQ(p->alpha, 0) << c;
    EXPECT_FALSE(s.seen("circle" + std::to_string(c) + "Pic"));
    float x = 0, y = 0;
    gametest::GameHarness::centreOf(p, x, y);
    EXPECT_FLOAT_EQ(x, centres[c - 1]);
    EXPECT_FLOAT_EQ(y, 161);
  }
  const float sizes[] = {1.0f, 0.8f, 0.6f, 0.4f, 1.0f, 0.8f};
  for (float size : sizes) {
    ASSERT_TRUE(s.h.tapName("circle3"));
    EXPECT_FLOAT_EQ(scaleOf(s, 3), size);
    EXPECT_FLOAT_EQ(s.get("circle3Pic")->yScale, size);
    EXPECT_FLOAT_EQ(alphaOf(s, 3), 0.5f);  // once shown it stays
    float x = 0, y = 0;
    gametest::GameHarness::centreOf(s.obj("circle3Pic"), x, y);
    EXPECT_FLOAT_EQ(x, 278);
    EXPECT_FLOAT_EQ(y, 161);
  }
  EXPECT_FLOAT_EQ(alphaOf(s, 1), 0);
  // The click on its rotation: 7 .. 10, then 6.
  EXPECT_EQ(s.channelsOf(s.snd().switch_1_sound), (std::vector<int>{7, 8, 9, 10, 6, 7}));
  // Left unsolved, the lock forgets the sizes.
  s.walk({{"backArrow", "right_bank"}, {"drawer", "right_bank_maru"}});
  EXPECT_FLOAT_EQ(alphaOf(s, 3), 0);
  ASSERT_TRUE(s.h.tapName("circle3"));
  EXPECT_FLOAT_EQ(scaleOf(s, 3), 1.0f);
  EXPECT_EQ(s.channelsOf(s.snd().switch_1_sound), (std::vector<int>{7}));
  EXPECT_EQ(s.saved()["bank_maru"], 0);
}

// The solve: frozen, the circles gone after 600 ms, the bank open 800 ms
// later, whichever view the lock was entered from.
TEST(ConcreateCircleLock, SolvedItGoesBackIntoTheOpenBank) {
  for (const char* from : {"right_bank", "right_bank_tennbinn"}) {
    SCOPED_TRACE(from);
    Building s(openBank());
    s.visit("right_bank_maru", from);
    for (const std::string& z : taps("1 1 1 1 2 3 3 4 4 4")) ASSERT_TRUE(s.h.tapName(z)) << z;
    const double solvedAt = s.now();
    for (const char* z : {"circle1", "circle2", "backArrow", "panelButton", "backToOpeningButton"})
      EXPECT_FALSE(s.touchable(z)) << z;
    EXPECT_FLOAT_EQ(alphaOf(s, 2), 0.5f);
    // (The clock steps a frame, 33 ms, at a time.)
    s.since(solvedAt, 560);
    EXPECT_FLOAT_EQ(alphaOf(s, 2), 0.5f);
    s.since(solvedAt, 600);
    for (int c = 1; c <= 4; ++c) EXPECT_FLOAT_EQ(alphaOf(s, c), 0) << c;
    s.since(solvedAt, 1360);
    EXPECT_EQ(s.h.currentName(), view("right_bank_maru"));
    s.since(solvedAt, 1400);
    ASSERT_EQ(s.h.currentName(), view("right_bank"));
    EXPECT_TRUE(s.h.engine().scenes.transitioning());  // the 100 ms cross-fade
    s.since(solvedAt, 1500);
    EXPECT_FALSE(s.h.engine().scenes.transitioning());
    EXPECT_TRUE(s.touchable("balance"));
    EXPECT_EQ(s.saved()["bank_maru"], 1);
    // The drawer now opens in place.
    ASSERT_TRUE(s.h.tapName("drawer"));
    EXPECT_TRUE(s.seen("drawerPic"));
    s.h.advance(500);
    EXPECT_FLOAT_EQ(G().backToOpeningButton->alpha, 0.8f);
  }
}

TEST(ConcreateCircleLock, SolvedAlreadyItShowsNoCircles) {
  struct Case {
    const char* from;
    const char* back;
  };
  for (const Case& c : {Case{"right_bank_tennbinn", "right_bank_tennbinn"}, Case{"right_bank", "right_bank"}}) {
    SCOPED_TRACE(c.from);
    Building s(openBank({{"bank_maru", 1}}));
    s.visit("right_bank_maru", c.from);
    for (int i = 1; i <= 4; ++i) {
      EXPECT_FALSE(s.touchable("circle" + std::to_string(i))) << i;
      EXPECT_FALSE(s.seen("circle" + std::to_string(i) + "Pic")) << i;
    }
    s.h.tap(131, 161);
    EXPECT_TRUE(s.heard().empty());
    for (const char* m : {"markH", "markArrow", "markL"}) {
      EXPECT_TRUE(s.seen(m)) << m;
      EXPECT_FLOAT_EQ(s.get(m)->alpha, 0.6f);
    }
    s.walk({{"backArrow", c.back}});
  }
  // Unsolved, its back arrow too leads where it came from.
  Building s(openBank());
  s.visit("right_bank_maru", "right_bank_tennbinn");
  s.walk({{"backArrow", "right_bank_tennbinn"}, {"circleLock", "right_bank_maru"}, {"backArrow",
                                                                                    "right_bank_tennbinn"}});
}

// The three close-ups: each draws the rulers at its own zoom.
struct CloseUp {
  const char* view;
  const char* parent;
  const char* picture;
  float rulerW, rulerH, longW, longH;
  bool fadesMessages;
};
const CloseUp kCloseUps[] = {
    {"right_bank_open_maru", "right_bank", "img/concreate/right_bank_open_maru.jpg", 266.5f, 102, 480, 70, false},
    {"right_bigbox_maru", "right_bigbox", "img/concreate/right_bigbox_maru.jpg", 213.2f, 81.6f, 384, 56, false},
    {"left_haisuikou_maru", "left_haisuikou", "img/concreate/left_haisuikou_maru.jpg", 293.2f, 112.2f, 528, 63.6f,
     true},
};

TEST(ConcreateCircleCloseUp, TheRulersAtTheViewsZoomUnderTheFinger) {
  for (const CloseUp& c : kCloseUps) {
    for (int slot : {kRuler, kLongRuler}) {
      SCOPED_TRACE(std::string(c.view) + (slot == kRuler ? ", ruler" : ", extended ruler"));
      const eng::Json record = buildingRecord({{"game_joutai", 1}, {"item", carrying({slot, kWeight1})}});
      Building s(record);
      s.visit(c.view, c.parent);
      EXPECT_EQ(s.h.engine().scenes.current()->group->children().front()->path, c.picture);
      s.select(slot);
      showMessageBar();
      s.h.press(200, 150);
      const char* name = slot == kRuler ? "rulerOverlay" : "longRulerOverlay";
      const eng::Obj o = s.obj(name);
      ASSERT_TRUE(o);
      EXPECT_EQ(o->path, slot == kRuler ? "img/concreate/item_monosasi_hakaru.png"
                                        : "img/concreate/item_monosasi_nobasu_hakaru.png");
      EXPECT_FLOAT_EQ(o->width, slot == kRuler ? c.rulerW : c.longW);
      EXPECT_FLOAT_EQ(o->height, slot == kRuler ? c.rulerH : c.longH);
      // The ruler by the middle of its right edge, the extended one by its middle.
      EXPECT_FLOAT_EQ(o->anchorX, slot == kRuler ? 1.0f : 0.5f);
      EXPECT_FLOAT_EQ(o->anchorY, 0.5f);
      EXPECT_FLOAT_EQ(o->x, 200);
      EXPECT_FLOAT_EQ(o->y, 150);
      // Above the back arrow, on top of the view.
      EXPECT_EQ(s.h.engine().scenes.current()->group->children().back(), o);
      s.h.move(300, 90);
      EXPECT_FLOAT_EQ(o->x, 300);
      EXPECT_FLOAT_EQ(o->y, 90);
      s.h.advance(300);
      EXPECT_FLOAT_EQ(G().gameTextZone->alpha, c.fadesMessages ? 0 : 0.6f);
      EXPECT_FLOAT_EQ(G().gameTextBack->alpha, c.fadesMessages ? 0 : 0.6f);
      s.h.release(300, 90);
      EXPECT_TRUE(o->removed());
      EXPECT_FALSE(s.obj(name));
      // Another item, or none, holds nothing.
      s.select(kWeight1);
      s.h.press(200, 150);
      EXPECT_FALSE(s.obj("rulerOverlay"));
      EXPECT_FALSE(s.obj("longRulerOverlay"));
      s.h.release(200, 150);
      G().itemPanelHandler->hide();
      s.h.press(200, 150);
      EXPECT_FALSE(s.obj("rulerOverlay"));
      EXPECT_FALSE(s.obj("longRulerOverlay"));
      s.h.release(200, 150);
      EXPECT_TRUE(s.heard().empty());
      // The back arrow lies over the view's zone.
      showMessageBar();
      s.walk({{"backArrow", c.parent}});
      EXPECT_EQ(s.saved(), concreatetest::entered(record));  // nothing recorded here
      s.h.advance(500);
      EXPECT_FLOAT_EQ(G().gameTextZone->alpha, c.fadesMessages ? 0 : 0.6f);
    }
  }
}

// A second finger while the overlay is held makes no second one.
TEST(ConcreateCircleCloseUp, OneOverlayAtATime) {
  Building s(buildingRecord({{"game_joutai", 1}, {"item", carrying({kRuler})}}));
  s.visit("right_bank_open_maru", "right_bank");
  s.select(kRuler);
  s.h.press(200, 150);
  s.h.press(250, 150);  // ignored
  int overlays = 0;
  for (const auto& o : s.h.engine().scenes.current()->group->children()) overlays += o->name == "rulerOverlay";
  EXPECT_EQ(overlays, 1);
  s.h.release(200, 150);
  EXPECT_FALSE(s.obj("rulerOverlay"));
}

}  // namespace
