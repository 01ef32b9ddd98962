// The title toured from a script file, as a tester replays a session.
#include <gtest/gtest.h>

#include "script_run.h"

namespace {

TEST(TitleScript, TourFromAFirstLaunch) {
  gametest::GameHarness h;
  std::string text;
  ASSERT_NO_FATAL_FAILURE(gametest::runScriptFile(h, "title_tour.txt", text));

  // The first dump is the title as the player first sees it.
  for (const char* name : {"button stageAntique", "button stageTavern", "button stageAbandoned", "button door",
                           "button help", "button otherApps", "button exit"})
    EXPECT_NE(text.find(name), std::string::npos) << name;

  // Each stage was entered and left through the menu; the last entry erased the tavern.
  EXPECT_EQ(h.currentName(), "scene.tavern.Tavern_Main");
  EXPECT_EQ((*h.readSave("gameSelect"))["game"], 2);
  EXPECT_EQ((*h.readSave("antiqueData"))["game_joutai"], 1);
  EXPECT_EQ((*h.readSave("concreateData"))["game_joutai"], 1);
  std::vector<std::string> messages;
  for (const auto& a : h.alerts().shown) messages.push_back(a.message);
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "MENUに戻りますか？(オートセーブ)", "MENUに戻りますか？(オートセーブ)",
                          "MENUに戻りますか？(オートセーブ)", "SAVEデータがあります。途中から始めますか？",
                          "MENUに戻りますか？(オートセーブ)", "SAVEデータがあります。途中から始めますか？",
                          "SAVEデータを消去して、初めから始めますか？"}));
}

}  // namespace
