// The font library, loaded on first use (late_library.h): the font search's
// thread loads it, once the first frame shows, and the painter, the web
// pages and Fonts call it through ttf().
#pragma once

#include <SDL_ttf.h>

#include "desktop/late_library.h"

namespace desktop {

#define TOVALUNE_TTF_CALLS(X)                                                                         \
  X(TTF_, Init) X(TTF_, Quit) X(TTF_, OpenFontIndex) X(TTF_, CloseFont) X(TTF_, SetFontStyle)          \
  X(TTF_, SizeUTF8) X(TTF_, RenderUTF8_Blended) X(TTF_, FontHeight) X(TTF_, FontAscent) X(TTF_, FontDescent) \
  X(TTF_, FontLineSkip) X(TTF_, GlyphMetrics)

struct Ttf {
  TOVALUNE_TTF_CALLS(TOVALUNE_LATE_MEMBER)
  LateLibrary lib{"libSDL2_ttf-2.0.so.0"};
  Ttf() { TOVALUNE_TTF_CALLS(TOVALUNE_LATE_FIND) }
};

// Loaded once per process, by the first caller.
const Ttf& ttf();

}  // namespace desktop
