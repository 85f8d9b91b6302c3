#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/sdl_handles.hpp"
#include "platform/display/text.hpp"

namespace glyphtale::platform {

// A text drawn into a texture, to be stretched over the text's box.
struct TextTexture {
  TexturePtr texture;  // null when there is nothing to draw
  int width = 0;
  int height = 0;
};

// Text textures of one renderer, keyed by everything that changes their pixels (text, font,
// size, colour, wrap width, alignment, line height, resolution), so a text that stays as it is
// is drawn once. Textures nobody drew for a while are released.
class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, std::shared_ptr<const FontCatalog> fonts)
      : renderer_(renderer), fonts_(std::move(fonts)) {}

  // `scale`: pixels per content unit to draw at.
  const TextTexture& get(const Text& text, double scale);
  void endFrame();

  std::size_t texturesCreated() const { return created_; }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    TextTexture texture;
    std::uint64_t lastFrame = 0;
  };

  TextTexture render(const Text& text, double scale) const;

  SDL_Renderer* renderer_;
  std::shared_ptr<const FontCatalog> fonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::size_t created_ = 0;
};

}  // namespace glyphtale::platform
