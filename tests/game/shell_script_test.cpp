// The shell driven by a script, as a tester would replay a session: the
// panel opened, an item selected and its page opened, the menu opened and
// the road back to the title taken.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/driver.h"
#include "shell_fixture.h"

namespace gametest {

class ShellScript : public ShellTest {};

TEST_F(ShellScript, PanelPageMenuAndTheRoadBack) {
  enterStage({1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  std::ostringstream out;
  eng::Driver driver(h.engine(), out);
  std::string error;
  std::istringstream script(R"(
    tap panelButton
    wait 600
    tap item3
    tap item3
    dump
    sounds
    # closing the strip takes the page away with it
    tap panelButton
    wait 600
    tap backToOpeningButton
    wait 200
    tap menuReturn
    alert 1
    wait 1100
    dump
  )");
  ASSERT_TRUE(driver.run(script, error)) << error;
  const std::string text = out.str();
  const std::string beforeMenu = text.substr(0, text.find("sound ch="));
  EXPECT_NE(beforeMenu.find("page3"), std::string::npos) << text;
  EXPECT_NE(text.find("file=sound/walkman_switch_osu.wav"), std::string::npos);  // selecting
  EXPECT_NE(text.find("file=sound/sha00.wav"), std::string::npos);               // opening its page
  EXPECT_EQ(viewerLog().opened, std::vector<int>{3});
  EXPECT_EQ(h.currentName(), "scene.Opening");
  EXPECT_FALSE(panel().group());
  EXPECT_FLOAT_EQ(game::G().backToOpeningButton->alpha, 0);
  // The second dump is the title again: no panel, no page.
  const std::string afterRoad = text.substr(text.rfind("baseBackdrop"));
  EXPECT_EQ(afterRoad.find("movingPanelGroup"), std::string::npos);
  EXPECT_EQ(afterRoad.find("page3"), std::string::npos);
}

}  // namespace gametest
