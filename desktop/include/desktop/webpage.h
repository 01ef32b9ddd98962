// What a web view shows: a page of the asset tree's "html/" folder, laid out
// and drawn by an HTML/CSS renderer (litehtml) with the game's font and the
// painter's pictures; or, for a web address, a small page of our own saying
// what it is, with a button that opens it in the system browser. The renderer
// stays in here: nothing else of the game includes it.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

struct SDL_Surface;

namespace desktop {

class Fonts;

// What a click in a page asks for.
struct PageClick {
  enum Kind {
    Nothing,
    Request,      // a link: a page request to the view, which the game's rule answers
    OpenOutside,  // the notice's button: the address in the system browser
  } kind = Nothing;
  std::string address;
};

// A link of a page resolved against the page's own address: in
// "html/android/a.html", "b.html" is "html/android/b.html" and "../c.html"
// is "html/c.html"; an address with a scheme stays as it is. A path that
// climbs out of the asset tree keeps its ".." (and is refused later).
std::string resolveLink(const std::string& page, const std::string& href);

// One page laid out for a view of w x h content units, at that size (its
// text measured at the page's own sizes, so that it reads the same at any
// window size), and drawn for `scale` pixels per unit: at the next whole
// number of pixels per unit, for the painter to scale down smoothly. The page
// is static: it is drawn once.
class WebPage {
 public:
  WebPage(const std::string& assetRoot, Fonts& fonts, const std::string& address, float w, float h, float scale);
  // The pixels per unit a page is drawn at for a window's scale.
  static int drawScale(float scale);
  ~WebPage();
  WebPage(const WebPage&) = delete;
  WebPage& operator=(const WebPage&) = delete;

  // The picture: RGBA, straight alpha, clear where the page draws nothing.
  SDL_Surface* surface() const;
  // A press and release at (x, y), content units from the view's top-left corner.
  PageClick click(float x, float y);
  // Our own notice stands in: a web address, or a page that could not be read.
  bool notice() const;
  const std::string& address() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Does what a click asks: a link goes to the view as a page request, the
// notice's button to the link allowlist. The view may be gone afterwards.
void follow(eng::Engine& e, const eng::Web& view, const PageClick& click);

}  // namespace desktop
