#include "desktop/text.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <mutex>

#include "desktop/late_library.h"
#include "desktop/ttf.h"
#include "engine/log.h"

namespace desktop {

namespace {

struct Glyph {
  char32_t cp;
  size_t begin, end;  // byte range in the text
};

std::vector<Glyph> decode(const std::string& s) {
  std::vector<Glyph> out;
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length, and a byte that fits no pattern counts as one glyph, so the
    // loop moves on. For E3 81 82 the length is 3 and the code point builds up as 3, C1, 3042.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // A sequence cut off by the end of the string is taken byte by byte, which keeps s[i + k]
    // inside it.
    if (i + len > s.size()) len = 1;
    char32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back({cp, i, i + len});
    i += len;
  }
  return out;
}

// Scripts that break at spaces only (Japanese breaks anywhere).
bool latinWordChar(char32_t cp) { return cp > 0x20 && cp < 0x2E80; }

// A full stop or comma may hang past the line's end rather than take the
// character before it down to a line of their own.
bool hangs(char32_t cp) { return cp == U'。' || cp == U'、' || cp == U'，' || cp == U'．'; }

void wrapParagraph(const std::string& text, const std::vector<Glyph>& g, float maxWidth,
                   const std::function<float(const std::string&)>& measure, std::vector<std::string>& out) {
  size_t start = 0;  // glyph index where the current line begins
  const size_t n = g.size();
  while (start < n) {
    // The longest run from start that fits (at least one glyph).
    size_t end = start + 1;
    while (end < n && measure(text.substr(g[start].begin, g[end].end - g[start].begin)) <= maxWidth) ++end;
    if (end < n && hangs(g[end].cp) && (end + 1 == n || !noBreakBefore(g[end + 1].cp))) {
      ++end;  // the mark hangs
    } else if (end < n) {
      size_t brk = end;
      if (latinWordChar(g[brk].cp) && latinWordChar(g[brk - 1].cp)) {
        // Inside a Latin word: go back to the last space of the line, if any,
        // else (an address) to just after its last "/", ".", "?", "&" or "=".
        size_t s = brk;
        while (s > start + 1 && g[s - 1].cp != ' ') --s;
        if (s == start + 1) {
          s = brk;
          auto joint = [](char32_t cp) { return cp == '/' || cp == '.' || cp == '?' || cp == '&' || cp == '='; };
          while (s > start + 1 && !joint(g[s - 1].cp)) --s;
        }
        if (s > start + 1) brk = s;
      }
      // Closing marks and small kana stay with the character before them,
      // opening marks with the one after.
      auto badBreak = [&](size_t b) { return noBreakBefore(g[b].cp) || noBreakAfter(g[b - 1].cp); };
      while (brk > start + 1 && badBreak(brk)) --brk;
      if (badBreak(brk)) {
        // Nowhere to break on this line: let it run on to the next place that allows it.
        brk = end;
        while (brk < n && badBreak(brk)) ++brk;
      }
      end = brk;
    }
    size_t last = end;
    while (last > start && g[last - 1].cp == ' ' && end < n) --last;  // no trailing space at a break
    out.push_back(text.substr(g[start].begin, (last > start ? g[last - 1].end : g[start].begin) - g[start].begin));
    start = end;
    while (start < n && g[start].cp == ' ') ++start;  // nor a leading one
  }
}

}  // namespace

bool noBreakBefore(char32_t cp) {
  switch (cp) {
    case U'。': case U'、': case U'，': case U'．': case U'・': case U'：': case U'；':
    case U'」': case U'』': case U'）': case U'】': case U'〉': case U'》': case U'〕': case U'］': case U'｝':
    case U'’': case U'”': case U'！': case U'？': case U'ー': case U'…': case U'‥': case U'々':
    case U'ゝ': case U'ゞ': case U'ヽ': case U'ヾ':
    case U'ぁ': case U'ぃ': case U'ぅ': case U'ぇ': case U'ぉ': case U'っ': case U'ゃ': case U'ゅ': case U'ょ': case U'ゎ':
    case U'ァ': case U'ィ': case U'ゥ': case U'ェ': case U'ォ': case U'ッ': case U'ャ': case U'ュ': case U'ョ': case U'ヮ':
    case U'ヵ': case U'ヶ':
    case U'.': case U',': case U'!': case U'?': case U')': case U']': case U'}': case U':': case U';':
      return true;
    default:
      return false;
  }
}

bool noBreakAfter(char32_t cp) {
  switch (cp) {
    case U'「': case U'『': case U'（': case U'【': case U'〈': case U'《': case U'〔': case U'［': case U'｛':
    case U'‘': case U'“': case U'(': case U'[': case U'{':
      return true;
    default:
      return false;
  }
}

// Every newline starts another line, so "a\n\nb" gives three lines, the middle one empty, and
// empty text gives one empty line. A width of zero or less turns wrapping off.
std::vector<std::string> wrapText(const std::string& text, float maxWidth,
                                  const std::function<float(const std::string&)>& measure) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (true) {
    size_t nl = text.find('\n', pos);
    std::string para = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (para.empty()) {
      out.emplace_back();
    } else if (maxWidth <= 0) {
      out.push_back(para);
    } else {
      wrapParagraph(para, decode(para), maxWidth, measure, out);
    }
    if (nl == std::string::npos) break;
    pos = nl + 1;
  }
  return out;
}

