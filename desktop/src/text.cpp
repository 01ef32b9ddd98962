#include "desktop/text.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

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
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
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

std::optional<FontFile> findJapaneseFont() {
  if (!FcInit()) return std::nullopt;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK JP,IPAGothic,sans-serif:lang=ja"));
  if (!pat) return std::nullopt;
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res;
  FcFontSet* set = FcFontSort(nullptr, pat, FcFalse, nullptr, &res);
  std::optional<FontFile> found, first;
  if (set) {
    for (int i = 0; i < set->nfont && !found; ++i) {
      FcChar8* file = nullptr;
      int index = 0;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
      FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
      FontFile f{reinterpret_cast<const char*>(file), index};
      if (!first) first = f;
      FcCharSet* cs = nullptr;
      if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &cs) == FcResultMatch && FcCharSetHasChar(cs, 0x3042) &&
          FcCharSetHasChar(cs, 0x6F22) && FcCharSetHasChar(cs, 0x3002))
        found = f;
    }
    FcFontSetDestroy(set);
  }
  FcPatternDestroy(pat);
  FcFini();  // nothing else here uses fontconfig; let it free its tables
  if (!found && first) eng::warn() << "text: no font with Japanese glyphs, using " << first->path;
  return found ? found : first;
}

Fonts::Fonts() {
  // Each Fonts holds the font library open (it counts its users).
  if (TTF_Init() != 0) {
    eng::warn() << "text: cannot start the font library (" << TTF_GetError() << ")";
    warned_ = true;
    return;
  }
  ownsTtf_ = true;
  file_ = findJapaneseFont();
}

Fonts::~Fonts() {
  for (auto& [size, f] : open_)
    if (f) TTF_CloseFont(f);
  if (ownsTtf_) TTF_Quit();
}

TTF_Font* Fonts::get(int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 1, 400);
  auto it = open_.find({pixelSize, bold});
  if (it != open_.end()) return it->second;
  TTF_Font* f = nullptr;
  if (file_) {
    f = TTF_OpenFontIndex(file_->path.c_str(), pixelSize, file_->index);
    if (!f && !warned_) eng::warn() << "text: cannot open " << file_->path << " (" << TTF_GetError() << ")";
  } else if (!warned_) {
    eng::warn() << "text: no font found, texts are not drawn";
  }
  if (!f) warned_ = true;
  if (f && bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  open_[{pixelSize, bold}] = f;
  return f;
}

}  // namespace desktop

namespace desktop {

float FontMetrics::width(const std::string& line, float fontSize) {
  constexpr int kFine = 4;
  TTF_Font* f = fonts_.get(static_cast<int>(std::lround(fontSize * kFine)));
  int w = 0, h = 0;
  if (!f || line.empty() || TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0) return eng::TextMetrics::width(line, fontSize);
  return static_cast<float>(w) / kFine;
}

}  // namespace desktop
