// What a view must show, written once as a table, and held against the
// display tree: every picture's place, path and stacking, every text's place
// and size, every zone's rectangle and turn. Each zone is also touched as a
// finger would: at its middle, just inside each corner (it takes the touch
// unless the table puts another zone over it there) and just outside (it must
// not), and at the middle of every overlap with another zone, where the zone
// the table names as lying above takes it.
//
// A table lists a view's rows bottom to top:
//
//   const layout::Table kShelf = {
//       pic("img/antique/antique_book.jpg", kFull),
//       button("upperDoor", "img/antique/antique_book_ue_close.jpg", {144, 24, 192, 152}).in({"shut"}),
//       zone("slot1", {150, 52, 36, 118}).in({"open"}),
//       zone("memo", {152, 126, 32, 44}).in({"open"}).over({"slot1"}),
//       backArrow(),
//   };
//   layout::checkView(h, kShelf, "open");
//
// Rows without `in` show in every state of the table; `notIn` hides a row in
// some. The order of the drawn rows (pictures, covers, texts) is their
// stacking; zones are held by their place and by the touches alone.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "harness.h"
#include "stage/zones.h"

namespace layout {

using game::stage::Box;
using game::stage::Turn;

inline constexpr Box kFull{0, 0, 480, 320};
inline constexpr const char* kBelow = "*";

enum class Kind {
  Zone,     // takes touches, draws nothing ("img/sikaku.png", or a clear rectangle)
  Pic,      // a picture that takes no touches
  Button,   // a picture that takes touches
  Cover,    // a filled rectangle that takes touches
  Text,     // a text box
  Message,  // the message bar's text (it lies outside every view)
  Web,      // a web view
};

struct Row {
  Kind kind = Kind::Zone;
  std::string name{};  // zones, buttons, covers, web views
  std::string path{};  // pictures and buttons
  std::string text{};  // texts and messages: how the text begins
  Box box{};
  float fontSize = 0;
  std::optional<float> alpha{};
  std::optional<eng::Color> fill{};
  int fillOpacity = -1;
  std::vector<std::string> states{}, hiddenIn{}, above{};
  bool onlyIn = false;  // shown in `states` alone (none: never)
  bool passes = false;  // hears the press and lets the touch go on beneath

  // Shown only in these states.
  Row in(std::initializer_list<const char*> s) const;
  Row in(const std::vector<std::string>& s) const;
  // Hidden in these states.
  Row notIn(std::initializer_list<const char*> s) const;
  Row notIn(const std::vector<std::string>& s) const;
  // Lies over these zones and takes the touches where they overlap; kBelow
  // stands for every row above it in the table that takes touches.
  Row over(std::initializer_list<const char*> zones) const;
  // Drawn at this alpha (with its groups').
  Row withAlpha(float a) const;
  // A cover's fill colour and opacity (0-255).
  Row filled(eng::Color c, int opacity) const;
  // Hears the press and lets the touch go on to what lies beneath: a finger
  // there is taken by the zone below it.
  Row passing() const;

  bool shownIn(const std::string& state) const;
  bool draws() const { return kind == Kind::Pic || kind == Kind::Button || kind == Kind::Cover || kind == Kind::Text; }
  bool takes() const { return kind == Kind::Zone || kind == Kind::Button || kind == Kind::Cover || kind == Kind::Web; }
};

using Table = std::vector<Row>;

Row zone(const std::string& name, Box b);
Row pic(const std::string& path, Box b);
Row button(const std::string& name, const std::string& path, Box b);
Row cover(const std::string& name, Box b);
// A text box placed by its box, in the font size given; `begins` is the start of its text.
Row text(const std::string& begins, Box b, float fontSize);
// The message bar showing `text`, its top centre at W/2 + offset and y 20 (10 for two lines).
Row message(const std::string& text, float offset, int lines = 1);
Row web(const std::string& name, Box b);
// The stage views' back arrow (alpha 0.8 unless given), to the left edge.
Row backArrow(float alpha = 0.8f, Box b = {-2.5f, 185, 60, 45});
// A picture's rectangle from its centre and size.
Box centred(float cx, float cy, float w, float h);

// Holds `group` to the table in `state`. The shell's own controls (menu
// button, panel button, web views) are taken into the touches where they
// take them, at their own places.
void check(gametest::GameHarness& h, const eng::Obj& group, const Table& t, const std::string& state = "");
// The shown view's group.
void checkView(gametest::GameHarness& h, const Table& t, const std::string& state = "");

// Where a finger lands on a row: the middle of its rectangle, turned as it is.
std::pair<float, float> middleOf(const Table& t, const std::string& name);
// A tap there, as a player who reads the table would tap.
void tapAt(gametest::GameHarness& h, const Table& t, const std::string& name);

}  // namespace layout
