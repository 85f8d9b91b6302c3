#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/content/content_catalogue.hpp"
#include "game/screens/screen_stack.hpp"
#include "game/script/lifecycle.hpp"
#include "platform/display/group.hpp"
#include "platform/display/text.hpp"

namespace glyphtale {

struct GameContext;
class CategoryContainer;
class MainMenu;
class TopBar;

// The main group in `sg`, the layer of the base screens: the main menu or the category container
// (both while one slides in over the other). The top bar is kept in `tg`, so it goes separately.
class MainGroup : public platform::Group {
 public:
  std::shared_ptr<TopBar> bar{};
  std::shared_ptr<MainMenu> main{};
  std::shared_ptr<CategoryContainer> cat{};
};

// The entry of the game: the start-up after the include step, `main`, and the listener for the
// app's system events. The App owns it as `game`.
class GameScript {
 public:
  static constexpr double kLaunchFadeDelayMs = 100.0;
  static constexpr double kLaunchFadeMs = 500.0;
  static constexpr double kStartSoundDelayMs = 100.0;

  explicit GameScript(GameContext& ctx);
  ~GameScript();
  GameScript(const GameScript&) = delete;
  GameScript& operator=(const GameScript&) = delete;

  // The start-up from the hint counts on: content, warm-up drawing, level steps, banner, the
  // first screen, the puzzle sequence, the start sound, the listener, the launch picture.
  void start();
  // Rebuilds the top bar and the main menu. An open overlay stays open.
  void main();
  // Recomputes the rank values and moves the bar that is up to them.
  void updateRankBar();
  // The screen changes of the shell: the category slides in over the menu; a new menu slides in
  // over the category; a new menu takes the place of the one in front, in the bar's mode.
  void openCategory(const std::string& category);
  void backToMenu();
  void replaceMenu();

  TopBar& bar() { return *mg->bar; }
  const ContentCatalogue& catalogue() const { return content.catalogue; }

  ScreenStack& screens() { return *screens_; }
  const Lifecycle& lifecycle() const { return *lifecycle_; }
  // The pictures drawn once at start so that their first real use is quick.
  const std::vector<std::string>& imagesToCache() const { return imagesToCache_; }

  // The puzzle content as loaded at start; only the order of the played list changes.
  LoadedContent content{};
  std::shared_ptr<MainGroup> mg{};
  // Over everything until it has faded; it takes every touch meanwhile.
  std::weak_ptr<platform::Group> launchPicture{};
  // Test builds only.
  std::shared_ptr<platform::Text> testVersionLabel{};

 private:
  void warmUp();
  void showLaunchPicture();
  void showTestVersionLabel();

  GameContext& ctx_;
  std::unique_ptr<ScreenStack> screens_;
  std::unique_ptr<Lifecycle> lifecycle_;
  std::vector<std::string> imagesToCache_;
};

}  // namespace glyphtale
