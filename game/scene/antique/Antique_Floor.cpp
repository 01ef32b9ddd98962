// The floor by the easel: a hardened paint stain that the scraper takes off,
// uncovering four coloured writings.
#include <array>

#include "scene/antique/antiqueStage.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {

using stage::Box;

class Antique_Floor : public AntiqueView {
  static constexpr Box kFull{0, 0, 480, 320};
  static constexpr Box kStain{120, 96, 240, 124};
  struct Writing {
    const char* name;
    Box box;
    const char* text;
    float offset;
  };
  // Left to right.
  static constexpr std::array<Writing, 4> kWritings{{
      {"writing1", {128, 130, 56, 56}, "赤でなにか書かれている・・・・", 55},
      {"writing2", {184, 130, 56, 56}, "オレンジでなにか書かれている・・・・", 35},
      {"writing3", {240, 130, 56, 56}, "青でなにか書かれている・・・・", 55},
      {"writing4", {296, 130, 56, 56}, "白でなにか書かれている・・・・", 55},
  }};

  static constexpr const char* kScraped = "img/antique/antique_floor_after.jpg";
  static constexpr int kScrapeMs = 700;

  // base keeps the picture chosen in build for as long as the view lives; scraping lays a second
  // picture over it.
  eng::Obj base, stain;
  std::vector<eng::Obj> writings;

  void build() override {
    fadeMessageOnExit = true;
    // Once the floor has been scraped, a later visit starts with the finished picture, the
    // writings ready to tap and no stain zone.
    const bool scraped = num("main_floor") == 1;
    base = pic("floorBase", scraped ? kScraped : "img/antique/antique_floor.jpg", kFull);

    stain = zone("stain", kStain, [this] {
      if (selected() == kScraper) {
        scrape();
      } else {
        message("絵の具が固まっている・・・・", 63);
      }
    });
    showIf(stain, !scraped);
    for (const Writing& w : kWritings) {
      // Capturing w by reference works because kWritings is static and outlives the zones.
      writings.push_back(zone(w.name, w.box, [this, &w] { message(w.text, w.offset); }));
      showIf(writings.back(), scraped);
    }
    backArrow(scene("Antique_Main"));
  }

  // Reached only with the scraper selected. It takes two strokes: the half-scraped picture comes
  // at once, the finished one 700 ms later with the same sound.
  void scrape() {
    game::play(snd().sukureipa_sound, G().seChannel);
    rec()["main_floor"] = 1;
    freeze({stain});
    eng::Obj half = pic("scraping", "img/antique/antique_floor_totyuu.jpg", kFull);
    // Fits the new picture in directly above the base, which it covers in full.
    placeAbove(half, base);
    fadeMessageOut(300);
    later(kScrapeMs, [this, half] {
      game::play(snd().sukureipa_sound, G().seChannel);
      // The half-scraped picture becomes the finished one by a change of path, so no third picture
      // is needed.
      half->path = kScraped;
      half->name = "scraped";
      // The writings answer only from here on, when they can be seen.
      for (const auto& w : writings) showIf(w, true);
      thaw();
    });
  }
};

}  // namespace

std::unique_ptr<eng::View> makeAntique_Floor() { return std::make_unique<Antique_Floor>(); }

}  // namespace game::antique
