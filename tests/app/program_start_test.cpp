#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/text_tables.hpp"
#include "platform/files/file_io.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale {
namespace {

// The program, started headless as a player's system would start it.
int runProgram(const test_support::TempFolder& temp, const std::string& locale) {
  const auto script = temp.path() / "script.txt";
  EXPECT_TRUE(platform::writeFileAtomically(script, "wait 100\nquit\n"));
  const std::string command = "LC_ALL= LC_MESSAGES= LANG='" + locale + "' " +
                              std::string(GLYPHTALE_BINARY) + " --headless --documents '" +
                              (temp.path() / "docs").string() + "' --script '" + script.string() +
                              "' 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProgramStart, AFirstStartOnAFrenchSystemKeepsTheChoiceBesideTheSaveBox) {
  ASSERT_TRUE(builtInTextTables().contains("fr")) << "no French table";
  test_support::TempFolder temp;
  ASSERT_EQ(runProgram(temp, "fr_FR.UTF-8"), 0);
  EXPECT_EQ(platform::readWholeFile(temp.path() / "docs" / "s.cfg"), "language=fr\n");
  EXPECT_TRUE(std::filesystem::exists(temp.path() / "docs" / "snd"));
  // The choice stays when the system's language changes.
  ASSERT_EQ(runProgram(temp, "de_DE.UTF-8"), 0);
  EXPECT_EQ(platform::readWholeFile(temp.path() / "docs" / "s.cfg"), "language=fr\n");
}

}  // namespace
}  // namespace glyphtale
