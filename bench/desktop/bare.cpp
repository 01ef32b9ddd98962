// The bare SDL2 program the game is measured against: it draws what the game
// drew, frame by frame, in the best plain way SDL2 offers, with none of the
// game's engine. Its input is a drawing log of the game (TOVALUNE_DRAW_LOG):
// every quad of every presented frame, when the frame was presented and where
// a tap came before it.
//
//   tovalune_bare LOG [--assets DIR]
//
// Frames are presented at the times the game presented them. A frame that
// followed a tap waits for a click in the window instead and is drawn as soon
// as the click is in. Pictures are read from their files the first time they
// show and kept; a text or a page stands as a half-clear picture of its size.
// The program ends after the last frame.
//
// How it draws: the window cleared, then each quad as a plain program would
// draw it. Upright quads go through SDL_RenderCopyF (pictures) and
// SDL_RenderFillRectF (rectangles), turned ones through SDL_RenderGeometry.
// A picture whose pixels are all opaque, or a rectangle, at full alpha is
// drawn unblended; a picture drawn texel for pixel on whole pixels is sampled
// nearest, any other smoothed.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Quad {
  char kind = 'R';
  SDL_Vertex v[4]{};
  std::string file;
};

struct Frame {
  std::vector<Quad> quads;
  Uint64 ms = 0;
  bool afterTap = false;
};

bool readLog(const std::string& path, int& w, int& h, std::vector<Frame>& frames) {
  std::ifstream in(path);
  if (!in) return false;
  Frame cur;
  for (std::string line; std::getline(in, line);) {
    std::istringstream s(line);
    std::string kind;
    s >> kind;
    if (kind == "window") {
      s >> w >> h;
    } else if (kind == "t") {
      cur.afterTap = true;
    } else if (kind == "f") {
      s >> cur.ms;
      frames.push_back(std::move(cur));
      cur = Frame{};
    } else if (kind.size() == 1) {
      Quad q;
      q.kind = kind[0];
      for (auto& v : q.v) s >> v.position.x >> v.position.y;
      int r = 0, g = 0, b = 0, a = 0;
      s >> r >> g >> b >> a;
      static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      for (int i = 0; i < 4; ++i) {
        q.v[i].color = {static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b), static_cast<Uint8>(a)};
        q.v[i].tex_coord = uv[i];
      }
      if (q.kind == 'P') s >> q.file;
      cur.quads.push_back(std::move(q));
    }
  }
  return w > 0 && h > 0;
}

// Whether every pixel of a picture is opaque.
bool opaque(SDL_Surface* s) {
  if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format) && !SDL_HasColorKey(s) && !s->format->palette) return true;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (!c) return false;
  bool all = true;
  SDL_LockSurface(c);
  for (int y = 0; y < c->h && all; ++y) {
    const auto* row = static_cast<const Uint8*>(c->pixels) + static_cast<size_t>(y) * c->pitch;
    for (int x = 0; x < c->w && all; ++x) all = row[x * 4 + 3] == 255;
  }
  SDL_UnlockSurface(c);
  SDL_FreeSurface(c);
  return all;
}

class Bare {
 public:
  Bare(SDL_Renderer* r, std::string root) : r_(r), root_(std::move(root)) {}

  void draw(const Frame& f) {
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    for (const Quad& q : f.quads) {
      if (q.kind == 'R')
        rect(q);
      else if (Tex* t = texture(q))
        picture(q, *t);
    }
    SDL_RenderPresent(r_);
  }

