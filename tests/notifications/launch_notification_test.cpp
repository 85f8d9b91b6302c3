#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files/file_io.hpp"
#include "support/program_environment.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale {
namespace {

// The program started by opening a notification that fell due while it was closed: the launch
// argument names it, and the game handles it at start. True when it was handled.
bool startedBy(const std::string& id) {
  test_support::TempFolder temp;
  const auto docs = temp.path() / "docs";
  std::filesystem::create_directories(docs);
  EXPECT_TRUE(platform::writeFileAtomically(
      docs / "notifications.json",
      R"({"pending":[{"id":"local-7","dueAt":1000,"alert":"Hint","custom":{"coins":1}}]})"));
  const auto script = temp.path() / "script.txt";
  EXPECT_TRUE(platform::writeFileAtomically(script, "wait 100\nquit\n"));
  const std::string command = std::string(test_support::kLocalServicesOnly) +
                              std::string(GLYPHTALE_BINARY) + " --headless --documents '" +
                              docs.string() + "' --notification " + id + " --script '" +
                              script.string() + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The usage events of the run are kept in the documents folder.
  bool handled = false;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(docs)) {
    if (!entry.is_regular_file()) continue;
    const std::string text = platform::readWholeFile(entry.path()).value_or("");
    handled = handled || text.find("notification_triggeredLocal") != std::string::npos;
  }
  return handled;
}

TEST(LaunchNotification, OnlyTheNotificationNamedAtLaunchIsHandledAtStart) {
  EXPECT_TRUE(startedBy("local-7"));
  EXPECT_FALSE(startedBy("local-8"));
}

}  // namespace
}  // namespace glyphtale