namespace {

// The first font of the sort that has Japanese glyphs, and the first of all.
struct FontSearch {
  std::optional<FontFile> found, first;
  std::string failed;  // why there was no search
};

// fontconfig, loaded by the search (on its thread, once the first frame shows).
#define TOVALUNE_FC_CALLS(X)                                                                          \
  X(Fc, Init) X(Fc, NameParse) X(Fc, ConfigSubstitute) X(Fc, DefaultSubstitute) X(Fc, FontSort)        \
  X(Fc, PatternGetString) X(Fc, PatternGetInteger) X(Fc, PatternGetCharSet) X(Fc, CharSetHasChar)     \
  X(Fc, FontSetDestroy) X(Fc, PatternDestroy) X(Fc, Fini)

struct Fontconfig {
  TOVALUNE_FC_CALLS(TOVALUNE_LATE_MEMBER)
  LateLibrary lib{"libfontconfig.so.1"};
  Fontconfig() { TOVALUNE_FC_CALLS(TOVALUNE_LATE_FIND) }
};

FontSearch searchFonts() {
  FontSearch out;
  static const Fontconfig fc;
  if (!fc.lib.usable()) {
    out.failed = "cannot load fontconfig (" + fc.lib.why() + ")";
    return out;
  }
  if (!fc.Init()) return out;
  FcPattern* pat = fc.NameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK JP,IPAGothic,sans-serif:lang=ja"));
  if (!pat) return out;
  fc.ConfigSubstitute(nullptr, pat, FcMatchPattern);
  fc.DefaultSubstitute(pat);
  FcResult res;
  FcFontSet* set = fc.FontSort(nullptr, pat, FcFalse, nullptr, &res);
  if (set) {
    for (int i = 0; i < set->nfont && !out.found; ++i) {
      FcChar8* file = nullptr;
      int index = 0;
      if (fc.PatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
      fc.PatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
      FontFile f{reinterpret_cast<const char*>(file), index};
      if (!out.first) out.first = f;
      FcCharSet* cs = nullptr;
      if (fc.PatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &cs) == FcResultMatch && fc.CharSetHasChar(cs, 0x3042) &&
          fc.CharSetHasChar(cs, 0x6F22) && fc.CharSetHasChar(cs, 0x3002))
        out.found = f;
    }
    fc.FontSetDestroy(set);
  }
  fc.PatternDestroy(pat);
  fc.Fini();  // nothing else here uses fontconfig; let it free its tables
  return out;
}

std::optional<FontFile> chosen(const FontSearch& s) {
  if (!s.found && s.first) eng::warn() << "text: no font with Japanese glyphs, using " << s.first->path;
  return s.found ? s.found : s.first;
}

std::once_flag fontSearchBegun, fontChosen, textsLost;
std::shared_future<FontSearch> fontSearch;
std::optional<FontFile> theFont;
std::string searchFailed;

// Said once for the process, however many Fonts find the same.
void textsNotDrawn(const std::string& why) {
  std::call_once(textsLost, [&] { eng::warn() << "text: " << why << ", texts are not drawn"; });
}

}  // namespace

void startFontLookup() {
  // fontconfig reads its whole cache for one search (several ms): once is
  // enough, and it need not hold up the window. The font library is loaded
  // there too, before anything draws a text.
  std::call_once(fontSearchBegun, [] {
    fontSearch = std::async(std::launch::async, [] {
                   ttf();
                   return searchFonts();
                 }).share();
  });
}

const std::optional<FontFile>& japaneseFont() {
  startFontLookup();
  // Said on the caller's thread, where the log goes.
  std::call_once(fontChosen, [] {
    theFont = chosen(fontSearch.get());
    searchFailed = fontSearch.get().failed;
  });
  return theFont;
}

const Ttf& ttf() {
  static const Ttf t;
  return t;
}

Fonts::Fonts() = default;

Fonts::~Fonts() {
  for (auto& [size, f] : open_)
    if (f) ttf().CloseFont(f);
  if (ownsTtf_) ttf().Quit();
}

// Each Fonts holds the font library open (it counts its users), from its
// first face: one made before the first frame loads nothing.
bool Fonts::started() {
  if (ownsTtf_ || warned_) return ownsTtf_;
  if (!ttf().lib.usable()) {
    textsNotDrawn("cannot load the font library (" + ttf().lib.why() + ")");
  } else if (ttf().Init() != 0) {
    textsNotDrawn(std::string("cannot start the font library (") + TTF_GetError() + ")");
  } else {
    ownsTtf_ = true;
  }
  warned_ = !ownsTtf_;
  return ownsTtf_;
}

TTF_Font* Fonts::get(int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 1, 400);
  auto it = open_.find({pixelSize, bold});
  if (it != open_.end()) return it->second;
  if (!started()) return nullptr;
  const std::optional<FontFile>& file = japaneseFont();  // begun at start-up; waits only if it is still running
  TTF_Font* f = nullptr;
  if (file) {
    f = ttf().OpenFontIndex(file->path.c_str(), pixelSize, file->index);
    if (!f && !warned_) eng::warn() << "text: cannot open " << file->path << " (" << TTF_GetError() << ")";
  } else if (!warned_) {
    textsNotDrawn(searchFailed.empty() ? "no font found" : searchFailed);
  }
  if (!f) warned_ = true;
  if (f && bold) ttf().SetFontStyle(f, TTF_STYLE_BOLD);
  open_[{pixelSize, bold}] = f;
  return f;
}

}  // namespace desktop

namespace desktop {

float FontMetrics::width(const std::string& line, float fontSize) {
  constexpr int kFine = 4;
  TTF_Font* f = fonts_.get(static_cast<int>(std::lround(fontSize * kFine)));
  int w = 0, h = 0;
  if (!f || line.empty() || ttf().SizeUTF8(f, line.c_str(), &w, &h) != 0)
    return eng::TextMetrics::width(line, fontSize);
  return static_cast<float>(w) / kFine;
}

}  // namespace desktop
