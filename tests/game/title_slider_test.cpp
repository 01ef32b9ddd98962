// The page slider on its own: the turn function's answers, a start page past
// the first, far pages brought next to the new one, and the pager.
#include <gtest/gtest.h>

#include "harness.h"
#include "lib/monkeySlider.h"

namespace {

constexpr float W = 480;

struct SliderRig {
  gametest::GameHarness h;
  std::vector<eng::Obj> pages;
  game::monkeySlider::Slider slider;
  std::vector<int> told;  // what the pager heard

  // `places` are the pages' x as the caller lays them.
  SliderRig(std::vector<float> places, int start) {
    h.startToTitle();
    for (float x : places) {
      auto p = eng::newGroup(h.engine().root);
      p->x = x;
      pages.push_back(p);
    }
    slider = game::monkeySlider::newMonkeySlider(pages, start, [this](int page) { told.push_back(page); });
    h.engine().root->insert(slider.cover);  // above everything else
  }
  std::vector<float> xs() {
    h.advance(400);
    std::vector<float> out;
    for (const auto& p : pages) out.push_back(p->x);
    return out;
  }
  void swipe(float dx, eng::Phase end = eng::Phase::Ended) {
    h.press(240, 160);
    h.move(240 + dx / 2, 160);
    h.engine().touch(end, 240 + dx, 160);
  }
};

}  // namespace

TEST(TitleSlider, TurnAnswersTheCurrentPage) {
  SliderRig r({0, W, 2 * W}, 1);
  struct Row {
    const char* dir;
    int page;
  };
  for (Row row : {Row{"prev", 1}, Row{"next", 2}, Row{"up", 2}, Row{"", 2}, Row{"next", 3}, Row{"next", 3},
                  Row{"prev", 2}}) {
    EXPECT_EQ(r.slider.turn(row.dir), row.page) << row.dir;
  }
  EXPECT_EQ(r.xs(), (std::vector<float>{-W, 0, W}));
  EXPECT_TRUE(r.told.empty());  // buttons do not tell the pager
}

TEST(TitleSlider, AStartPagePastTheFirstLaysThePagesAboutIt) {
  SliderRig r({0, W, 2 * W, 3 * W}, 2);
  EXPECT_EQ(r.xs(), (std::vector<float>{-W, 0, W, W}));
  r.swipe(60);
  // The third page followed the finger, then was left two pages away.
  EXPECT_EQ(r.xs(), (std::vector<float>{0, W, W + 30, W}));
  EXPECT_EQ(r.told, std::vector<int>{1});
}

TEST(TitleSlider, AFarPageJumpsNextToTheNewOne) {
  SliderRig r({0, W, 3 * W}, 1);
  r.slider.turn("next");
  EXPECT_FLOAT_EQ(r.pages[2]->x, W);  // at once, not slid
  EXPECT_EQ(r.xs(), (std::vector<float>{-W, 0, W}));
}

TEST(TitleSlider, ThePagerHearsEveryEndedTouch) {
  SliderRig r({0, W, 2 * W}, 1);
  r.swipe(-80);
  r.swipe(10);
  r.swipe(-80, eng::Phase::Cancelled);
  r.swipe(-80);
  EXPECT_EQ(r.told, (std::vector<int>{2, 2, 3, 3}));
  EXPECT_EQ(r.xs(), (std::vector<float>{-W, -W, 0}));
}

TEST(TitleSlider, AQuickSecondSwipeLeavesNoPageOnTheScreen) {
  SliderRig r({0, W, 2 * W}, 1);
  r.swipe(-80);
  r.h.advance(100);  // the first turn is still sliding
  r.swipe(-80);
  EXPECT_EQ(r.told, (std::vector<int>{2, 3}));
  EXPECT_EQ(r.xs(), (std::vector<float>{-W, -W, 0}));
}
