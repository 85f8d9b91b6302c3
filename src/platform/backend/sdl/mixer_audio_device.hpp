#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/audio_device.hpp"
#include "platform/backend/sdl/sdl_handles.hpp"

namespace glyphtale::platform {

// Plays sounds through SDL_mixer on 32 channels. Needs SDL's audio subsystem. Safe to call from
// more than one thread, so that the output can close beside the rest of a quit.
class MixerAudioDevice : public AudioDevice {
 public:
  // nullptr when no audio output opens (no sound card, say): run silent then.
  static std::unique_ptr<MixerAudioDevice> open();
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  std::optional<SoundId> load(std::string_view name, const std::filesystem::path& path) override;
  bool start(int channel, SoundId sound, int loops) override;
  void halt(int channel) override;
  bool isPlaying(int channel) const override;
  void setVolume(double volume) override;

  // Stops every sound and closes the output; the device is silent afterwards. Waits for SDL's
  // audio thread, which plays out its last buffers first.
  void close();

 private:
  MixerAudioDevice() = default;
  mutable std::mutex mutex_;
  bool open_ = true;
  std::vector<ChunkPtr> chunks_;  // by SoundId
};

}  // namespace glyphtale::platform
