/*
 * Maps the app's sounds to device channels and turns their ends into callbacks. Playing loads the
 * file through a cache, picks a channel and starts the device; an end, by stop or by running out,
 * frees the channel and queues its callback. The queue is emptied in update, which has to run
 * regularly, since a channel whose sound ran out stays busy until then.
 */
#include "platform/audio/audio.hpp"

#include <algorithm>
#include <cmath>

#include "platform/runtime/log.hpp"

namespace glyphtale::platform {

Audio::Audio(std::shared_ptr<AudioDevice> device, const Files& files)
    : device_(std::move(device)), files_(files) {}

bool Audio::load(const std::string& file, BaseFolder folder) {
  auto key = std::make_pair(folder, file);
  if (auto it = sounds_.find(key); it != sounds_.end()) return it->second.has_value();
  std::optional<AudioDevice::SoundId> sound;
  if (const auto path = files_.pathFor(file, folder)) sound = device_->load(file, *path);
  if (!sound) logLine("audio: cannot load " + file);
  sounds_.emplace(std::move(key), sound);
  return sound.has_value();
}

int Audio::play(const std::string& file, BaseFolder folder, PlayOptions options) {
  if (!load(file, folder)) return 0;
  int channel = options.channel;
  if (channel == 0) channel = findFreeChannel();
  // Also catches the 0 of a search that found no free channel, which stop would take as every
  // channel.
  if (channel < 1 || channel > kChannels) return 0;
  if (channels_[channel].busy) stop(channel);
  const int loops = std::max(-1, options.loops);
  if (!device_->start(channel, *sounds_.at({folder, file}), loops)) return 0;
  channels_[channel] = {true, std::move(options.onComplete)};
  return channel;
}

void Audio::end(int channel, bool completed) {
  Channel& c = channels_[channel];
  c.busy = false;
  if (c.onComplete) ended_.emplace_back(std::move(c.onComplete), SoundEnd{channel, completed});
  // A moved-from std::function has no specified state, so it is emptied explicitly.
  c.onComplete = nullptr;
}

void Audio::stop(int channel) {
  for (int ch = 1; ch <= kChannels; ++ch) {
    if (channel != 0 && ch != channel) continue;
    if (!channels_[ch].busy) continue;
    device_->halt(ch);
    end(ch, false);
  }
}

bool Audio::isPlaying(int channel) const {
  return channel >= 1 && channel <= kChannels && channels_[channel].busy;
}

int Audio::findFreeChannel() const {
  for (int ch = 1; ch <= kChannels; ++ch) {
    if (!channels_[ch].busy) return ch;
  }
  return 0;
}

void Audio::setVolume(double volume) {
  // NaN is handled first because std::clamp would not bring it into range; 1.7 becomes 1.0.
  volume_ = std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
  device_->setVolume(volume_);
}

void Audio::update() {
  for (int ch = 1; ch <= kChannels; ++ch) {
    // Stopped channels are no longer busy, so they are not reported a second time as completed.
    if (channels_[ch].busy && !device_->isPlaying(ch)) end(ch, true);
  }
  // Callbacks may play or stop again; what they end is reported at the next update.
  for (auto& [callback, event] : std::exchange(ended_, {})) callback(event);
}

}  // namespace glyphtale::platform
