// The advert views: where they stand, which page each loads, what a page
// request does, and the configured addresses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "config.h"
#include "globals.h"
#include "harness.h"
#include "lib/setAd.h"

namespace {

using game::G;
using gametest::GameHarness;

// The built-in address of the house page, which the multi icon view loads when there is no config
// file and which parse falls back to on text that is not JSON. It is compared whole, so a change
// to the built-in origin or path has to be made here too.
const std::string kHouse = "https://brellowcraft.example/devAd/qmTrans_tovalune_and_ja.html";

// The fields stand in the order of webAdView: banner, icon, multi. The defaulted comparison lets a
// test check all three views in one line.
struct Shown {
  bool banner, icon, multi;
  bool operator==(const Shown&) const = default;
};
// gtest prints a failed comparison through this, with 1 for shown and 0 for hidden, as in "banner
// 1 icon 0 multi 0".
std::ostream& operator<<(std::ostream& os, const Shown& s) {
  return os << "banner " << s.banner << " icon " << s.icon << " multi " << s.multi;
}

// A view is shown when it stands at its place, hidden when it is above the screen.
Shown shown() {
  // Only a view exactly one screen height up, with its left unchanged, counts as hidden. Anything
  // else counts as shown and must then stand exactly at its place, so a view left halfway or moved
  // sideways fails here instead of passing for hidden.
  auto at = [](const eng::Web& v, const game::AdPlace& p) {
    if (v->top == -G().H && v->left == p.left) return false;
    EXPECT_EQ(v->left, p.left);
    EXPECT_EQ(v->top, p.top);
    return true;
  };
  // The three views are indexed without a size check, so they must have been built before this is
  // called.
  const auto& ads = G().webAdView;
  return {at(ads[0], G().bannerPlace), at(ads[1], G().iconPlace), at(ads[2], G().multiIconPlace)};
}

TEST(ShellAds, StartUpBuildsThreeHiddenViews) {
  GameHarness h;
  const auto all = h.web().all();
  ASSERT_EQ(all.size(), 3u);
  ASSERT_EQ(G().webAdView.size(), 3u);
  const eng::Web banner = h.web().byName("bannerAd"), icon = h.web().byName("iconAd"),
                 multi = h.web().byName("multiIconAd");
  // Compares handles, not contents: this pins the order banner, icon, multi that shown() and the
  // tests below index by.
  EXPECT_EQ(G().webAdView, (std::vector<eng::Web>{banner, icon, multi}));
  // The top is left out of these three checks because the views are still hidden; shown() looks at
  // it next.
  EXPECT_EQ((std::vector<float>{banner->left, banner->width, banner->height}), (std::vector<float>{70, 480, 50}));
  EXPECT_EQ((std::vector<float>{icon->left, icon->width, icon->height}), (std::vector<float>{-5, 78, 70}));
  EXPECT_EQ((std::vector<float>{multi->left, multi->width, multi->height}), (std::vector<float>{5, 420, 60}));
  EXPECT_EQ(shown(), (Shown{false, false, false}));
  EXPECT_EQ(banner->url, "html/android/nendAd.html");
  EXPECT_EQ(icon->url, "html/iMobileAdIcon.html");
  EXPECT_EQ(multi->url, kHouse);
  // Loading the first pages must not count as a request that leaves the app.
  EXPECT_TRUE(h.links().opened.empty());
}

TEST(ShellAds, ShowAndHidePutTheViewsInAndOutOfSight) {
  GameHarness h;
  game::showBannarAd();
  game::showIconAd();
  game::showMultiIconAd();
  EXPECT_EQ(shown(), (Shown{true, true, true}));
  // With the banner's height of 50, a top of 270 puts its lower edge at 320.
  EXPECT_EQ(G().webAdView[0]->top, 270);
  EXPECT_EQ(h.web().all().back(), G().webAdView[0]);  // the banner comes to the front
  game::hideIconAd();
  EXPECT_EQ(shown(), (Shown{true, false, true}));
}

TEST(ShellAds, NothingHappensBeforeTheViewsExist) {
  // A bare engine without the harness, so no start-up has built the views and each show or hide
  // call meets an empty list.
  eng::Engine e;
  game::resetGlobals();
  game::showBannarAd();
  game::hideBannarAd();
  game::showIconAd();
  game::hideIconAd();
  game::showMultiIconAd();
  game::hideMultiIconAd();
  EXPECT_TRUE(e.web().all().empty());
  G().lang = "en";  // built only for Japanese
  // The places go in as icon, multi, banner, which is not the order of webAdView.
  game::setAd({-5, 5, 78, 70}, {5, 260, 420, 60}, {70, 270, 480, 50});
  EXPECT_TRUE(e.web().all().empty());
  game::showIconAd();
  EXPECT_TRUE(e.web().all().empty());
  // The globals outlive this test, so the "en" set above must not reach the next one.
  game::resetGlobals();
}

TEST(ShellAds, AndroidDrawsTheBannerPage) {
  std::set<std::string> seen;
  // The seeds are fixed, not random. Comparing sets checks both that each of the three pages turns
  // up and that no other does.
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    GameHarness h({.platformName = "Android", .seed = seed});
    seen.insert(G().webAdView[0]->url);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"html/android/nendAd.html", "html/android/iMobileAd.html",
                                         "html/android/medibaAd.html"}));
  // On this platform the page must not depend on the seed.
  for (uint32_t seed = 1; seed <= 5; ++seed) {
    GameHarness h({.platformName = "iPhone OS", .seed = seed});
    EXPECT_EQ(G().webAdView[0]->url, "html/android/nendAd.html");
  }
}

