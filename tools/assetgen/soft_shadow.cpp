/*
 * Makes a blurred copy of a layer's alpha as an A8 mask of the same size. The alpha is lifted into
 * floats, run through alternating row and column box blurs, and written back as bytes at the end,
 * so fractions are not lost between passes.
 */
#include "assetgen/soft_shadow.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace glyphtale::assetgen {

namespace {

// One running-sum box blur along rows (step 1) or columns (step = stride).
void boxPass(std::vector<float>& data, int w, int h, int radius, bool horizontal) {
  int lines = horizontal ? h : w;
  int len = horizontal ? w : h;
  // The copy is needed because results overwrite the data while the sum still reads old values.
  std::vector<float> line(len);
  for (int l = 0; l < lines; ++l) {
    auto at = [&](int i) -> float& { return horizontal ? data[l * w + i] : data[i * w + l]; };
    for (int i = 0; i < len; ++i) line[i] = at(i);
    float sum = 0;
    // Positions outside the line repeat its end pixel.
    for (int i = -radius; i <= radius; ++i) sum += line[std::clamp(i, 0, len - 1)];
    float norm = 1.0f / (2 * radius + 1);
    for (int i = 0; i < len; ++i) {
      at(i) = sum * norm;
      sum +=
          line[std::clamp(i + radius + 1, 0, len - 1)] - line[std::clamp(i - radius, 0, len - 1)];
    }
  }
}

}  // namespace

Surface blurredAlpha(cairo_surface_t* layer, double radiusPx) {
  cairo_surface_flush(layer);
  int w = cairo_image_surface_get_width(layer);
  int h = cairo_image_surface_get_height(layer);
  int stride = cairo_image_surface_get_stride(layer);
  const unsigned char* src = cairo_image_surface_get_data(layer);
  std::vector<float> a(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(src + y * stride);
    // ARGB32 pixels are native-endian words, so the shift finds alpha on either byte order.
    for (int x = 0; x < w; ++x) a[y * w + x] = static_cast<float>(row[x] >> 24);
  }

  // A radius of 6 gives 3, and three passes spread alpha up to 9 pixels. The minimum of 1 means
  // even a radius of 0 softens a little.
  int r = std::max(1, static_cast<int>(std::lround(radiusPx / std::sqrt(3.0))));
  for (int pass = 0; pass < 3; ++pass) {
    boxPass(a, w, h, r, true);
    boxPass(a, w, h, r, false);
  }

  Surface out = makeSurface(w, h, CAIRO_FORMAT_A8);
  cairo_surface_flush(out.get());
  unsigned char* dst = cairo_image_surface_get_data(out.get());
  int dstStride = cairo_image_surface_get_stride(out.get());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      dst[y * dstStride + x] = static_cast<unsigned char>(std::clamp(a[y * w + x], 0.0f, 255.0f));
  cairo_surface_mark_dirty(out.get());
  return out;
}

}  // namespace glyphtale::assetgen
