#include "platform/backend/sdl/image_cache.hpp"

#include <SDL_image.h>

#include <cstring>
#include <system_error>

#include "platform/runtime/log.hpp"

namespace glyphtale::platform {

namespace {

struct FileStamp {
  std::filesystem::file_time_type written{};
  std::uintmax_t bytes = 0;
  bool exists = false;
};

FileStamp stampOf(const std::filesystem::path& path) {
  std::error_code ec;
  FileStamp s;
  s.written = std::filesystem::last_write_time(path, ec);
  if (ec) return {};
  s.bytes = std::filesystem::file_size(path, ec);
  s.exists = !ec;
  return s;
}

// Every pixel of an ARGB8888 surface at full alpha.
bool allOpaque(const SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    for (int x = 0; x < surface.w; ++x) {
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, row + 4 * x, 4);
      if ((pixel >> 24) != 0xFF) return false;
    }
  }
  return true;
}

// Frames a sized copy may go undrawn before it is released.
constexpr std::uint64_t kKeepFrames = 120;

}  // namespace

ImageCache::Entry& ImageCache::entryFor(const std::string& file, BaseFolder folder) {
  auto& entries = entries_[static_cast<std::size_t>(folder)];
  auto it = entries.find(file);
  if (it == entries.end()) {
    it = entries.emplace(file, Entry{}).first;
    load(it->second, file, folder);
    return it->second;
  }
  Entry& e = it->second;
  if (folder != BaseFolder::Resource && e.checkedFrame != frame_) {
    e.checkedFrame = frame_;
    const auto path = files_.pathFor(file, folder);
    const FileStamp now = path ? stampOf(*path) : FileStamp{};
    if (now.exists != (e.texture != nullptr) || now.written != e.written || now.bytes != e.bytes) {
      load(e, file, folder);
    }
  }
  return e;
}

Picture ImageCache::get(const std::string& file, BaseFolder folder) {
  const Entry& e = entryFor(file, folder);
  return {e.texture.get(), e.opaque};
}

Picture ImageCache::getSized(const std::string& file, BaseFolder folder, int width, int height) {
  Entry& e = entryFor(file, folder);
  const Picture whole{e.texture.get(), e.opaque};
  if (!e.source || width <= 0 || height <= 0 || width > 4096 || height > 4096 ||
      (width == e.source->w && height == e.source->h)) {
    return whole;
  }
  Sized& sized = e.sized[{width, height}];
  if (!sized.texture) {
    SurfacePtr scaled(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, e.source->format->format));
    if (!scaled || SDL_SoftStretchLinear(e.source.get(), nullptr, scaled.get(), nullptr) != 0) {
      return whole;
    }
    sized.texture = makeTexture(scaled.get());
    if (!sized.texture) return whole;
  }
  sized.lastFrame = frame_;
  return {sized.texture.get(), e.opaque};
}

void ImageCache::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto& entries : entries_) {
    for (auto& [name, e] : entries) {
      std::erase_if(e.sized,
                    [&](const auto& s) { return s.second.lastFrame + kKeepFrames < frame_; });
    }
  }
}

TexturePtr ImageCache::makeTexture(SDL_Surface* surface) {
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface));
  if (!texture) return texture;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  ++created_;
  return texture;
}

void ImageCache::load(Entry& e, const std::string& file, BaseFolder folder) {
  e.checkedFrame = frame_;
  e.texture.reset();
  e.source.reset();
  e.sized.clear();
  e.opaque = false;
  const auto path = files_.pathFor(file, folder);
  const FileStamp stamp = path ? stampOf(*path) : FileStamp{};
  e.written = stamp.written;
  e.bytes = stamp.bytes;
  SurfacePtr surface(path && stamp.exists ? IMG_Load(path->c_str()) : nullptr);
  // The software renderer copies a picture of its own pixel format without blending fastest.
  if (surface && keepSizes_)
    e.source.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (e.source) {
    e.texture = makeTexture(e.source.get());
    e.opaque = allOpaque(*e.source);
  } else if (surface) {
    e.texture = makeTexture(surface.get());
  }
  if (!e.texture) {
    e.source.reset();
    e.opaque = false;
    if (!e.reported) logLine("image: cannot load " + file);
    e.reported = true;
    return;
  }
  e.reported = false;
}

std::optional<ImageSize> SdlImageProbe::probe(const std::string& file, BaseFolder folder) const {
  const auto path = files_.pathFor(file, folder);
  if (!path) return std::nullopt;
  SurfacePtr surface(IMG_Load(path->c_str()));
  if (!surface) return std::nullopt;
  return ImageSize{static_cast<double>(surface->w), static_cast<double>(surface->h)};
}

}  // namespace glyphtale::platform
