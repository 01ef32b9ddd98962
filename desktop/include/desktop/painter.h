// Draws the display tree, the web views and the in-window alert onto an SDL
// renderer: the window's, or a software one over an offscreen surface.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "desktop/letterbox.h"
#include "desktop/platform.h"
#include "desktop/text.h"
#include "desktop/webpage.h"
#include "engine/engine.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace desktop {

// A file of the asset tree ("img/a.png" under the root).
std::string assetFile(const std::string& root, const std::string& file);
bool pictureExists(const std::string& root, const std::string& file);
// A picture file as the painter reads it: null (and one line on stderr) when it cannot be.
SDL_Surface* loadPicture(const std::string& root, const std::string& file);

// Whether the painter takes its shortcuts: leaving out what cannot show and
// drawing the rest as cheaply as gives the same pixels. Off, it draws every
// object as it stands, blended and smoothed: the picture the shortcuts are
// held to (TOVALUNE_SHOT_CHECK, docs/driver.md).
enum class Shortcuts { On, Off };

class Painter {
 public:
  Painter(SDL_Renderer* renderer, std::string assetRoot, Shortcuts shortcuts = Shortcuts::On);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Clears the output and draws everything; the caller presents.
  void draw(const eng::Engine& e, const Letterbox& lb, const eng::AlertRequest* modal = nullptr);

  // Changes whenever anything drawn would change (for skipping idle frames).
  static uint64_t signature(const eng::Engine& e, const eng::AlertRequest* modal = nullptr);

  // Where the alert's parts lie as this painter draws it (its message
  // measured with the game's font at the last drawn scale).
  ModalLayout modalLayout(const eng::AlertRequest& a);

  // The page a web view shows, laid out for the last drawn scale (made now
  // if it was not drawn yet); null before the view has an address.
  WebPage* page(const eng::Web& view);
  // What a click at content (x, y) inside the view asks of its page.
  PageClick clickPage(const eng::Web& view, float x, float y);
  // Lays out one page that a web view (shown or parked out of sight) will
  // show and that is not laid out for the last drawn scale yet: true if it
  // did. For idle moments, so that no frame waits for a page.
  bool preparePage(const eng::Engine& e);
  // Whether the view's page is laid out for the last drawn scale.
  bool pageReady(const eng::Web& view) const;

  // What the last draw did: quads drawn (of them blended, and smoothed
  // textures), and objects or quads left out as hidden or drawing nothing.
  struct Counts {
    int drawn = 0, blended = 0, smoothed = 0, leftOut = 0;
  };
  const Counts& counts() const { return counts_; }

  // Decoded pictures stay while they are drawn; past this many bytes of them
  // the least recently drawn are let go after a frame (never one it drew),
  // to be decoded again when next shown.
  static constexpr size_t kTextureBudget = size_t{16} << 20;
  void setTextureBudget(size_t bytes) { budget_ = bytes; }
  size_t pictureBytes() const { return pictureBytes_; }

  // What one drawn quad shows, for the benchmarks' bare program: a picture
  // file, a rectangle, a text or a web view's page, with its corners in
  // pixels and its colour.
  struct Drawn {
    enum class Kind { Picture, Rect, Text, Page } kind = Kind::Rect;
    std::string what{};                  // the picture's file, the text, the page's address
    int px = 0, wrapPx = 0, skipPx = 0;  // texts
    SDL_Surface* surface = nullptr;      // pages
    float x[4]{}, y[4]{};
    uint8_t r = 255, g = 255, b = 255, a = 255;
  };
  std::function<void(const Drawn&)> onDraw;

  // Picture files that could not be loaded (each logged once).
  const std::set<std::string>& missing() const { return missing_; }

