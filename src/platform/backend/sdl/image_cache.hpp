#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/sdl/picture_decoder.hpp"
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
//
// With `decodeAhead`, resources that are asked for ahead of their drawing decode on a thread of
// their own. A picture no object showed for a while is released, at once when the cache holds
// more than its bound.
struct Picture {
  SDL_Texture* texture = nullptr;  // null when the file does not load
  bool opaque = false;
  // The rows of the picture (as a fraction of its height) in which it is opaque all across.
  double opaqueTop = 0.0;
  double opaqueBottom = 0.0;
};

class ImageCache {
 public:
  static constexpr std::size_t kDefaultBoundBytes = std::size_t{64} << 20;

  struct Settings {
    bool keepSizes = false;
    bool decodeAhead = false;
    std::size_t boundBytes = kDefaultBoundBytes;
  };

  ImageCache(SDL_Renderer* renderer, const Files& files, Settings settings);

  Picture get(const std::string& file, BaseFolder folder);
  // The picture at exactly width x height pixels (as loaded when not keeping sizes, or when it
  // has that size already).
  Picture getSized(const std::string& file, BaseFolder folder, int width, int height);
  // Counts the picture as in use this frame without drawing it, and decodes it ahead.
  void keep(const std::string& file, BaseFolder folder);
  // Takes a resource picture decoded ahead elsewhere (before this cache had a renderer), unless
  // the cache holds it already. What decodes it must outlive the cache.
  void adopt(const std::string& file, std::future<DecodedPicture> decoded);
  // Whether a picture drawn in the last frame was rewritten since.
  bool filesChanged() const;
  void endFrame();

  std::size_t texturesCreated() const { return created_; }
  // Pixel bytes held, in textures and decoded pictures.
  std::size_t bytesHeld() const { return bytes_; }
  std::size_t picturesHeld() const;

 private:
  struct Sized {
    TexturePtr texture;
    std::uint64_t lastFrame = 0;
  };
  struct Entry {
    TexturePtr texture;
    SurfacePtr source;  // kept only to make sized copies from
    std::future<DecodedPicture> ahead;
    std::map<std::pair<int, int>, Sized> sized;
    std::filesystem::file_time_type written{};
    std::uintmax_t fileBytes = 0;
    std::size_t pixelBytes = 0;
    std::uint64_t checkedFrame = 0;
    std::uint64_t usedFrame = 0;
    bool opaque = false;
    double opaqueTop = 0.0;
    double opaqueBottom = 0.0;
    bool reported = false;
  };

  Entry& entryFor(const std::string& file, BaseFolder folder);
  void load(Entry& entry, const std::string& file, BaseFolder folder);
  void upload(Entry& entry, DecodedPicture decoded, const std::string& file);
  void release(Entry& entry);
  TexturePtr makeTexture(SDL_Surface* surface);
  static Picture pictureOf(const Entry& e, SDL_Texture* texture);

  SDL_Renderer* renderer_;
  const Files& files_;
  Settings settings_;
  std::unique_ptr<PictureDecoder> decoder_;
  // Indexed by BaseFolder.
  std::array<std::map<std::string, Entry, std::less<>>, 3> entries_;
  std::uint64_t frame_ = 1;
  std::size_t created_ = 0;
  std::size_t bytes_ = 0;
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
