#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/scene_renderer.hpp"
#include "platform/backend/sdl/sdl_handles.hpp"
#include "platform/files/files.hpp"

namespace glyphtale::platform {

// An in-memory picture that display trees are drawn into by SDL's software renderer, with the
// window's drawing code; for screenshots without a display. Needs a live SdlLibrary.
class SoftwareCanvas {
 public:
  // nullptr when SDL cannot make the surface or its renderer.
  static std::unique_ptr<SoftwareCanvas> create(int width, int height, const Files& files,
                                                std::shared_ptr<const FontCatalog> fonts);

  int width() const { return surface_->w; }
  int height() const { return surface_->h; }

  // Draws the tree (and an overlay tree above it) with a content area of contentWidth x
  // contentHeight stretched over the canvas.
  void render(const DisplayObject& root, double contentWidth, double contentHeight,
              const DisplayObject* overlay = nullptr);
  bool savePng(const std::filesystem::path& file) const;

  // R, G, B, A of one pixel; all 0 outside the canvas.
  std::array<std::uint8_t, 4> pixel(int x, int y) const;
  std::size_t texturesCreated() const { return scene_->texturesCreated(); }
  std::size_t pictureBytesHeld() const { return scene_->pictureBytesHeld(); }
  // Objects the last render left out, hidden under an opaque picture.
  std::size_t objectsCovered() const { return scene_->objectsCovered(); }

 private:
  SoftwareCanvas() = default;

  SurfacePtr surface_;
  RendererPtr renderer_;
  std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace glyphtale::platform
