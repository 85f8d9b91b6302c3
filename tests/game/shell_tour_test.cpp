#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app.hpp"
#include "foundation/save_store.hpp"
#include "platform/files/file_io.hpp"
#include "support/kept_screens.hpp"
#include "support/program_environment.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale {
namespace {

// The program itself, driven by the tour script of tests/scripts, on a save whose French
// position lies past the last puzzle while the game starts in English.
TEST(ShellTour, WalksFromTheMenuThroughTheSettingsToTheCompletionScreenAndBack) {
  test_support::TempFolder temp;
  const auto documents = temp.path() / "docs";
  {
    App app({.runtime = {.folders = {.resource = GLYPHTALE_RESOURCE_DIR,
                                     .documents = documents,
                                     .temporary = temp.path() / "tmp"}},
             .environment = [](std::string_view) { return std::optional<std::string>(); },
             .console = [](std::string_view) {}});
    app.lang.set("fr");
    app.db->updateScore("arcade", 301, true);
    app.lang.set("en");
  }
  const std::string script = std::string(GLYPHTALE_SOURCE_DIR) + "/tests/scripts/shell_tour.txt";
  const std::string command =
      "cd '" + temp.path().string() + "' && " + std::string(test_support::kLocalServicesOnly) +
      "LC_ALL= LC_MESSAGES= LANG=C " + GLYPHTALE_BINARY + " --headless --documents '" +
      documents.string() + "' --script '" + script + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  for (const char* shot : {"shell-main-menu.png", "shell-settings.png", "shell-settings-fr.png",
                           "shell-completed.png", "shell-main-menu-fr.png"}) {
    EXPECT_GT(std::filesystem::file_size(temp.path() / shot), 10'000u) << shot;
    // Kept for comparing the screens of two builds pixel for pixel.
    test_support::keepScreenshot(temp.path() / shot);
  }
  // Back on a French main menu whose Play button shows the position past the end.
  const std::string tour = platform::readWholeFile(temp.path() / "tour.json").value_or("");
  EXPECT_NE(tour.find("\"Jouer\""), std::string::npos);
  EXPECT_NE(tour.find("\"301\""), std::string::npos);
  EXPECT_EQ(tour.find("\"Play\""), std::string::npos);
  EXPECT_EQ(platform::readWholeFile(documents / "s.cfg").value_or("").find("language=fr"), 0u);
}

}  // namespace
}  // namespace glyphtale
