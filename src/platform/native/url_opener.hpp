#pragma once

#include <sys/types.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace glyphtale::platform {

// The lower-case scheme of a URL ("https" of "HTTPS://x"), or empty when it has none.
std::string urlScheme(std::string_view url);

// The schemes the app opens: the web, and the store and social apps' own links.
bool isOpenableUrl(std::string_view url);

// Hands a URL to the system; true when something will show it.
class UrlLauncher {
 public:
  virtual ~UrlLauncher() = default;
  virtual bool launch(const std::string& url) = 0;
};

// The environment a started program gets: ours without the game's own settings (GLYPHTALE_...),
// which hold secrets that are nobody else's business.
std::vector<std::string> childEnvironment(char** environment);

// Starts xdg-open with the URL as its one argument, without a shell. The desktop has no store or
// social apps, so only web links are started; the others report that they cannot be opened, as
// on a phone without that app.
class SpawnUrlLauncher : public UrlLauncher {
 public:
  ~SpawnUrlLauncher() override;
  bool launch(const std::string& url) override;

 private:
  // xdg-open hands the URL on and exits; collect it without waiting.
  void reap();
  std::vector<pid_t> children_;
};

// Writes down what would have been opened, for headless runs and tests. Web links open; other
// schemes open when added to `openableSchemes`.
class RecordingUrlLauncher : public UrlLauncher {
 public:
  bool launch(const std::string& url) override;
  const std::vector<std::string>& opened() const { return opened_; }
  std::set<std::string> openableSchemes{"http", "https"};

 private:
  std::vector<std::string> opened_;
};

// The app's openURL: refuses what isOpenableUrl refuses (with a console line) and passes the
// rest to the launcher.
class UrlOpener {
 public:
  explicit UrlOpener(std::shared_ptr<UrlLauncher> launcher) : launcher_(std::move(launcher)) {}
  bool openUrl(std::string_view url);

 private:
  std::shared_ptr<UrlLauncher> launcher_;
};

}  // namespace glyphtale::platform
