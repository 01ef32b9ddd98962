/*
 * Moves a row of pages by swipes on a cover or by a turn function, both working on one shared
 * State. The current page rests at x = 0 and its neighbours wait at -W and W. A drag shifts these
 * pages directly; its end calls forward, back or snapBack, which start tweens recorded in
 * `slides`. Through that list a new slide or a drag cancels the running ones, so that no page is
 * pulled two ways.
 */
#include "lib/monkeySlider.h"

#include <cmath>
#include <memory>

#include "engine/engine.h"
#include "globals.h"

namespace game::monkeySlider {

namespace {

constexpr int kTurnMs = 400;
constexpr float kSwipe = 40;  // a longer swipe turns the page

struct Slide {
  size_t page;
  float to;
  eng::Handle h;
};

struct State {
  std::vector<eng::Obj> pages;
  int current = 1;  // from 1
  float W = 480;
  bool captured = false;
  float startX = 0, lastX = 0;
  std::vector<Slide> slides;
  ChangePageNum pager;

  size_t count() const { return pages.size(); }
  // 0-based index of the page `off` places from the current one, or -1.
  long at(int off) const {
    const long i = current - 1 + off;
    return (i >= 0 && i < static_cast<long>(count())) ? i : -1;
  }

  void slideTo(long i, float x) {
    // at() gives -1 past either end, so forward, back and snapBack can pass its result on
    // unchecked.
    if (i < 0) return;
    for (auto& s : slides)
      if (s.page == static_cast<size_t>(i)) s.h.cancel();
    auto h = eng::tween(pages[static_cast<size_t>(i)], {.x = x}, {.time = kTurnMs, .easing = eng::Ease::OutExpo});
    slides.push_back({static_cast<size_t>(i), x, h});
    std::erase_if(slides, [](const Slide& s) { return !s.h.active(); });
  }

  bool carried(long i, float x) const {
    for (const auto& s : slides)
      if (s.page == static_cast<size_t>(i) && s.to == x && s.h.active()) return true;
    return false;
  }

  // The pages either side of the current one wait one width away, unless a
  // slide is already taking them there.
  void placeNeighbours() {
    for (auto [off, x] : {std::pair{1, W}, std::pair{-1, -W}}) {
      const long i = at(off);
      if (i < 0 || carried(i, x)) continue;
      for (auto& s : slides)
        if (s.page == static_cast<size_t>(i)) s.h.cancel();
      pages[static_cast<size_t>(i)]->x = x;
    }
    // A quick second swipe stops the first turn's slides, and its turn can
    // leave a page two away still on the screen: send it off to its side.
    for (long i = 0; i < static_cast<long>(count()); ++i) {
      const long off = i - (current - 1);
      if (off >= -1 && off <= 1) continue;
      auto& p = pages[static_cast<size_t>(i)];
      if (std::abs(p->x) < W && !sliding(i)) p->x = off < 0 ? -W : W;
    }
  }

  bool sliding(long i) const {
    for (const auto& s : slides)
      if (s.page == static_cast<size_t>(i) && s.h.active()) return true;
    return false;
  }

  void stopAll() {
    for (auto& s : slides) s.h.cancel();
    slides.clear();
  }

  // The slides are chosen before `current` changes, the neighbours after it. On page 2 of 4 with W
  // 480, page 2 slides to -480 and page 3 to 0; then page 4 is set at 480, and page 2 is left to
  // its running slide.
  void forward() {
    slideTo(at(0), -W);
    slideTo(at(1), 0);
    ++current;
    placeNeighbours();
  }

  void back() {
    slideTo(at(0), W);
    slideTo(at(-1), 0);
    --current;
    placeNeighbours();
  }

  void snapBack() {
    slideTo(at(0), 0);
    slideTo(at(-1), -W);
    slideTo(at(1), W);
  }

  // At either end, or for another word, nothing moves. The pager is not called from here, only
  // from touch.
  int turn(const std::string& dir) {
    if (dir == "next" && current < static_cast<int>(count())) forward();
    else if (dir == "prev" && current > 1) back();
    return current;
  }

  bool touch(const eng::TouchEvent& e) {
    if (e.phase == eng::Phase::Began) {
      captured = true;
      startX = lastX = e.x;
      if (e.target) eng::E().setFocus(e.target->shared_from_this());
      return true;
    }
    if (!captured) return true;
    if (e.phase == eng::Phase::Moved) {
      // A tween still running would overwrite the x that the drag sets.
      stopAll();
      const float dx = e.x - lastX;
      lastX = e.x;
      for (int off : {-1, 0, 1})
        if (long i = at(off); i >= 0) pages[static_cast<size_t>(i)]->x += dx;
      return true;
    }
    // Measured from the start of the touch, not the last move: from 300 to 250 is -50 and turns
    // forward, while from 300 to 260 is -40 and snaps back.
    const float d = e.x - startX;
    if (d < -kSwipe && current < static_cast<int>(count())) forward();
    else if (d > kSwipe && current > 1) back();
    else snapBack();
    if (e.phase == eng::Phase::Cancelled) snapBack();
    if (pager) pager(current);
    captured = false;
    eng::E().setFocus(nullptr);
    return true;
  }
};

}  // namespace

Slider newMonkeySlider(const std::vector<eng::Obj>& pages, int startPage, ChangePageNum pager) {
  // Both lambdas below share ownership of the state, so it lasts as long as either of them.
  auto st = std::make_shared<State>();
  st->pages = pages;
  st->W = G().W;
  st->pager = std::move(pager);
  st->current = startPage;
  if (startPage > 1) {
    for (size_t i = 0; i < pages.size(); ++i) {
      const long k = static_cast<long>(i) + 1;
      // Start page 3 of 4 with W 480 gives x = -480, -480, 0, 480.
      pages[i]->x = k == startPage ? 0 : (k > startPage ? st->W : -st->W);
    }
  }

  Slider s;
  s.cover = eng::newRect(G().W, G().H, {0, 0, 0}, 0);
  s.cover->name = "sliderCover";
  s.cover->setAnchor(eng::Anchor::TopLeft);
  s.cover->setLeftTop(0, 0);
  s.cover->onTouch = [st](const eng::TouchEvent& e) { return st->touch(e); };
  s.turn = [st](const std::string& dir) { return st->turn(dir); };
  return s;
}

}  // namespace game::monkeySlider