 private:
  struct Tex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    bool opaque = false;  // every pixel at full alpha
    bool clear = false;   // every pixel at alpha 0: it draws nothing
    // As set on the texture now; smooth is the filter it was made with.
    int blend = 0, scale = 0, smooth = 0;
    size_t bytes = 0;
    uint64_t drawnIn = 0;  // the frame that last drew it
  };
  struct TextKey {
    std::string text;
    int px;
    int wrap;
    int skip;  // pixels between the lines' tops; 0: the font's own
    bool operator<(const TextKey& o) const {
      return std::tie(px, wrap, skip, text) < std::tie(o.px, o.wrap, o.skip, o.text);
    }
  };

  void drawNode(const eng::Engine& e, const eng::DisplayObject& o, const eng::Transform& parent, float parentAlpha);
  // A masked group's objects, drawn on a layer of their own that the mask
  // picture's alpha thins pixel by pixel, then laid over what lies beneath.
  void drawMasked(const eng::Engine& e, const eng::DisplayObject& group, const eng::Transform& t, float alpha);
  void drawPicture(const eng::Engine& e, const std::string& path, const eng::DisplayObject& o,
                   const eng::Transform& t, float alpha);
  void drawMissing(const std::string& path, const eng::Transform& t, float left, float top, float w, float h,
                   float alpha);
  // centreIn > 0 centres each drawn block in a box that wide; lineHeight > 0
  // sets the distance between the lines' tops.
  void drawText(const std::string& text, float fontSize, eng::Color color, float left, float top, float wrapWidth,
                const eng::Transform& t, float alpha, float centreIn = 0, float lineHeight = 0);
  void drawWebViews(const eng::Engine& e, const eng::Transform& t);
  void drawModal(const eng::AlertRequest& a, const eng::Transform& t);
  void quad(const eng::Transform& t, float left, float top, float w, float h, eng::Color c, float alpha,
            Tex* tex = nullptr, const Drawn* what = nullptr);
  void releaseOverBudget();
  Tex makeTexture(SDL_Surface* s);

  // The shortcuts (each a no-op while they are off).
  // The topmost object that hides everything drawn before it: opaque over the
  // whole clip at full alpha. Null when there is none.
  const eng::DisplayObject* topCover(const eng::Engine& e, const eng::DisplayObject& o, const eng::Transform& parent,
                                     float parentAlpha);
  bool coversClip(const eng::Engine& e, const eng::DisplayObject& o, const eng::Transform& t, float alpha);
  // Whether a quad with these corners (pixels) and colour can leave a mark.
  bool drawsNothing(const float (&px)[4], const float (&py)[4], int alphaByte, const Tex* tex) const;
  // Blends only what can show what lies below it.
  void chooseBlend(Tex* tex, int alphaByte);
  // Nearest-neighbour filtering where every texel lands on one pixel.
  void chooseFilter(Tex& tex, const eng::Transform& t, float left, float top, float w, float h);
  // The picture an image or button shows now, loaded (null when missing).
  Tex* shownPicture(const eng::Engine& e, const eng::DisplayObject& o, std::string* file = nullptr);
  void frame(const eng::Transform& t, float left, float top, float w, float h, eng::Color c, float alpha);

  Tex* picture(const std::string& file);  // null when missing
  bool pictureExists(const std::string& file);
  Tex* textTexture(const std::string& text, int px, int wrapPx, int skipPx = 0);
  // Height in content units of the text wrapped at wrapWidth, at the given scale.
  float textHeight(const std::string& text, float fontSize, float wrapWidth, float scale);

  SDL_Renderer* r_;
  std::string root_;
  Shortcuts shortcuts_;
  float clipL_ = 0, clipT_ = 0, clipR_ = 0, clipB_ = 0;  // the letterbox, pixels, while drawing
  const eng::DisplayObject* cover_ = nullptr;  // this frame's top cover
  bool beforeCover_ = false;                   // still drawing what it hides
  int drawBlend_ = -1;                         // the renderer's blend for plain quads
  Counts counts_;
  size_t budget_ = kTextureBudget;
  size_t pictureBytes_ = 0;
  uint64_t frameNo_ = 0;
  Fonts fonts_;
  std::unordered_map<std::string, Tex> pictures_;
  std::set<std::string> missing_;
  std::map<TextKey, Tex> texts_;
  float lastScale_ = 1;
  // Masked groups' layers, one per depth of masks within masks.
  struct MaskLayer {
    SDL_Texture* target = nullptr;   // the group drawn alone
    SDL_Texture* masked = nullptr;   // its pixels under the mask
    int w = 0, h = 0, maskedW = 0, maskedH = 0;
  };
  std::vector<MaskLayer> maskLayers_;
  size_t maskDepth_ = 0;
  bool maskWarned_ = false;
  // Each web view's page, kept while the view shows the same address at the same size.
  struct PageEntry {
    std::weak_ptr<eng::WebView> view;
    std::string url;
    float w = 0, h = 0, scale = 0;
    std::unique_ptr<WebPage> page;
    Tex tex;
  };
  std::map<const eng::WebView*, PageEntry> pages_;
  PageEntry* pageEntry(const eng::Web& view);
  void dropPage(PageEntry& p);
};

// A PNG file of RGBA pixels (rows pitch bytes apart), written by libpng and
// packed for speed: the shots of a headless run are written far more often
// than they are kept. Empty when it cannot be made.
std::string encodePng(const uint8_t* rgba, int w, int h, size_t pitch);

// Renders headless: a software renderer over an offscreen surface of
// 480 x 320 content units at the given scale, written out as PNG.
class Offscreen {
 public:
  Offscreen(std::string assetRoot, int scale = 1, Shortcuts shortcuts = Shortcuts::On);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;
  bool ok() const { return renderer_ != nullptr; }
  // Draws the engine's display now; the surface then holds the picture.
  void render(const eng::Engine& e, const eng::AlertRequest* modal = nullptr);
  bool savePng(const std::string& file, std::string& err);
  // One pixel of the last picture (pixels, not content units): 0xRRGGBBAA.
  uint32_t pixel(int x, int y) const;
  SDL_Surface* surface() const { return surface_; }
  int scale() const { return scale_; }
  Painter& painter() { return *painter_; }

 private:
  int scale_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
};

// Where two pictures of the same size part: how many pixels differ, and the
// first of them (row by row) with its colour in each. Nothing when they match.
struct PixelDifference {
  size_t count = 0;
  int x = 0, y = 0;
  uint32_t got = 0, want = 0;  // 0xRRGGBBAA
};
std::optional<PixelDifference> comparePixels(const Offscreen& got, const Offscreen& want);

}  // namespace desktop
