/*
 * Creates cairo surfaces and contexts and moves images between them and PNG or JPEG files. Saving
 * writes a sibling file and renames it at the end; loading decodes with SDL_image, converts to
 * 32-bit ARGB and premultiplies each pixel into a new cairo surface. Both libraries treat such
 * pixels as native 32-bit words with alpha in the top byte, so no channel has to be reordered on
 * the way.
 */
#include "assetgen/canvas.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>
#include <system_error>

namespace glyphtale::assetgen {

Surface makeSurface(int widthPx, int heightPx, cairo_format_t format) {
  Surface s(cairo_image_surface_create(format, widthPx, heightPx));
  // cairo reports failure through a surface in an error state, not a null pointer, so the status
  // is what must be tested.
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot make a surface");
  return s;
}

Context makeContext(cairo_surface_t* surface) {
  return Context(cairo_create(surface));
}

namespace {

bool isJpeg(const std::filesystem::path& file) {
  return file.extension() == ".jpg";
}

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

void writeJpeg(cairo_surface_t* surface, const std::filesystem::path& file) {
  // Pending drawing has to reach the pixel memory first, because SDL is then given that memory
  // directly and not a copy of it.
  cairo_surface_flush(surface);
  int w = cairo_image_surface_get_width(surface);
  int h = cairo_image_surface_get_height(surface);
  // JPEG has no alpha: the art for it is opaque, so premultiplied and straight colours agree.
  SdlSurface sdl(SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(surface), w, h, 32,
                                                    cairo_image_surface_get_stride(surface),
                                                    SDL_PIXELFORMAT_ARGB8888));
  if (!sdl || IMG_SaveJPG(sdl.get(), file.c_str(), 92) != 0)
    throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

}  // namespace

void saveImage(cairo_surface_t* surface, const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::path temp = file;
  temp += ".part";
  // The kind is judged from the final name, since the temporary one ends in ".part".
  if (isJpeg(file)) {
    writeJpeg(surface, temp);
  } else if (cairo_surface_write_to_png(surface, temp.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
  std::filesystem::rename(temp, file);
}

Surface loadImage(const std::filesystem::path& file) {
  SdlSurface loaded(IMG_Load(file.c_str()));
  if (!loaded) throw std::runtime_error("cannot decode " + file.string() + ": " + IMG_GetError());
  SdlSurface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) throw std::runtime_error("cannot convert " + file.string());
  Surface out = makeSurface(argb->w, argb->h);
  cairo_surface_flush(out.get());
  unsigned char* dst = cairo_image_surface_get_data(out.get());
  int dstStride = cairo_image_surface_get_stride(out.get());
  for (int y = 0; y < argb->h; ++y) {
    // Pitch and stride count bytes and may include padding, so each row is located by bytes before
    // being read as 32-bit words.
    const auto* src = reinterpret_cast<const Uint32*>(
        static_cast<const unsigned char*>(argb->pixels) + y * argb->pitch);
    auto* row = reinterpret_cast<Uint32*>(dst + y * dstStride);
    for (int x = 0; x < argb->w; ++x) {
      // cairo wants premultiplied colour.
      Uint32 p = src[x];
      Uint32 a = p >> 24;
      // Adding 127 rounds to nearest: c = 201 with a = 128 gives 25855 / 255 = 101, where plain
      // division would give 100.
      auto mul = [a](Uint32 c) { return (c * a + 127) / 255; };
      row[x] =
          (a << 24) | (mul((p >> 16) & 0xFF) << 16) | (mul((p >> 8) & 0xFF) << 8) | mul(p & 0xFF);
    }
  }
  // The pixels were written behind cairo's back, so it must be told before it draws from this
  // surface.
  cairo_surface_mark_dirty(out.get());
  return out;
}

}  // namespace glyphtale::assetgen
