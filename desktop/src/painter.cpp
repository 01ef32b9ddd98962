/*
 * Draws an engine's object tree, its web views and an alert box through an SDL renderer, on a
 * window or on an offscreen surface that can be saved or compared. Each draw first fixes the clip
 * edges, scale and frame number, which the other methods read, then looks from the top down for an
 * object that covers the letterbox, and at last paints from the bottom up, leaving out what lies
 * beneath that cover. Pictures, rectangles, text and pages end in quad, which picks blending and
 * filtering and submits two triangles. Textures are cached in the Painter and belong to its
 * renderer, so the Painter has to be destroyed before the renderer.
 */
#include "desktop/painter.h"


#include <SDL.h>
#include <SDL_image.h>

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

#include "desktop/ttf.h"
#include "engine/log.h"

namespace desktop {

namespace {

// Reaching this many cached texts empties the whole cache at once, not just its oldest entries.
constexpr size_t kTextCacheLimit = 400;
const eng::Color kFrameColor{200, 200, 200};
// The house colours: walnut, cream and brass.
const eng::Color kWalnut{59, 42, 32}, kCream{243, 230, 200}, kBrass{217, 164, 65};

// A line's width in pixels as the face draws it: what wrapText measures with.
std::function<float(const std::string&)> widthsIn(TTF_Font* font) {
  // The function holds the bare font pointer, so it may be called only while that font is open.
  return [font](const std::string& s) {
    int w = 0, h = 0;
    ttf().SizeUTF8(font, s.c_str(), &w, &h);
    return static_cast<float>(w);
  };
}

// Rounds to the nearest byte after clamping: alpha 0.55 gives 140.25 and so 140, and an alpha
// under about 0.002 gives 0. Callers test the resulting byte, not the float, to tell clear from
// opaque. A NaN comes out as 0, since fmax takes the other operand.
SDL_Color sdlColor(eng::Color c, float alpha) {
  auto clampByte = [](float v) { return static_cast<Uint8>(std::lround(std::fmin(255.f, std::fmax(0.f, v)))); };
  return SDL_Color{clampByte(static_cast<float>(c.r)), clampByte(static_cast<float>(c.g)),
                   clampByte(static_cast<float>(c.b)), clampByte(alpha * 255)};
}

// Whether every pixel of a picture is opaque, or every one clear.
struct AlphaSpan {
  // Both false means mixed or not known, and then neither shortcut is taken for the picture.
  bool opaque = false, clear = false;
};
// Starts by believing both answers and lets pixels disprove them, so it stops early on a mixed
// picture but reads a uniform one to its end.
AlphaSpan alphaSpan(SDL_Surface* s) {
  if (s->w <= 0 || s->h <= 0) return {};
  const SDL_PixelFormat* f = s->format;
  // Without an alpha channel, a palette or a colour key no pixel can be transparent, so the pixels
  // need not be read.
  if (!SDL_ISPIXELFORMAT_ALPHA(f->format) && !SDL_ISPIXELFORMAT_INDEXED(f->format) && !SDL_HasColorKey(s))
    return {true, false};
  // Read as the texture will hold it (a colour key or a palette's alpha made transparent).
  SDL_Surface* c = f->BytesPerPixel == 4 && f->Amask && !SDL_HasColorKey(s) ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  // A failed conversion leaves the answer unknown, which costs speed but never changes the
  // picture.
  if (!c) return {};
  const Uint32 mask = c->format->Amask;
  AlphaSpan a{true, true};
  SDL_LockSurface(c);
  for (int y = 0; y < c->h && (a.opaque || a.clear); ++y) {
    // Rows lie pitch bytes apart, which can be more than four times the width.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(c->pixels) + static_cast<size_t>(y) * c->pitch);
    for (int x = 0; x < c->w; ++x) {
      const Uint32 alpha = row[x] & mask;
      if (alpha != mask) a.opaque = false;
      if (alpha != 0) a.clear = false;
      if (!a.opaque && !a.clear) break;
    }
  }
  SDL_UnlockSurface(c);
  // Free only the converted copy; the surface passed in stays the caller's.
  if (c != s) SDL_FreeSurface(c);
  return a;
}

// Pixels per local unit (for choosing font sizes).
float unitScale(const eng::Transform& t) { return std::sqrt(std::fabs(t.a * t.d - t.b * t.c)); }

// The part after the last slash, "img/a.png" giving "a.png"; a path without a slash comes back
// whole.
std::string baseName(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Folds values into one number byte by byte, with an xor and then a multiply as in FNV-1a, so the
// order in which values are added matters.
struct Hasher {
  uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  // Hashes the raw bytes of the value, so it suits plain values without pointers to follow; 0 and
  // -0 count as different floats. Strings take the overload below instead.
  template <class T>
  void add(const T& v) {
    bytes(&v, sizeof v);
  }
  // The length goes in first, so that "ab" followed by "c" differs from "a" followed by "bc".
  void add(const std::string& s) {
    add(s.size());
    bytes(s.data(), s.size());
  }
};

// What of an object can change the picture: an object that shows nothing
// (hidden, or at alpha 0 with what it holds) adds only that, and a button
// only the picture it shows, so that pressing a zone with no pressed picture
// changes nothing.
void hashNode(Hasher& h, const eng::DisplayObject& o, float parentAlpha) {
  if (o.removed()) return;
  // The address stands for the object's identity: swapping an object for an equal one changes the
  // hash. It also means that hashes compare only within one run of the program.
  h.add(&o);
  const float alpha = parentAlpha * o.alpha;
  const bool shows = o.visible && alpha > 0;
  // Added even when false, so that hiding or showing an object is itself a change.
  h.add(shows);
  if (!shows) return;
  h.add(static_cast<int>(o.kind));
  // This alpha already includes the parents', the same product that drawNode paints with.
  for (float f : {o.x, o.y, o.xScale, o.yScale, o.rotation, alpha, o.anchorX, o.anchorY, o.width, o.height})
    h.add(f);
  switch (o.kind) {
    case eng::Kind::Group:
      break;
    case eng::Kind::Image:
      h.add(o.path);
      break;
    case eng::Kind::Button:
      h.add(o.pressed && !o.pressedPath.empty() ? o.pressedPath : o.path);
      break;
    case eng::Kind::Rect:
      h.add(o.fill);
      h.add(o.fillOpacity);
      break;
    case eng::Kind::Text:
      h.add(o.text);
      h.add(o.textColor);
      h.add(o.fontSize);
      h.add(o.lineHeight);
      break;
  }
  if (o.mask) {
    h.add(o.mask->path);
    for (float f : {o.mask->width, o.mask->height, o.mask->x, o.mask->y, o.mask->xScale, o.mask->yScale,
                    o.mask->rotation})
      h.add(f);
  }
  // The count goes in before the children, so that the same objects nested in another way hash
  // differently.
  h.add(o.children().size());
  for (const auto& c : o.children()) hashNode(h, *c, alpha);
}

}  // namespace

// Takes 8-bit pixels in the byte order R, G, B, A, with rows pitch bytes apart, and returns the
// finished PNG file in memory. An empty string means failure or a size that is not positive.
std::string encodePng(const uint8_t* rgba, int w, int h, size_t pitch) {
  if (w <= 0 || h <= 0) return {};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Covers both failed creations: libpng accepts a pointer to a null struct here.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return {};
  }
  std::string out;
  std::string* sink = &out;
  // libpng reports an error by jumping back to this point, where setjmp then returns non-zero. The
  // string is constructed before the jump point, so returning from here still destroys it.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  // libpng hands over its output in pieces, and the callback appends each to the string reached
  // through the io pointer. No flush callback is needed for a string.
  png_set_write_fn(
      png, sink,
      [](png_structp p, png_bytep data, png_size_t n) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), n);
      },
      nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Shots are written far more often than they are kept: the fastest level,
  // behind the "Sub" filter, which turns flat colour and soft gradients into
  // runs that level still packs well.
  png_set_compression_level(png, Z_BEST_SPEED);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) png_write_row(png, rgba + static_cast<size_t>(y) * pitch);
  // Writes the closing chunk, without which the string would be no complete PNG, so it has to come
  // before the struct is destroyed.
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