struct LayoutCase {
  const char* adScene;
  Shown want;
};
// Without this, gtest would print the case as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.adScene; }

class ShellAdLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ShellAdLayouts, RebuildLaysOutByAdScene) {
  GameHarness h;
  G().adScene = GetParam().adScene;
  // A copy of the handles, not a reference: rebuildAds fills webAdView with new views, and the old
  // ones are still needed below to see that they were removed.
  const auto old = G().webAdView;
  game::rebuildAds();
  EXPECT_EQ(shown(), GetParam().want);
  // Three and not six: the old views must have left the engine's list as well.
  EXPECT_EQ(h.web().all().size(), 3u);
  for (const auto& v : old) EXPECT_TRUE(v->removed);
}

// The adScene doubles as the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, ShellAdLayouts,
                         ::testing::Values(LayoutCase{"opening", {false, false, true}},
                                           LayoutCase{"bbs", {true, false, false}},
                                           LayoutCase{"inGame", {false, true, false}}),
                         [](const auto& info) { return std::string(info.param.adScene); });

// What becomes of a page request in an advert view.
enum class Outcome {
  Leaves,   // opened outside the app, views built anew
  Loads,    // shown in its view
  Refused,  // neither: the view keeps its page
};

// The name becomes part of the test's name and must be unique; the url is handed to the view as it
// stands.
struct RequestCase {
  const char* name;
  const char* url;
  Outcome outcome;
};
void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.url; }

class ShellAdRequests : public ::testing::TestWithParam<RequestCase> {};

