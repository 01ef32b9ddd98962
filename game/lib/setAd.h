// The three advert views (banner, icon, multi-icon) and their show/hide operations.
#pragma once

#include <string>

#include "globals.h"

namespace game {

// Defines the views' places and, when `lang` is "ja", builds the three views.
void setAd(const AdPlace& icon, const AdPlace& multiIcon, const AdPlace& banner);
// Removes and builds the three views anew, laid out by `adScene`.
void rebuildAds();

void hideBannarAd();
void showBannarAd();
void hideIconAd();
void showIconAd();
void hideMultiIconAd();
void showMultiIconAd();

// The page-request rule of the three views: true loads the address in its
// view (where the view takes only packaged pages and http(s) addresses,
// eng::pageKind); an address to leave the app by is opened outside and the
// views are built anew (false).
bool adPageRequest(const std::string& url);
using eng::urlScheme;

// Packaged pages.
inline constexpr const char* kBannerPages[3] = {"html/android/nendAd.html", "html/android/iMobileAd.html",
                                                "html/android/medibaAd.html"};
inline constexpr const char* kIconPage = "html/iMobileAdIcon.html";

}  // namespace game
