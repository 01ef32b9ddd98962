// The three advert views (banner, icon, multi-icon) and their show/hide operations.
#pragma once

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

}  // namespace game
