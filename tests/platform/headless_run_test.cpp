/*
 * Runs runHeadless with a scene factory that throws, and checks that the error comes back as exit
 * code 1 with a message on stderr, and that the run's own temporary folder is gone. TMPDIR points
 * at a folder of the test's meanwhile, so only this run's leftovers can be found there.
 */
#include "platform/backend/headless/headless_run.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "support/temp_folder.hpp"

namespace glyphtale::platform {
namespace {

// The system's temporary folder, pointed at a folder of the test's while it lives.
class TemporaryFolderOfItsOwn {
 public:
  explicit TemporaryFolderOfItsOwn(const std::filesystem::path& folder) {
    // Copied at once, because setenv may invalidate the pointer. Staying empty records that the
    // variable was not set, so the destructor removes it instead of setting it to an empty string.
    if (const char* was = std::getenv("TMPDIR")) before_ = was;
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TemporaryFolderOfItsOwn() {
    if (before_) {
      ::setenv("TMPDIR", before_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }
  TemporaryFolderOfItsOwn(const TemporaryFolderOfItsOwn&) = delete;
  TemporaryFolderOfItsOwn& operator=(const TemporaryFolderOfItsOwn&) = delete;

 private:
  std::optional<std::string> before_;
};

TEST(HeadlessRun, ARunThatStopsOnAnErrorSaysWhyAndLeavesNoFolderBehind) {
  test_support::TempFolder temp;
  // Starts at a value the run does not return here, so a call that throws before the assignment
  // cannot pass for one.
  int code = -1;
  testing::internal::CaptureStderr();
  {
    const TemporaryFolderOfItsOwn redirected(temp.path());
    // Uncaught, the error would end the process without unwinding, and the folder would stay.
    EXPECT_NO_THROW(code = runHeadless({.headless = true}, [](Engine&) -> std::unique_ptr<Scene> {
                      throw std::runtime_error("the scene could not be built");
                    }));
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_NE(said.find("the run stopped: the scene could not be built"), std::string::npos) << said;
  for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("glyphtale-run-")) << entry.path();
  }
}

}  // namespace
}  // namespace glyphtale::platform
