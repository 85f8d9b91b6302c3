/*
 * Decodes picture files to ARGB8888 and finds their longest opaque band of rows. decodePicture
 * does the work on whatever thread calls it; PictureDecoder feeds it from a queue on one worker,
 * first in, first out, and hands each result over through a future.
 */
#include "platform/backend/sdl/picture_decoder.hpp"

#include <SDL_image.h>

#include <cstdint>
#include <cstring>

namespace glyphtale::platform {

namespace {

bool rowOpaque(const SDL_Surface& surface, int y) {
  // Rows are pitch bytes apart, which may be more than 4 * w. In ARGB8888 alpha is the top byte of
  // the 32-bit value.
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
  for (int x = 0; x < surface.w; ++x) {
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + 4 * x, 4);
    if ((pixel >> 24) != 0xFF) return false;
  }
  return true;
}

}  // namespace

DecodedPicture decodePicture(const std::filesystem::path& path) {
  DecodedPicture out;
  const SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) return out;
  out.surface.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!out.surface) return out;
  // One step past the last row closes a run that reaches the bottom. With rows 2 to 4 opaque out
  // of 6, y = 5 records 2 and 5. Of equally long runs the first one stays.
  for (int y = 0, runStart = 0; y <= out.surface->h; ++y) {
    if (y < out.surface->h && rowOpaque(*out.surface, y)) continue;
    if (y - runStart > out.opaqueEnd - out.opaqueFirst) {
      out.opaqueFirst = runStart;
      out.opaqueEnd = y;
    }
    runStart = y + 1;
  }
  return out;
}

PictureDecoder::PictureDecoder() : worker_([this](std::stop_token stop) { work(stop); }) {}

// If the work is dropped unstarted, reading the future throws std::future_error.
std::future<DecodedPicture> PictureDecoder::decodeLater(std::filesystem::path path) {
  std::promise<DecodedPicture> promise;
  auto future = promise.get_future();
  {
    const std::lock_guard lock(mutex_);
    queue_.emplace_back(std::move(path), std::move(promise));
  }
  wake_.notify_one();
  return future;
}

void PictureDecoder::work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // The wait says whether there is work even once stopped: what is queued then is dropped.
  while (wake_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
    auto [path, promise] = std::move(queue_.front());
    queue_.pop_front();
    // Decoding runs without the lock, so decodeLater does not wait for a picture.
    lock.unlock();
    promise.set_value(decodePicture(path));
    lock.lock();
  }
}

}  // namespace glyphtale::platform
