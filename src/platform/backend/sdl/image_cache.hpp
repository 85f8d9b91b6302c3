#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/backend/sdl/sdl_handles.hpp"
#include "platform/display/image_probe.hpp"
#include "platform/files/files.hpp"

namespace glyphtale::platform {

// Picture textures of one renderer by file and folder, loaded through SDL_image on first use.
// A file that does not load draws nothing and writes one console line. Files of the documents
// and temporary folders can be rewritten (a new download), so those are looked at again once a
// frame; resources never change while the app runs.
//
// With `keepSizes`, for a renderer that scales slowly (the software one), pictures shown at rest
// also get a texture of exactly their size on screen, made once with a smooth filter, so that
// drawing them is a plain copy. Pictures without a single translucent pixel are marked opaque
// there, so that they can be copied without blending.
struct Picture {
  SDL_Texture* texture = nullptr;  // null when the file does not load
  bool opaque = false;
};

class ImageCache {
 public:
  ImageCache(SDL_Renderer* renderer, const Files& files, bool keepSizes = false)
      : renderer_(renderer), files_(files), keepSizes_(keepSizes) {}

  Picture get(const std::string& file, BaseFolder folder);
  // The picture at exactly width x height pixels (as loaded when not keeping sizes, or when it
  // has that size already).
  Picture getSized(const std::string& file, BaseFolder folder, int width, int height);
  void endFrame();

  std::size_t texturesCreated() const { return created_; }

 private:
  struct Sized {
    TexturePtr texture;
    std::uint64_t lastFrame = 0;
  };
  struct Entry {
    TexturePtr texture;
    SurfacePtr source;  // kept only to make sized copies from
    std::map<std::pair<int, int>, Sized> sized;
    std::filesystem::file_time_type written{};
    std::uintmax_t bytes = 0;
    std::uint64_t checkedFrame = 0;
    bool opaque = false;
    bool reported = false;
  };

  Entry& entryFor(const std::string& file, BaseFolder folder);
  void load(Entry& entry, const std::string& file, BaseFolder folder);
  TexturePtr makeTexture(SDL_Surface* surface);

  SDL_Renderer* renderer_;
  const Files& files_;
  bool keepSizes_;
  // Indexed by BaseFolder.
  std::array<std::map<std::string, Entry, std::less<>>, 3> entries_;
  std::uint64_t frame_ = 1;
  std::size_t created_ = 0;
};

// The image probe of the SDL backends: a picture loads when SDL_image decodes it.
class SdlImageProbe : public ImageProbe {
 public:
  explicit SdlImageProbe(const Files& files) : files_(files) {}
  std::optional<ImageSize> probe(const std::string& file, BaseFolder folder) const override;

 private:
  const Files& files_;
};

}  // namespace glyphtale::platform
