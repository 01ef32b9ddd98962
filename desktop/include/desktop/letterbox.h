// Where the 480 x 320 content lies in a window: scaled to fit whole, centred,
// with black margins on the two sides that are left over.
#pragma once

#include <optional>

namespace desktop {

struct Letterbox {
  float scale = 1;              // pixels per content unit
  float offsetX = 0, offsetY = 0;  // pixels from the window's top-left to the content's
  float width = 0, height = 0;     // the content's size in pixels
};

// For an output of w x h pixels.
Letterbox fitContent(int w, int h);

struct ContentPoint {
  float x = 0, y = 0;
};

// A pixel of the output in content units; nothing in the margins.
std::optional<ContentPoint> toContent(const Letterbox& lb, float px, float py);
// The same, clamped onto the content (a drag that left it keeps its finger).
ContentPoint toContentClamped(const Letterbox& lb, float px, float py);

}  // namespace desktop
