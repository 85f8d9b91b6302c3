/*
 * Saves screen captures under file names not yet taken and finds the folder they belong in.
 * PhotoLibrary settles the folder and name, while the drawing itself is left to the function it
 * was given. userPicturesFolder goes from the cheapest source to the dearest, starting a child
 * process only when the environment gives no absolute path.
 */
#include "platform/backend/photo_library.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <system_error>

extern char** environ;

namespace glyphtale::platform {

namespace fs = std::filesystem;

namespace {

// What `xdg-user-dir PICTURES` prints, without its line break; empty when it cannot run.
std::string xdgUserDirPictures() {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  posix_spawn_file_actions_t actions;
  // These steps run in the child: its standard output becomes the pipe's write end, then both
  // original descriptors are closed.
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  std::array<char*, 3> argv{const_cast<char*>("xdg-user-dir"), const_cast<char*>("PICTURES"),
                            nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "xdg-user-dir", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  std::string out;
  if (spawned == 0) {
    std::array<char, 512> buffer{};
    // read reports the end only once every write end is closed, which is why the parent closed its
    // own copy before this loop.
    for (;;) {
      const ssize_t n = ::read(pipeEnds[0], buffer.data(), buffer.size());
      if (n < 0 && errno == EINTR) continue;
      // Tested before appending, so at most 4096 + 512 = 4608 bytes are kept.
      if (n <= 0 || out.size() > 4096) break;
      out.append(buffer.data(), static_cast<std::size_t>(n));
    }
  }
  ::close(pipeEnds[0]);
  int status = 0;
  // waitpid is reached only when the child started; it also reaps the child, so no zombie stays
  // behind.
  if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return {};
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

std::string timeStamp(double wallSeconds) {
  // floor goes to the earlier second before 1970 too: -0.5 becomes -1, where a plain cast would
  // give 0.
  const auto seconds = static_cast<std::time_t>(std::floor(wallSeconds));
  std::tm local{};
  localtime_r(&seconds, &local);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
  return text.data();
}

}  // namespace

PhotoLibrary::PhotoLibrary(const Clock& clock, std::function<fs::path()> folder, Draw draw)
    : clock_(clock), folder_(std::move(folder)), draw_(std::move(draw)) {}

std::optional<fs::path> PhotoLibrary::saveToPhotoLibrary() {
  const fs::path folder = folder_();
  std::error_code ec;
  // An error here does not throw; saving goes on and the outcome rests on draw_.
  fs::create_directories(folder, ec);
  const std::string stem = "glyphtale-" + timeStamp(clock_.wallSeconds());
  fs::path file = folder / (stem + ".png");
  // With an error code exists answers false instead of throwing, which ends the search.
  for (int n = 2; fs::exists(file, ec); ++n)
    file = folder / (stem + "-" + std::to_string(n) + ".png");
  if (!draw_(file)) return std::nullopt;
  return file;
}

fs::path userPicturesFolder() {
  const char* home = std::getenv("HOME");
  const fs::path homeFolder = home != nullptr && *home == '/' ? fs::path(home) : fs::path("/tmp");
  if (const char* v = std::getenv("XDG_PICTURES_DIR"); v != nullptr && *v == '/') return v;
  const std::string named = xdgUserDirPictures();
  // Without a pictures entry xdg-user-dir answers with the home folder itself.
  if (!named.empty() && named.front() == '/' && fs::path(named) != homeFolder) return named;
  return homeFolder / "Pictures";
}

}  // namespace glyphtale::platform
