#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/screens/screen.hpp"
#include "platform/display/group.hpp"

namespace glyphtale {

struct GameContext;

struct CategorySettings {
  std::string category = "arcade";
};

// The category container: it holds the screen in front, the puzzle at the saved position or the
// completion screen after the last one, and steps from screen to screen.
class CategoryContainer : public Screen {
 public:
  CategoryContainer(GameContext& ctx, std::string category);

  std::string category;
  int position = 1;
  // The screen in front; none while the puzzle screen cannot be built.
  std::shared_ptr<platform::Group> q{};

  // Builds the screen for the saved position and slides it in over the current one.
  void nextQuestion();
  // The screen in front ends its own work with the container's.
  void onExit() override;
  // `nextQuestion` of this container while it is open; nothing once it is gone.
  std::function<void()> nextStep();

 private:
  std::shared_ptr<platform::Group> puzzleScreen();

  GameContext& ctx_;
};

// `showCategory`: the container, already holding the screen for the saved position. The caller
// puts it into the main group as `cat` and slides it in.
std::shared_ptr<CategoryContainer> showCategory(GameContext& ctx, CategorySettings settings = {});

}  // namespace glyphtale
