/*
 * Plays effects, music and random background sounds through the app's Sound and looks at what
 * reached the audio layer. Time moves only through step(), so delays and pauses can be checked to
 * the millisecond. The last tests drive the sound button by touch and follow its choice from the
 * saved property to the switch and back to the preferences file.
 */
#include "foundation/sound.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/sound_button.hpp"
#include "foundation/ui_fixture.hpp"

namespace glyphtale {
namespace {

using platform::TouchPhase;

class SoundTest : public test_support::UiFixture {
 protected:
  void SetUp() override {
    addSounds({"win_screen", "pop_effect", "buttonpress", "bg1", "bg2", "bg3", "bg4", "bgbg1"});
    // One file for each number up to the limit, so whichever random sound is drawn has a file to
    // play.
    for (int i = 1; i <= Sound::kRandomBgSounds; ++i) addSounds({"random_bg_" + std::to_string(i)});
    start();
  }
  Sound& sound() { return *app->sound; }
};

struct SwitchCase {
  const char* name;
  std::optional<bool> atCall;
  std::optional<bool> meanwhile;
  bool plays;
};

class SoundSwitch : public SoundTest, public ::testing::WithParamInterface<SwitchCase> {};

// The switch counts when the sound is asked for, not when a delayed one starts.
TEST_P(SoundSwitch, IsReadAtTheCall) {
  const SwitchCase& c = GetParam();
  // The sound is due at 1000 ms and the switch changes at 500. Nothing may have played at 900; at
  // 1100 the result must follow the setting at the time of the call. An unset switch counts as on.
  app->sound->setSoundStatus(c.atCall);
  sound().playFX("win_screen", {.delay = 1000});
  step(500);
  app->sound->setSoundStatus(c.meanwhile);
  step(400);
  EXPECT_TRUE(played().empty());
  step(200);
  EXPECT_EQ(played().size(), c.plays ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundSwitch,
                         ::testing::Values(SwitchCase{"offThenOn", false, true, false},
                                           SwitchCase{"onThenOff", true, false, true},
                                           SwitchCase{"unsetThenOff", std::nullopt, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundTest, NothingPlaysWhileTheSwitchIsOff) {
  app->sound->setSoundStatus(false);
  sound().playFX("win_screen");
  sound().playButtonSound();
  sound().playMusic("bg1");
  step();
  EXPECT_TRUE(played().empty());
}

TEST_F(SoundTest, DelayedSoundsGoWithTheManagersTimers) {
  sound().playFX("win_screen", {.delay = 1000});
  step(500);
  // A delayed sound waits as a timer in this manager, so cancelling all of its timers drops the
  // sound. The steps reach 1500 ms, well past the 1000 ms delay.
  app->runtime.timerTransitionManager().cancelAll();
  step(1000);
  EXPECT_TRUE(played().empty());
}

TEST_F(SoundTest, QuickPlaysTakeTwoFreeChannelsAndReportTheirEnd) {
  int ended = 0;
  sound().playFX("win_screen", {.onComplete = [&] { ++ended; }});
  sound().playButtonSound();
  step();
  ASSERT_EQ(sounds->plays().size(), 2u);
  EXPECT_NE(sounds->plays()[0].channel, sounds->plays()[1].channel);
  EXPECT_EQ(sounds->plays()[1].file, "sound/pop_effect.mp3");
  // Long enough for both sounds to finish. The counter stops at 1 because only the first was given
  // a callback.
  step(1100);
  EXPECT_EQ(ended, 1);
}

TEST_F(SoundTest, MusicRepeatsOnItsChannelAndReplacesWhatPlaysThere) {
  sound().playMusic("bg2");
  sound().playMusic();
  step();
  ASSERT_EQ(sounds->plays().size(), 2u);
  for (const auto& play : sounds->plays()) {
    EXPECT_EQ(play.channel, Sound::kMusicChannel);
    EXPECT_EQ(play.loops, -1);
  }
  // Without a name one of bg1 to bg4 is drawn, so only the pattern is fixed. bgbg1 was added as
  // well and must not turn up here.
  EXPECT_THAT(sounds->plays()[1].file, ::testing::MatchesRegex("sound/bg[1-4]\\.mp3"));
  EXPECT_TRUE(app->audio.isPlaying(Sound::kMusicChannel));
}

TEST_F(SoundTest, RandomBackgroundSoundsWaitForTheirSettings) {
  sound().playRandomSoundEffect();
  step(60'000);
  EXPECT_TRUE(played().empty());

  // The same sounds with both pause settings given.
  Options paused = app->options;
  paused.randomBgSound = 1000;
  paused.randomBgSoundRandomFactor = 500;
  // A second Sound on the same runtime and audio, with its own changed copy of the options, so the
  // app's settings stay as they were.
  Sound withPauses(app->runtime, app->audio, paused);
  withPauses.playRandomSoundEffect();
  step(1000);
  EXPECT_TRUE(played().empty());
  // The pause is the fixed 1000 ms plus a random part of up to 500. Nothing has played after 1000,
  // and by 1501 the first sound must have, whatever was drawn.
  step(501);
  ASSERT_EQ(played().size(), 1u);
  EXPECT_THAT(played()[0], ::testing::MatchesRegex("sound/random_bg_([1-9]|1[0-4])\\.mp3"));
  // A new pause starts after each sound. Another 1501 ms covers the longest one, so the second
  // sound is due by then.
  step(1501);
  EXPECT_EQ(played().size(), 2u);
}

TEST_F(SoundTest, CancelSoundsKeepsTheChannelsAskedFor) {
  sound().playBackgroundHum();
  sound().playMusic("bg1");
  step();
  // The list names the channels to spare, not the ones to stop.
  sound().cancelSounds({Sound::kMusicChannel});
  EXPECT_FALSE(app->audio.isPlaying(1));
  EXPECT_TRUE(app->audio.isPlaying(Sound::kMusicChannel));
}

// A file that cannot be opened gives an empty string, so a search in the result fails instead of
// throwing.
std::string preferencesFile(const std::filesystem::path& documents) {
  std::ifstream in(documents / "s.cfg");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(SoundTest, TheSoundButtonTakesTheSavedChoiceAndSavesEachToggle) {
  // Saved before the button is created, because that is when the choice is read and passed on to
  // the switch.
  app->propertyBag.setProperty("sound", PropertyValue{false});
  auto button = createSoundButton(app->ui);
  app->runtime.root()->insert(button);
  EXPECT_EQ(app->sound->soundStatus(), false);
  EXPECT_TRUE(button->soundOff->isVisible());
  EXPECT_FALSE(button->soundOn->isVisible());

  touch(TouchPhase::Began, 28, 28);
  // The button moves down 2 units while pressed and returns on release. The switch is checked only
  // after the release.
  EXPECT_EQ(button->y(), 2.0);
  touch(TouchPhase::Ended, 28, 28);
  EXPECT_EQ(button->y(), 0.0);
  EXPECT_EQ(app->sound->soundStatus(), true);
  EXPECT_TRUE(button->soundOn->isVisible());
  EXPECT_NE(preferencesFile(folder.path() / "documents").find("sound=true"), std::string::npos);
  // The click is heard although sound was off when the touch began, so the switch is set before
  // the click is played.
  EXPECT_EQ(played(), std::vector<std::string>{"sound/buttonpress.mp3"});

  tap(28, 28);
  EXPECT_EQ(app->sound->soundStatus(), false);
  EXPECT_EQ(played().size(), 1u);  // switched off: its own click is not heard
}

TEST_F(SoundTest, TheSoundButtonWithoutASavedChoiceSwitchesSoundOn) {
  // A text where a boolean belongs is treated like no saved choice. The returned button is not
  // needed, as creating it already sets the switch.
  app->propertyBag.setProperty("sound", PropertyValue{std::string("maybe")});
  createSoundButton(app->ui);
  EXPECT_EQ(app->sound->soundStatus(), true);
}

}  // namespace
}  // namespace glyphtale
