// The texts that item pages write over their pictures, and the messages of the
// message bar over their views, as the headless `shot` draws them: each reads at
// a contrast of at least 4.5 : 1 (relative luminance, as for text on the web)
// against what lies beneath it on the screen, with the colour and alpha the text
// is drawn in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "headless_shots.h"

namespace {

struct Rgb {
  double r, g, b;
};

double luminance(Rgb c) {
  auto lin = [](double v) {
    v /= 255;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double contrast(Rgb a, Rgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb rgb(shots::Rgba p) { return {static_cast<double>(p.r), static_cast<double>(p.g), static_cast<double>(p.b)}; }

struct TextCase {
  const char* name;
  const char* file;       // the stage's save file
  const char* seed;       // keys set on top of its defaults
  std::string reachPage;  // driver lines: into the stage, to the page, the text not yet shown
  const char* showText;   // driver lines that show the text
  bool message = false;   // the message bar's text (over its band) instead of the viewer text
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }


// Pages whose pictures are still to be redrawn, on their stage's own branch; a
// text that reads comes off the list.
const std::set<std::string> kStillTooFaint = {};

class PageTextContrast : public ::testing::TestWithParam<TextCase> {};

// The screen is shot before the text shows and again once it has faded in;
// where the two differ the glyphs lie, and each glyph pixel is judged against
// the screen beneath it as the text's colour at its alpha would stand there.
TEST_P(PageTextContrast, TheTextReadsAgainstWhatLiesBeneathIt) {
  REQUIRE_BUILT_ASSETS();
  const TextCase& c = GetParam();
  shots::HeadlessGame game({{c.file, c.seed}}, 1);
  const auto before = game.dir / "before.png", after = game.dir / "after.png";
  if (c.message) {
    game.play(c.reachPage + c.showText + "wait 500\nshot " + after.string() + "\n");
  } else {
    game.play(c.reachPage + "wait 500\nshot " + before.string() + "\n" + c.showText + "wait 500\nshot " +
              after.string() + "\n");
  }
  const eng::Obj& text = c.message ? game::G().gameTextZone : game::G().itemText;
  ASSERT_TRUE(text);
  ASSERT_FALSE(text->text.empty()) << "no text shown";
  const double alpha = text->worldAlpha();
  ASSERT_GT(alpha, 0.5);
  const Rgb colour{static_cast<double>(text->textColor.r), static_cast<double>(text->textColor.g),
                   static_cast<double>(text->textColor.b)};
  if (c.message) {
    // The message's band fades in with its text: the text alone goes for the screen beneath it.
    text->alpha = 0;
    game.play("shot " + before.string() + "\n");
  }

  shots::Picture a(before), b(after);
  ASSERT_TRUE(a.ok() && b.ok());
  ASSERT_EQ(a.w(), b.w());
  int glyphs = 0;
  double worst = 1e9;
  int wx = 0, wy = 0;
  for (int y = 0; y < a.h(); ++y)
    for (int x = 0; x < a.w(); ++x) {
      const shots::Rgba under = a.at(x, y), over = b.at(x, y);
      if (std::max({std::abs(under.r - over.r), std::abs(under.g - over.g), std::abs(under.b - over.b)}) < 12) continue;
      ++glyphs;
      const Rgb u = rgb(under);
      const Rgb drawn{alpha * colour.r + (1 - alpha) * u.r, alpha * colour.g + (1 - alpha) * u.g,
                      alpha * colour.b + (1 - alpha) * u.b};
      const double k = contrast(drawn, u);
      if (k < worst) worst = k, wx = x, wy = y;
    }
  ASSERT_GT(glyphs, 150) << "the text \"" << text->text << "\" hardly shows";
  std::ostringstream where;
  const shots::Rgba w = a.at(wx, wy);
  where << "\"" << text->text << "\" reads at " << worst << " : 1 at (" << wx << ", " << wy << "), over " << w.r << ","
        << w.g << "," << w.b;
  if (kStillTooFaint.count(c.name)) {
    EXPECT_LT(worst, 4.5) << where.str() << " now: take " << c.name << " off the list";
  } else {
    EXPECT_GE(worst, 4.5) << where.str();
  }
}

using shots::into;
using shots::openPage;
using shots::select;

INSTANTIATE_TEST_SUITE_P(
    Pages, PageTextContrast,
    ::testing::Values(
        // Weight 4's mark, the clue to the balance: over the hub, where the stage begins, and
        // over the balance, where it is needed.
        TextCase{"AbandonedWeight4OverTheHub", "concreateData",
                 R"({"game_joutai": 1, "item_omori4": 1, "item": [0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0]})",
                 into("stageAbandoned") + openPage("item11") + "tap toBack\n", "press notEqualMark\nrelease notEqualMark\n"},
        TextCase{"AbandonedWeight4AtTheBalance", "concreateData",
                 R"({"game_joutai": 1, "bank_key": 1, "item_omori4": 1,)"
                 R"( "item": [0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0]})",
                 into("stageAbandoned") + "tap rightWall\ntap bank\ntap handle\ntap balance\n" + openPage("item11") +
                     "tap toBack\n",
                 "press notEqualMark\nrelease notEqualMark\n"},
        // The handle's socket, on the tavern's handle page.
        TextCase{"TavernHandleSocket", "tavernData",
                 R"({"game_joutai": 1, "item_handle": 1, "item": [0,0,0,0,1,0,0,0,0,0,0,0,0,0]})",
                 into("stageTavern") + openPage("item5") + "tap yajirusi\ntap handleSocket\n", "tap socketUp\n"},
        // The messages of the tavern and the shop, each over the view it shows in.
        TextCase{"TavernPokerChips", "tavernData", R"({"game_joutai": 1})", into("stageTavern") + "tap left\ntap pokerChips\n",
                 "tap chips\n", true},
        TextCase{"TavernDoorLocked", "tavernData", R"({"game_joutai": 1})", into("stageTavern") + "tap door\n",
                 "press lockedKnob\n", true},
        TextCase{"TavernWallDrawerWrongKey", "tavernData", R"({"game_joutai": 1, "item": [0,0,0,0,0,0,0,0,0,0,0,0,0,1]})",
                 into("stageTavern") + "tap right\ntap wall\n" + select("item14"), "press drawer\n", true},
        TextCase{"TavernBankLeverRefuses", "tavernData", R"({"game_joutai": 1, "item_handle": 2, "bank_key": 1, "slot": 1})",
                 into("stageTavern") + "tap left\ntap bank\n", "press lever\n", true},
        TextCase{"TavernMemoStuck", "tavernData", R"({"game_joutai": 1})", into("stageTavern") + "tap left\ntap shelf\ntap underBox\n",
                 "tap stuckMemo\n", true},
        TextCase{"TavernHatchDark", "tavernData", R"({"game_joutai": 1, "woodbox_kanagu": 1, "item_kanagu": 3})",
                 into("stageTavern") + "tap right\ntap floorHatch\ntap fitting\ntap inside\n", "tap dark\n", true},
        TextCase{"TavernHandleWithTheDice", "tavernData",
                 R"({"game_joutai": 1, "woodbox_key": 1, "woodbox_kanagu": 1, "slot": 1, "item_handle": 1,)"
                 R"( "item_handle_hajime": 1, "slot_neji": 1, "item": [0,0,0,0,2,0,0,0,0,0,0,0,0,0]})",
                 into("stageTavern") + "tap left\ntap shelf\ntap machine\ntap handleBase\n" + select("item5"), "tap set\n", true},
        TextCase{"AntiqueCanvasWetted", "antiqueData", R"({"game_joutai": 1, "item": [0,0,0,0,0,0,1,0,0]})",
                 into("stageAntique") + "tap canvas\n" + select("item7"), "tap canvas\n", true},
        TextCase{"AntiqueDeskWrongKey", "antiqueData", R"({"game_joutai": 1, "item": [0,0,0,0,1,0,0,0,0]})",
                 into("stageAntique") + "tap right\ntap desk\n" + select("item5"), "tap keyhole\n", true},
        TextCase{"AntiqueSideTableWrongKey", "antiqueData", R"({"game_joutai": 1, "item": [0,0,0,0,0,0,0,0,1]})",
                 into("stageAntique") + "tap right\ntap sideTable\n" + select("item9"), "press lock\n", true},
        TextCase{"AntiqueWaterInThePot", "antiqueData", R"({"game_joutai": 1, "side_table_key": 1})",
                 into("stageAntique") + "tap right\ntap sideTable\ntap door\n", "tap pot\n", true},
        TextCase{"AntiquePaintTube", "antiqueData", R"({"game_joutai": 1, "desk_color": 1, "desk_left_key": 1})",
                 into("stageAntique") + "tap right\ntap desk\ntap drawerLeft\nwait 300\ntap intoDrawer\ntap paintBox\nwait 300\n",
                 "tap tube2\n", true},
        TextCase{"AntiqueFloorWriting", "antiqueData", R"({"game_joutai": 1, "main_floor": 1})", into("stageAntique") + "tap stain\n",
                 "tap writing4\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
