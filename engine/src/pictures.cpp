/*
 * Reads the alpha channel of PNG files into memory, samples it at fractional positions, and keeps
 * the maps by path. A failed read is kept too, as null, so each bad file is tried and warned about
 * once.
 */
#include "engine/pictures.h"

#include <png.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace eng {

// Blends the four nearest pixels and scales the result to 0..1. With width 4 and u = 0.5, fx is
// 1.5, halfway between columns 1 and 2. The range test is written in the negative so that NaN also
// gives 0.
float AlphaMap::at(float u, float v) const {
  if (width <= 0 || height <= 0 || !(u >= 0 && u <= 1 && v >= 0 && v <= 1)) return 0;
  // Pixel centres lie at (i + 0.5) / width.
  const float fx = std::clamp(u * static_cast<float>(width) - 0.5f, 0.f, static_cast<float>(width - 1));
  const float fy = std::clamp(v * static_cast<float>(height) - 0.5f, 0.f, static_cast<float>(height - 1));
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  const int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
  const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  auto px = [this](int x, int y) { return static_cast<float>(alpha[static_cast<size_t>(y) * width + x]); };
  const float top = px(x0, y0) + (px(x1, y0) - px(x0, y0)) * tx;
  const float bottom = px(x0, y1) + (px(x1, y1) - px(x0, y1)) * tx;
  return (top + (bottom - top) * ty) / 255.f;
}

// On failure err tells why and out is left untouched.
bool readPngAlpha(const std::string& file, AlphaMap& out, std::string& err) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, file.c_str())) {
    err = img.message;
    png_image_free(&img);
    return false;
  }
  // No mask picture comes near this; a larger file is not a mask.
  constexpr png_uint_32 kMaxSide = 4096;
  if (img.width == 0 || img.height == 0 || img.width > kMaxSide || img.height > kMaxSide) {
    err = "size " + std::to_string(img.width) + " x " + std::to_string(img.height);
    png_image_free(&img);
    return false;
  }
  // Asking for RGBA makes libpng convert whatever the file holds to four bytes a pixel, with alpha
  // as the fourth; a picture without alpha comes out opaque.
  img.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, rgba.data(), 0, nullptr)) {
    err = img.message;
    png_image_free(&img);
    return false;
  }
  out.width = static_cast<int>(img.width);
  out.height = static_cast<int>(img.height);
  out.alpha.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  for (size_t i = 0; i < out.alpha.size(); ++i) out.alpha[i] = rgba[i * 4 + 3];
  return true;
}

// The bare path is looked up first, so a map stored by put() wins over a file on disk. The result
// is null for an unreadable file; otherwise it stays valid until put() replaces that entry.
const AlphaMap* AlphaMaps::get(const std::string& assetRoot, const std::string& path) {
  if (auto it = maps_.find(path); it != maps_.end()) return it->second.get();
  const std::string file = assetRoot.empty() || assetRoot == "." ? path : assetRoot + "/" + path;
  if (auto it = maps_.find(file); it != maps_.end()) return it->second.get();
  auto map = std::make_unique<AlphaMap>();
  std::string err;
  if (!readPngAlpha(file, *map, err)) {
    warn() << "mask: cannot read " << file << " (" << err << ")";
    map.reset();
  }
  return (maps_[file] = std::move(map)).get();
}

void AlphaMaps::put(const std::string& path, AlphaMap map) { maps_[path] = std::make_unique<AlphaMap>(std::move(map)); }

}  // namespace eng
