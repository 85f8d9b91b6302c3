/*
 * Passes calls on to SDL_mixer under one mutex and looks at open_ first, so that a call arriving
 * after close reports failure or does nothing. open makes a device only once the output runs, load
 * hands out the index of a chunk as its SoundId, and start plays by that index.
 */
#include "platform/backend/sdl/mixer_audio_device.hpp"

#include <cmath>

#include "platform/audio/audio.hpp"
#include "platform/runtime/log.hpp"

namespace glyphtale::platform {

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open() {
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  // Buffers of 512 frames (12 ms): a sound starts soon after it is asked for, and closing, which
  // lets SDL's audio thread play out two buffers, waits 23 ms.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
    Mix_Quit();
    logLine(std::string("audio: no output, running silent: ") + Mix_GetError());
    return nullptr;
  }
  Mix_AllocateChannels(Audio::kChannels);
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

MixerAudioDevice::~MixerAudioDevice() {
  close();
}

void MixerAudioDevice::close() {
  const std::lock_guard lock(mutex_);
  // Makes a second close harmless: the destructor calls it again after an explicit one.
  if (!open_) return;
  open_ = false;
  // Playing channels read from the chunks, so they stop before the chunks are freed.
  Mix_HaltChannel(-1);
  chunks_.clear();  // before the device closes
  Mix_CloseAudio();
  Mix_Quit();
}

std::optional<AudioDevice::SoundId> MixerAudioDevice::load(std::string_view,
                                                           const std::filesystem::path& path) {
  const std::lock_guard lock(mutex_);
  if (!open_) return std::nullopt;
  ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
  if (!chunk) return std::nullopt;
  chunks_.push_back(std::move(chunk));
  // Chunks are removed only in close, so an index stays good while the device is open. A failed
  // load uses up no id.
  return static_cast<SoundId>(chunks_.size() - 1);
}

bool MixerAudioDevice::start(int channel, SoundId sound, int loops) {
  const std::lock_guard lock(mutex_);
  if (!open_) return false;
  if (sound < 0 || static_cast<std::size_t>(sound) >= chunks_.size()) return false;
  // Channels count from 1 here and from 0 in SDL_mixer. A channel of 0 would become -1, which
  // means any free channel here and every channel in Mix_HaltChannel.
  return Mix_PlayChannel(channel - 1, chunks_[static_cast<std::size_t>(sound)].get(), loops) >= 0;
}

void MixerAudioDevice::halt(int channel) {
  const std::lock_guard lock(mutex_);
  if (open_) Mix_HaltChannel(channel - 1);
}

bool MixerAudioDevice::isPlaying(int channel) const {
  const std::lock_guard lock(mutex_);
  return open_ && Mix_Playing(channel - 1) != 0;
}

void MixerAudioDevice::setVolume(double volume) {
  const std::lock_guard lock(mutex_);
  // A volume of 0.5 gives 64 of 128.
  if (open_) Mix_MasterVolume(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace glyphtale::platform
