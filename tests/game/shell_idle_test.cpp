// The modules the game carries but never starts.
#include <gtest/gtest.h>

#include "debugTimer/debugTimer.h"
#include "getItemPanelGroup.h"
#include "globals.h"
#include "harness.h"
#include "lib/setSpinnerGroup.h"
#include "main.h"
#include "pi/pickUpItemViewer_FugaFuga.h"
#include "setAlert.h"

namespace {

using game::G;

TEST(ShellIdle, TemplateViewerOpensNoPage) {
  gametest::GameHarness h;
  h.engine().scenes.registerView("test.Stage", [] { return std::make_unique<eng::View>(); });
  h.startToTitle();
  h.engine().scenes.gotoScene("test.Stage");
  G().pickUpImgGroup = eng::newGroup();
  G().piLink = game::kFugaFugaViewer;
  auto record = std::make_shared<eng::Json>(eng::Json{{"item", {1, 1}}});
  game::ItemList list{{{1, "img/a.png"}, {2, "img/b.png"}}, false};
  G().itemPanelHandler->newPanel({"img/itemPanel_003_43248.png", "img/itemFrame_003_4848.png", 0}, list, record,
                                 "big");
  EXPECT_FALSE(G().pickUpImgGroup);
  G().itemPanelHandler->view();
  h.advance(1000);
  ASSERT_TRUE(h.tapName("item1"));
  ASSERT_TRUE(h.tapName("item1"));  // a second tap would open the page
  h.advance(100);
  EXPECT_FALSE(G().pickUpImgGroup);
}

TEST(ShellIdle, SpinnerCoverIsInvisibleAndLetsTouchesThrough) {
  gametest::GameHarness h;
  int reached = 0;
  auto below = eng::newRect(480, 320, {0, 0, 0});
  below->setAnchor(eng::Anchor::TopLeft);
  below->onTouch = [&](const eng::TouchEvent&) { return ++reached, true; };
  eng::Obj spinner = game::setSpinnerGroup();
  spinner->alpha = 1;  // even shown, it takes no touch
  h.tap(240, 160);
  EXPECT_EQ(reached, 2);  // press and release
  spinner->alpha = 0;
  EXPECT_EQ(game::setSpinnerGroup()->alpha, 0);
  game::setAlert();
  game::setAlert({{"title", "x"}});
  EXPECT_TRUE(h.alerts().shown.empty());
}

TEST(ShellIdle, DebugOverlayUpdatesItsLines) {
  gametest::GameHarness h;
  eng::Obj overlay = game::debugTimer::getDebugGroup();
  h.advance(300);
  ASSERT_GE(overlay->numChildren(), 4);
  const eng::Obj fps = overlay->children()[1];
  EXPECT_EQ(fps->children()[2]->text.rfind("FPS: ", 0), 0u) << fps->children()[2]->text;
  EXPECT_EQ(overlay->children()[2]->text.rfind("UTCtimeDate:", 0), 0u);
  // The OS time line stands outside the group, as it always did, but is
  // refreshed by the group's timers: once the group goes, nothing writes it.
  eng::Obj os;
  for (const auto& o : h.engine().root->children())
    if (o->kind == eng::Kind::Text && o->text.rfind("osTimeDate", 0) == 0) os = o;
  ASSERT_TRUE(os);
  overlay->remove();  // its timers go with it
  os->text = "gone";
  h.advance(300);
  EXPECT_EQ(os->text, "gone");
}

}  // namespace
