// The close-up overlay shown by a pickup, and how the player dismisses it.
#include <gtest/gtest.h>

#include "shell_fixture.h"
#include "sounds.h"
#include "standAloneItem.h"

namespace gametest {
namespace {

using game::G;

class CloseUpTest : public ShellTest {
 protected:
  // A pickup zone in the middle of the view, acting on release as the stages' zones do.
  void SetUp() override {
    ShellTest::SetUp();
    enterStage();
    eng::newButton({.image = "img/sikaku.png",
                    .left = 190,
                    .top = 90,
                    .width = 100,
                    .height = 100,
                    .name = "pickup",
                    .handler =
                        [](const eng::TouchEvent& e) {
                          if (e.phase == eng::Phase::Ended) {
                            game::play(G().snd.item_get_sound, 30);
                            game::standAloneItem("img/item_b.png", 200, 200);
                          }
                          return true;
                        }},
                   h.engine().scenes.current()->group);
  }
  eng::Obj closeUp() { return h.engine().findTouchable("closeUp"); }
};

TEST_F(CloseUpTest, ThePickingReleaseDoesNotDismissButALaterTapDoes) {
  G().gameTextZone->text = "何かを拾った";
  G().gameTextZone->alpha = 0.6f;
  ASSERT_TRUE(h.tapName("pickup"));
  eng::Obj pic = closeUp();
  ASSERT_TRUE(pic);
  EXPECT_FLOAT_EQ(pic->x, 240);
  EXPECT_FLOAT_EQ(pic->y, 140);
  EXPECT_FLOAT_EQ(pic->width, 200);
  EXPECT_EQ(h.audio().playing[30], "sound/item03.wav");
  EXPECT_TRUE(h.audio().stops.empty());

  // Well after the double-tap window, a single tap on the picture.
  h.advance(500);
  ASSERT_TRUE(h.tapName("closeUp"));
  EXPECT_TRUE(pic->removed());
  EXPECT_FALSE(closeUp());
  EXPECT_EQ(h.audio().stops, std::vector<int>{30});
  EXPECT_EQ(h.audio().playing.count(30), 0u);
  EXPECT_EQ(G().gameTextZone->text, "");
  EXPECT_FLOAT_EQ(G().gameTextZone->alpha, 0.6f);
}

TEST_F(CloseUpTest, TheCoverTakesEveryTouchAndATapOnItDoesNothing) {
  ASSERT_TRUE(h.tapName("pickup"));
  h.advance(500);
  // Panel, menu button and the view's zone all lie under the cover now.
  h.tap(27, 92);
  h.tap(27, 300);
  h.tap(20, 20);
  EXPECT_FALSE(G().isViewMunu);
  EXPECT_FALSE(panel().isOpen());
  EXPECT_TRUE(closeUp());
  EXPECT_TRUE(h.audio().stops.empty());
}

TEST_F(CloseUpTest, ADoubleTapDismissesWithItsFirstTap) {
  ASSERT_TRUE(h.tapName("pickup"));
  h.advance(500);
  eng::Obj pic = closeUp();
  ASSERT_TRUE(pic);
  h.tap(240, 140);
  h.tap(240, 140);  // the second goes to the zone beneath, as a double tap
  EXPECT_TRUE(pic->removed());
  EXPECT_EQ(h.audio().stops, std::vector<int>{30});
}

TEST_F(CloseUpTest, ATapInsideTheDoubleTapWindowCountsAsASecondTapAndIsSwallowed) {
  ASSERT_TRUE(h.tapName("pickup"));
  h.advance(100);
  h.tap(240, 140);
  EXPECT_TRUE(closeUp());
  h.advance(500);
  h.tap(240, 140);
  EXPECT_FALSE(closeUp());
}

TEST_F(CloseUpTest, ItOutlivesAChangeOfView) {
  ASSERT_TRUE(h.tapName("pickup"));
  h.engine().scenes.gotoScene(kTestView, {.data = record});
  h.advance(500);
  ASSERT_TRUE(h.tapName("closeUp"));
  EXPECT_FALSE(closeUp());
}

}  // namespace
}  // namespace gametest
