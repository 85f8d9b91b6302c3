#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace glyphtale::assetgen {

// Owning handles for cairo objects.
struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

Surface makeSurface(int widthPx, int heightPx, cairo_format_t format = CAIRO_FORMAT_ARGB32);
Context makeContext(cairo_surface_t* surface);

// Writes a surface as PNG or JPEG (by the file's extension) through a temporary name, so a
// failed run never leaves half a file; parent folders are created. Throws on failure.
void saveImage(cairo_surface_t* surface, const std::filesystem::path& file);

// Loads a PNG or JPEG into an ARGB32 surface; throws when the file does not decode.
Surface loadImage(const std::filesystem::path& file);

}  // namespace glyphtale::assetgen
