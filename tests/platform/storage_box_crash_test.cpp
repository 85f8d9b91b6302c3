#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "platform/files/files.hpp"
#include "platform/storage/box.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using glyphtale::platform::Box;
using glyphtale::platform::Files;
using glyphtale::test_support::TempFolder;

constexpr const char* kNote = "a note written once, that must never be lost";

// Grows with n and can only be told apart from its neighbours by its whole content.
std::string payload(std::int64_t n) {
  return std::to_string(n) + ":" + std::string(static_cast<std::size_t>(n) * 24, "xyz"[n % 3]);
}

std::int64_t counterIn(const Box& box) {
  const auto value = box.retrieve("v");
  if (!value) return 0;
  const auto& text = std::get<std::string>(*value);
  return std::stoll(text.substr(0, text.find(':')));
}

// The child: stores ever larger values and reports each one once it is stored, until killed.
[[noreturn]] void writeUntilKilled(const Files& files, int reportFd) {
  auto box = Box::open(files, "snd");
  if (!box) _exit(2);
  box->enableAutomaticSaving();
  box->storeIfNew("A1", std::string(kNote));
  for (std::int64_t n = counterIn(*box) + 1;; ++n) {
    box->store("v", payload(n));
    if (write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(3);
  }
}

bool readReport(int fd, std::int64_t& n) {
  return read(fd, &n, sizeof n) == static_cast<ssize_t>(sizeof n);
}

TEST(BoxCrash, EveryKillLeavesTheLastOrTheOneBeforeLastValue) {
  TempFolder temp;
  const Files files({temp.path() / "res", temp.path() / "docs", temp.path() / "tmp"});
  const auto seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> reportsBeforeKill(1, 4);
  std::uniform_int_distribution<int> yieldsBeforeKill(0, 3000);

  constexpr int kKills = 300;
  std::int64_t confirmed = 0;
  int sawUnreported = 0;
  for (int round = 0; round < kKills; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      writeUntilKilled(files, fds[1]);
    }
    close(fds[1]);

    std::int64_t n = 0;
    for (int wanted = reportsBeforeKill(random); wanted > 0 && readReport(fds[0], n); --wanted) {
      confirmed = n;
    }
    // A random pause, without sleeping, spreads the kills over every phase of a store.
    for (int i = yieldsBeforeKill(random); i > 0; --i) sched_yield();
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
    while (readReport(fds[0], n)) confirmed = n;  // reports sent before the kill landed
    close(fds[0]);

    auto box = Box::open(files, "snd");
    ASSERT_TRUE(box.has_value());
    ASSERT_FALSE(fs::exists(temp.path() / "docs" / "snd.corrupt")) << "round " << round;
    const std::int64_t stored = counterIn(*box);
    // Killed after its report, or during the next store, which either landed whole or not at all.
    ASSERT_TRUE(stored == confirmed || stored == confirmed + 1)
        << "round " << round << ": stored " << stored << ", last confirmed " << confirmed;
    ASSERT_EQ(std::get<std::string>(*box->retrieve("v")), payload(stored));
    ASSERT_EQ(box->retrieve("A1"), glyphtale::platform::BoxValue(std::string(kNote)));
    if (stored != confirmed) ++sawUnreported;
    confirmed = stored;
  }
  RecordProperty("killedAfterUnreportedStore", sawUnreported);
}

}  // namespace
