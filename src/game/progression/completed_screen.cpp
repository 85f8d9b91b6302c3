/*
 * Builds the screen that `CategoryContainer::nextQuestion` shows once the saved position lies past
 * the last puzzle. The sound, the two events and the unlock belong to the building itself, so they
 * run again each time the screen is built. Its positions are in the container's units, and the
 * container is lifted afterwards, so everything appears 68 or 80 units higher than written here.
 * The reset button saves position 1 and then hands control back to the container.
 */
#include "game/progression/completed_screen.hpp"

#include "foundation/fit_to_box.hpp"
#include "foundation/save_store.hpp"
#include "foundation/sound.hpp"
#include "foundation/text_layout.hpp"
#include "foundation/touch_blockers.hpp"
#include "foundation/usage_events.hpp"
#include "game/game_context.hpp"
#include "game/script/game_script.hpp"
#include "game/top_bar/top_bar.hpp"

namespace glyphtale {
namespace {

constexpr double kBlockerTop = 64.0;
// Below the top bar and the rank bar once the container is lifted.
constexpr double kHeadlineY = 198.0;
constexpr double kTextY = 318.0;
constexpr double kTextWidth = 260.0;
constexpr double kTextHeight = 180.0;

}  // namespace

std::shared_ptr<CompletedGroup> newCompletedGroup(GameContext& ctx,
                                                  CompletedGroupSettings settings) {
  const ScreenMetrics& m = ctx.metrics;
  const std::string category = settings.category;
  ctx.sound->playFX("final_screen");
  ctx.events->trackEvent("completedGategory", "game");
  ctx.events->trackEvent("completedGategory_" + category, "game");
  ctx.db->unlock("completed_" + category);

  auto screen = std::make_shared<CompletedGroup>();
  auto blocker = screen->insert(createTouchCancelPlate(ctx.ui));
  blocker->setHeight(m.sh + kBlockerTop);
  // Puts the plate's top edge at 64. With a screen height of 480 the plate is 544 high, its centre
  // is at 336 and it spans 64 to 608; after a lift of 80 that is -16 to 528, which still covers
  // the whole screen.
  blocker->setY(kBlockerTop + blocker->height() / 2.0);

  const platform::Color faint = platform::Color::gray(0.0);
  auto headline = screen->insert(platform::Text::create(
      ctx.runtime.textMeasurer(), {.text = ctx.lang.get("completed_category_headline"),
                                   .font = ctx.options.headlineFont,
                                   .size = 24,
                                   .color = faint}));
  headline->setAlpha(0.5);
  headline->setPosition(m.cx, kHeadlineY);
  // The text may come back null; the screen is then built with the headline and buttons alone.
  if (auto text = autoWrappedText(ctx.ui, {.text = ctx.lang.get("completed_category_full"),
                                           .font = ctx.options.appFont,
                                           .size = 18,
                                           .color = faint,
                                           .width = kTextWidth,
                                           .lineHeight = 24})) {
    screen->insert(text);
    text->setAlpha(0.5);
    scaleToBox(text, kTextWidth, kTextHeight);
    text->setPosition(m.cx, kTextY);
  }

  // The screen owns the button and the button owns its callback, so a shared pointer captured
  // there would keep the screen alive for good.
  const std::weak_ptr<CompletedGroup> weak = screen;
  screen->resetButton = screen->insert(createNiceBtn(
      ctx.ui, {.type = "cancel", .txt = ctx.lang.get("completed_category_resetbutton")}));
  screen->resetButton->setName("completed.resetButton");
  screen->resetButton->func = [&ctx, weak, category, next = settings.nextQuestion] {
    const auto self = weak.lock();
    if (self == nullptr) return;
    ctx.events->trackEvent("categoryReset", "game");
    // The order matters: `next` leads to `nextQuestion`, which reads the score again, so position
    // 1 has to be stored first. Otherwise the completion screen would simply be built once more.
    ctx.db->updateScore(category, 1, true);
    if (ctx.game) ctx.game->updateRankBar();
    if (next) next();
    // The screen stays visible for the 500 ms of its slide out, so the button is switched off
    // against a second reset.
    self->resetButton->canClick = false;
  };
  const double buttonHeight = screen->resetButton->buttonHeight;
  screen->resetButton->setPosition(m.cx, m.sh - buttonHeight / 2.0);

  screen->moreAppsButton = screen->insert(createNiceBtn(
      ctx.ui,
      {.type = "moregames", .txt = ctx.lang.get("completed_category_full_button"), .func = [&ctx] {
         ctx.urls.openUrl(ctx.options.completedMoreAppsButtonLink);
         ctx.events->trackEvent("checkMoreApps", "completed");
       }}));
  // Sits directly on top of the reset button: for a height of 60 on a 480 screen the centres are
  // at 450 and 390. Both use the reset button's height.
  screen->moreAppsButton->setPosition(m.cx, m.sh - buttonHeight * 1.5);
  return screen;
}

}  // namespace glyphtale
