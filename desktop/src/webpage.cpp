/*
 * Lays out one HTML page with litehtml, paints it into an SDL surface, and turns clicks on it into
 * something to do. The constructor does all the painting: it reads the packaged page or writes a
 * notice in its place, and litehtml then calls back into Impl for fonts, text widths, pictures,
 * clips and drawing. Layout is in page units, and the renderer's scale turns them into the
 * surface's pixels. The document is kept afterwards so that click can replay a press and release
 * on it and pick up the link they landed on. follow then hands the result to the view or to the
 * engine's links.
 */
#include "desktop/webpage.h"

#include <SDL.h>
#include <litehtml.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "desktop/painter.h"
#include "desktop/text.h"
#include "desktop/ttf.h"
#include "engine/log.h"

namespace desktop {

namespace {

constexpr size_t kPageLimit = 1 << 20;  // our pages are a few kB
// Each corner has 8 steps and so 9 points, 36 for a whole outline. The point numbers in ring are
// worked out from this.
constexpr int kCornerSteps = 8;

// The default look of the elements the pages use (no page relies on more).
const char* const kMasterCss = R"css(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, header, footer, section, article, nav, main,
aside, figure, figcaption, blockquote, center, pre, form, hr, address { display: block; }
head, style, script, title, meta, link, base, template, noscript { display: none; }
li { display: list-item; }
table { display: table; border-spacing: 0; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; vertical-align: middle; }
th { font-weight: bold; text-align: center; }
img { display: inline-block; }
br { display: block; }
body { margin: 8px; }
p { margin: 1em 0; }
h1 { font-size: 2em; margin: .67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: .75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: .83em 0; font-weight: bold; }
b, strong { font-weight: bold; }
i, em { font-style: italic; }
small { font-size: smaller; }
big { font-size: larger; }
ul, ol { margin: 1em 0; padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
center { text-align: center; }
pre { white-space: pre; }
a { color: #0000ee; text-decoration: underline; }
)css";

// Made on the first call and kept for the life of the process, so the master stylesheet is read
// once however many pages are made.
litehtml::context& context() {
  static litehtml::context* ctx = [] {
    auto* c = new litehtml::context;
    c->load_master_stylesheet(kMasterCss);
    return c;
  }();
  return *ctx;
}

// Both kinds of quote are replaced too, so the result fits inside a quoted attribute as well as in
// text. Going byte by byte is fine for UTF-8, whose longer sequences hold no ASCII bytes.
std::string escapeHtml(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// The address as shown: it may break after each "/", "?", "&" or "=".
std::string breakable(const std::string& address) {
  // Escaped first, then marked: none of the characters tested below occurs in an escape, so no
  // escape is cut in two. Impl::split_text turns the marks into places to break.
  std::string out;
  for (char c : escapeHtml(address)) {
    out += c;
    if (c == '/' || c == '?' || c == '=' || c == '.') out += "\u200b";
  }
  return out;
}

// Our notice in the house colours, laid out for the view's size: a web
// address is not shown in the game; a page that cannot be read says so.
std::string noticePage(const std::string& address, bool remote, float w, float h) {
  const std::string title = remote ? "インターネット上のページ" : "ページを表示できません";
  const std::string what = remote ? "このページはインターネットにあります。ブラウザで開いて見られます。"
                                  : "このページはゲームの中にありません。";
  // Without this link a click on the notice finds no anchor, and WebPage::click returns nothing to
  // do.
  const std::string button =
      remote ? "<a class=\"open\" href=\"" + escapeHtml(address) + "\">ブラウザで開く</a>" : std::string();
  std::string css = R"css(
html, body { margin: 0; padding: 0; }
body { font-size: 12px; color: #f3e6c8; line-height: 1.35; }
.card { background: #3b2a20; border: 2px solid #d9a441; border-radius: 6px; }
.title { font-weight: bold; color: #d9a441; }
.addr { color: #cdb891; font-size: 10px; }
.open { display: inline-block; background: #d9a441; color: #3b2a20; border-radius: 4px; text-decoration: none;
        font-weight: bold; white-space: nowrap; }
)css";
  std::string body;
  // Width is tested before height, so a view of 150 by 60 gets the small card and not the strip.
  // The 12 taken from the height is the card's margin 1, padding 3 and border 2, above and below;
  // max keeps a tiny view from asking for a negative height.
  if (w < 200) {
    // An icon's place: the word and the button only.
    css += ".card { margin: 1px; padding: 3px; height: " + std::to_string(std::max(0, static_cast<int>(h) - 12)) +
           "px; text-align: center; font-size: 9px; } .open { padding: 2px 4px; margin-top: 3px; font-size: 9px; }";
    body = "<div class=\"card\"><div class=\"title\">" + std::string(remote ? "Web" : "×") + "</div>" +
           (remote ? "<a class=\"open\" href=\"" + escapeHtml(address) + "\">開く</a>" : "") + "</div>";
  } else if (h < 110) {
    // A strip: what it is and where on the left, the button on the right.
    css += ".card { margin: 1px; padding: 0 8px; } table { width: 100%; height: " +
           std::to_string(std::max(0, static_cast<int>(h) - 6)) +
           "px; } .title { font-size: 11px; } .info { overflow: hidden; } .go { width: 1px; padding-left: 8px; }"
           " .open { padding: 4px 10px; font-size: 11px; }";
    body = "<div class=\"card\"><table><tr><td class=\"info\"><div class=\"title\">" + title +
           "</div><div class=\"addr\">" + breakable(address) + "</div></td>" +
           (remote ? "<td class=\"go\">" + button + "</td>" : "") + "</tr></table></div>";
  } else {
    // The 40 is margin 6, padding 12 and border 2, twice: in a view 200 high the content gets 160
    // and the card just fills the view.
    css += ".card { margin: 6px; padding: 12px 14px; height: " + std::to_string(std::max(0, static_cast<int>(h) - 40)) +
           "px; } .title { font-size: 15px; } .what { margin-top: 8px; }"
           " .addr { margin-top: 8px; } .open { margin-top: 14px; padding: 6px 16px; font-size: 13px; }";
    body = "<div class=\"card\"><div class=\"title\">" + title + "</div><div class=\"what\">" + what +
           "</div><div class=\"addr\">" + breakable(address) + "</div>" + button + "</div>";
  }
  return "<!DOCTYPE html><html lang=\"ja\"><head><meta charset=\"utf-8\"><style>" + css + "</style></head><body>" +
         body + "</body></html>";
}

// Gives nothing for an address that is not packaged, a file that cannot be opened or read, and one
// that is too long. An empty file is still a page, with empty text.
std::optional<std::string> readPage(const std::string& root, const std::string& address) {
  if (eng::pageKind(address) != eng::PageKind::Packaged) return std::nullopt;
  std::ifstream in(assetFile(root, eng::packagedFile(address)), std::ios::binary);
  if (!in) return std::nullopt;
  // One byte more than the limit is asked for, which tells a file of exactly 1048576 bytes (kept)
  // from a longer one (refused) without asking for its size. A shorter file ends the read with eof
  // and fail set but not bad, hence the test of bad() alone.
  std::string text(kPageLimit + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad() || in.gcount() > static_cast<std::streamsize>(kPageLimit)) return std::nullopt;
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

// A picture a page names: only files of the asset tree's "img/" and "html/".
std::string pictureFile(const std::string& page, const std::string& src) {
  // Resolved first and tested after, so that the folded path is what counts. On a page in html/a/,
  // ../../img/x.png becomes img/x.png and passes, while ../../../x.png keeps a leading ".." and is
  // refused. An empty result means there is no picture.
  const std::string file = resolveLink(page, src);
  if (!eng::urlScheme(file).empty() || file.find("..") != std::string::npos || file.find('\\') != std::string::npos)
    return {};
  if (file.rfind("img/", 0) != 0 && file.rfind("html/", 0) != 0) return {};
  return file;
}

SDL_FPoint at(float x, float y) { return SDL_FPoint{x, y}; }

// The outline of a rectangle with rounded corners, clockwise from the top
// left, the same number of points whatever the radii.
std::vector<SDL_FPoint> roundedOutline(float x, float y, float w, float h, const litehtml::border_radiuses& r,
                                       float inset = 0) {
  // The inset moves all four sides inwards, which gives the inner edge of a border as wide as the
  // inset.
  x += inset, y += inset, w -= 2 * inset, h -= 2 * inset;
  // A radius shrinks with the inset, so both edges of a border curve round the same centre: 6 with
  // an inset of 2 gives 4. One smaller than the inset becomes 0, a square corner whose points all
  // coincide but still count. Half the shorter side is the most, so that arcs do not run into each
  // other.
  auto rad = [&](int v) { return std::clamp(static_cast<float>(v) - inset, 0.f, std::min(w, h) / 2); };
  struct Corner {
    float cx, cy, rx, ry, from;
  };
  const float tl = rad(r.top_left_x), tr = rad(r.top_right_x), br = rad(r.bottom_right_x), bl = rad(r.bottom_left_x);
  const float tly = rad(r.top_left_y), try_ = rad(r.top_right_y), bry = rad(r.bottom_right_y), bly = rad(r.bottom_left_y);
  // With y growing downwards, a growing angle turns clockwise: pi points left and 1.5 pi points
  // up. Each arc so begins where the side before it ends, and ring relies on this order of
  // corners.
  const Corner corners[4] = {{x + tl, y + tly, tl, tly, static_cast<float>(M_PI)},
                             {x + w - tr, y + try_, tr, try_, static_cast<float>(M_PI * 1.5)},
                             {x + w - br, y + h - bry, br, bry, 0},
                             {x + bl, y + h - bly, bl, bly, static_cast<float>(M_PI * 0.5)}};
  std::vector<SDL_FPoint> pts;
  for (const Corner& c : corners)
    for (int i = 0; i <= kCornerSteps; ++i) {
      // Both ends of the arc are included. For the top left corner, step 0 is (x, y + tly) on the
      // left side and step 8 is (x + tl, y) on the top.
      const float a = c.from + static_cast<float>(M_PI / 2) * static_cast<float>(i) / kCornerSteps;
      pts.push_back(at(c.cx + c.rx * std::cos(a), c.cy + c.ry * std::sin(a)));
    }
  return pts;
}

SDL_Color color(const litehtml::web_color& c) { return SDL_Color{c.red, c.green, c.blue, c.alpha}; }

// The texture coordinates stay zero because shapes are drawn without a texture.
SDL_Vertex vertex(SDL_FPoint p, SDL_Color c) { return SDL_Vertex{p, c, SDL_FPoint{0, 0}}; }

}  // namespace

std::string resolveLink(const std::string& page, const std::string& href) {
  // An empty href means the page itself, and one with a scheme is already complete.
  if (!eng::urlScheme(href).empty() || href.empty()) return href.empty() ? page : href;
  if (href[0] == '/') return href;  // absolute: nothing of ours
  // A bare fragment or query belongs to the page's own file, so it is not resolved against the
  // folder.
  if (href[0] == '#' || href[0] == '?') return eng::packagedFile(page) + href;
  std::string dir = eng::packagedFile(page);
  // For a page in no folder rfind gives npos, and adding 1 wraps that to 0: the folder is then
  // empty.
  dir = dir.substr(0, dir.rfind('/') + 1);
  // Put back once the path is folded, so dots and slashes in a query stay as they are. With no
  // query or fragment, min turns npos into the length and the tail is empty.
  const std::string tail = href.substr(std::min(href.size(), href.find_first_of("?#")));
  std::vector<std::string> parts, out;
  std::stringstream joined(dir + eng::packagedFile(href));
  for (std::string part; std::getline(joined, part, '/');) parts.push_back(part);
  // getline gives no empty part after a last slash, so one is added to keep it: in html/, the link
  // sub/ must become html/sub/ and not html/sub.
  if (!href.empty() && href.back() == '/') parts.emplace_back();
  for (const std::string& p : parts) {
    if (p == ".") continue;
    // A ".." takes away the folder before it. With none left it is kept, so a path that climbs out
    // of the tree still shows it, and pictureFile can refuse it. Empty parts are dropped except
    // the last, which folds double slashes.
    if (p == ".." && !out.empty() && out.back() != "..") {
      out.pop_back();
    } else if (!p.empty() || &p == &parts.back()) {
      out.push_back(p);
    }
  }
  std::string file;
  for (size_t i = 0; i < out.size(); ++i) file += (i ? "/" : "") + out[i];
  return file + tail;
}

// ---- the renderer's side: fonts, text, boxes, pictures, clips ----

struct WebPage::Impl final : litehtml::document_container {
  std::string root, address;
  Fonts& fonts;
  float w, h;
  int scale;  // pixels of the picture per page unit
  // Makes click open the address outside instead of asking the view for a page.
  bool isNotice = false;
  // Owned here and lent out by WebPage::surface(), so it must not be used after the page is gone.
  // It stays null if it could not be made.
  SDL_Surface* surface = nullptr;
  SDL_Renderer* r = nullptr;
  litehtml::document::ptr doc;
  std::string clicked;  // href of the anchor a click landed on

  // Each font twice: at the page's own size, which lays the page out (so
  // that it reads the same whatever it is drawn at), and at the picture's.
  struct Font {
    TTF_Font* measure;
    TTF_Font* draw;
    unsigned decoration;
    int ascent;  // page units
  };
  // litehtml's handle for a font is its place here plus 1, as 0 means no font. Entries are not
  // removed, so handles stay good as long as the page.
  std::vector<Font> fontsMade;
  // Each entry is already cut to the one below it, so the last alone is the clip in force.
  std::vector<SDL_Rect> clips;

  Impl(std::string rootIn, Fonts& f, std::string addr, float wIn, float hIn, int s)
      : root(std::move(rootIn)), address(std::move(addr)), fonts(f), w(wIn), h(hIn), scale(s) {}

  ~Impl() {
    // The document calls back into this container as it goes (delete_font), so it goes first,
    // while everything else is still there.
    doc.reset();
    // The software renderer draws into the surface, so it has to go before it.
    if (r) SDL_DestroyRenderer(r);
    if (surface) SDL_FreeSurface(surface);
    for (auto& [file, p] : pictures)
      if (p.s) SDL_FreeSurface(p.s);
  }

  void layOutAndDraw() {
    // Rounded up, so that part of a pixel at the edge is not lost, and at least 1: a view of 100.5
    // by 50 at scale 2 gives 201 by 100.
    const int pw = std::max(1, static_cast<int>(std::ceil(w * static_cast<float>(scale)))),
              ph = std::max(1, static_cast<int>(std::ceil(h * static_cast<float>(scale))));
    surface = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    // Starts clear, so whatever the page leaves unpainted stays see-through. straightenAlpha
    // counts on this as well.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    r = SDL_CreateSoftwareRenderer(surface);
    if (!r) return;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // From here on boxes, text and clips are given in page units, and the renderer multiplies them
    // by the scale.
    SDL_RenderSetScale(r, static_cast<float>(scale), static_cast<float>(scale));

    std::optional<std::string> html;
    // A remote page is not fetched: it gets a notice with a button. A page that cannot be read
    // gets one without, so html holds a text in every case below.
    if (eng::pageKind(address) == eng::PageKind::Remote) {
      isNotice = true;
      html = noticePage(address, true, w, h);
    } else if (!(html = readPage(root, address))) {
      eng::warn() << "web: cannot show " << address;
      isNotice = true;
      html = noticePage(address, false, w, h);
    }
    // The calls back into this object begin here: reading the page makes fonts and splits text,
    // render measures it and draw paints it.
    doc = litehtml::document::createFromUTF8(html->c_str(), this, &context());
    if (!doc) return;
    // The width is cut to whole units, so the layout is not wider than the view, while the clip
    // below is rounded up to cover the last part of a unit: 320.5 is laid out at 320 and clipped
    // at 321.
    doc->render(static_cast<int>(w));
    const litehtml::position clip(0, 0, static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
    doc->draw(0, 0, 0, &clip);
    // The renderer may still hold drawing calls back, and the pixels must be complete before
    // straightenAlpha reads them.
    SDL_RenderFlush(r);
    straightenAlpha();
  }

  // Drawing onto a clear surface leaves its colours multiplied by their
  // alpha; the painter blends straight colours.
  void straightenAlpha() {
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
      // Rows are found by the pitch, which may be more than 4 bytes times the width.
      auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
      for (int x = 0; x < surface->w; ++x) {
        Uint8* p = row + static_cast<size_t>(x) * 4;  // RGBA32: bytes r, g, b, a
        const int a = p[3];
        // Alpha 0 would divide by zero and has no colour to mend; at 255 both forms are the same.
        if (a == 0 || a == 255) continue;
        // Adding half of the alpha rounds to the nearest value: 64 stored at alpha 128 gives
        // (16320 + 64) / 128 = 128. min catches a colour that rounding has left a little above its
        // alpha, which would not fit a byte.
        for (int i = 0; i < 3; ++i) p[i] = static_cast<Uint8>(std::min(255, (p[i] * 255 + a / 2) / a));
      }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  }

  // A convex outline filled from its middle (a fan of wide triangles leaves no cracks).
  void fill(const std::vector<SDL_FPoint>& outline, SDL_Color c) {
    if (outline.size() < 3 || c.a == 0) return;
    SDL_FPoint mid{0, 0};
    for (const SDL_FPoint& p : outline) mid.x += p.x, mid.y += p.y;
    // The mean of the points lies inside a convex outline, so each triangle of the fan stays
    // within the shape. An outline bent inwards would not be filled rightly.
    mid.x /= static_cast<float>(outline.size()), mid.y /= static_cast<float>(outline.size());
    std::vector<SDL_Vertex> v{vertex(mid, c)};
    for (const SDL_FPoint& p : outline) v.push_back(vertex(p, c));
    std::vector<int> idx;
    const int n = static_cast<int>(outline.size());
    // Vertex 0 is the middle and the outline starts at 1. The remainder closes the fan: with 36
    // points the last triangle is 0, 36, 1.
    for (int i = 0; i < n; ++i) idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % n});
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
  }

  // A border of one width and colour with rounded corners: the corners as
  // bands of small quads, the straight sides as rectangles (long thin
  // triangles would leave gaps).
  void ring(float x, float y, float bw, float bh, const litehtml::border_radiuses& rad, float width, SDL_Color c) {
    if (c.a == 0) return;
    // Both outlines have the same number of points in the same order, so equal indexes face each
    // other across the border.
    const auto outer = roundedOutline(x, y, bw, bh, rad), inner = roundedOutline(x, y, bw, bh, rad, width);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i < kCornerSteps; ++i) {
        // i stops one short of the corner's last point, so a + 1 stays within the corner and no
        // quad spans a straight side.
        const size_t a = static_cast<size_t>(k * (kCornerSteps + 1) + i);
        const int base = static_cast<int>(v.size());
        v.insert(v.end(), {vertex(outer[a], c), vertex(outer[a + 1], c), vertex(inner[a + 1], c), vertex(inner[a], c)});
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      }
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    // Where each corner's arc meets the sides.
    const SDL_FPoint tl = outer[kCornerSteps], tr = outer[kCornerSteps + 1], br = outer[3 * kCornerSteps + 2],
                     bl = outer[3 * kCornerSteps + 3], trEnd = outer[2 * kCornerSteps + 1],
                     brStart = outer[2 * kCornerSteps + 2], tlStart = outer[0], blEnd = outer[4 * kCornerSteps + 3];
    // A little into the corners, so that no seam shows where they meet.
    const float o = 0.5f;
    // Point 8 ends the top left arc and point 9 begins the top right one. With x 0, a box 100 wide
    // and radius 6, the top side runs from 5.5 to 94.5.
    rect(tl.x - o, y, tr.x - tl.x + 2 * o, width, c);
    rect(bl.x - o, y + bh - width, br.x - bl.x + 2 * o, width, c);
    rect(x, tlStart.y - o, width, blEnd.y - tlStart.y + 2 * o, c);
    rect(x + bw - width, trEnd.y - o, width, brStart.y - trEnd.y + 2 * o, c);
  }

  void rect(float x, float y, float rw, float rh, SDL_Color c) {
    if (rw <= 0 || rh <= 0 || c.a == 0) return;
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    const SDL_FRect box{x, y, rw, rh};
    SDL_RenderFillRectF(r, &box);
  }

  // A picture the page names, with its size in page units.
  struct Picture {
    // Owned by the pictures map and freed with the page.
    SDL_Surface* s = nullptr;
    int w = 0, h = 0;
  };
  std::map<std::string, Picture> pictures;  // by file (no surface: could not be read)

  // Gives null for a name that is refused and for a file that could not be read. Otherwise the
  // pointer stays good for the life of the page, since a std::map does not move its entries.
  const Picture* picture(const std::string& src) {
    const std::string file = pictureFile(address, src);
    if (file.empty()) return nullptr;
    // Failures are remembered too, so a missing picture is tried once and not at every call of
    // layout and drawing.
    auto it = pictures.find(file);
    if (it == pictures.end()) {
      Picture p;
      // The sharper picture where the page is drawn at twice its size or more.
      const std::string hi = eng::Engine::doubleSizeFile(file);
      // Half the pixels are its size on the page: a double file of 64 by 64 takes 32 by 32 units,
      // so the layout does not depend on the file chosen. If it is there but will not load, the
      // plain file is tried next.
      if (scale >= 2 && pictureExists(root, hi) && (p.s = loadPicture(root, hi))) {
        p.w = p.s->w / 2, p.h = p.s->h / 2;
      } else if ((p.s = loadPicture(root, file))) {
        p.w = p.s->w, p.h = p.s->h;
      }
      it = pictures.emplace(file, p).first;
    }
    return it->second.s ? &it->second : nullptr;
  }

  // ---- litehtml's calls ----

  litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style, unsigned int decoration,
                                 litehtml::font_metrics* fm) override {
    // Family and italics are not used: the faces all come from Fonts, which knows a size and
    // whether it is bold.
    const bool bold = weight >= 600;
    TTF_Font* m = fonts.get(std::max(1, size), bold);
    TTF_Font* d = scale == 1 ? m : fonts.get(std::max(1, size * scale), bold);
    // Handle 0 is no font: text_width then gives 0 and draw_text draws nothing.
    if (!m || !d) return 0;
    if (fm) {
      fm->ascent = ttf().FontAscent(m);
      // SDL_ttf gives the descent as a negative number below the baseline and litehtml wants it
      // positive, so -4 becomes 4.
      fm->descent = -ttf().FontDescent(m);
      fm->height = ttf().FontHeight(m);
      int minx, maxx, miny, maxy, adv;
      // The top of the letter x over the baseline, or half the ascent if the face cannot tell.
      fm->x_height = ttf().GlyphMetrics(m, 'x', &minx, &maxx, &miny, &maxy, &adv) == 0 ? maxy : fm->ascent / 2;
      // Decorated text needs its spaces drawn, or the line under or through it would stop between
      // words.
      fm->draw_spaces = decoration != 0;
    }
    fontsMade.push_back({m, d, decoration, ttf().FontAscent(m)});
    // The size after the push is the new entry's index plus 1, which is what font() takes off
    // again.
    return fontsMade.size();
  }
  void delete_font(litehtml::uint_ptr) override {}  // the faces belong to Fonts

  const Font* font(litehtml::uint_ptr h) const { return h >= 1 && h <= fontsMade.size() ? &fontsMade[h - 1] : nullptr; }

  int text_width(const char* text, litehtml::uint_ptr h) override {
    const Font* f = font(h);
    int tw = 0, th = 0;
    if (!f || ttf().SizeUTF8(f->measure, text, &tw, &th) != 0) return 0;
    return tw;
  }

  // Drawn at the picture's size over exactly the width the page gave it, its
  // baseline where the page put it: no gaps between the pieces of a line.
  void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr h, litehtml::web_color c,
                 const litehtml::position& pos) override {
    const Font* f = font(h);
    if (!f || !text || !*text) return;
    int width = 0, th = 0;
    // Measured with the same face as in text_width, so the width is the one the layout counted on.
    if (ttf().SizeUTF8(f->measure, text, &width, &th) != 0 || width <= 0) return;
    const float k = static_cast<float>(scale);
    // Rendered opaque; the colour's alpha goes on the texture below, so that it counts once.
    if (SDL_Surface* s = ttf().RenderUTF8_Blended(f->draw, text, SDL_Color{c.red, c.green, c.blue, 255})) {
      if (SDL_Texture* t = SDL_CreateTextureFromSurface(r, s)) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_SetTextureAlphaMod(t, c.alpha);
        // Lines up the baselines of the two faces. At scale 2, with pos.y 10, an ascent of 13 for
        // the page's face and 27 for the picture's, the baseline is at 23 and the top at 23 - 13.5
        // = 9.5.
        const float top = static_cast<float>(pos.y + f->ascent) - static_cast<float>(ttf().FontAscent(f->draw)) / k;
        const SDL_FRect dst{static_cast<float>(pos.x), top, static_cast<float>(width), static_cast<float>(s->h) / k};
        SDL_RenderCopyF(r, t, nullptr, &dst);
        SDL_DestroyTexture(t);
      }
      const float line = std::max(1.f / k, 1.f);
      if (f->decoration & litehtml::font_decoration_underline)
        rect(static_cast<float>(pos.x), static_cast<float>(pos.y + f->ascent + 1), static_cast<float>(width), line,
             color(c));
      // Measured down from the top of the text: with an ascent of 20 the line is 13 below pos.y.
      if (f->decoration & litehtml::font_decoration_linethrough)
        rect(static_cast<float>(pos.x), static_cast<float>(pos.y) + static_cast<float>(f->ascent) * 0.65f,
             static_cast<float>(width), line, color(c));
      SDL_FreeSurface(s);
    }
  }

  // An inch is 96 px or 72 pt, so 12 pt is 16 px. The division drops fractions: 10 pt gives 13.
  int pt_to_px(int pt) const override { return pt * 96 / 72; }
  int get_default_font_size() const override { return 16; }
  const char* get_default_font_name() const override { return "sans-serif"; }

  void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& m) override {
    const auto& p = m.pos;
    litehtml::border_radiuses round;
    // The full width is more radius than fits. roundedOutline cuts it to half the shorter side, so
    // a marker of 8 by 8 gets radius 4 and comes out round. Other kinds keep radius 0 and come out
    // square.
    if (m.marker_type == litehtml::list_style_type_disc || m.marker_type == litehtml::list_style_type_circle)
      round.top_left_x = round.top_left_y = round.top_right_x = round.top_right_y = round.bottom_left_x =
          round.bottom_left_y = round.bottom_right_x = round.bottom_right_y = p.width;
    fill(roundedOutline(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width),
                        static_cast<float>(p.height), round),
         color(m.color));
  }

