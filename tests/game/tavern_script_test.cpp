// The tavern replayed from the driver's scripts, from a first launch: walked
// round, then continued with the door key and cleared; and played through
// from a first launch to the clear.
#include <gtest/gtest.h>

#include "asset_tree.h"
#include "script_run.h"
#include "tavern_support.h"

using namespace taverntest;

namespace {

TEST(TavernScript, WalkedRoundFromAFirstLaunchThenClearedWithTheDoorKey) {
  gametest::GameHarness h;
  std::string walked, cleared;
  ASSERT_NO_FATAL_FAILURE(gametest::runScriptFile(h, "tavern_walk.txt", walked));
  for (const char* shown : {"image - path=img/tavern/tavern_main.jpg", "button door path=img/sikaku.png",
                            "image - path=img/tavern/tavern_pokerchip.jpg",
                            "text gameTextZone text=\"ポーカーチップが散らばっている・・・\""})
    EXPECT_NE(walked.find(shown), std::string::npos) << shown << "\n" << walked;
  EXPECT_NE(walked.find("file=" + game::G().snd.door_locked_sound.path), std::string::npos) << walked;
  EXPECT_EQ(h.currentName(), "scene.Opening");
  const eng::Json afterWalk = *h.readSave("tavernData");
  EXPECT_EQ(afterWalk["game_joutai"], 1);
  EXPECT_EQ(afterWalk["iti_jouhou"], 1);
  EXPECT_EQ((*h.readSave("gameSelect"))["game"], 2);

  // The door key found meanwhile.
  eng::Json withKey = afterWalk;
  withKey["item_key"] = 1;
  withKey["item"] = carrying({{kDoorKey, 1}});
  h.writeRaw("tavernData", withKey.dump());
  ASSERT_NO_FATAL_FAILURE(gametest::runScriptFile(h, "tavern_clear.txt", cleared));
  EXPECT_EQ(h.currentName(), "scene.Opening");
  EXPECT_EQ((*h.readSave("gameSelect"))["tavern_clear"], 1);
  EXPECT_EQ(*h.readSave("tavernData"), game::initSaveDataT::tavernDefaults());
  EXPECT_NE(cleared.find("file=" + game::G().snd.success_sound.path), std::string::npos) << cleared;
  // The title shows the tavern's mark only.
  auto mark = [&](const char* name) -> std::string {
    const size_t at = cleared.find(std::string("image ") + name + " ");
    if (at == std::string::npos) return "none";
    const std::string line = cleared.substr(at, cleared.find('\n', at) - at);
    const size_t alpha = line.find(" alpha=");
    return alpha == std::string::npos ? "none" : line.substr(alpha + 7, line.find(' ', alpha + 7) - alpha - 7);
  };
  EXPECT_EQ(mark("clearTavern"), "0.8") << cleared;
  EXPECT_EQ(mark("clearAntique"), "0");
  EXPECT_EQ(mark("clearAbandoned"), "0");
}

// The whole tavern from the script: the tavern record back at its defaults,
// the clear in the title's record and on its button, and a new game next.
TEST(TavernScript, PlayedThroughFromAFirstLaunchToTheClear) {
  REQUIRE_BUILT_ASSETS();  // the hatch's light finds memo 2 by its mask picture
  gametest::HarnessOptions o;
  o.assetRoot = assettree::assetDir().string();
  gametest::GameHarness h(o);
  std::string played;
  ASSERT_NO_FATAL_FAILURE(gametest::runScriptFile(h, "tavern_play.txt", played));
  EXPECT_EQ(h.currentName(), "scene.Opening");
  EXPECT_EQ(*h.readSave("tavernData"), game::initSaveDataT::tavernDefaults());
  EXPECT_EQ((*h.readSave("gameSelect"))["tavern_clear"], 1);
  EXPECT_EQ((*h.readSave("gameSelect"))["antique_clear"], 0);
  // The lower drawer, the key bit's fall and the clear were heard.
  const auto& snd = game::G().snd;
  for (const std::string& file : {snd.bank_hikidasi_sound.path, snd.slot_fall_sound.path, snd.success_sound.path})
    EXPECT_NE(played.find("file=" + file), std::string::npos) << file;
  EXPECT_NE(played.find("image clearTavern path=img/clearMark/clear_004_12060.png rect=1,61,60,30 alpha=0.8"),
            std::string::npos)
      << played;
  ASSERT_TRUE(h.tapName("door"));
  EXPECT_FALSE(h.alerts().isOpen());  // no game to continue
}

}  // namespace
