/*
 * Turns sound names into files and starts them on the audio channels, at once or after a delay.
 * Effects, music and the random background sounds all end in play, which decides whether anything
 * is heard. Delayed starts and the random chain live in timers that call back into this object.
 */
#include "foundation/sound.hpp"

#include <algorithm>
#include <utility>

namespace glyphtale {

namespace {

std::string soundFile(std::string_view name) {
  return "sound/" + std::string(name) + ".mp3";
}

}  // namespace

Sound::Sound(platform::Runtime& runtime, platform::Audio& audio, const Options& options)
    : runtime_(runtime), audio_(audio), options_(options) {}

Sound::~Sound() {
  // The timers' callbacks hold this, so none may fire after destruction.
  for (const auto& timer : pending_) timer.cancel();
  randomTimer_.cancel();
}

void Sound::playFX(std::string_view name, FxSettings settings) {
  if (name.empty()) return;
  play(soundFile(name), settings);
}

void Sound::playButtonSound(FxSettings settings) {
  playFX("pop_effect", std::move(settings));
}

void Sound::playMusic(std::optional<std::string_view> name, MusicSettings settings) {
  // The music channel is stopped first, even if sound is off or the new music goes to another
  // channel.
  audio_.stop(kMusicChannel);
  const std::string file =
      name ? soundFile(*name) : soundFile("bg" + std::to_string(runtime_.randomInt(1, 4)));
  play(file, {.delay = settings.delay,
              .loops = settings.loops.value_or(-1),
              .channel = settings.channel != 0 ? settings.channel : kMusicChannel,
              .onComplete = std::move(settings.onComplete)});
}

void Sound::playBackgroundHum() {
  playFX("bgbg1", {.loops = -1});
}

void Sound::playRandomSoundEffect() {
  // Cancelling first keeps a single chain however often this is called.
  randomTimer_.cancel();
  if (!options_.randomBgSound || !options_.randomBgSoundRandomFactor) return;
  // The factor is cut to a whole number and kept at 1 or more, so 0.5 becomes 1 and the random
  // range stays valid.
  const int factor = std::max(1, static_cast<int>(*options_.randomBgSoundRandomFactor));
  const double pause = *options_.randomBgSound + runtime_.randomInt(1, factor);
  randomTimer_ = runtime_.timers().after(pause, [this] {
    playFX("random_bg_" + std::to_string(runtime_.randomInt(1, kRandomBgSounds)));
    // Each round sets up the next with a new pause, and goes on even while play is silent.
    playRandomSoundEffect();
  });
}

// Delayed sounds still waiting are not cancelled and will start later.
void Sound::cancelSounds(const std::set<int>& keep) {
  for (int channel = 1; channel <= platform::Audio::kChannels; ++channel) {
    if (!keep.contains(channel)) audio_.stop(channel);
  }
}

// The switch is read now: a sound asked for while it is off is never scheduled, and one that
// was scheduled plays even if the switch goes off meanwhile.
void Sound::play(const std::string& file, const FxSettings& settings) {
  if (soundStatus_ == false) return;
  // If sound is off or the file does not load, onComplete is not called.
  if (!audio_.load(file)) return;
  // Everything is captured by value, since a delayed start runs after the caller's arguments are
  // gone.
  auto start = [this, file, loops = settings.loops, channel = settings.channel,
                onComplete = settings.onComplete] {
    platform::PlayOptions play{.channel = channel, .loops = loops};
    if (onComplete) play.onComplete = [onComplete](const platform::SoundEnd&) { onComplete(); };
    audio_.play(file, platform::BaseFolder::Resource, std::move(play));
  };
  if (settings.delay <= 0.0) {
    start();
    return;
  }
  // Finished timers are dropped here, so the list does not grow with every delayed sound.
  std::erase_if(pending_, [](const auto& timer) { return !timer.isActive(); });
  pending_.push_back(runtime_.timerTransitionManager().after(settings.delay, std::move(start)));
}

}  // namespace glyphtale
