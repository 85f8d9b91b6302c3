/*
 * Runs the built program as a child process through the shell and judges it by its exit code, the
 * files it leaves and what it writes to stderr. Both helpers write a script that waits briefly and
 * quits, so that a run ends by itself. runProgram() chooses the system language and a documents
 * folder and discards stderr, while runQuietly() takes free arguments and keeps stderr for the
 * caller.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/text_tables.hpp"
#include "platform/files/file_io.hpp"
#include "support/program_environment.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale {
namespace {

// The program, started headless as a player's system would start it.
int runProgram(const test_support::TempFolder& temp, const std::string& locale) {
  const auto script = temp.path() / "script.txt";
  EXPECT_TRUE(platform::writeFileAtomically(script, "wait 100\nquit\n"));
  // LC_ALL and LC_MESSAGES outrank LANG, so they are emptied; a value from the shell that runs the
  // tests would otherwise decide the language. The single quotes keep paths with spaces in one
  // piece.
  const std::string command =
      std::string(test_support::kLocalServicesOnly) + "LC_ALL= LC_MESSAGES= LANG='" + locale +
      "' " + std::string(GLYPHTALE_BINARY) + " --headless --documents '" +
      (temp.path() / "docs").string() + "' --script '" + script.string() + "' 2>/dev/null";
  // std::system() returns a wait status, not the exit code: on Linux an exit code of 1 comes back
  // as 256. A run that did not exit normally is given as -1, which equals no code the tests
  // expect.
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProgramStart, AFirstStartOnAFrenchSystemKeepsTheChoiceBesideTheSaveBox) {
  ASSERT_TRUE(builtInTextTables().contains("fr")) << "no French table";
  test_support::TempFolder temp;
  ASSERT_EQ(runProgram(temp, "fr_FR.UTF-8"), 0);
  // The start-up's promo checks and the carousel stamp their times beside it.
  EXPECT_TRUE(platform::readWholeFile(temp.path() / "docs" / "s.cfg")
                  .value_or("")
                  .starts_with("language=fr\n"));
  EXPECT_TRUE(std::filesystem::exists(temp.path() / "docs" / "snd"));
  // The choice stays when the system's language changes.
  ASSERT_EQ(runProgram(temp, "de_DE.UTF-8"), 0);
  EXPECT_TRUE(platform::readWholeFile(temp.path() / "docs" / "s.cfg")
                  .value_or("")
                  .starts_with("language=fr\n"));
}

// The program, headless with a script that does nothing; what it says goes to `said`.
int runQuietly(const test_support::TempFolder& temp, const std::string& arguments,
               std::string* said) {
  const auto script = temp.path() / "script.txt";
  EXPECT_TRUE(platform::writeFileAtomically(script, "wait 100\nquit\n"));
  const auto stderrFile = temp.path() / "stderr.txt";
  // TMPDIR points into the test's own folder, so a temporary folder the program forgot would be
  // found there.
  const std::string command = std::string(test_support::kLocalServicesOnly) + "TMPDIR='" +
                              temp.path().string() + "' " + std::string(GLYPHTALE_BINARY) +
                              " --headless " + arguments + " --script '" + script.string() +
                              "' 2>'" + stderrFile.string() + "'";
  const int status = std::system(command.c_str());
  *said = platform::readWholeFile(stderrFile).value_or("");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProgramStart, ARunLeavesNoFolderOfItsOwnBehind) {
  test_support::TempFolder temp;
  std::string said;
  ASSERT_EQ(runQuietly(temp, "", &said), 0) << said;
  // The script and the captured stderr lie in this folder too, so the check goes by the name's
  // prefix and does not expect an empty folder.
  for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("glyphtale-run-")) << entry.path();
  }
}

TEST(ProgramStart, ADocumentsFolderThatCannotBeMadeEndsTheRunSayingWhy) {
  test_support::TempFolder temp;
  ASSERT_TRUE(platform::writeFileAtomically(temp.path() / "file", "in the way"));
  // A plain file stands at the first path itself and in the place of the second path's parent, so
  // a folder can be made at neither.
  for (const char* folder : {"file", "file/documents"}) {
    SCOPED_TRACE(folder);
    std::string said;
    const std::string path = (temp.path() / folder).string();
    EXPECT_EQ(runQuietly(temp, "--documents '" + path + "'", &said), 1);
    EXPECT_NE(said.find("cannot make the documents folder " + path), std::string::npos) << said;
  }
}

}  // namespace
}  // namespace glyphtale
