#include "game/progression/category_screen.hpp"

#include "app/app.hpp"
#include "foundation/save_store.hpp"
#include "foundation/usage_events.hpp"
#include "game/progression/completed_screen.hpp"
#include "game/progression/slides.hpp"
#include "game/script/game_script.hpp"
#include "game/top_bar/top_bar.hpp"

namespace glyphtale {
namespace {

constexpr double kTallLift = 68.0;
constexpr double kShortLift = 80.0;

}  // namespace

std::shared_ptr<platform::Group> CategoryContainer::puzzleScreen() {
  if (!app_.newQuestionGroup) return nullptr;
  const ContentCatalogue& content = app_.game->content.catalogue;
  const std::vector<std::string>& list = content.contentMaster.at(category);
  const std::string& id = list[static_cast<std::size_t>(position - 1)];
  const auto table = content.contentNames.find(app_.lang.language());
  if (table == content.contentNames.end() || !table->second.contains(id)) {
    app_.console.print("no puzzle " + id + " in " + app_.lang.language());
    return nullptr;
  }
  const ContentEntry& entry = table->second.at(id);
  return app_.newQuestionGroup({.number = position,
                                .word = entry.word,
                                .wordKey = id,
                                .icons = entry.icons,
                                .letters = entry.letters,
                                .category = category,
                                .categoryLength = static_cast<int>(list.size()),
                                .level = position});
}

void CategoryContainer::nextQuestion() {
  position = app_.db->getScore(category);
  app_.options.currentScore = position;
  const std::shared_ptr<platform::Group> old = q;
  const auto list = app_.game->content.catalogue.contentMaster.find(category);
  const int length = list == app_.game->content.catalogue.contentMaster.end()
                         ? 0
                         : static_cast<int>(list->second.size());
  if (position > length) {
    q = newCompletedGroup(app_, {.category = category});
  } else {
    q = puzzleScreen();
  }
  if (q) insert(q);
  animateSlides(app_, old, q, "left");
}

std::shared_ptr<CategoryContainer> showCategory(App& app, CategorySettings settings) {
  app.runtime.timerTransitionManager().cancelAll();
  auto container = std::make_shared<CategoryContainer>(app, settings.category);
  app.events->trackEvent("showCategory_" + settings.category, "game");
  app.events->trackEvent("showCategory", "game");
  app.game->mg->bar->setMode("quiz");
  // The win overlay and the completion screen may outlive the container they came from.
  const std::weak_ptr<CategoryContainer> weak = container;
  app.options.nextQuestion = [weak] {
    if (const auto open = weak.lock(); open && !open->isRemoved()) open->nextQuestion();
  };
  app.options.nextQuestion();
  container->setY(app.metrics.isTall ? -kTallLift : -kShortLift);
  return container;
}

}  // namespace glyphtale
