// The pages of the web views, drawn headless: the game's own pages as their
// styles say, web addresses as our notice, and where clicks on them lead.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/painter.h"
#include "desktop/text.h"
#include "desktop/webpage.h"
#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/recording.h"
#include "game/asset_tree.h"
#include "globals.h"
#include "main.h"

namespace fs = std::filesystem;

namespace {

// Channels are 0 to 255. near() refuses a fully transparent pixel whatever its colour, so a spot
// where the page draws nothing can't pass for black. The tolerance counts per channel and includes
// its end: 0x3b (59) at 12 takes 47 to 71.
struct Rgba {
  int r, g, b, a;
  bool near(int R, int G, int B, int tolerance = 12) const {
    return a > 0 && std::abs(r - R) <= tolerance && std::abs(g - G) <= tolerance && std::abs(b - B) <= tolerance;
  }
};

// A null surface or a point off it reads as transparent black. That fails any near(), but it
// passes a check for alpha 0, so such a check means something only for points known to lie on the
// page.
Rgba pixelOf(SDL_Surface* s, int x, int y) {
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
  // Rows are stepped by pitch, in bytes, since SDL may pad a row beyond its width times 4.
  const auto* p = static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch + static_cast<size_t>(x) * 4;
  return {p[0], p[1], p[2], p[3]};  // RGBA32
}

// Where a page shows a filled patch of the colour at least n pixels wide and
// tall (a button, not a thin border): its centre, in page pixels.
std::optional<std::pair<int, int>> patchOf(SDL_Surface* s, int R, int G, int B, int n = 8) {
  for (int y = 0; y + n < s->h; ++y)
    for (int x = 0; x + n < s->w; ++x) {
      bool all = true;
      // A first pixel of another colour clears `all`, which ends both loops and moves the search
      // on to the next square.
      for (int dy = 0; dy < n && all; ++dy)
        for (int dx = 0; dx < n && all; ++dx) all = pixelOf(s, x + dx, y + dy).near(R, G, B);
      // The scan runs row by row, so this is the middle of the first matching square, not of the
      // whole patch: with n = 8, a square found at 10,20 gives 14,24.
      if (all) return std::make_pair(x + n / 2, y + n / 2);
    }
  return std::nullopt;
}

// Makes the missing parent folders first, as ofstream makes none. The stream is a temporary,
// closed at the end of its statement, so the text is on disk before a page is opened.
void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// Builds a small asset tree of its own for each test, so these tests run without the built assets.
class WebPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("tovalune-web-" + std::to_string(::getpid()));
    fs::create_directories(dir / "img");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    IMG_SavePNG(s, (dir / "img/red.png").c_str());
    SDL_FreeSurface(s);
    // The layout the tests' points rely on: the box is 108 x 48 with its border (100 + 2 * 4 by 40
    // + 2 * 4), the link lies below it from y 48 to 72, and the picture comes under that.
    write(dir / "html/t.html", R"(<html><head><style>
      body { margin: 0; }
      .box { background: #123456; width: 100px; height: 40px; border: 4px solid #ffffff; border-radius: 8px; }
      .go { display: block; width: 120px; height: 24px; background: #00ff00; color: #000000; }
      </style></head><body>
      <div class="box"></div><a class="go" href="sub/b.html">次へ進む</a><img src="../img/red.png">
      </body></html>)");
    write(dir / "html/sub/b.html", "<html><body>b</body></html>");
    // Lies beside html/, not in it. Its magenta is used nowhere else here, so finding that colour
    // on a page means this file was shown.
    write(dir / "secret.html", "<html><body style=\"background:#ff00ff\">secret</body></html>");
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir;
  desktop::Fonts fonts;
};

TEST_F(WebPageTest, APackagedPageIsDrawnAsItsStylesSay) {
  for (float scale : {1.f, 2.f}) {
    desktop::WebPage page(dir.string(), fonts, "html/t.html", 200, 100, scale);
    SDL_Surface* s = page.surface();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(page.notice());
    // Points below are in page units and are multiplied by k, so one set of places serves both
    // scales.
    const int k = static_cast<int>(scale);
    EXPECT_EQ(s->w, 200 * k);
    EXPECT_EQ(s->h, 100 * k);
    EXPECT_TRUE(pixelOf(s, 20 * k, 20 * k).near(0x12, 0x34, 0x56)) << "the box's own colour";
    EXPECT_TRUE(pixelOf(s, 50 * k, 1 * k).near(255, 255, 255)) << "its border";
    EXPECT_EQ(pixelOf(s, 0, 0).a, 0) << "its rounded corner lets the game show through";
    // x 180 is well to the right of the box, which ends at 108.
    EXPECT_EQ(pixelOf(s, 180 * k, 20 * k).a, 0) << "the page has no background";
    EXPECT_TRUE(pixelOf(s, 5 * k, 85 * k).near(255, 0, 0)) << "the picture, read as the painter reads it";
    // Counts near-black pixels in the link's area; its green ground is too far from black to
    // count. The least number grows with the area, 20 at scale 1 and 80 at scale 2.
    int ink = 0;  // the link's text, in the game's font
    for (int x = 0; x < 120 * k; ++x)
      for (int y = 49 * k; y < 72 * k; ++y) ink += pixelOf(s, x, y).near(0, 0, 0, 60);
    EXPECT_GT(ink, 20 * k * k);
  }
}

TEST_F(WebPageTest, AClickOnALinkIsARequestForThePageItNames) {
  desktop::WebPage page(dir.string(), fonts, "html/t.html", 200, 100, 1);
  // 10,60 is inside the link. Its href is taken from the page's own folder, so html/t.html and
  // sub/b.html give html/sub/b.html.
  const desktop::PageClick onLink = page.click(10, 60);
  EXPECT_EQ(onLink.kind, desktop::PageClick::Request);
  EXPECT_EQ(onLink.address, "html/sub/b.html");
  EXPECT_EQ(page.click(20, 20).kind, desktop::PageClick::Nothing);
  EXPECT_EQ(page.click(180, 90).kind, desktop::PageClick::Nothing);

  struct Case {
    const char *page, *href, *resolved;
  };
  // Resolving works on the text alone; none of these files exist. The page's own query is dropped
  // before joining, the link's query and fragment stay, and an address with a scheme or a leading
  // slash passes unchanged. In the last case the first ".." uses up html and the second is left
  // over.
  const Case cases[] = {
      {"html/android/a.html", "b.html", "html/android/b.html"},
      {"html/android/a.html", "../c.html?x=1#top", "html/c.html?x=1#top"},
      {"html/android/a.html", "./d.html", "html/android/d.html"},
      {"html/a.html", "#top", "html/a.html#top"},
      {"html/a.html?q=1", "b.html", "html/b.html"},
      {"html/a.html", "http://brellowcraft.example/x", "http://brellowcraft.example/x"},
      {"html/a.html", "javascript:void(0)", "javascript:void(0)"},
      {"html/a.html", "/etc/passwd", "/etc/passwd"},
      {"html/a.html", "../../etc/passwd", "../etc/passwd"},  // keeps its way out, to be refused
  };
  for (const auto& c : cases) EXPECT_EQ(desktop::resolveLink(c.page, c.href), c.resolved) << c.page << " " << c.href;
}

TEST_F(WebPageTest, NothingOutsideTheHtmlFolderIsShown) {
  // The first address begins with html/ and still leads out, so looking at the beginning alone
  // would not catch it. The last one stays inside but names a file that was never written, and it
  // gets the same card.
  for (const char* away : {"html/../secret.html", "secret.html", "/etc/passwd", "file:///etc/passwd",
                           "javascript:alert(1)", "html/none.html"}) {
    desktop::WebPage page(dir.string(), fonts, away, 200, 150, 1);
    EXPECT_TRUE(page.notice()) << away;
    SDL_Surface* s = page.surface();
    ASSERT_NE(s, nullptr);
    // A patch of 4 is enough to fail here, half the usual size, so even a small piece of the file
    // would be noticed.
    EXPECT_FALSE(patchOf(s, 255, 0, 255, 4)) << away << " shows the file";
    EXPECT_TRUE(patchOf(s, 0x3b, 0x2a, 0x20)) << away << ": our card";
    EXPECT_FALSE(patchOf(s, 0xd9, 0xa4, 0x41)) << away << ": nothing to open";
  }
}

TEST_F(WebPageTest, AWebAddressShowsOurNoticeWhoseButtonOpensIt) {
  const std::string address = "https://brellowcraft.example/bbs/tovalune_antique.html";
  // A board, the multi-icon strip and the icon's place.
  for (auto [w, h] : {std::pair{410.f, 270.f}, std::pair{420.f, 60.f}, std::pair{78.f, 70.f}}) {
    desktop::WebPage page(dir.string(), fonts, address, w, h, 2);
    SDL_Surface* s = page.surface();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(page.notice());
    EXPECT_TRUE(patchOf(s, 0x3b, 0x2a, 0x20)) << w << "x" << h << ": the walnut card";
    auto button = patchOf(s, 0xd9, 0xa4, 0x41);
    ASSERT_TRUE(button) << w << "x" << h << ": the brass button";
    // The patch is found in surface pixels, while click() takes page units; at scale 2 the centre
    // is halved.
    const desktop::PageClick c = page.click(static_cast<float>(button->first) / 2, static_cast<float>(button->second) / 2);
    EXPECT_EQ(c.kind, desktop::PageClick::OpenOutside) << w << "x" << h;
    EXPECT_EQ(c.address, address);
    // A point near the card's corner: a click beside the button opens nothing.
    EXPECT_EQ(page.click(3, 3).kind, desktop::PageClick::Nothing);
  }
}

// A page reads the same at any window size: laid out at its content size,
// its address shows over the same place of the strip, a window of 1001 x 457
// (1.43 pixels a unit) included, without gaps after its "//" and dots.
TEST_F(WebPageTest, APageReadsTheSameAtAnySize) {
  const std::string address = "https://brellowcraft.example/devAd/qmTrans_tovalune_and_ja.html";
  struct Ink {
    float left, top, right, bottom;  // page units
  };
  std::vector<std::pair<float, Ink>> seen;
  for (float scale : {1.f, 457.f / 320.f, 2.f, 2.6f, 3.f}) {
    desktop::WebPage page(dir.string(), fonts, address, 420, 60, scale);
    SDL_Surface* s = page.surface();
    ASSERT_NE(s, nullptr);
    // Taken from the surface itself, as its width is a whole number of pixels: 420 * 457 / 320 is
    // 599.8, so the true ratio differs a little from the scale asked for.
    const float k = static_cast<float>(s->w) / 420;
    // The box starts inside out, so the first pixel found sets all four sides; r still at -1 means
    // no address was found.
    int l = s->w, t = s->h, r = -1, b = -1;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        if (const Rgba p = pixelOf(s, x, y); p.a > 0 && p.b > 75)  // the address: of the strip, only it is so blue
          l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
    ASSERT_GE(r, 0) << scale;
    // The + 1 turns the last inked pixel into an outer edge: at scale 2 a last column of 99 gives
    // 50 units.
    seen.push_back({scale, {l / k, t / k, (r + 1) / k, (b + 1) / k}});
  }
  // Scale 1 is the measure for the others. There a pixel is a whole unit, so the tolerances are
  // about a unit too.
  const Ink& one = seen.front().second;
  for (const auto& [scale, ink] : seen) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    EXPECT_NEAR(ink.left, one.left, 1.25f);
    EXPECT_NEAR(ink.right, one.right, 1) << "its words spread apart or close up";
    EXPECT_NEAR(ink.top, one.top, 1.25f);
    EXPECT_NEAR(ink.bottom, one.bottom, 1) << "its lines sit elsewhere";
  }
}

// ---- the game's own web views, headless ----

class GameWebTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (assettree::assetDir().empty() || !fs::exists(assettree::assetDir() / ".manifest.json"))
      GTEST_SKIP() << "asset tree not built";
    eng::Services svc;
    auto device = std::make_unique<eng::Device>();
    device->assetRoot = assettree::assetDir().string();
    svc.device = std::move(device);
    e = std::make_unique<eng::Engine>(std::move(svc));
    game::registerModules();
    game::startUp();
    // Two pixels a unit; shotAt and the halvings in the tests below depend on this 2.
    off = std::make_unique<desktop::Offscreen>(assettree::assetDir().string(), 2);
    ASSERT_TRUE(off->ok());
  }
  // Undoes SetUp in reverse order. It runs after a skip as well, when both pointers are still null
  // and reset() does nothing.
  void TearDown() override {
    off.reset();
    e.reset();
  }
  // Each call has a new driver but the same engine, so the game goes on from where the last lines
  // left it. A failed ASSERT leaves only this method, not the test that called it.
  void play(const std::string& lines) {
    std::istringstream in(lines);
    std::ostringstream out;
    eng::Driver d(*e, out);
    std::string error;
    ASSERT_TRUE(d.run(in, error)) << error;
  }
  // The first view of that name in the engine's list, or null; a name can come back on a new view,
  // so look it up again after the game rebuilds its views.
  eng::Web view(const std::string& name) {
    for (const auto& v : e->web().all())
      if (v->name == name) return v;
    return nullptr;
  }
  // The shot's colour at a content point.
  Rgba shotAt(float x, float y) {
    off->render(*e);
    // The pixel is packed with red in the top byte and alpha in the lowest: 0x3b2a20ff is 59, 42,
    // 32, 255.
    const uint32_t p = off->pixel(static_cast<int>(x * 2), static_cast<int>(y * 2));
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
            static_cast<int>(p & 255)};
  }
  // The view's own page drawn alone, at the shot's scale.
  SDL_Surface* pageOf(const eng::Web& v) {
    // Rendering first brings the painter's page up to date with the view. The surface stays the
    // page's own, so callers must not free it.
    off->render(*e);
    return off->painter().page(v)->surface();
  }
  // The cast is unchecked: it relies on SetUp giving the engine no links service of its own.
  eng::RecordingLinks& links() { return static_cast<eng::RecordingLinks&>(e->links()); }

  std::unique_ptr<eng::Engine> e;
  std::unique_ptr<desktop::Offscreen> off;
};