  // Reads the picture into the map ahead of time, where get_image_size and draw_background find
  // it.
  void load_image(const char* src, const char*, bool) override { picture(src ? src : ""); }

  void get_image_size(const char* src, const char*, litehtml::size& sz) override {
    const Picture* p = picture(src ? src : "");
    // A picture that cannot be shown has no size of its own to give to the layout.
    sz.width = p ? p->w : 0;
    sz.height = p ? p->h : 0;
  }

  void draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) override {
    const auto& b = bg.border_box;
    const auto& c = bg.clip_box;
    if (bg.color.alpha > 0) {
      // The border box's corners round the fill.
      if (c.x == b.x && c.y == b.y && c.width == b.width && c.height == b.height)
        fill(roundedOutline(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.width),
                            static_cast<float>(c.height), bg.border_radius),
             color(bg.color));
      else
        rect(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.width),
             static_cast<float>(c.height), color(bg.color));
    }
    if (bg.image.empty()) return;
    const Picture* p = picture(bg.image);
    if (!p) return;
    if (SDL_Texture* t = SDL_CreateTextureFromSurface(r, p->s)) {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      // Keeps the picture within the area to be painted, and within any clip already set. The
      // popClip after it must match, or the rest of the page would stay cut to this box.
      pushClip(c);
      const SDL_FRect dst{static_cast<float>(bg.position_x), static_cast<float>(bg.position_y),
                          static_cast<float>(bg.image_size.width), static_cast<float>(bg.image_size.height)};
      SDL_RenderCopyF(r, t, nullptr, &dst);
      popClip();
      SDL_DestroyTexture(t);
    }
  }

  void draw_borders(litehtml::uint_ptr, const litehtml::borders& bd, const litehtml::position& p, bool) override {
    auto shown = [](const litehtml::border& s) {
      return s.width > 0 && s.style != litehtml::border_style_none && s.style != litehtml::border_style_hidden;
    };
    const float x = static_cast<float>(p.x), y = static_cast<float>(p.y), bw = static_cast<float>(p.width),
                bh = static_cast<float>(p.height);
    // ring draws one width all round, so all four sides must show and be equally wide. Other
    // borders are drawn below as four straight boxes.
    const bool same = shown(bd.top) && shown(bd.left) && shown(bd.right) && shown(bd.bottom) &&
                      bd.top.width == bd.left.width && bd.top.width == bd.right.width &&
                      bd.top.width == bd.bottom.width;
    const litehtml::border_radiuses& rad = bd.radius;
    const bool rounded = rad.top_left_x || rad.top_right_x || rad.bottom_left_x || rad.bottom_right_x;
    if (same && rounded) {
      ring(x, y, bw, bh, rad, static_cast<float>(bd.top.width), color(bd.top.color));
      return;
    }
    // Each side runs the full length of the box, so they overlap at the corners, where left and
    // right are drawn later and cover top and bottom.
    if (shown(bd.top)) rect(x, y, bw, static_cast<float>(bd.top.width), color(bd.top.color));
    if (shown(bd.bottom))
      rect(x, y + bh - static_cast<float>(bd.bottom.width), bw, static_cast<float>(bd.bottom.width),
           color(bd.bottom.color));
    if (shown(bd.left)) rect(x, y, static_cast<float>(bd.left.width), bh, color(bd.left.color));
    if (shown(bd.right))
      rect(x + bw - static_cast<float>(bd.right.width), y, static_cast<float>(bd.right.width), bh,
           color(bd.right.color));
  }

  void set_caption(const char*) override {}
  void set_base_url(const char*) override {}  // links resolve against the page's own address
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  // Runs inside WebPage::click, while litehtml handles the release. It just notes the href as
  // written, and click resolves it once litehtml is done.
  void on_anchor_click(const char* url, const litehtml::element::ptr&) override { clicked = url ? url : ""; }
  void set_cursor(const char*) override {}
  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override {
    for (char& ch : text) {
      // Goes byte by byte. In the C locale this changes ASCII letters alone, so Japanese text in
      // UTF-8 passes through whole.
      if (tt == litehtml::text_transform_uppercase) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      if (tt == litehtml::text_transform_lowercase) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
  }
  void import_css(litehtml::tstring& text, const litehtml::tstring&, litehtml::tstring&) override {
    text.clear();  // our pages carry their styles
  }

  void pushClip(const litehtml::position& p) {
    SDL_Rect box{p.x, p.y, p.width, p.height};
    // A nested clip can narrow the outer one but not widen it: 50 to 150 inside 0 to 100 leaves 50
    // to 100.
    if (!clips.empty()) SDL_IntersectRect(&box, &clips.back(), &box);
    clips.push_back(box);
    SDL_RenderSetClipRect(r, &clips.back());
  }
  void popClip() {
    if (!clips.empty()) clips.pop_back();
    // Goes back to the clip outside this one, or turns clipping off with null when none is left.
    SDL_RenderSetClipRect(r, clips.empty() ? nullptr : &clips.back());
  }
  // The radii are not used, so content is cut to a square-cornered box even where the box has
  // round corners.
  void set_clip(const litehtml::position& p, const litehtml::border_radiuses&, bool, bool) override { pushClip(p); }
  void del_clip() override { popClip(); }

  void get_client_rect(litehtml::position& client) const override {
    // The same whole-unit width that is given to render.
    client = litehtml::position(0, 0, static_cast<int>(w), static_cast<int>(h));
  }
  std::shared_ptr<litehtml::element> create_element(const char*, const litehtml::string_map&,
                                                    const std::shared_ptr<litehtml::document>&) override {
    // Null leaves it to litehtml to make its own element for the tag.
    return nullptr;
  }
  void get_media_features(litehtml::media_features& m) const override {
    m.type = litehtml::media_type_screen;
    // Media rules see the view in page units, not pixels, so the same rules apply at any scale.
    // The scale shows in the resolution alone: 192 at scale 2.
    m.width = m.device_width = static_cast<int>(w);
    m.height = m.device_height = static_cast<int>(h);
    m.color = 8;
    m.resolution = 96 * scale;
  }
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
    language = "ja";
    culture.clear();
  }
  // A zero-width space is a place to break a line, as in a long address.
  void split_text(const char* text, const std::function<void(const char*)>& onWord,
                  const std::function<void(const char*)>& onSpace) override {
    // Each piece between the marks goes to litehtml's own splitting by itself, so it ends as a
    // word of its own and a line may break after it. The marks are left out, so nothing is drawn
    // for them.
    const std::string all = text ? text : "";
    const std::string zwsp = "\u200b";
    size_t from = 0;
    while (from <= all.size()) {
      const size_t at = all.find(zwsp, from);
      const std::string piece = all.substr(from, at == std::string::npos ? std::string::npos : at - from);
      // Two marks in a row, or one at either end, leave an empty piece, which is not a word.
      if (!piece.empty()) litehtml::document_container::split_text(piece.c_str(), onWord, onSpace);
      if (at == std::string::npos) break;
      from = at + zwsp.size();
    }
  }
};