// The renderer is borrowed: the destructor frees the textures made with it but not the renderer
// itself.
Painter::Painter(SDL_Renderer* renderer, std::string assetRoot, Shortcuts shortcuts)
    : r_(renderer), root_(std::move(assetRoot)), shortcuts_(shortcuts) {
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  // Mirrors the renderer's own state so that chooseBlend can skip needless calls. Code that sets
  // the draw blend mode past chooseBlend has to update this too.
  drawBlend_ = SDL_BLENDMODE_BLEND;
}

// The renderer must still be alive here, since destroying an SDL renderer takes its textures with
// it and these pointers would then dangle.
Painter::~Painter() {
  for (auto& [v, p] : pages_) dropPage(p);
  for (auto& [k, t] : pictures_)
    if (t.tex) SDL_DestroyTexture(t.tex);
  for (auto& [k, t] : texts_)
    if (t.tex) SDL_DestroyTexture(t.tex);
  for (auto& l : maskLayers_) {
    if (l.target) SDL_DestroyTexture(l.target);
    if (l.masked) SDL_DestroyTexture(l.masked);
  }
}

// A number that stays the same while the hashed state does, so a caller can tell whether a new
// draw is worth it. For a web view only its identity, box, address and removed flag count, not
// what its page holds.
uint64_t Painter::signature(const eng::Engine& e, const eng::AlertRequest* modal) {
  Hasher h;
  h.add(e.screenScale);
  if (e.root) hashNode(h, *e.root, 1);
  for (const auto& w : const_cast<eng::Engine&>(e).web().all()) {
    h.add(w.get());
    for (float f : {w->left, w->top, w->width, w->height}) h.add(f);
    h.add(w->url);
    h.add(w->removed);
  }
  // The pointer goes in even when null, so that opening and closing an alert changes the number.
  h.add(modal);
  if (modal) {
    h.add(modal->title);
    h.add(modal->message);
  }
  return h.h;
}

// The letterbox is rounded to whole pixels for clipping, while the objects' transform keeps the
// exact scale and offset. With offsetX 100.4 and width 800.3 the clip runs from 100 to 900.
void Painter::draw(const eng::Engine& e, const Letterbox& lb, const eng::AlertRequest* modal) {
  SDL_Rect clip{static_cast<int>(std::lround(lb.offsetX)), static_cast<int>(std::lround(lb.offsetY)),
                static_cast<int>(std::lround(lb.width)), static_cast<int>(std::lround(lb.height))};
  // Kept as floats for coversClip and drawsNothing, which must judge by the same rounded edges
  // that SDL clips to.
  clipL_ = static_cast<float>(clip.x), clipT_ = static_cast<float>(clip.y);
  clipR_ = static_cast<float>(clip.x + clip.w), clipB_ = static_cast<float>(clip.y + clip.h);
  const eng::Transform screen{lb.scale, 0, 0, lb.scale, lb.offsetX, lb.offsetY};
  // Remembered beyond this draw: page building and the alert's layout use it when they are asked
  // between draws.
  lastScale_ = lb.scale;
  counts_ = {};
  // Has to advance before topCover, which may already load pictures and stamp them with this
  // frame's number.
  ++frameNo_;
  // Needs the clip edges set above. Null means that no cover was found or that shortcuts are off,
  // and then the whole tree is painted over a cleared target.
  cover_ = shortcuts_ == Shortcuts::On && e.root ? topCover(e, *e.root, screen, 1) : nullptr;
  beforeCover_ = cover_ != nullptr;
  // The margins lie outside the letterbox, so no clip may be in force while they are filled.
  SDL_RenderSetClipRect(r_, nullptr);
  if (cover_)
    clearMargins(clip);  // the cover paints every pixel inside
  else
    clearAll();
  SDL_RenderSetClipRect(r_, &clip);
  if (e.root) drawNode(e, *e.root, screen, 1);
  beforeCover_ = false;
  drawWebViews(e, screen);
  if (modal) drawModal(*modal, screen);
  SDL_RenderSetClipRect(r_, nullptr);
  // Runs last, when the frame's pictures carry the current number and can be told from the idle
  // ones.
  releaseOverBudget();
}

void Painter::clearAll() {
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
}

// Fills only the bars around the letterbox. Top and bottom bars take the full width and side bars
// only the clip's height, so they do not overlap. On a 1000 by 600 output with the clip at x 100
// and 800 wide, this gives two bars of 100 by 600, at x 0 and x 900.
void Painter::clearMargins(const SDL_Rect& clip) {
  int w = 0, h = 0;
  // Without the output size the bars cannot be placed, so everything is cleared instead.
  if (SDL_GetRendererOutputSize(r_, &w, &h) != 0) return clearAll();
  const int right = clip.x + clip.w, bottom = clip.y + clip.h;
  SDL_Rect bars[4];
  int n = 0;
  if (clip.y > 0) bars[n++] = {0, 0, w, clip.y};
  if (bottom < h) bars[n++] = {0, bottom, w, h - bottom};
  if (clip.x > 0) bars[n++] = {0, clip.y, clip.x, clip.h};
  if (right < w) bars[n++] = {right, clip.y, w - right, clip.h};
  if (n == 0) return;
  // Goes through chooseBlend so that drawBlend_ stays in step with the renderer.
  chooseBlend(nullptr, 255);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderFillRects(r_, bars, n);
}