TEST_F(GameWebTest, TheTitlesStripAndTheShopsIconShowTheirPagesInTheShot) {
  play("wait 8000\n");
  const eng::Web strip = view("multiIconAd");
  ASSERT_TRUE(strip);
  ASSERT_FLOAT_EQ(strip->top, 260);
  // The house page is on the maker's server: our notice, its walnut card, in the shot.
  auto card = patchOf(pageOf(strip), 0x3b, 0x2a, 0x20);
  ASSERT_TRUE(card);
  // From page pixels to a content point: halve, then add the view's corner. A card centre at row
  // 16 in a view at top 260 is y 268.
  EXPECT_TRUE(shotAt(strip->left + static_cast<float>(card->first) / 2, strip->top + static_cast<float>(card->second) / 2)
                  .near(0x3b, 0x2a, 0x20));

  play("tap door\nwait 9600\n");
  const eng::Web icon = view("iconAd");
  ASSERT_TRUE(icon);
  ASSERT_FLOAT_EQ(icon->top, 5);
  ASSERT_EQ(icon->url, "html/iMobileAdIcon.html");
  // The icon's walnut face and brass keyhole, over the shop's wall.
  EXPECT_TRUE(shotAt(icon->left + 20, icon->top + 12).near(0x3b, 0x2a, 0x20));
  EXPECT_TRUE(shotAt(icon->left + 39, icon->top + 20).near(0xd9, 0xa4, 0x41));
  // Where the view's lower edge lies over the menu button (y 65 on), the page
  // draws nothing: the button shows whole.
  SDL_Surface* page = pageOf(icon);
  // With the view's top at 5, the button begins 60 units down the page, at pixel row 120.
  for (int y = static_cast<int>(65 - icon->top) * 2; y < page->h; ++y)
    for (int x = 0; x < page->w; ++x) ASSERT_EQ(pixelOf(page, x, y).a, 0) << x << "," << y;
}

