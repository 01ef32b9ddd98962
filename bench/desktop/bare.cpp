// The bare SDL2 program the game is measured against: it draws what the game
// drew, frame by frame, in the plainest way SDL2 offers, with none of the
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
#include <SDL.h>
#include <SDL_image.h>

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

class Bare {
 public:
  Bare(SDL_Renderer* r, std::string root) : r_(r), root_(std::move(root)) {}

  void draw(const Frame& f) {
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (const Quad& q : f.quads) SDL_RenderGeometry(r_, texture(q), q.v, 4, idx, 6);
    SDL_RenderPresent(r_);
  }

 private:
  SDL_Texture* texture(const Quad& q) {
    if (q.kind == 'R') return nullptr;
    if (q.kind == 'P') {
      auto it = pictures_.find(q.file);
      if (it != pictures_.end()) return it->second;
      SDL_Texture* t = nullptr;
      if (SDL_Surface* s = IMG_Load((root_ + "/" + q.file).c_str())) {
        t = SDL_CreateTextureFromSurface(r_, s);
        SDL_FreeSurface(s);
      }
      return pictures_[q.file] = t;
    }
    const int w = std::max(1, static_cast<int>(q.v[1].position.x - q.v[0].position.x + 0.5f));
    const int h = std::max(1, static_cast<int>(q.v[3].position.y - q.v[0].position.y + 0.5f));
    auto key = std::make_pair(w, h);
    auto it = stands_.find(key);
    if (it != stands_.end()) return it->second;
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (t) {
      std::vector<Uint32> px(static_cast<size_t>(w) * static_cast<size_t>(h), 0x80ffffffu);
      SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    return stands_[key] = t;
  }

  SDL_Renderer* r_;
  std::string root_;
  std::map<std::string, SDL_Texture*> pictures_;
  std::map<std::pair<int, int>, SDL_Texture*> stands_;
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