TEST_P(ShellAdRequests, PageRequestRule) {
  GameHarness h;
  // In this scene the layout shows the icon view alone, so the views built anew after a leaving
  // request must give the same picture.
  G().adScene = "inGame";
  game::showIconAd();
  // Held across the request, because after a leaving one webAdView[1] is another view and the old
  // one can be reached only through this handle.
  const eng::Web icon = G().webAdView[1];
  icon->request(GetParam().url);
  switch (GetParam().outcome) {
    case Outcome::Leaves:
      EXPECT_EQ(h.links().opened, (std::vector<std::string>{GetParam().url}));
      EXPECT_TRUE(icon->removed);
      EXPECT_NE(G().webAdView[1], icon);
      EXPECT_EQ(G().webAdView[1]->url, "html/iMobileAdIcon.html");  // its first page again
      EXPECT_EQ(shown(), (Shown{false, true, false}));
      break;
    case Outcome::Loads:
      EXPECT_TRUE(h.links().opened.empty());
      EXPECT_EQ(G().webAdView[1], icon);
      EXPECT_EQ(icon->url, GetParam().url);  // loads in its view
      break;
    case Outcome::Refused:
      // Exactly one warning, giving the address and the view's name.
      EXPECT_EQ(h.takeWarnings(), std::vector<std::string>{"web: refused to load \"" + std::string(GetParam().url) +
                                                           "\" in iconAd"});
      EXPECT_TRUE(h.links().opened.empty());
      EXPECT_EQ(G().webAdView[1], icon);
      EXPECT_FALSE(icon->removed);
      EXPECT_EQ(icon->url, "html/iMobileAdIcon.html");
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Urls, ShellAdRequests,
    ::testing::Values(RequestCase{"http", "http://advertiser.example/landing", Outcome::Leaves},
                      RequestCase{"httpUpperCase", "HTTP://advertiser.example/", Outcome::Leaves},
                      RequestCase{"market", "market://details?id=com.example.other", Outcome::Leaves},
                      RequestCase{"mailto", "mailto:support@brellowcraft.example", Outcome::Leaves},
                      RequestCase{"https", "https://secure.example/page", Outcome::Loads},
                      RequestCase{"housePage", "http://brellowcraft.example/devAd/qmTrans_tovalune_and_ja.html", Outcome::Loads},
                      RequestCase{"housePageNext", "https://brellowcraft.example/devAd/qmTrans_next.html", Outcome::Loads},
                      RequestCase{"packaged", "html/iMobileAdIcon.html", Outcome::Loads},
                      RequestCase{"packagedWithFragment", "html/android/nendAd.html#top", Outcome::Loads},
                      RequestCase{"httpsNamingHttp", "https://tracker.example/?next=http://elsewhere.example", Outcome::Loads},
                      // Nothing else loads in a view, whatever it names.
                      RequestCase{"fileNamingHttp", "file:///data/http:/x", Outcome::Refused},
                      RequestCase{"aboutNamingMarket", "about:blank#market:", Outcome::Refused},
                      RequestCase{"javascript", "javascript:alert(1)", Outcome::Refused},
                      RequestCase{"data", "data:text/html,<b>x</b>", Outcome::Refused},
                      RequestCase{"intent", "intent://scan/#Intent;scheme=zxing;end", Outcome::Refused},
                      RequestCase{"outOfHtml", "html/../../../etc/passwd", Outcome::Refused},
                      RequestCase{"absolutePath", "/etc/passwd", Outcome::Refused},
                      RequestCase{"notAPage", "img/opening.jpg", Outcome::Refused},
                      RequestCase{"fileNamingHousePage", "file:///etc/passwd#qmTrans", Outcome::Refused}),
    [](const auto& info) { return std::string(info.param.name); });

// The scheme comes back in small letters. Without a colon, with a space before it or with nothing
// before it, the result is empty, so a packaged path such as html/page.html has no scheme.
TEST(ShellAds, SchemeIsParsed) {
  EXPECT_EQ(game::urlScheme("Market://x"), "market");
  EXPECT_EQ(game::urlScheme("html/page.html"), "");
  EXPECT_EQ(game::urlScheme("a b:c"), "");
  EXPECT_EQ(game::urlScheme(":x"), "");
}

TEST(ShellConfig, AddressesComeFromTheFileOrStayBuiltIn) {
  // The j delimiter is needed because the text holds a bracket followed by a quote, after alert(1,
  // which would end a plain raw string. Each entry is judged alone: the number and the javascript
  // address fall back to the built-in ones while the good entries are kept.
  auto s = game::config::parse(R"j({"bbs": {"antique": "https://boards.example/a", "tavern": 5,
                                            "concreate": "javascript:alert(1)"},
                                   "houseAdOrigin": "https://ads.example/"})j");
  // Boards count from 1, in the order antique, tavern, concreate; a number past the last gives an
  // empty string.
  EXPECT_EQ(s.bbsAddress(1), "https://boards.example/a");
  EXPECT_EQ(s.bbsAddress(2), game::config::Settings{}.bbsTavern);
  EXPECT_EQ(s.bbsAddress(3), game::config::Settings{}.bbsConcreate);
  EXPECT_EQ(s.bbsAddress(4), "");
  // The origin's closing slash is not doubled: one slash stands before devAd.
  EXPECT_EQ(s.houseAdAddress(), "https://ads.example/devAd/qmTrans_tovalune_and_ja.html");
  EXPECT_EQ(game::config::parse("not json").houseAdAddress(), kHouse);
}

TEST(ShellConfig, HousePageAddressIsReadAtStart) {
  const std::string dir = gametest::makeTempDir();
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the harness starts and reads it.
  std::ofstream(dir + "/config.json") << R"({"houseAdOrigin": "https://house.example"})";
  {
    // The block ends this harness before the next one starts, as both work on the same globals.
    GameHarness h({.assetRoot = dir});
    EXPECT_EQ(G().webAdView[2]->url, "https://house.example/devAd/qmTrans_tovalune_and_ja.html");
  }
  {
    GameHarness h;  // no file: the built-in address
    EXPECT_EQ(G().webAdView[2]->url, kHouse);
  }
  // The checks above are EXPECTs, so the folder is removed even when one of them fails.
  std::filesystem::remove_all(dir);
}

}  // namespace
