// The app ended in the middle of a stage (window closed, SIGTERM, the
// driver's `quit`): the current view keeps its record as leaving would, and
// the next launch goes on from there.
#include <gtest/gtest.h>

#include <sstream>

#include "antique_support.h"
#include "engine/driver.h"
#include "scene/antique/antiqueStage.h"

using namespace antiquetest;

namespace {

using game::antique::kSmallKey;
using game::antique::kWindingKey;

// Plays the lines on the shop's game; true when the script ran to its end or to a `quit`.
bool play(Shop& s, const std::string& lines) {
  std::istringstream in(lines);
  std::ostringstream out;
  eng::Driver d(s.h.engine(), out);
  std::string error;
  const bool ok = d.run(in, error);
  EXPECT_TRUE(ok) << error;
  return ok && d.quitted();
}

// The writes of one file since the mark.
int writesOf(Shop& s, const std::string& name, size_t from) {
  int n = 0;
  for (size_t i = from; i < s.h.writes().size(); ++i) n += s.h.writes()[i] == name;
  return n;
}

TEST(Quit, APickupInTheShownViewIsThereAtTheNextLaunch) {
  eng::Json kept;
  {
    Shop s;
    s.enter();
    s.walk({{"left", "Antique_Left"}, {"boots", "Antique_Boots"}});
    const size_t mark = s.h.writes().size();
    ASSERT_TRUE(play(s, "tap bootRight\ntap smallKey\nquit\ntap backArrow\n"));
    EXPECT_EQ(s.h.currentName(), view("Antique_Boots")) << "nothing after the quit ran";
    EXPECT_EQ(writesOf(s, "antiqueData", mark), 1);
    EXPECT_EQ(s.h.writes().size(), mark + 1) << "only the stage record is written";
    kept = s.saved();
    EXPECT_EQ(kept["item_mini_key"], 1);
    EXPECT_EQ(kept["item"][kSmallKey - 1], 1);
    EXPECT_EQ(kept["game_joutai"], 1);
  }
  Shop again(kept);
  again.enter();  // "continue" on the title's alert
  ASSERT_TRUE(again.h.tapName("panelButton"));
  again.h.advance(400);
  EXPECT_TRUE(again.touchable("item" + std::to_string(kSmallKey)));
  EXPECT_GT(game::G().itemPanelHandler->itemButtons()[kSmallKey - 1]->alpha, 0);
  again.walk({{"left", "Antique_Left"}, {"boots", "Antique_Boots"}, {"bootRight", "Antique_Boots"}});
  EXPECT_FALSE(again.touchable("smallKey")) << "taken already";
}

TEST(Quit, TheWindingKeyLeftInTheClockComesBackToThePanel) {
  eng::Json r = shopRecord({{"item_zennmai", 1}});
  r["item"][kWindingKey - 1] = 1;
  Shop s(r);
  s.enter();
  s.walk({{"right", "Antique_Right"}, {"clock", "Antique_Clock"}, {"face", "Antique_Clock_Up"}});
  s.select(kWindingKey);
  ASSERT_TRUE(s.h.tapName("keyhole"));
  ASSERT_TRUE(play(s, "quit\n"));
  // Written without it, the key would be in no panel and no keyhole: the clock could never be wound.
  const eng::Json kept = s.saved();
  EXPECT_EQ(kept["item_zennmai"], 1);
  EXPECT_EQ(kept["item"][kWindingKey - 1], 1);
  EXPECT_EQ(kept["clock_zennmai"], 0);
}

TEST(Quit, OnTheTitleNothingIsWritten) {
  Shop s;
  s.t.toIdle();
  ASSERT_TRUE(s.h.tapName("stageTavern"));  // a choice in memory only
  const size_t mark = s.h.writes().size();
  ASSERT_TRUE(play(s, "quit\n"));
  EXPECT_EQ(s.h.writes().size(), mark);
  EXPECT_EQ(s.selectFile()["game"], 1);
}

}  // namespace
