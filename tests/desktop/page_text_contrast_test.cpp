// The texts that item pages write over their pictures, and the messages of the
// message bar over their views, as the headless `shot` draws them: each reads at
// a contrast of at least 4.5 : 1 (relative luminance, as for text on the web)
// against what lies beneath it on the screen, with the colour and alpha the text
// is drawn in.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "data/initSaveDataT.h"
#include "desktop/game_on_assets.h"
#include "desktop/painter.h"
#include "engine/driver.h"
#include "engine/engine.h"
#include "game/asset_tree.h"
#include "main.h"

namespace fs = std::filesystem;

namespace {

struct Rgb {
  double r, g, b;
};

class Shot {
 public:
  explicit Shot(const fs::path& file) : s_(IMG_Load(file.c_str())) {
    if (s_) {
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s_, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s_);
      s_ = rgba;
    }
  }
  ~Shot() {
    if (s_) SDL_FreeSurface(s_);
  }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  bool ok() const { return s_ != nullptr; }
  int w() const { return s_->w; }
  int h() const { return s_->h; }
  Rgb at(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 4;
    return {static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])};
  }

 private:
  SDL_Surface* s_;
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

struct TextCase {
  const char* name;
  const char* file;  // the stage's save file
  eng::Json (*defaults)();
  const char* seed;       // keys set on top of the defaults
  const char* reachPage;  // driver lines: into the stage, to the page, the text not yet shown
  const char* showText;   // driver lines that show the text
  bool message = false;   // the message bar's text (over its band) instead of the viewer text
};

// Pages whose pictures are still to be redrawn, on their stage's own branch; a
// text that reads comes off the list.
const std::set<std::string> kStillTooFaint = {};

