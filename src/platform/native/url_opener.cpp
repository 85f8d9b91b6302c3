#include "platform/native/url_opener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/runtime/log.hpp"

extern char** environ;

namespace glyphtale::platform {

namespace {

constexpr std::size_t kMaxUrlLength = 4096;

// http and https, the stores' own links (App Store, Play store) and the social apps the game
// links to.
constexpr std::array<std::string_view, 7> kSchemes{"http",   "https", "itms-apps", "itms",
                                                   "market", "fb",    "instagram"};

bool isWebScheme(std::string_view scheme) {
  return scheme == "http" || scheme == "https";
}

}  // namespace

std::vector<std::string> childEnvironment(char** environment) {
  std::vector<std::string> kept;
  // A null environment gives an empty list. The entries are copied, which gives callers writable
  // strings to point a spawn's envp at.
  for (char** entry = environment; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string_view variable(*entry);
    if (!variable.starts_with("GLYPHTALE_")) kept.emplace_back(variable);
  }
  return kept;
}

std::string urlScheme(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme;
  for (char c : url.substr(0, colon)) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
    scheme.push_back(static_cast<char>(std::tolower(u)));
  }
  // A scheme starts with a letter, so "1a:x" yields nothing; front() has a character to read
  // because a colon at position 0 has already returned.
  if (!std::isalpha(static_cast<unsigned char>(scheme.front()))) return {};
  return scheme;
}

bool isOpenableUrl(std::string_view url) {
  if (url.size() > kMaxUrlLength) return false;
  // Nothing that a program reading it could take apart differently: no blanks, no controls.
  if (std::any_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
      })) {
    return false;
  }
  const std::string scheme = urlScheme(url);
  if (std::find(kSchemes.begin(), kSchemes.end(), scheme) == kSchemes.end()) return false;
  return url.substr(scheme.size() + 1).find_first_not_of('/') != std::string_view::npos;
}

SpawnUrlLauncher::~SpawnUrlLauncher() {
  reap();
}

void SpawnUrlLauncher::reap() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

bool SpawnUrlLauncher::launch(const std::string& url) {
  reap();
  if (!isWebScheme(urlScheme(url))) return false;
  std::string program = "xdg-open";
  // posix_spawnp takes writable char pointers, so the const URL is copied first.
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  std::vector<std::string> environment = childEnvironment(environ);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, envp.data());
  if (error != 0) {
    logLine("openURL: cannot start xdg-open");
    return false;
  }
  children_.push_back(pid);
  return true;
}

bool RecordingUrlLauncher::launch(const std::string& url) {
  if (!openableSchemes.contains(urlScheme(url))) return false;
  opened_.push_back(url);
  return true;
}

bool UrlOpener::openUrl(std::string_view url) {
  if (!isOpenableUrl(url)) {
    logLine("openURL: refused " + std::string(url.substr(0, 200)));
    return false;
  }
  return launcher_->launch(std::string(url));
}

}  // namespace glyphtale::platform
