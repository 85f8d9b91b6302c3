/*
 * Makes no sound but keeps a device's books: load hands out ids, start logs the play and works out
 * its end time, and isPlaying compares that time with the clock. No event marks a natural end; it
 * comes about as the clock moves on.
 */
#include "platform/audio/recording_audio_device.hpp"

#include <limits>
#include <system_error>

namespace glyphtale::platform {

std::optional<AudioDevice::SoundId> RecordingAudioDevice::load(std::string_view name,
                                                               const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) == 0) {
    return std::nullopt;
  }
  names_.emplace_back(name);
  // The id is the name's index in names_, so entries are appended and never removed.
  return static_cast<SoundId>(names_.size() - 1);
}

bool RecordingAudioDevice::start(int channel, SoundId sound, int loops) {
  if (sound < 0 || static_cast<std::size_t>(sound) >= names_.size()) return false;
  const std::string& file = names_[static_cast<std::size_t>(sound)];
  plays_.push_back({file, channel, loops, clock_.nowMs()});
  const auto it = lengthMs_.find(file);
  const double length = it != lengthMs_.end() ? it->second : defaultLengthMs_;
  // With a length of 1000 ms and loops 2 the sound ends 1000 * 3 = 3000 ms from now.
  running_[channel] = {loops < 0 ? std::numeric_limits<double>::infinity()
                                 : clock_.nowMs() + length * (loops + 1)};
  return true;
}

void RecordingAudioDevice::halt(int channel) {
  running_.erase(channel);
}

void RecordingAudioDevice::finish(int channel) {
  running_.erase(channel);
}

bool RecordingAudioDevice::isPlaying(int channel) const {
  const auto it = running_.find(channel);
  return it != running_.end() && clock_.nowMs() < it->second.endsAtMs;
}

}  // namespace glyphtale::platform