// Frees the pictures that have gone undrawn longest until the total fits. With a budget of 100 and
// three pictures of 60 last drawn in frames 5, 6 and 7, frame 7 goes from 180 to 120 to 60 and
// keeps the newest. Pictures of the current frame stay, so the total can remain above the budget.
void Painter::releaseOverBudget() {
  if (pictureBytes_ <= budget_) return;
  // Keeping iterators relies on the map leaving the others valid when one entry is erased.
  std::vector<decltype(pictures_)::iterator> old;
  for (auto it = pictures_.begin(); it != pictures_.end(); ++it)
    if (it->second.tex && it->second.drawnIn < frameNo_) old.push_back(it);
  std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a->second.drawnIn < b->second.drawnIn; });
  for (auto it : old) {
    if (pictureBytes_ <= budget_) break;
    SDL_DestroyTexture(it->second.tex);
    pictureBytes_ -= it->second.bytes;
    // With the entry gone, picture loads the file afresh the next time it is wanted.
    pictures_.erase(it);
  }
}

// Finds the object painted last among those that cover the whole clip, by walking in the reverse
// of drawNode's order: last child first, and the object itself after its children. Both walks must
// skip the same objects, or drawNode would wait for a cover it never meets.
const eng::DisplayObject* Painter::topCover(const eng::Engine& e, const eng::DisplayObject& o,
                                            const eng::Transform& parent, float parentAlpha) {
  if (o.removed() || !o.visible) return nullptr;
  const float alpha = parentAlpha * o.alpha;
  // Written as a negation so that a NaN alpha counts as invisible too.
  if (!(alpha > 0)) return nullptr;
  // A masked group shows only through its mask: nothing in it covers the screen.
  if (o.kind == eng::Kind::Group && o.mask) return nullptr;
  const eng::Transform t = parent.then(o.localTransform());
  // From the top down: children are drawn after their parent.
  const auto& kids = o.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (const eng::DisplayObject* c = topCover(e, **it, t, alpha)) return c;
  return coversClip(e, o, t, alpha) ? &o : nullptr;
}

// Must answer true only if every pixel of the clip gets fully painted, since whatever lies below
// is then neither drawn nor cleared. The cheap tests come first, because asking for the picture
// may load a file.
bool Painter::coversClip(const eng::Engine& e, const eng::DisplayObject& o, const eng::Transform& t, float alpha) {
  const bool picture = o.kind == eng::Kind::Image || o.kind == eng::Kind::Button;
  if (!picture && o.kind != eng::Kind::Rect) return false;
  const float opacity = o.kind == eng::Kind::Rect ? alpha * static_cast<float>(o.fillOpacity) / 255.f : alpha;
  // Uses the same rounding as the drawing: an opacity of 0.9985 gives 254.6, becomes 255 and
  // counts as full. The colour plays no part.
  if (sdlColor({}, opacity).a != 255) return false;
  // Upright (turned or slanted quads leave corners), over every pixel of the clip.
  if (t.b != 0 || t.c != 0 || !(o.width > 0) || !(o.height > 0)) return false;
  float x0, y0, x1, y1;
  // Two opposite corners are enough for an upright box; taking their minimum and maximum below
  // allows for mirrored scales.
  t.apply(o.boxLeft(), o.boxTop(), x0, y0);
  t.apply(o.boxLeft() + o.width, o.boxTop() + o.height, x1, y1);
  if (std::fmin(x0, x1) > clipL_ || std::fmax(x0, x1) < clipR_ || std::fmin(y0, y1) > clipT_ ||
      std::fmax(y0, y1) < clipB_)
    return false;
  if (!picture) return true;
  const Tex* tex = shownPicture(e, o);
  return tex && tex->opaque;
}

// Paints an object and then its children, so that children lie over their parent and later
// siblings over earlier ones. Position and alpha build up on the way down through the arguments.
void Painter::drawNode(const eng::Engine& e, const eng::DisplayObject& o, const eng::Transform& parent,
                       float parentAlpha) {
  if (o.removed() || !o.visible) return;
  const float alpha = parentAlpha * o.alpha;
  if (!(alpha > 0)) return;
  const eng::Transform t = parent.then(o.localTransform());
  // From the cover onwards everything is painted, the cover itself included.
  if (beforeCover_ && &o == cover_) beforeCover_ = false;
  if (beforeCover_) {
    // Hidden under the cover: nothing of it shows, but the cover may lie within.
    if (o.kind != eng::Kind::Group) ++counts_.leftOut;
    for (const auto& c : o.children()) drawNode(e, *c, t, alpha);
    return;
  }
  // Tested after the cover, so a masked group beneath it costs no layer; topCover never picks a
  // cover from within such a group.
  if (o.kind == eng::Kind::Group && o.mask) {
    drawMasked(e, o, t, alpha);
    // drawMasked has painted the children already, so falling through would paint them twice, the
    // second time unmasked.
    return;
  }
  switch (o.kind) {
    case eng::Kind::Group:
      break;
    case eng::Kind::Image:
      drawPicture(e, o.path, o, t, alpha);
      break;
    case eng::Kind::Button:
      drawPicture(e, o.pressed && !o.pressedPath.empty() ? o.pressedPath : o.path, o, t, alpha);
      break;
    case eng::Kind::Rect:
      // The two opacities multiply: alpha 0.5 with a fillOpacity of 128 gives about 0.251, which
      // quad turns into the byte 64.
      quad(t, o.boxLeft(), o.boxTop(), o.width, o.height, o.fill, alpha * static_cast<float>(o.fillOpacity) / 255.f);
      break;
    case eng::Kind::Text:
      drawText(o.text, o.fontSize, o.textColor, o.boxLeft(), o.boxTop(), o.width, t, alpha, 0, o.lineHeight);
      break;
  }
  for (const auto& c : o.children()) drawNode(e, *c, t, alpha);
}