TEST_F(GameWebTest, ALinkInTheIconGoesThroughThePageRequestRule) {
  play("wait 8000\ntap door\nwait 9600\n");
  const eng::Web icon = view("iconAd");
  ASSERT_TRUE(icon);
  // clickPage takes content units, so the view's corner is added, unlike WebPage::click, which
  // counts from the page's own corner.
  const desktop::PageClick c = off->painter().clickPage(icon, icon->left + 39, icon->top + 30);
  ASSERT_EQ(c.kind, desktop::PageClick::Request);
  // The click only says what was hit; follow() carries it out.
  desktop::follow(*e, icon, c);
  // An "http:" address: opened outside, and the adverts built anew as the game lays them out in a stage.
  EXPECT_EQ(links().opened, std::vector<std::string>{"http://brellowcraft.example/apps/"});
  EXPECT_EQ(icon->requests.back(), "http://brellowcraft.example/apps/");
  // `icon` still holds the old view after the game dropped it, so its state can be read here, and
  // the new one has to be looked up by name.
  EXPECT_TRUE(icon->removed);
  const eng::Web again = view("iconAd");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->url, "html/iMobileAdIcon.html");
  EXPECT_FLOAT_EQ(again->top, 5);
}

TEST_F(GameWebTest, TheBoardsNoticeOpensTheBoardInTheBrowser) {
  play("wait 8000\ntap door\nwait 9600\ntap backToOpeningButton\nwait 200\ntap menuBoard\ntap bbsAtelier\n");
  const eng::Web board = view("bbsWeb");
  ASSERT_TRUE(board);
  // Copied before the click is followed, so that the comparison at the end would show a change of
  // the view's url.
  const std::string address = board->url;
  ASSERT_EQ(address.rfind("https://", 0), 0u);
  auto button = patchOf(pageOf(board), 0xd9, 0xa4, 0x41);
  ASSERT_TRUE(button);
  const float x = board->left + static_cast<float>(button->first) / 2, y = board->top + static_cast<float>(button->second) / 2;
  EXPECT_TRUE(shotAt(x, y).near(0xd9, 0xa4, 0x41)) << "the button is in the shot";
  // The notice's button leads outside without replacing the view, whereas the icon's link above
  // had its view removed and built again.
  desktop::follow(*e, board, off->painter().clickPage(board, x, y));
  EXPECT_EQ(links().opened, std::vector<std::string>{address});
  EXPECT_EQ(board->url, address) << "the board stays as it was";
  EXPECT_FALSE(board->removed);
}

}  // namespace
