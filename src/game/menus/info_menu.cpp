/*
 * Builds the how-to overlay and takes it down again. The opening function lays a dark touch plate
 * over the screen, stacks a headline and the joined tutorial texts on a panel, shrinks them to fit
 * and pushes the result onto the screen stack. Closing pops the overlay and hides the close button
 * that opening had shown.
 */
#include "game/menus/info_menu.hpp"

#include <algorithm>
#include <string>

#include "foundation/effects.hpp"
#include "foundation/fit_to_box.hpp"
#include "foundation/text_layout.hpp"
#include "foundation/touch_blockers.hpp"
#include "game/game_context.hpp"
#include "game/script/game_script.hpp"
#include "game/top_bar/top_bar.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Color;

namespace {

constexpr double kPanelWidth = 300.0;
constexpr double kPanelHeight = 492.0;
constexpr double kPanelBelowMiddle = 24.0;
constexpr double kHeadlineFromTop = 100.0;
constexpr double kBodyMaxHeight = 380.0;
constexpr double kPlateMargin = 24.0;
constexpr double kFadeInMs = 200.0;
constexpr int kTutorialTexts = 5;

// French and German run longer.
double widthLimit(const std::string& language) {
  // A code other than these four gets the wider limit. It also sets the wrap width of the body,
  // 280 - 60 = 220 or 310 - 60 = 250.
  return language == "en" || language == "no" || language == "da" || language == "sv" ? 280.0
                                                                                      : 310.0;
}

}  // namespace

InfoMenu::InfoMenu(GameContext& ctx) : OverlayScreen(ctx.runtime), ctx_(ctx) {}

void InfoMenu::close() {
  ctx_.game->screens().pop(*this);
  ctx_.game->mg->bar->hideCloseButton();
}

void createInfoMenu(GameContext& ctx) {
  ScreenStack& screens = ctx.game->screens();
  // Comes before the close button is shown, so a refused call leaves the top bar as it is.
  if (screens.hasOverlay()) return;
  const ScreenMetrics& m = ctx.metrics;
  ctx.game->mg->bar->showCloseButton();

  auto menu = std::make_shared<InfoMenu>(ctx);
  auto plate = menu->insert(createTouchCancelPlate(ctx.ui));
  plate->setFillColor(Color::gray(0.0));
  plate->setAlpha(0.6);

  menu->panel = menu->insert(platform::Group::create());
  // The panel's upper edge: 24 - 492 / 2 puts it 222 above the middle of the screen.
  const double top = m.cy + kPanelBelowMiddle - kPanelHeight / 2.0;
  auto panelPlate = menu->panel->insert(platform::Image::create(
      "images/info_plate.png", BaseFolder::Resource, kPanelWidth, kPanelHeight));
  panelPlate->setPosition(m.cx, m.cy + kPanelBelowMiddle);

  const double w = widthLimit(ctx.lang.language());
  const auto headline = [&](Color color) {
    auto text = menu->panel->insert(
        platform::Text::create(ctx.runtime.textMeasurer(), {.text = ctx.lang.get("info_headline"),
                                                            .font = ctx.options.headlineFont,
                                                            .size = 42.0,
                                                            .color = color}));
    scaleToUniformBox(text, 0.8 * w);
    return text;
  };
  // The faint copy goes in first and 4 lower, so the coloured title lies over it as over a shadow.
  headline(Color::gray(0.0, 0.2))->setPosition(m.cx, top + kHeadlineFromTop + 4.0);
  auto title = headline(Color::bytes(240, 90, 0));
  title->setPosition(m.cx, top + kHeadlineFromTop);

  std::string body;
  for (int i = 1; i <= kTutorialTexts; ++i) {
    if (i > 1) body += ' ';
    body += ctx.lang.get("tutorial_text_" + std::to_string(i));
  }
  auto text = menu->panel->insert(autoWrappedText(ctx.ui, {.text = body,
                                                           .font = ctx.options.appFont,
                                                           .size = 25.0,
                                                           .color = Color::gray(0.0, 0.7),
                                                           .width = w - 60.0,
                                                           .lineHeight = 29.0}));
  // Without a text object the panel still opens, with its headline alone.
  if (text) {
    // The body begins at the title's lower edge. For a title 40 high that is top + 120, which
    // leaves 492 - 24 - 120 = 348 of room, less than the 380 limit.
    const double textTop = title->y() + title->contentBounds().height() / 2.0;
    // Long texts stay on the plate.
    const double room = top + kPanelHeight - kPlateMargin - textTop;
    scaleToBox(text, w, std::min(kBodyMaxHeight, room));
    text->setAnchor(0.5, 0.0);
    text->setPosition(m.cx, textTop);
  }

  // Over a puzzle the banner stays: the panel keeps clear of it.
  if (!ctx.state.shouldNotShowAdsOnLoad) {
    const platform::Bounds box = menu->panel->contentBounds();
    menu->panel->setAnchor(0.5, 0.0);
    // Takes the banner's height off the panel: a box of 492 and a banner of 50 give 442 / 492,
    // about 0.9.
    menu->panel->setYScale((box.height() - ctx.options.adHeight) / box.height());
  }

  animateAlpha(ctx.ui, menu, {.time = kFadeInMs});
  screens.push(menu);
}

}  // namespace glyphtale