// Paints the group's children on a layer of their own, reads the pixels back, thins them by the
// mask in memory, and copies the result to the previous target. The read-back makes this far
// dearer than a plain group, so the work is held to the part of the mask within the clip.
void Painter::drawMasked(const eng::Engine& e, const eng::DisplayObject& g, const eng::Transform& t, float alpha) {
  const eng::Mask& m = *g.mask;
  // Also keeps the divisions by the mask's size further down from dividing by zero.
  if (!(m.width > 0) || !(m.height > 0)) return;
  auto& engine = const_cast<eng::Engine&>(e);
  // The sharper mask where the screen takes it, as for pictures.
  const std::string hi = e.resolvePicture(m.path);
  // The sharper file is used only if it is there and can be read; otherwise the plain one is
  // tried.
  const eng::AlphaMap* map = hi != m.path && pictureExists(hi) ? engine.maskPicture(hi) : nullptr;
  if (!map) map = engine.maskPicture(m.path);
  if (!map) return;  // nothing shows through a mask that cannot be read

  // The pixels that the mask's picture covers, within the clip.
  const eng::Transform toPixels = t.then(m.transform());
  float l = 1e9f, tp = 1e9f, r = -1e9f, b = -1e9f;
  for (float cx : {-m.width / 2, m.width / 2})
    for (float cy : {-m.height / 2, m.height / 2}) {
      float px, py;
      toPixels.apply(cx, cy, px, py);
      l = std::min(l, px), r = std::max(r, px), tp = std::min(tp, py), b = std::max(b, py);
    }
  int outW = 0, outH = 0;
  if (SDL_GetRendererOutputSize(r_, &outW, &outH) != 0 || outW <= 0 || outH <= 0) return;
  SDL_Rect clip{0, 0, outW, outH};
  const bool clipped = SDL_RenderIsClipEnabled(r_);
  SDL_Rect prevClip{};
  if (clipped) {
    SDL_RenderGetClipRect(r_, &prevClip);
    clip = prevClip;
  }
  // Floor and ceil take in the pixels covered in part: edges at 10.3 and 20.2 give x 10 and width
  // 11. The edges are first held to about one pixel beyond the output, because casting a huge
  // float to int is undefined.
  SDL_Rect cover{static_cast<int>(std::floor(std::max(l, -1.f))), static_cast<int>(std::floor(std::max(tp, -1.f))), 0, 0};
  cover.w = static_cast<int>(std::ceil(std::min(r, static_cast<float>(outW) + 1))) - cover.x;
  cover.h = static_cast<int>(std::ceil(std::min(b, static_cast<float>(outH) + 1))) - cover.y;
  SDL_Rect area;
  if (cover.w <= 0 || cover.h <= 0 || !SDL_IntersectRect(&cover, &clip, &area)) return;

  if (!SDL_RenderTargetSupported(r_)) {
    if (!maskWarned_) eng::warn() << "painter: this renderer draws no masks";
    maskWarned_ = true;
    return;
  }
  // A mask within a masked group needs its own layer, since the outer one is still being painted;
  // the nesting depth picks it.
  const size_t depth = maskDepth_;
  if (maskLayers_.size() <= depth) maskLayers_.resize(depth + 1);
  MaskLayer* layer = &maskLayers_[depth];
  // The layer is kept between frames and is as large as the output, so the children can be drawn
  // with their usual transforms. It is remade when that size changes.
  if (!layer->target || layer->w != outW || layer->h != outH) {
    if (layer->target) SDL_DestroyTexture(layer->target);
    layer->target = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, outW, outH);
    layer->w = outW, layer->h = outH;
    if (!layer->target) return;
    SDL_SetTextureBlendMode(layer->target, SDL_BLENDMODE_BLEND);
  }

  // The group alone, on a clear layer: its pixels come out premultiplied.
  SDL_Texture* prevTarget = SDL_GetRenderTarget(r_);
  SDL_SetRenderTarget(r_, layer->target);
  SDL_RenderSetClipRect(r_, &area);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
  SDL_RenderClear(r_);
  // drawNode can come back into drawMasked for a child, which must then find the next depth.
  ++maskDepth_;
  for (const auto& c : g.children()) drawNode(e, *c, t, alpha);
  --maskDepth_;
  layer = &maskLayers_[depth];  // masks within the group may have grown the list
  std::vector<uint8_t> px(static_cast<size_t>(area.w) * static_cast<size_t>(area.h) * 4);
  // Has to happen while the layer is still the target, as SDL reads from the target in use.
  const bool read = SDL_RenderReadPixels(r_, &area, SDL_PIXELFORMAT_RGBA32, px.data(), area.w * 4) == 0;
  // Target and clip go back before the read is checked, so that a failed read leaves the caller's
  // state as it was. The target comes first, since the clip call acts on the target in use.
  SDL_SetRenderTarget(r_, prevTarget);
  SDL_RenderSetClipRect(r_, clipped ? &prevClip : nullptr);
  if (!read) return;

  // Each pixel thinned by the mask's alpha at its centre, and made straight
  // (not premultiplied) again for the ordinary blend.
  eng::Transform inv;
  if (!toPixels.invert(inv)) return;
  for (int j = 0; j < area.h; ++j) {
    float mx, my;
    // Maps the centre of the row's first pixel back into the mask's own units; each step to the
    // right then only adds inv.a and inv.b.
    inv.apply(static_cast<float>(area.x) + 0.5f, static_cast<float>(area.y + j) + 0.5f, mx, my);
    uint8_t* row = px.data() + static_cast<size_t>(j) * static_cast<size_t>(area.w) * 4;
    for (int i = 0; i < area.w; ++i, mx += inv.a, my += inv.b) {
      uint8_t* p = row + static_cast<size_t>(i) * 4;
      const float a = p[3];
      // Adding a half moves the centred position to the range 0 to 1 across the mask. Clear pixels
      // skip the lookup, which also means that the division by a below never meets a zero.
      const float cover = a > 0 ? map->at(mx / m.width + 0.5f, my / m.height + 0.5f) : 0;
      if (!(cover > 0)) {
        p[0] = p[1] = p[2] = p[3] = 0;
        continue;
      }
      // A stored 64 at alpha 128 goes back to 127.5 and is rounded to 128. The cap holds channels
      // that rounding has left above their alpha.
      for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(std::min(255.f, std::round(p[k] * 255.f / a)));
      p[3] = static_cast<uint8_t>(std::round(a * cover));
    }
  }
  // This texture only grows, so that groups of changing size do not remake it each frame; the
  // pixels in use sit in its top left corner.
  if (!layer->masked || layer->maskedW < area.w || layer->maskedH < area.h) {
    if (layer->masked) SDL_DestroyTexture(layer->masked);
    layer->maskedW = std::max(layer->maskedW, area.w), layer->maskedH = std::max(layer->maskedH, area.h);
    layer->masked = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, layer->maskedW,
                                      layer->maskedH);
    if (!layer->masked) return;
    SDL_SetTextureBlendMode(layer->masked, SDL_BLENDMODE_BLEND);
  }
  const SDL_Rect src{0, 0, area.w, area.h};
  SDL_UpdateTexture(layer->masked, &src, px.data(), area.w * 4);
  // The group's alpha is in the pixels already, through the alpha handed to the children, so the
  // copy applies none of its own.
  SDL_RenderCopy(r_, layer->masked, &src, &area);
}

