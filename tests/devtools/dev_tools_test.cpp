/*
 * Runs the developer tools inside a started game and reads back what they write to DEBUG.txt in
 * the documents folder. Starting a test build removes the old file and schedules a check of the
 * languages; further operations append their output. The tests step the game's clock by hand, so
 * they can look at the file before and after the delayed check. The last test gets its reports
 * through the stand-alone content run instead of a game.
 */
#include "devtools/dev_tools.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/dev_tools_run.hpp"
#include "game/game_fixture.hpp"
#include "platform/files/file_io.hpp"

namespace glyphtale {
namespace {

using test_support::GameFixture;

class DevToolsTest : public GameFixture {
 protected:
  std::string reportFile() const {
    return platform::readWholeFile(documents() / "DEBUG.txt").value_or("<none>");
  }
  // The title lines of the reports in the file, in order.
  std::vector<std::string> titles() const {
    std::vector<std::string> found;
    const std::string text = reportFile();
    const std::string frame = "\n" + std::string(46, '-') + "\n";
    for (std::size_t at = text.find(frame); at != std::string::npos;
         at = text.find(frame, at + 1)) {
      // A frame line opens and closes a report. After an opening frame comes the title; after a
      // closing one comes the line break of the next report or the end of the file, so the title
      // is empty and is skipped.
      const std::size_t start = at + frame.size();
      const std::string title = text.substr(start, text.find('\n', start) - start);
      if (!title.empty()) found.push_back(title);
    }
    return found;
  }
};

TEST_F(DevToolsTest, OnlyATestBuildLoadsThem) {
  EXPECT_EQ(startGame(BuildKind::Release).devTools, nullptr);
  App& app = startGame(BuildKind::Test);
  ASSERT_NE(app.devTools, nullptr);
  // In its place: after the share helpers, which come after the bonus actions.
  const auto& loaded = app.loadedModules();
  // The difference of the two positions must be exactly one, so a module loaded between them fails
  // the test.
  EXPECT_EQ(std::find(loaded.begin(), loaded.end(), "t_debug") - loaded.begin(),
            std::find(loaded.begin(), loaded.end(), "t_shareclass") - loaded.begin() + 1);
}

TEST_F(DevToolsTest, LoadStartsAFreshReportAndChecksEveryLanguageHalfASecondLater) {
  startGame(BuildKind::Test);
  EXPECT_TRUE(printed("DEBUG LOADED"));
  EXPECT_TRUE(printed("file does not exist\tNo such file or directory"));
  // One frame short of the delay nothing may be written yet; the next frame brings all six
  // reports.
  wait(DevTools::kCheckDelayMs - kFrameMs);
  EXPECT_EQ(reportFile(), "<none>");
  wait(kFrameMs);
  const std::vector<std::string> six{"Debug report: en", "Debug report: da", "Debug report: de",
                                     "Debug report: fr", "Debug report: no", "Debug report: sv"};
  EXPECT_EQ(titles(), six);
  const std::string first = reportFile();
  EXPECT_TRUE(first.starts_with("\n" + std::string(46, '-') + "\nDebug report: en\n"));
  EXPECT_TRUE(first.ends_with(std::string(46, '-') + "\n"));
  // The shipped content is clean, in the played order of this run.
  EXPECT_EQ(app->devTools->problemsFound(), 0);
  EXPECT_NE(first.find("\nContent: 300/300 (Letter combos: 300/300)\nProblems found: 0\n"),
            std::string::npos);

  // The next start removes the last run's reports.
  startGame(BuildKind::Test);
  EXPECT_TRUE(printed("file removed"));
  EXPECT_EQ(reportFile(), "<none>");
  wait(DevTools::kCheckDelayMs);
  EXPECT_EQ(titles(), six);
}

TEST_F(DevToolsTest, ReleaseCheckAppendsEveryReportAndFindsNothingInTheShippedContent) {
  App& app = startGame(BuildKind::Test);
  // Called before the delayed check is due, so the nine reports come from this call alone: six
  // languages and three general ones.
  app.devTools->releaseCheck();
  const std::vector<std::string> reports = titles();
  ASSERT_EQ(reports.size(), 9u);
  // The size check above has to stop the test on failure, or this range could begin past the end.
  EXPECT_EQ(std::vector<std::string>(reports.begin() + 6, reports.end()),
            (std::vector<std::string>{"TEXTKEYS: ", "Image report: ", "Doubles: "}));
  EXPECT_EQ(app.devTools->problemsFound(), 0);
  EXPECT_TRUE(printed("Checking file: no1 - 1"));
  // The picture report finds nothing under puzzle ids, which gives this note and leaves the
  // problem count at zero.
  EXPECT_NE(reportFile().find("No picture is named after a puzzle id"), std::string::npos);
}

TEST_F(DevToolsTest, OperationsRunByNameWithTheirLanguage) {
  App& app = startGame(BuildKind::Test);
  // The language follows the name after an equals sign. An unknown name returns false and prints a
  // message.
  EXPECT_TRUE(app.devTools->run("checkContent=de"));
  EXPECT_TRUE(app.devTools->run("generateContentFileLang=sv"));
  EXPECT_TRUE(app.devTools->run("generateCreditsFile"));
  EXPECT_FALSE(app.devTools->run("formatDisk"));
  EXPECT_TRUE(printed("no developer tool formatDisk"));
  const std::string file = reportFile();
  EXPECT_NE(file.find("\nDebug report: de\n"), std::string::npos);
  EXPECT_NE(file.find("\ncontentNames[\"sv\"] = {\n\nno1 = {\n      icons = {"), std::string::npos);
  EXPECT_NE(file.find("\nCREDITS FILE: \n"), std::string::npos);
  // Generated content has no frame line and therefore no title. No time has passed since the
  // start, so the delayed check adds none either.
  EXPECT_EQ(titles(), (std::vector<std::string>{"Debug report: de", "CREDITS FILE: "}));
}

TEST(ContentReportRun, TheShippedContentPasses) {
  test_support::TempFolder folder;
  EXPECT_EQ(runContentReport({.documents = folder.path()}), 0);
  const std::string file = platform::readWholeFile(folder.path() / "DEBUG.txt").value_or("");
  EXPECT_NE(file.find("\nDoubles: \n"), std::string::npos);
}

}  // namespace
}  // namespace glyphtale
