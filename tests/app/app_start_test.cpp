/*
 * Checks what an App has done by the time its constructor returns and what remains when it is
 * destroyed or its start fails. Most tests use the fixture's start(), which destroys the previous
 * App, installs new analytics recorders and clears the captured console. The last two build the
 * App directly on a Runtime of their own, so they can go on stepping that runtime after the App is
 * gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app_fixture.hpp"
#include "foundation/save_store.hpp"
#include "foundation/usage_events.hpp"
#include "platform/audio/recording_audio_device.hpp"
#include "platform/files/file_io.hpp"

namespace glyphtale {
namespace {

using test_support::AppFixture;

class AppStart : public AppFixture {};

TEST_F(AppStart, LoadsTheModulesOfTheTableInOrder) {
  App& app = start();
  EXPECT_EQ(app.loadedModules(),
            (std::vector<std::string_view>{
                "t_sound", "t_general", "t_infoscreen", "t_morecarousel2", "t_language",
                "t_moreapps", "t_promo", "t_alertpromo", "t_vungle2", "t_pushgamethrive", "t_db",
                "t_bonuscoins", "t_coinsalert", "fbHelper", "t_shareclass", "revmobhelper",
                "t_interstitials", "content_notifications", "t_schedulednotifications"}));
  EXPECT_EQ(app.options.dbName, "snd");
}

TEST_F(AppStart, AFirstStartLeavesThePreferencesAndTheSaveBox) {
  start();
  EXPECT_TRUE(std::filesystem::exists(documents() / "s.cfg"));
  EXPECT_TRUE(std::filesystem::exists(documents() / "snd"));
}

TEST_F(AppStart, AReleaseBuildSilencesPrintFromItsFirstLineButNotPrintNow) {
  const DeviceProfile device{.uiLanguage = "fr"};  // a start that switches the language
  App& app = start(BuildKind::Release, device);
  EXPECT_EQ(app.lang.language(), "fr");
  // The switch to French gives the start something to print: the Test build below prints "Language
  // set to fr" for the same device, so an empty console here means the line was silenced.
  EXPECT_EQ(console, std::vector<std::string>{}) << "a release build printed at start";
  app.console.print("quiet");
  app.console.printNow("loud");
  EXPECT_EQ(console, std::vector<std::string>{"loud"});

  // This destroys the App that the first reference names, so only the new reference may be used
  // from here on.
  App& test = start(BuildKind::Test, device);
  EXPECT_TRUE(printed("Language set to fr"));
  console.clear();
  test.console.print("heard");
  EXPECT_EQ(console, std::vector<std::string>{"heard"});
}

TEST_F(AppStart, StartsBothAnalyticsServicesWithTheBuildsSettings) {
  // Set before start(), because the App looks the secret up through the fixture's environment
  // while it is starting.
  environment["GLYPHTALE_GAME_ANALYTICS_SECRET"] = std::string(40, 'f');
  App& app = start(BuildKind::Test, {.environment = "simulator"});
  ASSERT_EQ(sessionAnalytics->apiKeys.size(), 1u);
  EXPECT_EQ(sessionAnalytics->apiKeys[0], app.options.analyticsID);
  ASSERT_EQ(gameAnalytics->setups.size(), 1u);
  const auto& setup = gameAnalytics->setups[0];
  EXPECT_TRUE(setup.debugMode);
  EXPECT_TRUE(setup.runInSimulator);
  EXPECT_TRUE(setup.isSimulator);
  EXPECT_EQ(setup.buildName, "test");
  EXPECT_EQ(setup.gameKey, app.options.gameAnalyticsKey);
  EXPECT_EQ(setup.secretKey, std::string(40, 'f'));
  // The Test build matters here: it does print at start, so there are lines in which the secret
  // could have appeared.
  for (const std::string& line : console) {
    EXPECT_EQ(line.find(std::string(40, 'f')), std::string::npos) << line;
  }

  // start() replaces the recorder, so the first setup read below belongs to this Release start.
  // The earlier reference went with the old recorder.
  start(BuildKind::Release);
  EXPECT_FALSE(gameAnalytics->setups.at(0).debugMode);
  EXPECT_EQ(gameAnalytics->setups.at(0).buildName, "1.0");
}

TEST_F(AppStart, TheSimulatorStartsSilent) {
  EXPECT_EQ(start(BuildKind::Release, {.environment = "simulator"}).audio.volume(), 0.0);
  EXPECT_EQ(start(BuildKind::Release, {.environment = "device"}).audio.volume(), 1.0);
}

TEST_F(AppStart, RunsOnAHostsRuntimeAndAudio) {
  platform::Runtime runtime(
      {.folders = {.resource = {}, .documents = documents(), .temporary = folder.path() / "tmp"}});
  platform::Audio audio(std::make_shared<platform::RecordingAudioDevice>(runtime.clock()),
                        runtime.files());
  {
    // The inner block ends the App before the runtime and audio it borrows, which lets the checks
    // after it look at what it left on them.
    App hosted({.device = {.environment = "simulator"},
                .host = {.runtime = &runtime, .audio = &audio},
                .console = [](std::string_view) {},
                .sessionAnalytics = sessionAnalytics,
                .gameAnalytics = gameAnalytics});
    // Addresses are compared, since a copy of the host's runtime would look alike but run on its
    // own.
    EXPECT_EQ(&hosted.runtime, &runtime);
    EXPECT_EQ(&hosted.audio, &audio);
    EXPECT_EQ(audio.volume(), 0.0);
    EXPECT_TRUE(std::filesystem::exists(documents() / "snd"));
  }
  // The host's runtime goes on without the App's timers.
  runtime.step(60'000);
  // A minute of steps lets one-shot timers run out, and any repeating timer the App had left
  // behind would still be counted.
  EXPECT_EQ(runtime.timers().activeCount(), 0u);
}

TEST_F(AppStart, AStartThatStopsLeavesNothingOnAHostsRuntime) {
  // Without a documents folder the save store has nowhere to keep progress: the start stops.
  platform::Runtime runtime(
      {.folders = {.resource = {}, .documents = {}, .temporary = folder.path() / "tmp"}});
  // When a constructor throws, the object's own destructor does not run; just the members already
  // built are destroyed. The clean-up checked below must therefore come from those members.
  EXPECT_THROW(App({.host = {.runtime = &runtime},
                    .console = [](std::string_view) {},
                    .sessionAnalytics = sessionAnalytics,
                    .gameAnalytics = gameAnalytics}),
               std::runtime_error);
  // Neither the App's own audio nor its timers are left to run.
  runtime.step(60'000);
  EXPECT_EQ(runtime.timers().activeCount(), 0u);
}

}  // namespace
}  // namespace glyphtale