// Picks the pressed or the plain picture, then its sharper file if there is one, and falls back to
// the path as given. The result points into the picture cache, and file is written only when a
// texture was found.
Painter::Tex* Painter::shownPicture(const eng::Engine& e, const eng::DisplayObject& o, std::string* file) {
  const std::string& path = o.kind == eng::Kind::Button && o.pressed && !o.pressedPath.empty() ? o.pressedPath : o.path;
  if (path.empty()) return nullptr;
  Tex* tex = nullptr;
  const std::string hi = e.resolvePicture(path);
  // Asking whether the file exists first keeps a missing sharper version from causing a load
  // warning.
  if (hi != path && pictureExists(hi)) tex = picture(hi);
  if (tex && file) *file = hi;
  if (!tex && (tex = picture(path)) && file) *file = path;
  return tex;
}

// The path serves only the empty test and the placeholder; shownPicture makes the same choice
// again from the object.
void Painter::drawPicture(const eng::Engine& e, const std::string& path, const eng::DisplayObject& o,
                          const eng::Transform& t, float alpha) {
  if (path.empty()) return;
  // The file name is filled in only when onDraw is set, which spares a string copy for each
  // picture otherwise.
  Drawn what{.kind = Drawn::Kind::Picture};
  if (Tex* tex = shownPicture(e, o, onDraw ? &what.what : nullptr))
    quad(t, o.boxLeft(), o.boxTop(), o.width, o.height, {255, 255, 255}, alpha, tex, onDraw ? &what : nullptr);
  else
    drawMissing(path, t, o.boxLeft(), o.boxTop(), o.width, o.height, alpha);
}

void Painter::drawMissing(const std::string& path, const eng::Transform& t, float left, float top, float w, float h,
                          float alpha) {
  frame(t, left, top, w, h, kFrameColor, alpha);
  // The name sits two units inside the frame on either side. Under a width of 4 the wrap width
  // becomes 0, which drawText takes as none given.
  drawText(baseName(path), 8, kFrameColor, left + 2, top + 2, std::max(0.f, w - 4), t, alpha);
}

// Renders the text at its final pixel size and then maps it back to local units: size 8 at scale 3
// is rendered at 24 pixels and drawn a third as large under the same scale, so glyphs are not
// stretched.
void Painter::drawText(const std::string& text, float fontSize, eng::Color color, float left, float top,
                       float wrapWidth, const eng::Transform& t, float alpha, float centreIn, float lineHeight) {
  if (text.empty()) return;
  const float s = unitScale(t);
  if (!(s > 0)) return;
  const int px = static_cast<int>(std::lround(fontSize * s));
  if (px < 1) return;
  // Held to at least 1, because 0 stands for no wrapping width here, and likewise for the font's
  // own spacing in the line skip.
  const int wrapPx = wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(wrapWidth * s))) : 0;
  const int skipPx = lineHeight > 0 ? std::max(1, static_cast<int>(std::lround(lineHeight * s))) : 0;
  Tex* tex = textTexture(text, px, wrapPx, skipPx);
  if (!tex) return;
  const float w = static_cast<float>(tex->w) / s, h = static_cast<float>(tex->h) / s;
  // Centres the whole block of text: 120 wide in 200 moves it right by 40. The lines within it
  // still start at the same left edge.
  if (centreIn > 0) left += (centreIn - w) / 2;
  Drawn what;
  if (onDraw) what = {.kind = Drawn::Kind::Text, .what = text, .px = px, .wrapPx = wrapPx, .skipPx = skipPx};
  quad(t, left, top, w, h, color, alpha, tex, onDraw ? &what : nullptr);
}

// Empties the entry but leaves it in the map, so that pageEntry can refill it and drawWebViews can
// erase it.
void Painter::dropPage(PageEntry& p) {
  if (p.tex.tex) SDL_DestroyTexture(p.tex.tex);
  p.tex = Tex{};
  p.page.reset();
}

// A page is laid out for one address, size and scale, so a change in any of them makes it stale.
// The exact float comparison works because the stored values were copied from the same sources.
bool Painter::pageReady(const eng::Web& view) const {
  auto it = pages_.find(view.get());
  if (it == pages_.end()) return false;
  const PageEntry& p = it->second;
  // The map is keyed by address, which a new view may get after an old one is freed; the weak
  // pointer tells the two apart.
  return p.page && p.view.lock() == view && p.url == view->url && p.w == view->width && p.h == view->height &&
         p.scale == static_cast<float>(WebPage::drawScale(lastScale_));
}

// Returns the view's entry, building its page first if it is absent or stale. Null means there is
// no view, it was removed, or it has no address to show.
Painter::PageEntry* Painter::pageEntry(const eng::Web& view) {
  if (!view || view->removed || view->url.empty()) return nullptr;
  if (!pageReady(view)) {
    PageEntry& p = pages_[view.get()];
    // The old texture has to go with the old page, since drawWebViews makes a new one only when
    // none is held.
    dropPage(p);
    p.view = view;
    p.url = view->url;
    p.w = view->width, p.h = view->height, p.scale = static_cast<float>(WebPage::drawScale(lastScale_));
    p.page = std::make_unique<WebPage>(root_, fonts_, p.url, p.w, p.h, p.scale);
  }
  return &pages_[view.get()];
}

// Builds at most one page per call and returns true if it did, so a caller can spread the work
// over several calls until it gets false.
bool Painter::preparePage(const eng::Engine& e) {
  for (const auto& w : const_cast<eng::Engine&>(e).web().all())
    if (w && !w->removed && !w->url.empty() && !pageReady(w)) return pageEntry(w) != nullptr;
  return false;
}

WebPage* Painter::page(const eng::Web& view) {
  PageEntry* p = pageEntry(view);
  return p ? p->page.get() : nullptr;
}

PageClick Painter::clickPage(const eng::Web& view, float x, float y) {
  WebPage* p = page(view);
  // Turns content coordinates into the page's own: a click at x 50 on a view whose left is 20
  // reaches the page at 30.
  return p ? p->click(x - view->left, y - view->top) : PageClick{};
}

