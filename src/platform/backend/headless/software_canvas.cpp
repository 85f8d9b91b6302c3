/*
 * Draws display trees into a surface in memory and hands the result out as a PNG file or as single
 * pixels. create builds a chain in which the renderer draws on the surface and the scene draws
 * through the renderer, so the order of those steps is fixed. savePng and pixel read that same
 * surface, so they show what the last render left there.
 */
#include "platform/backend/headless/software_canvas.hpp"

#include <SDL_image.h>

#include <cstring>
#include <string>

#include "platform/runtime/log.hpp"

namespace glyphtale::platform {

std::unique_ptr<SoftwareCanvas> SoftwareCanvas::create(int width, int height, const Files& files,
                                                       std::shared_ptr<const FontCatalog> fonts) {
  if (width <= 0 || height <= 0) return nullptr;
  // The constructor is private, so make_unique cannot be used here.
  std::unique_ptr<SoftwareCanvas> canvas(new SoftwareCanvas());
  canvas->surface_.reset(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!canvas->surface_) return nullptr;
  canvas->renderer_.reset(SDL_CreateSoftwareRenderer(canvas->surface_.get()));
  if (!canvas->renderer_) {
    logLine(std::string("canvas: ") + SDL_GetError());
    return nullptr;
  }
  canvas->scene_ =
      std::make_unique<SceneRenderer>(canvas->renderer_.get(), files, std::move(fonts));
  return canvas;
}

void SoftwareCanvas::render(const DisplayObject& root, double contentWidth, double contentHeight,
                            const DisplayObject* overlay) {
  // Each axis scales on its own: content 320 wide on a canvas 640 wide is drawn at 2.
  const Affine stretch{width() / contentWidth, 0, 0, height() / contentHeight, 0, 0};
  scene_->drawFrame(root, stretch, overlay);
  // SDL may queue drawing; presenting flushes it into the surface before anything reads it.
  SDL_RenderPresent(renderer_.get());
}

bool SoftwareCanvas::savePng(const std::filesystem::path& file) const {
  if (IMG_SavePNG(surface_.get(), file.c_str()) == 0) return true;
  logLine("screenshot: cannot write " + file.string() + ": " + IMG_GetError());
  return false;
}

std::array<std::uint8_t, 4> SoftwareCanvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return {0, 0, 0, 0};
  // Rows are pitch bytes apart, which can be more than 4 * width.
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  std::uint32_t value = 0;
  std::memcpy(&value, row + 4 * x, 4);
  std::array<std::uint8_t, 4> rgba{};
  SDL_GetRGBA(value, surface_->format, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
  return rgba;
}

}  // namespace glyphtale::platform