class PageTextContrast : public ::testing::TestWithParam<TextCase> {
 protected:
  void SetUp() override {
    REQUIRE_BUILT_ASSETS();
    dir = fs::temp_directory_path() / ("tovalune-contrast-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    e = assettree::engineOnAssets();
    const TextCase& c = GetParam();
    eng::Json record = c.defaults();
    record.update(eng::Json::parse(c.seed));
    assettree::writeSaves(*e, c.file, record);
    game::registerModules();
    game::startUp();
    off = std::make_unique<desktop::Offscreen>(assettree::assetDir().string(), 1);
    ASSERT_TRUE(off->ok());
  }
  void TearDown() override {
    off.reset();
    e.reset();
    if (!dir.empty()) fs::remove_all(dir);
  }
  void play(const std::string& lines) {
    eng::Driver d(*e, out);
    d.shot = [this](const std::string& file, std::string& err) {
      off->render(*e);
      return off->savePng(file, err);
    };
    std::istringstream in(lines);
    std::string error;
    ASSERT_TRUE(d.run(in, error)) << error;
  }

  fs::path dir;
  std::ostringstream out;
  std::unique_ptr<eng::Engine> e;
  std::unique_ptr<desktop::Offscreen> off;
};

// The screen is shot before the text shows and again once it has faded in;
// where the two differ the glyphs lie, and each glyph pixel is judged against
// the screen beneath it as the text's colour at its alpha would stand there.
TEST_P(PageTextContrast, TheTextReadsAgainstWhatLiesBeneathIt) {
  const TextCase& c = GetParam();
  const fs::path before = dir / "before.png", after = dir / "after.png";
  if (c.message) {
    play(std::string(c.reachPage) + c.showText + "wait 500\nshot " + after.string() + "\n");
  } else {
    play(std::string(c.reachPage) + "wait 500\nshot " + before.string() + "\n" + c.showText + "wait 500\nshot " +
         after.string() + "\n");
  }
  const eng::Obj& text = c.message ? game::G().gameTextZone : game::G().itemText;
  ASSERT_TRUE(text);
  ASSERT_FALSE(text->text.empty()) << "no text shown";
  const float alpha = text->worldAlpha();
  ASSERT_GT(alpha, 0.5f);
  const Rgb colour{static_cast<double>(text->textColor.r), static_cast<double>(text->textColor.g),
                   static_cast<double>(text->textColor.b)};
  if (c.message) {
    // The message's band fades in with its text: the text alone goes for the screen beneath it.
    text->alpha = 0;
    play("shot " + before.string() + "\n");
  }

  Shot a(before), b(after);
  ASSERT_TRUE(a.ok() && b.ok());
  ASSERT_EQ(a.w(), b.w());
  int glyphs = 0;
  double worst = 1e9;
  int wx = 0, wy = 0;
  for (int y = 0; y < a.h(); ++y)
    for (int x = 0; x < a.w(); ++x) {
      const Rgb under = a.at(x, y), over = b.at(x, y);
      if (std::max({std::abs(under.r - over.r), std::abs(under.g - over.g), std::abs(under.b - over.b)}) < 12) continue;
      ++glyphs;
      const Rgb drawn{alpha * colour.r + (1 - alpha) * under.r, alpha * colour.g + (1 - alpha) * under.g,
                      alpha * colour.b + (1 - alpha) * under.b};
      const double k = contrast(drawn, under);
      if (k < worst) worst = k, wx = x, wy = y;
    }
  ASSERT_GT(glyphs, 150) << "the text \"" << text->text << "\" hardly shows";
  std::ostringstream where;
  where << "\"" << text->text << "\" reads at " << worst << " : 1 at (" << wx << ", " << wy << "), over "
        << a.at(wx, wy).r << "," << a.at(wx, wy).g << "," << a.at(wx, wy).b;
  if (kStillTooFaint.count(c.name)) {
    EXPECT_LT(worst, 4.5) << where.str() << " now: take " << c.name << " off the list";
  } else {
    EXPECT_GE(worst, 4.5) << where.str();
  }
}

// Into a stage from the title, continuing the seeded record.
#define INTO(button) "wait 8000\ntap " button "\ntap door\nwait 100\nalert 1\nwait 10500\n"
#define OPEN_PAGE(item) "tap panelButton\nwait 500\ntap " item "\ntap " item "\nwait 300\n"

INSTANTIATE_TEST_SUITE_P(
    Pages, PageTextContrast,
    ::testing::Values(
        // Weight 4's mark, the clue to the balance: over the hub, where the stage begins, and
        // over the balance, where it is needed.
        TextCase{"AbandonedWeight4OverTheHub", "concreateData", &game::initSaveDataT::concreateDefaults,
                 R"({"game_joutai": 1, "item_omori4": 1, "item": [0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0]})",
                 INTO("stageAbandoned") OPEN_PAGE("item11") "tap toBack\n",
                 "press notEqualMark\nrelease notEqualMark\n"},
        TextCase{"AbandonedWeight4AtTheBalance", "concreateData", &game::initSaveDataT::concreateDefaults,
                 R"({"game_joutai": 1, "bank_key": 1, "item_omori4": 1,)"
                 R"( "item": [0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0]})",
                 INTO("stageAbandoned") "tap rightWall\ntap bank\ntap handle\ntap balance\n" OPEN_PAGE("item11")
                     "tap toBack\n",
                 "press notEqualMark\nrelease notEqualMark\n"},
        // The handle's socket, on the tavern's handle page.
        TextCase{"TavernHandleSocket", "tavernData", &game::initSaveDataT::tavernDefaults,
                 R"({"game_joutai": 1, "item_handle": 1, "item": [0,0,0,0,1,0,0,0,0,0,0,0,0,0]})",
                 INTO("stageTavern") OPEN_PAGE("item5") "tap yajirusi\ntap handleSocket\n", "tap socketUp\n"},
        // The messages of the tavern and the shop, each over the view it shows in.
        TextCase{"TavernPokerChips", "tavernData", &game::initSaveDataT::tavernDefaults, R"({"game_joutai": 1})",
                 INTO("stageTavern") "tap left\ntap pokerChips\n", "tap chips\n", true},
        TextCase{"TavernDoorLocked", "tavernData", &game::initSaveDataT::tavernDefaults, R"({"game_joutai": 1})",
                 INTO("stageTavern") "tap door\n", "press lockedKnob\n", true},
        TextCase{"TavernWallDrawerWrongKey", "tavernData", &game::initSaveDataT::tavernDefaults,
                 R"({"game_joutai": 1, "item": [0,0,0,0,0,0,0,0,0,0,0,0,0,1]})",
                 INTO("stageTavern") "tap right\ntap wall\ntap panelButton\nwait 500\ntap item14\n", "press drawer\n", true},
        TextCase{"TavernBankLeverRefuses", "tavernData", &game::initSaveDataT::tavernDefaults,
                 R"({"game_joutai": 1, "item_handle": 2, "bank_key": 1, "slot": 1})", INTO("stageTavern") "tap left\ntap bank\n",
                 "press lever\n", true},
        TextCase{"TavernMemoStuck", "tavernData", &game::initSaveDataT::tavernDefaults, R"({"game_joutai": 1})",
                 INTO("stageTavern") "tap left\ntap shelf\ntap underBox\n", "tap stuckMemo\n", true},
        TextCase{"TavernHatchDark", "tavernData", &game::initSaveDataT::tavernDefaults,
                 R"({"game_joutai": 1, "woodbox_kanagu": 1, "item_kanagu": 3})",
                 INTO("stageTavern") "tap right\ntap floorHatch\ntap fitting\ntap inside\n", "tap dark\n", true},
        TextCase{"TavernHandleWithTheDice", "tavernData", &game::initSaveDataT::tavernDefaults,
                 R"({"game_joutai": 1, "woodbox_key": 1, "woodbox_kanagu": 1, "slot": 1, "item_handle": 1,)"
                 R"( "item_handle_hajime": 1, "slot_neji": 1, "item": [0,0,0,0,2,0,0,0,0,0,0,0,0,0]})",
                 INTO("stageTavern") "tap left\ntap shelf\ntap machine\ntap handleBase\ntap panelButton\nwait 500\ntap item5\n",
                 "tap set\n", true},
        TextCase{"AntiqueCanvasWetted", "antiqueData", &game::initSaveDataT::antiqueDefaults,
                 R"({"game_joutai": 1, "item": [0,0,0,0,0,0,1,0,0]})",
                 INTO("stageAntique") "tap canvas\ntap panelButton\nwait 500\ntap item7\n", "tap canvas\n", true},
        TextCase{"AntiqueDeskWrongKey", "antiqueData", &game::initSaveDataT::antiqueDefaults,
                 R"({"game_joutai": 1, "item": [0,0,0,0,1,0,0,0,0]})",
                 INTO("stageAntique") "tap right\ntap desk\ntap panelButton\nwait 500\ntap item5\n", "tap keyhole\n", true},
        TextCase{"AntiqueSideTableWrongKey", "antiqueData", &game::initSaveDataT::antiqueDefaults,
                 R"({"game_joutai": 1, "item": [0,0,0,0,0,0,0,0,1]})",
                 INTO("stageAntique") "tap right\ntap sideTable\ntap panelButton\nwait 500\ntap item9\n", "press lock\n", true},
        TextCase{"AntiqueWaterInThePot", "antiqueData", &game::initSaveDataT::antiqueDefaults,
                 R"({"game_joutai": 1, "side_table_key": 1})", INTO("stageAntique") "tap right\ntap sideTable\ntap door\n",
                 "tap pot\n", true},
        TextCase{"AntiquePaintTube", "antiqueData", &game::initSaveDataT::antiqueDefaults,
                 R"({"game_joutai": 1, "desk_color": 1, "desk_left_key": 1})",
                 INTO("stageAntique") "tap right\ntap desk\ntap drawerLeft\nwait 300\ntap intoDrawer\ntap paintBox\nwait 300\n",
                 "tap tube2\n", true},
        TextCase{"AntiqueFloorWriting", "antiqueData", &game::initSaveDataT::antiqueDefaults,
                 R"({"game_joutai": 1, "main_floor": 1})", INTO("stageAntique") "tap stain\n", "tap writing4\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
