#pragma once

#include <memory>
#include <string>

#include "platform/display/group.hpp"

namespace glyphtale {

class App;

struct CategorySettings {
  std::string category = "arcade";
};

// The category container: it holds the screen in front, the puzzle at the saved position or the
// completion screen after the last one, and steps from screen to screen.
class CategoryContainer : public platform::Group {
 public:
  CategoryContainer(App& app, std::string category)
      : category(std::move(category)), app_(app) {}

  std::string category;
  int position = 1;
  // The screen in front; none while the puzzle screen cannot be built.
  std::shared_ptr<platform::Group> q{};

  // Builds the screen for the saved position and slides it in over the current one.
  void nextQuestion();

 private:
  std::shared_ptr<platform::Group> puzzleScreen();

  App& app_;
};

// `showCategory`: the container, already holding the screen for the saved position. The caller
// puts it into the main group as `cat` and slides it in.
std::shared_ptr<CategoryContainer> showCategory(App& app, CategorySettings settings = {});

}  // namespace glyphtale
