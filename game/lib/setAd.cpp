/*
 * Keeps up to three web views in G().webAdView, indexed by Slot, and shows or hides them by moving
 * them, so a hidden view stays loaded. setAd stores the places first, because rebuildAds and the
 * show functions read them from the globals. A link that leaves the app goes through
 * adPageRequest, which starts the same rebuild.
 */
#include "lib/setAd.h"

#include "config.h"

namespace game {

namespace {

enum Slot { kBanner = 0, kIcon = 1, kMultiIcon = 2 };

eng::Web ad(Slot s) {
  // The list may still be empty, as it is when setAd built nothing for the language; null then
  // turns showing and hiding into no-ops.
  auto& v = G().webAdView;
  return static_cast<size_t>(s) < v.size() ? v[s] : nullptr;
}

eng::Web makeView(const AdPlace& p, const char* name, const std::string& page) {
  eng::Web v = eng::E().web().create(p.left, p.top, p.width, p.height);
  v->name = name;
  v->onRequest = adPageRequest;
  v->request(page);
  return v;
}

void hideAt(Slot s) {
  // At top -H a view no taller than the screen lies wholly above it.
  if (eng::Web v = ad(s)) v->moveTo(v->left, -G().H);
}

void showAt(Slot s, const AdPlace& p) {
  if (eng::Web v = ad(s)) v->moveTo(p.left, p.top);
}

}  // namespace

bool adPageRequest(const std::string& url) {
  if (url.find("qmTrans") != std::string::npos) return true;  // the house page itself
  const std::string scheme = urlScheme(url);
  if (scheme == "http" || scheme == "market" || scheme == "mailto") {
    eng::E().links().open(url);
    rebuildAds();
    return false;
  }
  return true;
}

void rebuildAds() {
  Globals& g = G();
  // Views removed by a rebuild that started inside one of their own request
  // listeners stay alive until the next rebuild.
  g.retiredAdViews.clear();
  for (eng::Web& v : g.webAdView) {
    if (!v) continue;
    eng::E().web().remove(v);
    g.retiredAdViews.push_back(v);
  }
  g.webAdView.assign(3, nullptr);

  int page = 0;
  if (g.platformName == "Android") page = eng::E().random(0, 2);
  g.webAdView[kBanner] = makeView(g.bannerPlace, "bannerAd", kBannerPages[page]);
  g.webAdView[kIcon] = makeView(g.iconPlace, "iconAd", kIconPage);
  g.webAdView[kMultiIcon] = makeView(g.multiIconPlace, "multiIconAd", config::settings().houseAdAddress());

  // One view stays in place: the banner for "bbs", the icon for "inGame", the multi-icon for any
  // other value, such as "opening".
  if (g.adScene == "bbs") {
    hideIconAd();
    hideMultiIconAd();
  } else if (g.adScene == "inGame") {
    hideBannarAd();
    hideMultiIconAd();
  } else {
    hideBannarAd();
    hideIconAd();
  }
}

void setAd(const AdPlace& icon, const AdPlace& multiIcon, const AdPlace& banner) {
  Globals& g = G();
  g.iconPlace = icon;
  g.multiIconPlace = multiIcon;
  g.bannerPlace = banner;
  if (g.lang == "ja") rebuildAds();
}

void hideBannarAd() { hideAt(kBanner); }
void showBannarAd() {
  showAt(kBanner, G().bannerPlace);
  if (eng::Web v = ad(kBanner)) eng::E().web().toFront(v);
}
void hideIconAd() { hideAt(kIcon); }
void showIconAd() { showAt(kIcon, G().iconPlace); }
void hideMultiIconAd() { hideAt(kMultiIcon); }
void showMultiIconAd() { showAt(kMultiIcon, G().multiIconPlace); }

}  // namespace game
