#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/options.hpp"
#include "platform/audio/audio.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale {

// How one sound is played. Zero channel: the first free one.
struct FxSettings {
  double delay = 0.0;  // ms; a delayed sound waits on the timer-and-transition manager
  int loops = 0;       // repeats after the first play; -1: until stopped
  int channel = 0;
  std::function<void()> onComplete{};
};

// Music repeats until stopped unless told otherwise, on the music channel unless given one.
struct MusicSettings {
  double delay = 0.0;
  std::optional<int> loops{};
  int channel = 0;
  std::function<void()> onComplete{};
};

// The game's sound effects by name ("sound/" + name + ".mp3"), under the player's sound switch
// (`soundStatus`), which is read when a sound is asked for.
class Sound {
 public:
  static constexpr int kMusicChannel = 13;
  static constexpr int kRandomBgSounds = 14;

  Sound(platform::Runtime& runtime, platform::Audio& audio, const Options& options);
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // An empty name plays nothing.
  void playFX(std::string_view name, FxSettings settings = {});
  void playButtonSound(FxSettings settings = {});
  // Stops the music channel first; without a name one of bg1 to bg4 at random.
  void playMusic(std::optional<std::string_view> name = std::nullopt, MusicSettings settings = {});
  void playBackgroundHum();
  // One of the random background sounds after a random pause, again and again; plays nothing
  // until both pause settings of `options` are set.
  void playRandomSoundEffect();
  // Stops every channel but those in `keep`.
  void cancelSounds(const std::set<int>& keep = {});

  // The sound switch: only false silences; unset until a sound toggle reads the preference.
  std::optional<bool> soundStatus() const { return soundStatus_; }
  void setSoundStatus(std::optional<bool> on) { soundStatus_ = on; }

 private:
  void play(const std::string& file, const FxSettings& settings);

  platform::Runtime& runtime_;
  platform::Audio& audio_;
  const Options& options_;
  // Delayed plays and the random-sound timer refer to this object; they go with it.
  std::vector<platform::TimerHandle> pending_;
  platform::TimerHandle randomTimer_;
  std::optional<bool> soundStatus_{};
};

}  // namespace glyphtale
