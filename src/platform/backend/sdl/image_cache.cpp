#include "platform/backend/sdl/image_cache.hpp"

#include <SDL_image.h>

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

}  // namespace

SDL_Texture* ImageCache::get(const std::string& file, BaseFolder folder) {
  auto& entries = entries_[static_cast<std::size_t>(folder)];
  auto it = entries.find(file);
  if (it == entries.end()) {
    it = entries.emplace(file, Entry{}).first;
    load(it->second, file, folder);
    return it->second.texture.get();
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
  return e.texture.get();
}

void ImageCache::load(Entry& e, const std::string& file, BaseFolder folder) {
  e.checkedFrame = frame_;
  e.texture.reset();
  const auto path = files_.pathFor(file, folder);
  const FileStamp stamp = path ? stampOf(*path) : FileStamp{};
  e.written = stamp.written;
  e.bytes = stamp.bytes;
  SurfacePtr surface(path && stamp.exists ? IMG_Load(path->c_str()) : nullptr);
  if (surface) e.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!e.texture) {
    if (!e.reported) logLine("image: cannot load " + file);
    e.reported = true;
    return;
  }
  e.reported = false;
  SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeLinear);
  ++created_;
}

std::optional<ImageSize> SdlImageProbe::probe(const std::string& file, BaseFolder folder) const {
  const auto path = files_.pathFor(file, folder);
  if (!path) return std::nullopt;
  SurfacePtr surface(IMG_Load(path->c_str()));
  if (!surface) return std::nullopt;
  return ImageSize{static_cast<double>(surface->w), static_cast<double>(surface->h)};
}

}  // namespace glyphtale::platform