void Painter::drawWebViews(const eng::Engine& e, const eng::Transform& t) {
  const auto views = const_cast<eng::Engine&>(e).web().all();
  // Pages of views that went away go with them.
  for (auto it = pages_.begin(); it != pages_.end();) {
    auto v = it->second.view.lock();
    if (!v || v->removed || std::find(views.begin(), views.end(), v) == views.end()) {
      dropPage(it->second);
      it = pages_.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& w : views) {
    if (!w || w->removed) continue;
    // Parked out of sight (a hidden advert): nothing to draw.
    if (w->left >= eng::kContentW || w->top >= eng::kContentH || w->left + w->width <= 0 || w->top + w->height <= 0)
      continue;
    // Comes after the test for parked views, so drawing builds no page for a view that is out of
    // sight.
    PageEntry* p = pageEntry(w);
    if (!p || !p->page || !p->page->surface()) continue;
    // Uploaded once and reused in later frames, until dropPage lets it go.
    if (!p->tex.tex) p->tex = makeTexture(p->page->surface());
    Drawn what;
    if (onDraw) what = {.kind = Drawn::Kind::Page, .what = p->url, .surface = p->page->surface()};
    if (p->tex.tex) quad(t, w->left, w->top, w->width, w->height, {255, 255, 255}, 1, &p->tex, onDraw ? &what : nullptr);
  }
}

// The panel depends on the height of the wrapped message, measured here at the latest draw's
// scale. Asking between draws therefore gives the same boxes as drawModal painted.
ModalLayout Painter::modalLayout(const eng::AlertRequest& a) {
  return desktop::modalLayout(a.buttons.size(), textHeight(a.message, kModalMessageSize, kModalMessageWidth, lastScale_),
                              !a.title.empty());
}

void Painter::drawModal(const eng::AlertRequest& a, const eng::Transform& t) {
  const ModalLayout m = modalLayout(a);
  // Paints the rim as a full box with a smaller one on top: 40 by 20 with a rim of 2 leaves 36 by
  // 16 for the fill.
  auto rimmed = [&](const Box& b, eng::Color fill, eng::Color rim, float width) {
    quad(t, b.x, b.y, b.w, b.h, rim, 1);
    quad(t, b.x + width, b.y + width, b.w - 2 * width, b.h - 2 * width, fill, 1);
  };
  // Dims the content below the panel; it comes first so that the panel itself stays bright.
  quad(t, 0, 0, eng::kContentW, eng::kContentH, {0, 0, 0}, 0.55f);
  rimmed(m.panel, kCream, kBrass, 2);
  if (!a.title.empty())
    drawText(a.title, kModalTitleSize, kWalnut, m.title.x, m.title.y, m.title.w, t, 1, m.title.w);
  drawText(a.message, kModalMessageSize, kWalnut, m.message.x, m.message.y, m.message.w, t, 1, m.message.w);
  for (int i = 0; i < m.buttonCount; ++i) {
    // The first button is the one Enter presses: brass, the other walnut.
    const bool first = i == 0;
    const Box& b = m.buttons[i];
    rimmed(b, first ? kBrass : kWalnut, first ? kWalnut : kBrass, 1);
    // The wrap width of 0 keeps a label from being wrapped to the button, and the last argument
    // centres it there.
    drawText(a.buttons[static_cast<size_t>(i)], kModalButtonSize, first ? kWalnut : kCream, b.x, b.y + 7, 0, t, 1,
             b.w);
  }
}

// Measures without rendering, by wrapping at the pixel size just as textTexture does, and returns
// local units: three lines with a skip of 30 pixels at scale 2 give 45. Without text, a positive
// scale or a font it returns 0.
float Painter::textHeight(const std::string& text, float fontSize, float wrapWidth, float scale) {
  if (text.empty() || !(scale > 0)) return 0;
  TTF_Font* font = fonts_.get(static_cast<int>(std::lround(fontSize * scale)));
  if (!font) return 0;
  const auto lines = wrapText(text, std::max(1.f, std::round(wrapWidth * scale)), widthsIn(font));
  return static_cast<float>(lines.size()) * static_cast<float>(ttf().FontLineSkip(font)) / scale;
}

// The common end of the drawing: turns a local box into four pixel corners, drops it if it cannot
// show, sets the needed state, counts it, reports it to onDraw and submits it. The colour
// multiplies the texture, so white leaves a picture as it is and any other colour tints the white
// text textures.
void Painter::quad(const eng::Transform& t, float left, float top, float w, float h, eng::Color c, float alpha,
                   Tex* tex, const Drawn* what) {
  if (!(w > 0) || !(h > 0) || !(alpha > 0)) return;
  const SDL_Color col = sdlColor(c, alpha);
  // The corners run from the top left through the top right; the texture coordinates and the
  // triangle indices depend on this order.
  const float lx[4] = {left, left + w, left + w, left}, ly[4] = {top, top, top + h, top + h};
  const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
  float px[4], py[4];
  for (int i = 0; i < 4; ++i) t.apply(lx[i], ly[i], px[i], py[i]);
  if (drawsNothing(px, py, col.a, tex)) {
    ++counts_.leftOut;
    return;
  }
  // The modes are chosen before counting, because the counts read them back from the texture or
  // the painter.
  chooseBlend(tex, col.a);
  if (tex) chooseFilter(*tex, t, left, top, w, h);
  ++counts_.drawn;
  if ((tex ? tex->blend : drawBlend_) == SDL_BLENDMODE_BLEND) ++counts_.blended;
  if (tex && tex->scale == SDL_ScaleModeLinear) ++counts_.smoothed;
  if (onDraw) {
    Drawn d = what ? *what : Drawn{};
    for (int i = 0; i < 4; ++i) d.x[i] = px[i], d.y[i] = py[i];
    d.r = col.r, d.g = col.g, d.b = col.b, d.a = col.a;
    onDraw(d);
  }
  SDL_Vertex vs[4];
  for (int i = 0; i < 4; ++i) {
    vs[i].position = {px[i], py[i]};
    vs[i].color = col;
    vs[i].tex_coord = {u[i], v[i]};
  }
  // Two triangles that share the diagonal from the top left to the bottom right corner.
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r_, tex ? tex->tex : nullptr, vs, 4, idx, 6);
}

// Judges by the rounded alpha, the texture's content and the box around the corners. A turned quad
// may lie outside while its box reaches in; it is then drawn and clipped, which costs time but is
// correct. With shortcuts off nothing is left out here.
bool Painter::drawsNothing(const float (&px)[4], const float (&py)[4], int alphaByte, const Tex* tex) const {
  if (shortcuts_ == Shortcuts::Off) return false;
  if (alphaByte == 0 || (tex && tex->clear)) return true;
  // Wholly outside the letterbox (the pillars beside the screen).
  const float l = std::fmin(std::fmin(px[0], px[1]), std::fmin(px[2], px[3]));
  const float r = std::fmax(std::fmax(px[0], px[1]), std::fmax(px[2], px[3]));
  const float tp = std::fmin(std::fmin(py[0], py[1]), std::fmin(py[2], py[3]));
  const float b = std::fmax(std::fmax(py[0], py[1]), std::fmax(py[2], py[3]));
  // Touching an edge counts as outside, since no pixel is shared then.
  return r <= clipL_ || l >= clipR_ || b <= clipT_ || tp >= clipB_;
}

