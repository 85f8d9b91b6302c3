/*
 * Runs a category as a chain of screens, driven by the position in the save store. `showCategory`
 * builds the container and calls `nextQuestion`, which reads that position, builds a puzzle or the
 * completion screen and slides it in. Either screen gets `nextStep()` as its way onward. The new
 * position must be saved before that step is called, or the same puzzle is built again.
 */
#include "game/progression/category_screen.hpp"

#include "foundation/save_store.hpp"
#include "foundation/usage_events.hpp"
#include "game/game_context.hpp"
#include "game/progression/completed_screen.hpp"
#include "game/progression/slides.hpp"
#include "game/script/game_script.hpp"
#include "game/top_bar/top_bar.hpp"

namespace glyphtale {
namespace {

constexpr double kTallLift = 68.0;
constexpr double kShortLift = 80.0;

}  // namespace

CategoryContainer::CategoryContainer(GameContext& ctx, std::string category)
    : Screen(ctx.runtime), category(std::move(category)), ctx_(ctx) {}

// Null when no builder is installed or the current language has no entry for the id. `position`
// counts from 1 and must lie within the list; `nextQuestion` checks the upper end before it calls
// this.
std::shared_ptr<platform::Group> CategoryContainer::puzzleScreen() {
  if (!ctx_.newQuestionGroup) return nullptr;
  const ContentCatalogue& content = ctx_.game->catalogue();
  const std::vector<std::string>& list = content.contentMaster.at(category);
  const std::string& id = list[static_cast<std::size_t>(position - 1)];
  const auto table = content.contentNames.find(ctx_.lang.language());
  if (table == content.contentNames.end() || !table->second.contains(id)) {
    ctx_.console.print("no puzzle " + id + " in " + ctx_.lang.language());
    return nullptr;
  }
  const ContentEntry& entry = table->second.at(id);
  return ctx_.newQuestionGroup({.number = position,
                                .word = entry.word,
                                .wordKey = id,
                                .icons = entry.icons,
                                .letters = entry.letters,
                                .category = category,
                                .categoryLength = static_cast<int>(list.size()),
                                .level = position},
                               nextStep());
}

// The completion screen is a plain group, not a `Screen`, so the cast gives null for it and
// nothing is cancelled.
void CategoryContainer::onExit() {
  if (const auto screen = std::dynamic_pointer_cast<Screen>(q)) screen->timers().cancelAll();
}

// The win overlay and the completion screen may outlive the container they came from.
std::function<void()> CategoryContainer::nextStep() {
  const std::weak_ptr<CategoryContainer> weak =
      std::static_pointer_cast<CategoryContainer>(shared_from_this());
  return [weak] {
    if (const auto open = weak.lock(); open && !open->isRemoved()) open->nextQuestion();
  };
}

void CategoryContainer::nextQuestion() {
  position = ctx_.db->getScore(category);
  ctx_.state.currentScore = position;
  // Kept because `q` is replaced below while the old screen still has to slide out. When no puzzle
  // can be built, the old one leaves all the same and `q` stays null.
  const std::shared_ptr<platform::Group> old = q;
  const auto list = ctx_.game->catalogue().contentMaster.find(category);
  const int length = list == ctx_.game->catalogue().contentMaster.end()
                         ? 0
                         : static_cast<int>(list->second.size());
  // With 100 puzzles, position 100 is still a puzzle and 101 brings the completion screen. A
  // category missing from the catalogue has length 0, so position 1 already completes it.
  if (position > length) {
    CompletedGroupSettings completed{.category = category};
    completed.nextQuestion = nextStep();
    q = newCompletedGroup(ctx_, std::move(completed));
  } else {
    q = puzzleScreen();
  }
  if (q) insert(q);
  animateSlides(ctx_, old, q, SlideDirection::Left);
}

std::shared_ptr<CategoryContainer> showCategory(GameContext& ctx, CategorySettings settings) {
  // Must come before the container is built, so that it cannot cancel what the new screen starts.
  ctx.runtime.timerTransitionManager().cancelAll();
  auto container = std::make_shared<CategoryContainer>(ctx, settings.category);
  ctx.events->trackEvent("showCategory_" + settings.category, "game");
  ctx.events->trackEvent("showCategory", "game");
  ctx.game->bar().setMode(SlideType::Quiz);
  container->nextQuestion();
  container->setY(ctx.metrics.isTall ? -kTallLift : -kShortLift);
  return container;
}

}  // namespace glyphtale
