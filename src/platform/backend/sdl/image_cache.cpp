/*
 * Turns picture files into textures on first use and counts the pixel bytes they hold. get,
 * getSized and keep stamp an entry with the current frame number, and endFrame advances that
 * number and releases entries by the age of their stamp, so it has to run once after the drawing
 * of each frame. Pixels come either from a decode in place or from a future filled on another
 * thread; both ways meet in upload, which makes the texture on the calling thread and sets the
 * entry's share of the byte count.
 */
#include "platform/backend/sdl/image_cache.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/runtime/log.hpp"

namespace glyphtale::platform {

namespace {

struct FileStamp {
  std::filesystem::file_time_type written{};
  std::uintmax_t bytes = 0;
  bool exists = false;
};

// A file whose time or size cannot be read counts as missing. The error code overloads keep a file
// that vanishes between the two calls from throwing.
FileStamp stampOf(const std::filesystem::path& path) {
  std::error_code ec;
  FileStamp s;
  s.written = std::filesystem::last_write_time(path, ec);
  if (ec) return {};
  s.bytes = std::filesystem::file_size(path, ec);
  s.exists = !ec;
  return s;
}

// Four bytes a pixel, as decodePicture gives ARGB8888: a 100 x 50 picture counts 20000. The casts
// come first so that the product is not worked out in int.
std::size_t pixelBytesOf(const SDL_Surface& s) {
  return static_cast<std::size_t>(s.w) * static_cast<std::size_t>(s.h) * 4;
}

// Frames a picture or a sized copy may go unused before it is released.
constexpr std::uint64_t kKeepFrames = 120;

}  // namespace

ImageCache::ImageCache(SDL_Renderer* renderer, const Files& files, Settings settings)
    : renderer_(renderer),
      files_(files),
      settings_(settings),
      decoder_(settings.decodeAhead ? std::make_unique<PictureDecoder>() : nullptr) {}

ImageCache::Entry& ImageCache::entryFor(const std::string& file, BaseFolder folder) {
  auto& entries = entries_[static_cast<std::size_t>(folder)];
  auto it = entries.find(file);
  if (it == entries.end()) {
    it = entries.emplace(file, Entry{}).first;
    load(it->second, file, folder);
    return it->second;
  }
  Entry& e = it->second;
  // Waits if the decoding is still running. get() leaves the future invalid, so this upload
  // happens once.
  if (e.ahead.valid()) upload(e, e.ahead.get(), file);
  // At most one look at the disk per entry and frame. A missing file and a missing texture agree;
  // a file that is there but does not decode differs from them and is tried again once a frame.
  if (folder != BaseFolder::Resource && e.checkedFrame != frame_) {
    e.checkedFrame = frame_;
    const auto path = files_.pathFor(file, folder);
    const FileStamp now = path ? stampOf(*path) : FileStamp{};
    if (now.exists != (e.texture != nullptr) || now.written != e.written ||
        now.bytes != e.fileBytes) {
      load(e, file, folder);
    }
  }
  return e;
}

Picture ImageCache::pictureOf(const Entry& e, SDL_Texture* texture) {
  return {texture, e.opaque, e.opaqueTop, e.opaqueBottom};
}

Picture ImageCache::get(const std::string& file, BaseFolder folder) {
  Entry& e = entryFor(file, folder);
  e.usedFrame = frame_;
  return pictureOf(e, e.texture.get());
}

Picture ImageCache::getSized(const std::string& file, BaseFolder folder, int width, int height) {
  Entry& e = entryFor(file, folder);
  e.usedFrame = frame_;
  const Picture whole = pictureOf(e, e.texture.get());
  // Without keepSizes there is no source, so the whole picture goes out and the renderer scales
  // it.
  if (!e.source || width <= 0 || height <= 0 || width > 4096 || height > 4096 ||
      (width == e.source->w && height == e.source->h)) {
    return whole;
  }
  Sized& sized = e.sized[{width, height}];
  if (!sized.texture) {
    // The stretch needs both surfaces in the same format.
    SurfacePtr scaled(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, e.source->format->format));
    if (!scaled || SDL_SoftStretchLinear(e.source.get(), nullptr, scaled.get(), nullptr) != 0) {
      return whole;
    }
    sized.texture = makeTexture(scaled.get());
    if (!sized.texture) return whole;
    const std::size_t bytes = pixelBytesOf(*scaled);
    // Counted in the entry and in the total, so that release can take the entry's whole share off
    // at once.
    e.pixelBytes += bytes;
    bytes_ += bytes;
  }
  sized.lastFrame = frame_;
  return pictureOf(e, sized.texture.get());
}

void ImageCache::keep(const std::string& file, BaseFolder folder) {
  auto& entries = entries_[static_cast<std::size_t>(folder)];
  if (auto it = entries.find(file); it != entries.end()) {
    it->second.usedFrame = frame_;
    return;
  }
  // An entry made here has no file time or size, which load alone records. For a resource that
  // does not matter; in another folder entryFor would find a difference and load the file a second
  // time.
  if (!decoder_ || folder != BaseFolder::Resource) return;
  const auto path = files_.pathFor(file, folder);
  if (!path) return;
  Entry& e = entries.emplace(file, Entry{}).first->second;
  e.usedFrame = frame_;
  e.ahead = decoder_->decodeLater(*path);
}

void ImageCache::adopt(const std::string& file, std::future<DecodedPicture> decoded) {
  auto& entries = entries_[static_cast<std::size_t>(BaseFolder::Resource)];
  if (!decoded.valid() || entries.contains(file)) return;
  // usedFrame stays 0 until somebody asks for the picture, so among unused entries this one is the
  // first to go.
  entries.emplace(file, Entry{}).first->second.ahead = std::move(decoded);
}