void Painter::chooseBlend(Tex* tex, int alphaByte) {
  // An opaque picture at full alpha hides what lies below it: blending it
  // gives the same pixels at a higher price.
  const bool covers = shortcuts_ == Shortcuts::On && alphaByte == 255 && (!tex || tex->opaque);
  const int mode = covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  // SDL keeps the blend mode in each texture, and a separate one in the renderer for shapes
  // without a texture, so each is remembered where it applies.
  if (tex) {
    if (tex->blend != mode) SDL_SetTextureBlendMode(tex->tex, static_cast<SDL_BlendMode>(mode));
    tex->blend = mode;
  } else if (drawBlend_ != mode) {
    SDL_SetRenderDrawBlendMode(r_, static_cast<SDL_BlendMode>(mode));
    drawBlend_ = mode;
  }
}

// Uses the texture's own filter unless the quad maps one texel to one pixel. A 300 pixel wide text
// drawn 100 units wide at scale 3 from x 10 starts at pixel 30 and matches across; if the same
// holds down the page, it gets the nearest filter.
void Painter::chooseFilter(Tex& tex, const eng::Transform& t, float left, float top, float w, float h) {
  int mode = tex.smooth;
  if (shortcuts_ == Shortcuts::On && t.b == 0 && t.c == 0 && t.a > 0 && t.d > 0) {
    // Texel for pixel, on whole pixels: filtering can only blur.
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
    // With b and c at zero these products are the full transform of the corner.
    const float x0 = t.a * left + t.tx, y0 = t.d * top + t.ty;
    if (std::fabs(t.a * w - static_cast<float>(tex.w)) < 1e-3f && std::fabs(t.d * h - static_cast<float>(tex.h)) < 1e-3f &&
        whole(x0) && whole(y0))
      mode = SDL_ScaleModeNearest;
  }
  if (tex.scale == mode) return;
  // Draws of this texture already queued keep the filter they were queued with.
  SDL_RenderFlush(r_);
  SDL_SetTextureScaleMode(tex.tex, static_cast<SDL_ScaleMode>(mode));
  tex.scale = mode;
}

// Uploads a surface, which stays the caller's to free, and notes what later shortcuts need. If no
// texture can be made, the result has a null tex, which callers test for.
Painter::Tex Painter::makeTexture(SDL_Surface* s) {
  Tex t;
  if (!s) return t;
  t.tex = SDL_CreateTextureFromSurface(r_, s);
  if (!t.tex) return t;
  t.w = s->w;
  t.h = s->h;
  SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
  t.blend = SDL_BLENDMODE_BLEND;
  SDL_ScaleMode made = SDL_ScaleModeNearest;
  // The filter a new texture gets depends on an SDL hint, so it is read back and kept as the one
  // to return to.
  SDL_GetTextureScaleMode(t.tex, &made);
  t.smooth = t.scale = made;
  // Worked out once from the surface, while its pixels are still at hand in memory.
  const AlphaSpan a = alphaSpan(s);
  t.opaque = a.opaque;
  t.clear = a.clear;
  return t;
}

// Draws an outline one pixel thick, directly and not through quad, so it is neither counted nor
// reported to onDraw.
void Painter::frame(const eng::Transform& t, float left, float top, float w, float h, eng::Color c, float alpha) {
  const SDL_Color col = sdlColor(c, alpha);
  if (col.a == 0) return;
  // Lines land on the pixel right of and below their point: pull the right
  // and bottom ones one pixel in, so that they stay on the box.
  const float s = unitScale(t), in = s > 0 ? 1.f / s : 0;
  // At scale 2 one pixel is 0.5 units, so a box 10 wide ends at 9.5, which is pixel 19, the last
  // of its 20. Boxes no larger than a pixel are left alone so that their size stays positive.
  if (w > in && h > in) w -= in, h -= in;
  // The first corner comes again at the end to close the outline.
  const float lx[5] = {left, left + w, left + w, left, left}, ly[5] = {top, top, top + h, top + h, top};
  SDL_FPoint pts[5];
  for (int i = 0; i < 5; ++i) t.apply(lx[i], ly[i], pts[i].x, pts[i].y);
  chooseBlend(nullptr, col.a);
  SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, col.a);
  SDL_RenderDrawLinesF(r_, pts, 5);
}

// An empty root or "." leaves the path relative to the working directory; otherwise the two are
// joined with a slash.
std::string assetFile(const std::string& root, const std::string& file) {
  return root.empty() || root == "." ? file : root + "/" + file;
}

// Tests by opening the file through SDL, which finds it in the same places as the loader does.
bool pictureExists(const std::string& root, const std::string& file) {
  SDL_RWops* rw = SDL_RWFromFile(assetFile(root, file).c_str(), "rb");
  if (rw) SDL_RWclose(rw);
  return rw != nullptr;
}

// The caller owns the surface and frees it. A failure is logged and gives null.
SDL_Surface* loadPicture(const std::string& root, const std::string& file) {
  SDL_Surface* s = IMG_Load(assetFile(root, file).c_str());
  if (!s) eng::warn() << "picture: cannot load " << assetFile(root, file) << " (" << IMG_GetError() << ")";
  return s;
}

// Answers from the cache when it can. A file that is there is not recorded until picture loads it,
// and one that failed to load counts as absent.
bool Painter::pictureExists(const std::string& file) {
  auto it = pictures_.find(file);
  if (it != pictures_.end()) return it->second.tex != nullptr;
  if (desktop::pictureExists(root_, file)) return true;
  pictures_[file] = Tex{};  // remembered as absent, without a warning
  return false;
}

// Loads a picture on first use and stamps it as drawn in this frame, which shields it from
// releaseOverBudget until the next one. The pointer stays good until the entry is erased.
Painter::Tex* Painter::picture(const std::string& file) {
  auto it = pictures_.find(file);
  // An empty entry alone may come from pictureExists, so picture still tries the file once and
  // logs the failure; missing_ then stops further tries.
  if (it != pictures_.end() && (it->second.tex || missing_.count(file))) {
    if (!it->second.tex) return nullptr;
    it->second.drawnIn = frameNo_;
    return &it->second;
  }
  Tex t;
  if (SDL_Surface* s = loadPicture(root_, file)) {
    t = makeTexture(s);
    SDL_FreeSurface(s);
  }
  if (!t.tex) missing_.insert(file);
  // Reckons four bytes per pixel, so 1024 by 512 counts as 2097152 bytes; releaseOverBudget
  // subtracts this same stored figure.
  t.bytes = static_cast<size_t>(t.w) * static_cast<size_t>(t.h) * 4;
  t.drawnIn = frameNo_;
  if (t.tex) pictureBytes_ += t.bytes;
  Tex& kept = pictures_[file] = t;
  return kept.tex ? &kept : nullptr;
}