// Rounds up, so the picture is not stretched to fit a sharper screen. The 0.01 forgives small
// errors: 2.005 stays 2, while 2.1 becomes 3. Zero or less gives 1, and 8 is the most.
int WebPage::drawScale(float scale) { return std::clamp(static_cast<int>(std::ceil(scale - 0.01f)), 1, 8); }

WebPage::WebPage(const std::string& assetRoot, Fonts& fonts, const std::string& address, float w, float h,
                 float scale)
    : impl_(std::make_unique<Impl>(assetRoot, fonts, address, w, h, drawScale(scale))) {
  // The page is painted once, here. Nothing below paints it again, so another size or scale takes
  // a new WebPage.
  impl_->layOutAndDraw();
}

// Defined here, where Impl is complete, because the unique_ptr needs that to delete it.
WebPage::~WebPage() = default;

SDL_Surface* WebPage::surface() const { return impl_->surface; }
bool WebPage::notice() const { return impl_->isNotice; }
const std::string& WebPage::address() const { return impl_->address; }

PageClick WebPage::click(float x, float y) {
  if (!impl_->doc) return {};
  // floor and not a plain cast, which would turn -0.5 into 0 and put a click just outside the page
  // on its edge. The page is drawn at 0, 0 and does not scroll, so the point serves as both
  // document and client position.
  const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
  litehtml::position::vector redraw;
  // Cleared first, or a click beside any link would repeat the one before it.
  impl_->clicked.clear();
  // litehtml follows a link on release, over the element that was pressed, so both events are sent
  // at the same point.
  impl_->doc->on_lbutton_down(px, py, px, py, redraw);
  impl_->doc->on_lbutton_up(px, py, px, py, redraw);
  if (impl_->clicked.empty()) return {};
  // The link on a notice stands for the address that was not shown, so that address is opened as
  // it is, without resolving.
  if (impl_->isNotice) return {PageClick::OpenOutside, impl_->address};
  return {PageClick::Request, resolveLink(impl_->address, impl_->clicked)};
}

void follow(eng::Engine& e, const eng::Web& view, const PageClick& click) {
  // A view that is gone or already removed gets no request, and its click opens nothing outside
  // either.
  if (!view || view->removed) return;
  switch (click.kind) {
    case PageClick::Nothing:
      break;
    case PageClick::Request:
      view->request(click.address);
      break;
    case PageClick::OpenOutside:
      e.links().open(click.address);
      break;
  }
}

}  // namespace desktop
