/*
 * Fits the engine's fixed content area into a drawable of any size, centred and with its shape
 * kept, and maps drawable pixels back to content units by undoing the same offset and scale.
 */
#include "desktop/letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace desktop {

Letterbox fitContent(int w, int h) {
  Letterbox lb;
  if (w <= 0 || h <= 0) return lb;
  lb.scale = std::min(static_cast<float>(w) / eng::kContentW, static_cast<float>(h) / eng::kContentH);
  lb.width = eng::kContentW * lb.scale;
  lb.height = eng::kContentH * lb.scale;
  // Whole pixels, so that edges stay sharp.
  lb.offsetX = std::floor((static_cast<float>(w) - lb.width) / 2);
  lb.offsetY = std::floor((static_cast<float>(h) - lb.height) / 2);
  return lb;
}

std::optional<ContentPoint> toContent(const Letterbox& lb, float px, float py) {
  if (lb.scale <= 0) return std::nullopt;
  float x = (px - lb.offsetX) / lb.scale;
  float y = (py - lb.offsetY) / lb.scale;
  // The right and bottom edges count as outside, so a returned point stays below kContentW and
  // kContentH; the clamped version can return exactly those values.
  if (x < 0 || y < 0 || x >= eng::kContentW || y >= eng::kContentH) return std::nullopt;
  return ContentPoint{x, y};
}

ContentPoint toContentClamped(const Letterbox& lb, float px, float py) {
  if (lb.scale <= 0) return {};
  float x = (px - lb.offsetX) / lb.scale;
  float y = (py - lb.offsetY) / lb.scale;
  return {std::clamp(x, 0.0f, eng::kContentW), std::clamp(y, 0.0f, eng::kContentH)};
}

}  // namespace desktop
