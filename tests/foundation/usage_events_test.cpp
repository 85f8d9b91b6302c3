/*
 * Checks how usage events are named and where they go, and how the JSON and file helpers answer
 * for good and bad input. An event goes to the analytics recorder in a release build and to the
 * console in a test build or when there is no analytics service. The file helpers are given the
 * same events object, so their reports end up in the same recorder. Each test gets its own
 * temporary folder with separate places for resources and documents.
 */
#include "foundation/usage_events.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/json_files.hpp"
#include "platform/files/file_io.hpp"
#include "platform/services/analytics_recorder.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale {
namespace {

// The order of the members matters, since they are built from top to bottom: events needs the
// options, recorder and console, and json needs the files, console and events.
class UsageEventsTest : public ::testing::Test {
 protected:
  test_support::TempFolder folder;
  platform::Files files{
      {.resource = folder.path() / "res", .documents = folder.path() / "docs", .temporary = {}}};
  std::vector<std::string> lines;
  Console console{[this](std::string_view line) { lines.emplace_back(line); }};
  Options options;
  platform::RecordingSessionAnalytics analytics;
  UsageEvents events{options, &analytics, console};
  JsonFiles json{files, console, events};
};

TEST_F(UsageEventsTest, AReleaseBuildSendsCategoryUnderscoreAction) {
  EXPECT_TRUE(events.trackEvent("wonWord", "game"));
  EXPECT_EQ(analytics.events, std::vector<std::string>{"game_wonWord"});
  EXPECT_TRUE(lines.empty());
}

TEST_F(UsageEventsTest, ATestBuildPrintsTheNameInstead) {
  // Changed after events was built and still obeyed, so the build kind is read when an event is
  // tracked.
  options.releaseBuild = false;
  EXPECT_TRUE(events.trackEvent("wonWord", "game"));
  EXPECT_TRUE(analytics.events.empty());
  EXPECT_EQ(lines, std::vector<std::string>{"game_wonWord"});
}

TEST_F(UsageEventsTest, WithoutAnActionNothingIsSent) {
  // An empty action is refused with false, and nothing is printed in place of the event.
  EXPECT_FALSE(events.trackEvent("", "game"));
  EXPECT_TRUE(analytics.events.empty());
  EXPECT_TRUE(lines.empty());
}

TEST_F(UsageEventsTest, WithoutTheServiceTheNameGoesToTheConsole) {
  // A null service is allowed: even with the release options the name is printed, and the call
  // still reports success.
  UsageEvents unserved(options, nullptr, console);
  EXPECT_TRUE(unserved.trackEvent("opened", "promo"));
  EXPECT_EQ(lines, std::vector<std::string>{"promo_opened"});
}

TEST_F(UsageEventsTest, GetJsonDecodesTextOrAResourceFileAndNeverFails) {
  ASSERT_TRUE(platform::writeFileAtomically(folder.path() / "res" / "doc.json", R"({"a": 1})"));
  EXPECT_EQ(json.getJson(R"({"a": [1, 2]})", true), nlohmann::json::parse(R"({"a": [1, 2]})"));
  EXPECT_EQ(lines.back(), "Parsed JSON correctly!");
  EXPECT_EQ(json.getJson("doc.json", false), nlohmann::json::parse(R"({"a": 1})"));
  // Bad text and files that cannot be read end alike: no value and the same console line, without
  // an exception.
  for (const auto& [value, isText] : std::vector<std::pair<std::string, bool>>{
           {"{", true}, {"", true}, {"missing.json", false}, {"../doc.json", false}}) {
    EXPECT_EQ(json.getJson(value, isText), std::nullopt) << value;
    EXPECT_EQ(lines.back(), "Error parsing JSON") << value;
  }
}

TEST_F(UsageEventsTest, JsonFileReadsAWholeFileOfAFolder) {
  ASSERT_TRUE(files.write("cache.cfg", platform::BaseFolder::Documents, "line 1\nline 2"));
  EXPECT_EQ(json.jsonFile("cache.cfg", platform::BaseFolder::Documents), "line 1\nline 2");
  // Called without a folder, the lookup does not search the documents, so the file just read is
  // not found.
  EXPECT_EQ(json.jsonFile("cache.cfg"), std::nullopt);
}

TEST_F(UsageEventsTest, CheckIfFileExistsReportsEachAnswer) {
  ASSERT_TRUE(files.write("p.png", platform::BaseFolder::Documents, "png"));
  // A folder of that name exists, yet the check below answers no, because only files count.
  std::filesystem::create_directories(folder.path() / "docs" / "folder");
  EXPECT_TRUE(json.checkIfFileExists("p.png", platform::BaseFolder::Documents));
  EXPECT_FALSE(json.checkIfFileExists("p.png"));
  EXPECT_FALSE(json.checkIfFileExists("folder", platform::BaseFolder::Documents));
  EXPECT_FALSE(json.checkIfFileExists("../docs/p.png"));
  // One event per call, in call order: a single hit followed by three misses.
  EXPECT_EQ(
      analytics.events,
      (std::vector<std::string>{"filehandling_FileExists", "filehandling_FileDoesNOTExist",
                                "filehandling_FileDoesNOTExist", "filehandling_FileDoesNOTExist"}));
}

}  // namespace
}  // namespace glyphtale
