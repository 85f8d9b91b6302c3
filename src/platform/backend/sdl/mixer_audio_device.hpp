#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_device.hpp"
#include "platform/backend/sdl/sdl_handles.hpp"

namespace glyphtale::platform {

// Plays sounds through SDL_mixer on 32 channels. Needs SDL's audio subsystem.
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

 private:
  MixerAudioDevice() = default;
  std::vector<ChunkPtr> chunks_;  // by SoundId
};

}  // namespace glyphtale::platform
