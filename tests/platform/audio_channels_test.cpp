/*
 * These tests drive the audio layer through a fixture that swaps the real output for a recording
 * device, while a clock moved by hand decides when sounds run out. Each test plays short silent
 * WAV files from a temporary folder, advances time, and reads both the collected end events and
 * the device's list of plays. Channels count from 1, and 0 as a channel means nothing played. End
 * events arrive from the update call, so a test has to advance, even by 0 ms, before it looks for
 * them. The last test uses the SDL mixer device itself on SDL's dummy driver.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.hpp"
#include "platform/audio/recording_audio_device.hpp"
#include "platform/backend/sdl/mixer_audio_device.hpp"
#include "platform/time/clock.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale::platform {
namespace {

// Writes a short silent 16-bit mono WAV file.
void writeWav(const std::filesystem::path& path, int samples) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  // Two bytes per mono sample: 100 samples give 200 data bytes, so the RIFF size below is 36 + 200
  // = 236.
  const std::uint32_t bytes = static_cast<std::uint32_t>(samples) * 2;
  out << "RIFF";
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  // Bytes per second: 22050 samples of 2 bytes.
  u32(44100);
  u16(2);
  u16(16);
  out << "data";
  u32(bytes);
  out << std::string(bytes, '\0');
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeWav(temp_.path() / "sound/tile_pressed.wav", 100);
    writeWav(temp_.path() / "sound/correct_word.wav", 100);
    // The recording device is told the length: 100 makes this sound last 100 ms of clock time.
    device_->setLength("sound/correct_word.wav", 100);
  }
  // Time moves first, then update sees the new time and runs the completion callbacks that are
  // due. With 0 it only delivers ends that are already pending.
  void advance(double ms) {
    clock_.advance(ms);
    audio_.update();
  }

  // Declaration order matters, because members are built top to bottom: the folders need the
  // temporary path, the device needs the clock, and the audio object needs the device and the
  // files.
  test_support::TempFolder temp_;
  Files files_{FolderRoots{temp_.path(), temp_.path() / "docs", temp_.path() / "tmp"}};
  Clock clock_;
  std::shared_ptr<RecordingAudioDevice> device_ = std::make_shared<RecordingAudioDevice>(clock_);
  Audio audio_{device_, files_};
  std::vector<SoundEnd> ends_;
  // Replaces any callback already in the options with one that appends to ends_; channel and loops
  // pass through unchanged.
  PlayOptions recordEnd(PlayOptions o = {}) {
    o.onComplete = [this](const SoundEnd& e) { ends_.push_back(e); };
    return o;
  }
};

TEST_F(AudioTest, QuickPlaysTakeTheFirstFreeChannelsAndLoadOnce) {
  EXPECT_EQ(audio_.play("sound/tile_pressed.wav"), 1);
  EXPECT_EQ(audio_.play("sound/tile_pressed.wav"), 2);
  EXPECT_TRUE(audio_.isPlaying(1));
  EXPECT_TRUE(audio_.isPlaying(2));
  EXPECT_EQ(audio_.findFreeChannel(), 3);
  // Both plays share one load of the file.
  EXPECT_EQ(device_->loaded().size(), 1u);
  ASSERT_EQ(device_->plays().size(), 2u);
  EXPECT_EQ(device_->plays()[1].file, "sound/tile_pressed.wav");
  EXPECT_EQ(device_->plays()[1].channel, 2);
}

TEST_F(AudioTest, CompletionComesFromUpdateWhenTheSoundRunsOut) {
  const int ch = audio_.play("sound/correct_word.wav", BaseFolder::Resource, recordEnd());
  // One millisecond short of the 100 ms length, so nothing may have ended yet.
  advance(99);
  EXPECT_TRUE(ends_.empty());
  EXPECT_TRUE(audio_.isPlaying(ch));
  advance(1);
  ASSERT_EQ(ends_.size(), 1u);
  EXPECT_EQ(ends_[0].channel, ch);
  EXPECT_TRUE(ends_[0].completed);
  EXPECT_FALSE(audio_.isPlaying(ch));
}

TEST_F(AudioTest, LoopsRepeatAndEndlessLoopsRunUntilStopped) {
  // loops counts the repeats after the first run: 2 gives three runs, 3 * 100 = 300 ms, which is
  // why 299 is still silent and 300 ends it.
  audio_.play("sound/correct_word.wav", BaseFolder::Resource, recordEnd({.loops = 2}));
  audio_.play("sound/correct_word.wav", BaseFolder::Resource, recordEnd({.loops = -1}));
  advance(299);
  EXPECT_TRUE(ends_.empty());
  advance(1);
  ASSERT_EQ(ends_.size(), 1u);
  EXPECT_EQ(ends_[0].channel, 1);
  advance(100000);
  EXPECT_TRUE(audio_.isPlaying(2));
  audio_.stop(2);
  EXPECT_EQ(ends_.size(), 1u);  // callbacks never run inside stop
  advance(0);
  ASSERT_EQ(ends_.size(), 2u);
  EXPECT_FALSE(ends_[1].completed);
}

TEST_F(AudioTest, GivenChannelReplacesWhatPlaysThere) {
  audio_.play("sound/tile_pressed.wav", BaseFolder::Resource, recordEnd({.channel = 13}));
  EXPECT_EQ(audio_.play("sound/correct_word.wav", BaseFolder::Resource, {.channel = 13}), 13);
  // The displaced sound's end was queued by the second play and is reported here as not completed.
  advance(0);
  ASSERT_EQ(ends_.size(), 1u);
  EXPECT_EQ(ends_[0].channel, 13);
  EXPECT_FALSE(ends_[0].completed);
  EXPECT_EQ(device_->plays().back().file, "sound/correct_word.wav");
  // A channel number outside the valid range is refused with 0 instead of falling back to a free
  // channel.
  EXPECT_EQ(audio_.play("sound/tile_pressed.wav", BaseFolder::Resource, {.channel = 33}), 0);
  EXPECT_EQ(audio_.play("sound/tile_pressed.wav", BaseFolder::Resource, {.channel = -1}), 0);
}

TEST_F(AudioTest, StopWithoutChannelStopsAll) {
  for (int i = 0; i < 5; ++i)
    audio_.play("sound/tile_pressed.wav", BaseFolder::Resource, recordEnd());
  audio_.stop();
  advance(0);
  EXPECT_EQ(ends_.size(), 5u);
  EXPECT_EQ(audio_.findFreeChannel(), 1);
}

TEST_F(AudioTest, NoFreeChannelPlaysNothing) {
  for (int i = 1; i <= Audio::kChannels; ++i) {
    EXPECT_EQ(audio_.play("sound/tile_pressed.wav"), i);
  }
  EXPECT_EQ(audio_.findFreeChannel(), 0);
  EXPECT_EQ(audio_.play("sound/tile_pressed.wav"), 0);
  EXPECT_EQ(device_->plays().size(), static_cast<std::size_t>(Audio::kChannels));
}

TEST_F(AudioTest, MissingFilePlaysNothingAndIsReportedOnce) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(audio_.play("sound/none.mp3"), 0);
  EXPECT_EQ(audio_.play("sound/none.mp3"), 0);
  // A path that climbs out of its folder fails like a missing file, with its own single report.
  EXPECT_EQ(audio_.play("../escape.wav"), 0);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "audio: cannot load sound/none.mp3\naudio: cannot load ../escape.wav\n");
  EXPECT_TRUE(device_->plays().empty());
}

TEST_F(AudioTest, CallbackMayPlayTheNextSound) {
  PlayOptions chain;
  // By the time the callback runs, the finished sound has given up channel 1, so the next sound
  // takes it. The second one ends at 200 ms and records the only entry in ends_.
  chain.onComplete = [this](const SoundEnd&) {
    audio_.play("sound/correct_word.wav", BaseFolder::Resource, recordEnd());
  };
  audio_.play("sound/correct_word.wav", BaseFolder::Resource, std::move(chain));
  advance(100);
  EXPECT_TRUE(audio_.isPlaying(1));
  advance(100);
  EXPECT_EQ(ends_.size(), 1u);
  EXPECT_EQ(device_->plays().size(), 2u);
}

TEST_F(AudioTest, VolumeIsClampedAndReachesTheDevice) {
  audio_.setVolume(0.25);
  EXPECT_DOUBLE_EQ(device_->volume(), 0.25);
  audio_.setVolume(7);
  EXPECT_DOUBLE_EQ(audio_.volume(), 1.0);
  audio_.setVolume(-1);
  EXPECT_DOUBLE_EQ(device_->volume(), 0.0);
}

TEST(MixerAudio, PlaysAndHaltsOnTheDummyOutput) {
  // Must be set before the subsystem starts, since SDL picks its audio driver during
  // initialisation.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
  {
    test_support::TempFolder temp;
    // Five seconds of samples at 22050 Hz, long enough that the sound cannot run out before the
    // checks below.
    writeWav(temp.path() / "long.wav", 22050 * 5);
    auto device = MixerAudioDevice::open();
    ASSERT_NE(device, nullptr);
    EXPECT_FALSE(device->load("x", temp.path() / "none.wav").has_value());
    const auto sound = device->load("long.wav", temp.path() / "long.wav");
    ASSERT_TRUE(sound.has_value());
    ASSERT_TRUE(device->start(32, *sound, 0));
    EXPECT_TRUE(device->isPlaying(32));
    EXPECT_FALSE(device->isPlaying(1));
    device->halt(32);
    EXPECT_FALSE(device->isPlaying(32));
  }
  // The block above has already destroyed the device, so nothing still uses SDL audio when it
  // shuts down.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
}  // namespace glyphtale::platform