// Returns white text on a clear ground, wrapped and stacked into one texture. The colour is not
// part of the key, since quad tints it. Use the pointer before the next call, which may empty the
// cache.
Painter::Tex* Painter::textTexture(const std::string& text, int px, int wrapPx, int skipPx) {
  TextKey key{text, px, wrapPx, skipPx};
  auto it = texts_.find(key);
  // A text that could not be rendered is remembered as an empty entry and is not tried again while
  // it stays cached.
  if (it != texts_.end()) return it->second.tex ? &it->second : nullptr;
  if (texts_.size() >= kTextCacheLimit) {
    for (auto& [k, t] : texts_)
      if (t.tex) SDL_DestroyTexture(t.tex);
    texts_.clear();
  }
  TTF_Font* font = fonts_.get(px);
  Tex out;
  if (font) {
    const std::vector<std::string> lines = wrapText(text, static_cast<float>(wrapPx), widthsIn(font));
    const int skip = skipPx > 0 ? skipPx : ttf().FontLineSkip(font);
    std::vector<SDL_Surface*> rendered;
    // Starts at 1 because a text of empty lines has no width, and a surface needs some.
    int width = 1;
    for (const auto& line : lines) {
      SDL_Surface* s =
          line.empty() ? nullptr : ttf().RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
      if (s) width = std::max(width, s->w);
      // Null goes in for an empty line as well, so that an index here is still the line's number
      // and blank lines keep their space.
      rendered.push_back(s);
    }
    // The last line keeps its descent when the lines are set closer than the font's own.
    const int n = static_cast<int>(lines.size());
    // Three lines with a skip of 20 in a font 26 high take 20 * 2 + 26 = 66 pixels.
    const int height = std::max(1, n > 0 ? skip * (n - 1) + std::max(skip, ttf().FontHeight(font)) : 1);
    if (SDL_Surface* all = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
      SDL_FillRect(all, nullptr, SDL_MapRGBA(all->format, 255, 255, 255, 0));
      for (size_t i = 0; i < rendered.size(); ++i) {
        if (!rendered[i]) continue;
        // White on clear white: blending keeps the colour and joins lines set close.
        SDL_SetSurfaceBlendMode(rendered[i], SDL_BLENDMODE_BLEND);
        SDL_Rect dst{0, static_cast<int>(i) * skip, rendered[i]->w, rendered[i]->h};
        SDL_BlitSurface(rendered[i], nullptr, all, &dst);
      }
      out = makeTexture(all);
      SDL_FreeSurface(all);
    }
    for (SDL_Surface* s : rendered)
      if (s) SDL_FreeSurface(s);
  }
  auto [pos, inserted] = texts_.emplace(std::move(key), out);
  (void)inserted;
  return pos->second.tex ? &pos->second : nullptr;
}

// A scale below 1 becomes 1. If the surface or the renderer cannot be made, painter_ stays null
// and render does nothing.
Offscreen::Offscreen(std::string assetRoot, int scale, Shortcuts shortcuts) : scale_(std::max(1, scale)) {
  const int w = static_cast<int>(eng::kContentW) * scale_, h = static_cast<int>(eng::kContentH) * scale_;
  // This format lays the bytes out as R, G, B, A in memory on any machine, which encodePng needs.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    eng::warn() << "offscreen: cannot make a surface (" << SDL_GetError() << ")";
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    eng::warn() << "offscreen: cannot make a renderer (" << SDL_GetError() << ")";
    return;
  }
  painter_ = std::make_unique<Painter>(renderer_, std::move(assetRoot), shortcuts);
}

// The order matters: the painter's textures need the renderer, and the software renderer draws
// into the surface.
Offscreen::~Offscreen() {
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::render(const eng::Engine& e, const eng::AlertRequest* modal) {
  if (!painter_) return;
  painter_->draw(e, fitContent(surface_->w, surface_->h), modal);
  // SDL may hold draws back in a batch; flushing puts them on the surface before anyone reads its
  // pixels.
  SDL_RenderFlush(renderer_);
}

bool Offscreen::savePng(const std::string& file, std::string& err) {
  if (!surface_) {
    err = "no offscreen surface";
    return false;
  }
  SDL_LockSurface(surface_);
  const std::string png = encodePng(static_cast<const uint8_t*>(surface_->pixels), surface_->w, surface_->h,
                                    static_cast<size_t>(surface_->pitch));
  SDL_UnlockSurface(surface_);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  // Closing writes what is still buffered, so a failure there shows in the test that follows.
  out.close();
  // The empty picture is tested for as well, because writing no bytes would pass as a success.
  if (png.empty() || !out) {
    err = "cannot write " + file + (png.empty() ? ": the picture did not compress" : ": " + std::string(std::strerror(errno)));
    return false;
  }
  return true;
}

// Packs the pixel as 0xRRGGBBAA, so opaque red is 0xFF0000FF. Outside the surface it returns 0,
// the same as a clear black pixel.
uint32_t Offscreen::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  Uint32 raw = 0;
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
  std::memcpy(&raw, row + static_cast<size_t>(x) * 4, 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(raw, surface_->format, &r, &g, &b, &a);
  return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | a;
}

// Returns nothing when the pictures match, otherwise the number of differing pixels and the place
// and both values of the first, going row by row from the top.
std::optional<PixelDifference> comparePixels(const Offscreen& got, const Offscreen& want) {
  const SDL_Surface* g = got.surface();
  const SDL_Surface* w = want.surface();
  // Pictures that are absent or differ in size cannot be matched up, so they are reported as one
  // difference at the origin.
  if (!g || !w || g->w != w->w || g->h != w->h) return PixelDifference{1, 0, 0, 0, 0};
  PixelDifference d;
  for (int y = 0; y < g->h; ++y) {
    const auto* gr = static_cast<const Uint8*>(g->pixels) + static_cast<size_t>(y) * g->pitch;
    const auto* wr = static_cast<const Uint8*>(w->pixels) + static_cast<size_t>(y) * w->pitch;
    // Equal rows are passed over whole, and only the visible width is compared, so padding at a
    // row's end does not count.
    if (std::memcmp(gr, wr, static_cast<size_t>(g->w) * 4) == 0) continue;
    for (int x = 0; x < g->w; ++x) {
      if (std::memcmp(gr + x * 4, wr + x * 4, 4) == 0) continue;
      // The first difference fills in the whole record with a count of 1; later ones only raise
      // the count.
      if (d.count++ == 0) d = {1, x, y, got.pixel(x, y), want.pixel(x, y)};
    }
  }
  if (d.count == 0) return std::nullopt;
  return d;
}

}  // namespace desktop
