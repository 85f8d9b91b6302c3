#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_device.hpp"
#include "platform/time/clock.hpp"

namespace glyphtale::platform {

struct PlayRecord {
  std::string file{};  // as the app named it, e.g. "sound/tile_pressed.mp3"
  int channel = 0;
  int loops = 0;
  double atMs = 0.0;
};

// A silent audio device that writes down what was played, for headless runs and tests. A sound
// lasts its set length (lengthMs by default) on the run's clock, times its plays; tests can
// also end one at once with finish.
class RecordingAudioDevice : public AudioDevice {
 public:
  explicit RecordingAudioDevice(const Clock& clock, double lengthMs = 1000.0)
      : clock_(clock), defaultLengthMs_(lengthMs) {}

  void setLength(const std::string& file, double ms) { lengthMs_[file] = ms; }
  void finish(int channel);

  const std::vector<PlayRecord>& plays() const { return plays_; }
  // Every sound that loaded, by SoundId.
  const std::vector<std::string>& loaded() const { return names_; }
  double volume() const { return volume_; }

  std::optional<SoundId> load(std::string_view name, const std::filesystem::path& path) override;
  bool start(int channel, SoundId sound, int loops) override;
  void halt(int channel) override;
  bool isPlaying(int channel) const override;
  void setVolume(double volume) override { volume_ = volume; }

 private:
  struct Running {
    double endsAtMs = 0.0;  // infinite for endless loops
  };

  const Clock& clock_;
  double defaultLengthMs_;
  std::map<std::string, double> lengthMs_;
  std::vector<std::string> names_;  // by SoundId
  std::vector<PlayRecord> plays_;
  std::map<int, Running> running_;
  double volume_ = 1.0;
};

}  // namespace glyphtale::platform