 private:
  struct Tex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    bool opaque = false;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
  };

  static bool upright(const Quad& q) {
    return q.v[0].position.y == q.v[1].position.y && q.v[1].position.x == q.v[2].position.x &&
           q.v[2].position.y == q.v[3].position.y && q.v[3].position.x == q.v[0].position.x &&
           q.v[1].position.x > q.v[0].position.x && q.v[3].position.y > q.v[0].position.y;
  }
  static SDL_FRect box(const Quad& q) {
    return {q.v[0].position.x, q.v[0].position.y, q.v[1].position.x - q.v[0].position.x,
            q.v[3].position.y - q.v[0].position.y};
  }

  void rect(const Quad& q) {
    const SDL_Color c = q.v[0].color;
    const SDL_BlendMode mode = c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (mode != drawBlend_) SDL_SetRenderDrawBlendMode(r_, drawBlend_ = mode);
    if (upright(q)) {
      SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
      const SDL_FRect b = box(q);
      SDL_RenderFillRectF(r_, &b);
    } else {
      static const int idx[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(r_, nullptr, q.v, 4, idx, 6);
    }
  }

  void picture(const Quad& q, Tex& t) {
    const SDL_Color c = q.v[0].color;
    const SDL_BlendMode mode = c.a == 255 && t.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (mode != t.blend) SDL_SetTextureBlendMode(t.tex, t.blend = mode);
    if (!upright(q)) {
      setScale(t, SDL_ScaleModeLinear);
      static const int idx[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(r_, t.tex, q.v, 4, idx, 6);
      return;
    }
    const SDL_FRect b = box(q);
    auto whole = [](float v) { return v == static_cast<float>(static_cast<int>(v)); };
    const bool oneToOne = b.w == static_cast<float>(t.w) && b.h == static_cast<float>(t.h) && whole(b.x) && whole(b.y);
    setScale(t, oneToOne ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(t.tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.tex, c.a);
    SDL_RenderCopyF(r_, t.tex, nullptr, &b);
  }

  void setScale(Tex& t, SDL_ScaleMode mode) {
    if (mode == t.scale) return;
    SDL_RenderFlush(r_);  // draws already queued keep their filter
    SDL_SetTextureScaleMode(t.tex, t.scale = mode);
  }

  Tex* texture(const Quad& q) {
    if (q.kind == 'P') {
      auto it = pictures_.find(q.file);
      if (it != pictures_.end()) return it->second.tex ? &it->second : nullptr;
      Tex t;
      if (SDL_Surface* s = IMG_Load((root_ + "/" + q.file).c_str())) {
        t = make(s, opaque(s));
        SDL_FreeSurface(s);
      }
      Tex& kept = pictures_[q.file] = t;
      return kept.tex ? &kept : nullptr;
    }
    const int w = std::max(1, static_cast<int>(q.v[1].position.x - q.v[0].position.x + 0.5f));
    const int h = std::max(1, static_cast<int>(q.v[3].position.y - q.v[0].position.y + 0.5f));
    auto key = std::make_pair(w, h);
    auto it = stands_.find(key);
    if (it != stands_.end()) return it->second.tex ? &it->second : nullptr;
    Tex t;
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888)) {
      SDL_FillRect(s, nullptr, 0x80ffffffu);
      t = make(s, false);
      SDL_FreeSurface(s);
    }
    Tex& kept = stands_[key] = t;
    return kept.tex ? &kept : nullptr;
  }

  Tex make(SDL_Surface* s, bool isOpaque) {
    Tex t;
    t.tex = SDL_CreateTextureFromSurface(r_, s);
    if (!t.tex) return t;
    t.w = s->w, t.h = s->h;
    t.opaque = isOpaque;
    SDL_SetTextureBlendMode(t.tex, t.blend);
    SDL_SetTextureScaleMode(t.tex, t.scale);
    return t;
  }

  SDL_Renderer* r_;
  std::string root_;
  SDL_BlendMode drawBlend_ = SDL_BLENDMODE_INVALID;
  std::map<std::string, Tex> pictures_;
  std::map<std::pair<int, int>, Tex> stands_;
};

// False when the window was closed.
bool waitUntil(Uint64 ms) {
  for (Uint64 now = SDL_GetTicks64(); now < ms; now = SDL_GetTicks64()) {
    SDL_Event ev;
    if (SDL_WaitEventTimeout(&ev, static_cast<int>(ms - now)) && ev.type == SDL_QUIT) return false;
  }
  return true;
}

bool waitForClick() {
  for (SDL_Event ev; SDL_WaitEvent(&ev);) {
    if (ev.type == SDL_QUIT) return false;
    if (ev.type == SDL_MOUSEBUTTONUP && ev.button.button == SDL_BUTTON_LEFT) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::string log, root = ".";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--assets" && i + 1 < argc)
      root = argv[++i];
    else
      log = a;
  }
  int w = 0, h = 0;
  std::vector<Frame> frames;
  if (log.empty() || !readLog(log, w, h, frames) || frames.empty()) {
    std::cerr << "usage: tovalune_bare LOG [--assets DIR] (LOG a drawing log with frames)\n";
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << "tovalune_bare: " << SDL_GetError() << "\n";
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
  SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!r) {
    std::cerr << "tovalune_bare: " << SDL_GetError() << "\n";
    return 1;
  }
  {
    Bare bare(r, root);
    Uint64 base = SDL_GetTicks64() - frames[0].ms;  // frame 0 now
    for (const Frame& f : frames) {
      if (f.afterTap) {
        if (!waitForClick()) break;
        base = SDL_GetTicks64() - f.ms;
      } else if (!waitUntil(base + f.ms)) {
        break;
      }
      bare.draw(f);
    }
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  IMG_Quit();
  SDL_Quit();
  return 0;
}
