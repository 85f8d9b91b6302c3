#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace glyphtale::platform {

// What plays the sounds: SDL_mixer in a window, a silent recorder headless and in tests.
// Channels are numbered from 1 to Audio::kChannels.
class AudioDevice {
 public:
  using SoundId = int;

  virtual ~AudioDevice() = default;
  // Decodes a sound file; nothing when it does not load. `name` is the app's name for it.
  virtual std::optional<SoundId> load(std::string_view name, const std::filesystem::path& path) = 0;
  // Plays a loaded sound on a channel that is not playing. loops: repeats after the first play,
  // -1 until stopped.
  virtual bool start(int channel, SoundId sound, int loops) = 0;
  virtual void halt(int channel) = 0;
  virtual bool isPlaying(int channel) const = 0;
  // 0..1, over every channel.
  virtual void setVolume(double volume) = 0;
};

}  // namespace glyphtale::platform
