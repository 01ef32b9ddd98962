// Screen settings and the few values that come from configuration: the
// addresses of the message boards and of the house advert page.
#pragma once

#include <string>

namespace game::config {

// Landscape content area, letterboxed.
inline constexpr float W = 480;
inline constexpr float H = 320;
inline constexpr int fps = 30;
inline constexpr const char* lang = "ja";

// Fixed path of the house advert page on the maker's server; "qmTrans" in it
// is what keeps the page's own requests inside its view.
inline constexpr const char* houseAdPath = "/devAd/qmTrans_tovalune_and_ja.html";

struct Settings {
  // Message boards, one per stage (antique shop, tavern, abandoned building).
  std::string bbsAntique = "https://brellowcraft.example/bbs/tovalune_antique.html";
  std::string bbsTavern = "https://brellowcraft.example/bbs/tovalune_tavern.html";
  std::string bbsConcreate = "https://brellowcraft.example/bbs/tovalune_concreate.html";
  // Scheme and host of the maker's server; the page is houseAdOrigin + houseAdPath.
  std::string houseAdOrigin = "https://brellowcraft.example";

  std::string houseAdAddress() const { return houseAdOrigin + houseAdPath; }
  // stage 1 antique shop, 2 tavern, 3 abandoned building; "" for any other.
  std::string bbsAddress(int stage) const;
};

// The values in force (built-in until load() read the file).
const Settings& settings();

// Reads "config.json" from the asset root, if there is one:
//   {"bbs": {"antique": URL, "tavern": URL, "concreate": URL}, "houseAdOrigin": URL}
// Every key is optional; a value that is not an http(s) address keeps its
// built-in one (with a warning in the log).
void load();
// Parses one configuration text over the built-in values (load() uses it).
Settings parse(const std::string& text);

}  // namespace game::config
