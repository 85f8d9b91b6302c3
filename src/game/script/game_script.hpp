#pragma once

#include <memory>

#include "game/content/content_catalogue.hpp"
#include "game/script/lifecycle.hpp"
#include "platform/display/group.hpp"
#include "platform/display/text.hpp"

namespace glyphtale {

class App;
class CategoryContainer;
class MainMenu;
class TopBar;

// The main group in `sg`: the main menu and the category container. The top bar is kept in
// `tg`, so it goes separately.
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

  explicit GameScript(App& app);
  ~GameScript();
  GameScript(const GameScript&) = delete;
  GameScript& operator=(const GameScript&) = delete;

  // The start-up from the hint counts on: content, warm-up drawing, level steps, banner, the
  // first screen, the puzzle sequence, the start sound, the listener, the launch picture.
  void start();
  // Rebuilds the main group, the top bar and the main menu. An open overlay stays open.
  void main();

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

  App& app_;
  std::unique_ptr<Lifecycle> lifecycle_;
};

// Builds the game script into the app (`app.game`) and runs its start-up.
void startGame(App& app);

}  // namespace glyphtale
