// Text layout: the font with Japanese glyphs, and line wrapping at a box width.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services.h"

struct _TTF_Font;

namespace desktop {

// Splits UTF-8 text into lines no wider than maxWidth (as measured), breaking
// at "\n", between two characters of Japanese text where Japanese allows it
// and at spaces in Latin words. A full stop or comma that does not fit hangs
// at the line's end; other closing marks and small kana never start a line,
// nor does an opening mark end one: the character next to it moves down with
// it. maxWidth <= 0 breaks at "\n" only.
std::vector<std::string> wrapText(const std::string& text, float maxWidth,
                                  const std::function<float(const std::string&)>& measure);

// Whether a line may not begin with this code point (closing marks, small kana).
bool noBreakBefore(char32_t cp);
// Whether a line may not end with it (opening marks).
bool noBreakAfter(char32_t cp);

struct FontFile {
  std::string path;
  int index = 0;  // face inside a collection
};
// A font that has Japanese glyphs, through fontconfig (nothing if none),
// searched once per process: the first call (or startFontLookup) begins the
// search, on a thread of its own, and later calls wait for it.
const std::optional<FontFile>& japaneseFont();
// Begins the search without waiting, so that it runs while the window opens.
void startFontLookup();

// Opened faces of the Japanese font, by pixel size.
class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  // Null when no font could be found or opened (logged once). Bold faces
  // are the same font emboldened.
  _TTF_Font* get(int pixelSize, bool bold = false);

 private:
  bool started();
  bool warned_ = false;
  bool ownsTtf_ = false;
  std::map<std::pair<int, bool>, _TTF_Font*> open_;
};

// Widths of text as the painter draws it, in the game's font (measured at
// four times the size, for the fractions).
class FontMetrics : public eng::TextMetrics {
 public:
  float width(const std::string& line, float fontSize) override;

 private:
  Fonts fonts_;
};

}  // namespace desktop
