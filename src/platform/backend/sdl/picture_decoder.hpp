#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/backend/sdl/sdl_handles.hpp"

namespace glyphtale::platform {

// A picture file decoded into ARGB8888 pixels, with the longest run of rows in which every pixel
// is at full alpha (first row, one past the last; empty when there is none).
struct DecodedPicture {
  SurfacePtr surface;  // null when the file does not decode
  int opaqueFirst = 0;
  int opaqueEnd = 0;
};

DecodedPicture decodePicture(const std::filesystem::path& path);

// Decodes pictures ahead of their use on a thread of its own, so that the event thread only
// uploads them. Work asked for and not started yet is dropped when the decoder goes.
class PictureDecoder {
 public:
  PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  std::future<DecodedPicture> decodeLater(std::filesystem::path path);

 private:
  void work(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::pair<std::filesystem::path, std::promise<DecodedPicture>>> queue_;
  std::jthread worker_;  // last: it stops and joins before the queue goes
};

}  // namespace glyphtale::platform
