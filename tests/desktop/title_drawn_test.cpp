// The title's overlays and marks as a player sees them: headless shots at
// twice the content size, with the game laid out by the desktop's own fonts.
// Where an object shows is found by drawing the screen with and without it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "desktop/platform.h"
#include "desktop/text.h"
#include "desktop/ttf.h"
#include "engine/recording.h"
#include "headless_shots.h"

namespace {

constexpr int kScale = 2;

// Content units, left/top inclusive, right/bottom exclusive.
struct Area {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool holds(const Area& a) const { return a.left >= left && a.top >= top && a.right <= right && a.bottom <= bottom; }
};

std::string text(const Area& a) {
  std::ostringstream s;
  s << a.left << "," << a.top << " to " << a.right << "," << a.bottom;
  return s.str();
}

// The pixels where an object shows.
struct Footprint {
  int w = 0, h = 0;
  std::vector<bool> on;
  bool empty() const { return std::find(on.begin(), on.end(), true) == on.end(); }
  // Its box in content units.
  Area area() const {
    int l = w, t = h, r = -1, b = -1;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (on[static_cast<size_t>(y * w + x)]) l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
    return {static_cast<float>(l) / kScale, static_cast<float>(t) / kScale, static_cast<float>(r + 1) / kScale,
            static_cast<float>(b + 1) / kScale};
  }
  int shared(const Footprint& o) const {
    int n = 0;
    for (size_t i = 0; i < on.size(); ++i) n += on[i] && o.on[i];
    return n;
  }
};

// An object's box on the screen (unturned objects).
Area box(const eng::Obj& o) {
  const eng::Transform t = o->worldTransform();
  Area a;
  t.apply(o->boxLeft(), o->boxTop(), a.left, a.top);
  t.apply(o->boxLeft() + o->width, o->boxTop() + o->height, a.right, a.bottom);
  return a;
}

// Inside the back picture's dashed frame, `clear` units off the inner edge of
// its line (drawn 10 units in from the picture's edge, 1.5 wide).
Area insideFrame(const eng::Obj& back, float clear) {
  const Area b = box(back);
  const float in = 10 + 0.75f + clear;
  return {b.left + in, b.top + in, b.right - in, b.bottom - in};
}
// Letters read as on the line within less than this.
constexpr float kTextClear = 2, kPictureClear = 0.5f;

class TitleDrawn : public ::testing::Test {
 public:
  void SetUp() override {
    REQUIRE_BUILT_ASSETS();
    game = std::make_unique<shots::HeadlessGame>(
        std::map<std::string, std::string>{{"gameSelect", R"({"antique_clear": 1, "tavern_clear": 1, "concreate_clear": 1})"}},
        kScale);
    play("wait 8000");  // the title's controls and marks are shown
  }
  void play(const std::string& lines) { game->play(lines); }
  std::vector<uint32_t> pixels() {
    game->off->render(*game->e);
    const SDL_Surface* s = game->off->surface();
    std::vector<uint32_t> px(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    for (int y = 0; y < s->h; ++y)
      std::memcpy(&px[static_cast<size_t>(y * s->w)], static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                  static_cast<size_t>(s->w) * 4);
    return px;
  }
  Footprint footprint(const eng::Obj& o) {
    const auto shown = pixels();
    o->visible = false;
    const auto hidden = pixels();
    o->visible = true;
    Footprint f{game->off->surface()->w, game->off->surface()->h, std::vector<bool>(shown.size())};
    for (size_t i = 0; i < shown.size(); ++i) f.on[i] = shown[i] != hidden[i];
    return f;
  }
  eng::Obj named(const std::string& name) { return game->named(name); }
  int width() const { return game->off->surface()->w; }
  eng::Engine& engine() { return *game->e; }

  std::unique_ptr<shots::HeadlessGame> game;
};

// What shows on an overlay page, each by the name a failure prints.
struct Part {
  std::string name;
  eng::Obj obj;
};

// Every part inside the frame, and no two parts over each other.
void expectLaidOut(TitleDrawn& t, const eng::Obj& back, const std::vector<Part>& parts, const std::string& page) {
  std::vector<Footprint> prints;
  for (const Part& p : parts) {
    const Area frame = insideFrame(back, p.obj->kind == eng::Kind::Text ? kTextClear : kPictureClear);
    prints.push_back(t.footprint(p.obj));
    ASSERT_FALSE(prints.back().empty()) << page << ": " << p.name << " draws nothing";
    EXPECT_TRUE(frame.holds(prints.back().area()))
        << page << ": " << p.name << " shows at " << text(prints.back().area()) << ", the frame holds " << text(frame);
  }
  for (size_t i = 0; i < parts.size(); ++i)
    for (size_t j = i + 1; j < parts.size(); ++j)
      EXPECT_EQ(prints[i].shared(prints[j]), 0) << page << ": " << parts[i].name << " over " << parts[j].name;
}

TEST_F(TitleDrawn, EveryHelpPageKeepsItsPictureAndLinesInsideTheFrameAndNoIconOnText) {
  play("tap help\nwait 600");
  for (int k = 1; k <= 4; ++k) {
    const std::string page = "help page " + std::to_string(k);
    const eng::Obj group = named("viewGroup00" + std::to_string(k - 1));
    ASSERT_TRUE(group);
    ASSERT_FLOAT_EQ(group->x, 0) << page << " is not the one shown";
    eng::Obj back;
    std::vector<Part> parts;
    for (const auto& c : group->children()) {
      if (c->path == "img/back_003.png") back = c;
      else if (c->kind == eng::Kind::Text) parts.push_back({"its text", c});
      else if (c->path.rfind("img/help_", 0) == 0) parts.push_back({"its picture", c});
      else parts.push_back({c->path, c});
    }
    ASSERT_TRUE(back);
    ASSERT_EQ(parts.size(), k == 2 ? 4u : 2u);
    expectLaidOut(*this, back, parts, page);
    play("tap arrowRightButton\nwait 600");
  }
}

TEST_F(TitleDrawn, TheOtherAppsCaptionsAndIconsStayInsideTheFrame) {
  play("tap otherApps\nwait 300");
  const eng::Obj page = named("viewGroup001");
  ASSERT_TRUE(page);
  eng::Obj back;
  std::vector<Part> parts;
  for (const auto& c : page->children()) {
    if (c->path == "img/back_003.png") back = c;
    else if (c->kind == eng::Kind::Text) parts.push_back({"caption \"" + c->text + "\"", c});
    else if (c->path.rfind("img/other_app/", 0) == 0) parts.push_back({c->name, c});
  }
  ASSERT_TRUE(back);
  ASSERT_EQ(parts.size(), 24u);
  expectLaidOut(*this, back, parts, "other apps");
  // Each caption, laid out after its icon, stands centred under it.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    const Area icon = box(parts[i].obj), caption = footprint(parts[i + 1].obj).area();
    EXPECT_NEAR((caption.left + caption.right) / 2, (icon.left + icon.right) / 2, 2) << parts[i + 1].name;
  }
}

// The stamp's own outline (its picture's opaque pixels) lies on the screen
// with a unit to spare, and none of it over the stage's name (the button's
// light lettering).
TEST_F(TitleDrawn, ClearMarksStandWhollyOnScreenOffTheStageNames) {
  SDL_Surface* mark = IMG_Load((assettree::assetDir() / "img/clearMark/clear_004_12060.png").c_str());
  ASSERT_NE(mark, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(mark, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(mark);
  int l = rgba->w, t = rgba->h, r = -1, b = -1;
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      if (static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] > 8)
        l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
  const float sx = 60.f / static_cast<float>(rgba->w), sy = 30.f / static_cast<float>(rgba->h);
  SDL_FreeSurface(rgba);
  ASSERT_GE(r, 0);

  struct Stage {
    const char *mark, *button;
  };
  for (const Stage s : {Stage{"clearAntique", "stageAntique"}, Stage{"clearTavern", "stageTavern"},
                        Stage{"clearAbandoned", "stageAbandoned"}}) {
    SCOPED_TRACE(s.mark);
    const eng::Obj m = named(s.mark), button = named(s.button);
    ASSERT_TRUE(m && button);
    ASSERT_GT(m->worldAlpha(), 0.7f) << "shown";
    const Area at = box(m);
    const Area outline{at.left + static_cast<float>(l) * sx, at.top + static_cast<float>(t) * sy,
                       at.left + static_cast<float>(r + 1) * sx, at.top + static_cast<float>(b + 1) * sy};
    EXPECT_TRUE((Area{1, 1, 479, 319}).holds(outline)) << "the stamp at " << text(outline);

    // The name: the lightest pixels of the button, drawn without the stamp.
    m->visible = false;
    const auto plain = pixels();
    m->visible = true;
    const Footprint stamp = footprint(m);
    const Area bb = box(button);
    int letters = 0, covered = 0;
    const int w = width();
    for (int y = static_cast<int>(bb.top * kScale); y < static_cast<int>(bb.bottom * kScale); ++y)
      for (int x = static_cast<int>(bb.left * kScale); x < static_cast<int>(bb.right * kScale); ++x) {
        const uint32_t p = plain[static_cast<size_t>(y * w + x)];
        const auto* c = reinterpret_cast<const uint8_t*>(&p);  // RGBA
        if (c[0] < 190 || c[1] < 180 || c[2] < 160) continue;  // the lettering, at the buttons' 0.8
        ++letters;
        covered += stamp.on[static_cast<size_t>(y * w + x)];
      }
    EXPECT_GT(letters, 100) << "the name was found";
    EXPECT_EQ(covered, 0) << "of the name's " << letters << " pixels";
  }
}

// The thanks question's lines, as the window wraps them at its sizes: none
// starts with a closing mark or a small kana, and no mark is left on a line
// with a lone character ("大変励みになりま / す。").
TEST_F(TitleDrawn, TheThanksQuestionBreaksWhereJapaneseAllows) {
  play("tap thanks");
  const auto* alerts = dynamic_cast<eng::RecordingAlerts*>(&engine().alerts());
  ASSERT_TRUE(alerts && alerts->current());
  const std::string message = alerts->current()->message;
  desktop::Fonts fonts;
  for (int scale : {1, 2, 3}) {
    TTF_Font* font = fonts.get(static_cast<int>(desktop::kModalMessageSize) * scale);
    ASSERT_NE(font, nullptr);
    auto measure = [font](const std::string& s) {
      int w = 0, h = 0;
      desktop::ttf().SizeUTF8(font, s.c_str(), &w, &h);
      return static_cast<float>(w);
    };
    const auto lines = desktop::wrapText(message, desktop::kModalMessageWidth * static_cast<float>(scale), measure);
    EXPECT_GT(lines.size(), 8u) << "some lines wrap at scale " << scale;
    for (const std::string& line : lines) {
      SCOPED_TRACE("scale " + std::to_string(scale) + ": \"" + line + "\"");
      ASSERT_FALSE(line.empty());
      const unsigned char c0 = static_cast<unsigned char>(line[0]);
      const size_t len = c0 < 0x80 ? 1 : c0 < 0xE0 ? 2 : c0 < 0xF0 ? 3 : 4;
      char32_t first = len == 1 ? c0 : c0 & (0x7F >> len);
      for (size_t k = 1; k < len; ++k) first = (first << 6) | (static_cast<unsigned char>(line[k]) & 0x3F);
      EXPECT_FALSE(desktop::noBreakBefore(first));
      EXPECT_GT(line.size(), 6u) << "a lone character and its mark";
    }
  }
}

}  // namespace