bool ImageCache::filesChanged() const {
  for (const BaseFolder folder : {BaseFolder::Documents, BaseFolder::Temporary}) {
    for (const auto& [file, e] : entries_[static_cast<std::size_t>(folder)]) {
      // Takes it that endFrame has run and no new frame has begun: a picture checked in frame 7
      // passes when frame_ is 8.
      if (e.checkedFrame + 1 != frame_) continue;
      const auto path = files_.pathFor(file, folder);
      const FileStamp now = path ? stampOf(*path) : FileStamp{};
      if (now.exists != (e.texture != nullptr) || now.written != e.written ||
          now.bytes != e.fileBytes) {
        return true;
      }
    }
  }
  return false;
}

void ImageCache::endFrame() {
  ++frame_;
  const bool over = bytes_ > settings_.boundBytes;
  // The sweep runs every 60th frame, or at once when over the bound.
  if (frame_ % 60 != 0 && !over) return;
  std::vector<std::pair<std::uint64_t, Entry*>> unused;
  for (auto& entries : entries_) {
    for (auto& entry : entries) {
      // A plain reference: lambdas cannot take structured bindings on every compiler we build with.
      Entry& e = entry.second;
      std::erase_if(e.sized, [&](const auto& s) {
        // A copy last drawn in frame 100 is kept up to frame 220; the sweep at 240 drops it.
        if (s.second.lastFrame + kKeepFrames >= frame_) return false;
        int w = 0;
        int h = 0;
        // The texture's own size gives back exactly the bytes that getSized added.
        SDL_QueryTexture(s.second.texture.get(), nullptr, nullptr, &w, &h);
        const auto bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
        e.pixelBytes -= bytes;
        bytes_ -= bytes;
        return true;
      });
      // What the frame just ended used has usedFrame + 1 == frame_ and is no candidate, so one
      // frame's pictures may together stay over the bound.
      if (e.usedFrame + 1 < frame_) unused.emplace_back(e.usedFrame, &e);
    }
  }
  // Over the bound, what went unused longest goes first, down to the bound.
  std::sort(unused.begin(), unused.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  // bytes_ is read anew for each entry, as release lowers it; once it is within the bound, age
  // alone decides.
  for (const auto& [used, e] : unused) {
    if (used + kKeepFrames < frame_ || bytes_ > settings_.boundBytes) release(*e);
  }
  // Released entries are erased only now, because `unused` points into the maps. A file that
  // failed to load still has its usedFrame, so it stays and is not taken for a new one at the next
  // draw.
  for (auto& entries : entries_) {
    std::erase_if(entries, [](const auto& e) {
      return !e.second.texture && !e.second.ahead.valid() && e.second.usedFrame == 0;
    });
  }
}

void ImageCache::release(Entry& e) {
  bytes_ -= e.pixelBytes;
  // A fresh Entry frees the textures and the source and lets go of a pending future, which does
  // not wait as it comes from a promise.
  e = Entry{};
}

std::size_t ImageCache::picturesHeld() const {
  std::size_t n = 0;
  for (const auto& entries : entries_) n += entries.size();
  return n;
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
  const auto path = files_.pathFor(file, folder);
  // The stamp is taken before decoding, so a rewrite during the decoding shows as a difference at
  // the next check.
  const FileStamp stamp = path ? stampOf(*path) : FileStamp{};
  e.written = stamp.written;
  e.fileBytes = stamp.bytes;
  upload(e, path && stamp.exists ? decodePicture(*path) : DecodedPicture{}, file);
}

void ImageCache::upload(Entry& e, DecodedPicture decoded, const std::string& file) {
  // The old share goes first: a failed upload then leaves an entry that holds nothing and counts
  // nothing.
  bytes_ -= e.pixelBytes;
  e.pixelBytes = 0;
  e.texture.reset();
  e.source.reset();
  e.sized.clear();
  e.opaque = false;
  e.opaqueTop = e.opaqueBottom = 0.0;
  if (decoded.surface) e.texture = makeTexture(decoded.surface.get());
  if (!e.texture) {
    if (!e.reported) logLine("image: cannot load " + file);
    e.reported = true;
    return;
  }
  e.reported = false;
  const SDL_Surface& s = *decoded.surface;
  e.pixelBytes = pixelBytesOf(s);
  // A row short of a band's edge inside the picture: smooth scaling blends the next row in.
  const int first = decoded.opaqueFirst == 0 ? 0 : decoded.opaqueFirst + 1;
  // With 100 rows, opaque from 20 up to 80, this gives 21 and 79, so 0.21 and 0.79. A run of one
  // row inside the picture ends with bottom below top, which coverOf takes as no band.
  const int end = decoded.opaqueEnd == s.h ? s.h : decoded.opaqueEnd - 1;
  e.opaqueTop = static_cast<double>(first) / s.h;
  e.opaqueBottom = static_cast<double>(end) / s.h;
  e.opaque = decoded.opaqueFirst == 0 && decoded.opaqueEnd == s.h;
  if (settings_.keepSizes) {
    e.source = std::move(decoded.surface);
    // The decoded pixels stay beside the texture, so both count.
    e.pixelBytes *= 2;
  }
  bytes_ += e.pixelBytes;
}

// Decodes the whole file on each call just to read its size; nothing is kept.
std::optional<ImageSize> SdlImageProbe::probe(const std::string& file, BaseFolder folder) const {
  const auto path = files_.pathFor(file, folder);
  if (!path) return std::nullopt;
  SurfacePtr surface(IMG_Load(path->c_str()));
  if (!surface) return std::nullopt;
  return ImageSize{static_cast<double>(surface->w), static_cast<double>(surface->h)};
}

}  // namespace glyphtale::platform
