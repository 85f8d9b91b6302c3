#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_device.hpp"
#include "platform/files/files.hpp"

namespace glyphtale::platform {

struct SoundEnd {
  int channel = 0;
  bool completed = false;  // false: stopped before it ran out
};

struct PlayOptions {
  int channel = 0;  // 1..Audio::kChannels; 0: the first free one
  int loops = 0;    // repeats after the first play; -1: until stopped
  std::function<void(const SoundEnd&)> onComplete{};
};

// The app's sound effects: files loaded once and kept, played on 32 channels. Completion
// callbacks run on the event thread, from update() (which the runtime's step calls), never
// from inside play or stop.
class Audio {
 public:
  static constexpr int kChannels = 32;

  Audio(std::shared_ptr<AudioDevice> device, const Files& files);
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // False when the file does not load (it is not tried again).
  bool load(const std::string& file, BaseFolder folder = BaseFolder::Resource);
  // The channel it plays on, or 0 when nothing plays (the file does not load, no channel is
  // free, or the channel is out of range). A sound already on the given channel is stopped.
  int play(const std::string& file, BaseFolder folder = BaseFolder::Resource,
           PlayOptions options = {});
  // 0 stops every channel.
  void stop(int channel = 0);
  bool isPlaying(int channel) const;
  // The lowest channel with nothing on it, or 0.
  int findFreeChannel() const;
  void setVolume(double volume);
  double volume() const { return volume_; }

  void update();

 private:
  struct Channel {
    bool busy = false;
    std::function<void(const SoundEnd&)> onComplete;
  };

  void end(int channel, bool completed);

  std::shared_ptr<AudioDevice> device_;
  const Files& files_;
  std::map<std::pair<BaseFolder, std::string>, std::optional<AudioDevice::SoundId>> sounds_;
  std::array<Channel, kChannels + 1> channels_{};  // [0] unused
  std::vector<std::pair<std::function<void(const SoundEnd&)>, SoundEnd>> ended_;
  double volume_ = 1.0;
};

}  // namespace glyphtale::platform
