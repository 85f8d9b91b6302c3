#include "game/top_bar/top_bar.hpp"

#include "app/app.hpp"
#include "foundation/effects.hpp"
#include "foundation/save_store.hpp"
#include "foundation/sound.hpp"
#include "foundation/touch_pop.hpp"
#include "game/effects/sparkles.hpp"
#include "game/menus/main_menu.hpp"
#include "game/overlay_screen.hpp"
#include "game/progression/category_screen.hpp"
#include "game/progression/slides.hpp"
#include "game/script/game_script.hpp"
#include "game/top_bar/rank_values.hpp"

namespace glyphtale {
namespace {

using platform::BaseFolder;
using platform::Image;

constexpr double kBarFadeDelayMs = 200.0;
constexpr double kBarFadeMs = 400.0;
constexpr double kBackFadeMs = 600.0;
constexpr double kRankShowDelayMs = 200.0;
constexpr double kRankShowMs = 600.0;
constexpr double kRankHideMs = 400.0;
constexpr double kShopFadeMs = 400.0;
constexpr double kFillDelayMs = 400.0;
constexpr double kLevelTextDelayMs = 600.0;
const platform::Color kPressedTint = platform::Color::bytes(222, 222, 222);

// The press of the bar's icons: down while held, the button sound and the action when a touch
// ends on it. Every touch stops here.
void makePressable(App& app, const std::shared_ptr<Image>& icon, double restY, bool darken,
                   std::function<void()> action) {
  std::weak_ptr<Image> weak = icon;
  icon->setTouchHandler([&app, weak, restY, darken, action](platform::TouchEvent& event) {
    const auto self = weak.lock();
    if (self == nullptr) return true;
    const auto tint = [&](bool held) {
      if (darken) self->setFillColor(held ? kPressedTint : platform::Color{});
    };
    const auto act = [&] {
      app.sound->playButtonSound();
      action();
    };
    return touchPop(
        event, {.offset = TopBar::kPressDepth, .restY = restY, .alongside = tint, .func = act});
  });
}

std::shared_ptr<Image> barIcon(TopBar& bar, const std::string& file, double w, double h, double x) {
  auto icon = bar.insert(Image::create(file, BaseFolder::Resource, w, h));
  icon->setPosition(x, TopBar::kIconsY);
  return icon;
}

}  // namespace

void TopBar::setMode(std::string_view mode) {
  currentMode = std::string(mode);
  platform::Transitions& transitions = app_.runtime.transitions();
  backFade_.cancel();
  if (mode == "mainmenu") {
    backIcon->setAlpha(0.0);
    hideRankBar();
  } else if (mode == "quiz") {
    backFade_ = transitions.to(backIcon, {.time = kBackFadeMs, .alpha = 1.0});
    showRankBar();
  }
}

void TopBar::showRankBar() {
  platform::Transitions& transitions = app_.runtime.transitions();
  rankFade_.cancel();
  rankFade_ = transitions.to(rb, {.time = kRankShowMs, .delay = kRankShowDelayMs, .alpha = 1.0});
  shopFade_.cancel();
  shopFade_ = transitions.to(
      shopButton, {.time = kShopFadeMs, .easing = platform::easing::inOutQuad, .alpha = 1.0});
}

void TopBar::hideRankBar() {
  platform::Transitions& transitions = app_.runtime.transitions();
  rankFade_.cancel();
  rankFade_ = transitions.to(
      rb, {.time = kRankHideMs, .easing = platform::easing::inOutQuad, .alpha = 0.0});
  shopFade_.cancel();
  shopFade_ = transitions.to(
      shopButton, {.time = kShopFadeMs, .easing = platform::easing::inOutQuad, .alpha = 0.0});
}

void TopBar::showCloseButton() {
  cb->setAlpha(1.0);
  popEffect(app_.ui, cb);
  backFade_.cancel();
  backIcon->setAlpha(0.0);
}

void TopBar::hideCloseButton() {
  app_.runtime.transitions().cancelAll(*cb);
  cb->setAlpha(0.0);
  if (currentMode == "quiz") {
    backFade_.cancel();
    backIcon->setAlpha(1.0);
  }
}

void TopBar::getRankValues() {
  glyphtale::getRankValues(app_.options, *app_.db, app_.game->content.catalogue.contentMaster);
}

void TopBar::updateRankBar() {
  getRankValues();
  auto swipe = rb->insert(createSparkleSwipe(app_.runtime, {.w = 1.4 * app_.metrics.sw,
                                                            .h = 20,
                                                            .amount = 20,
                                                            .time = 120,
                                                            .anitime = 1200,
                                                            .sparklew = 100}));
  swipe->setPosition(app_.metrics.cx, -4.0);
  App& app = app_;
  const std::weak_ptr<RankBar> bar = rb;
  const int percent = app.options.rankBarScale;
  const int level = app.options.currentLevel;
  platform::Timers& timers = app.runtime.timers();
  timers.after(kFillDelayMs,
               [&app, bar, percent] {
                 if (const auto rankBar = bar.lock())
                   rankBar->scaleBar(app.runtime.transitions(), percent);
               },
               {.owner = rb});
  timers.after(kLevelTextDelayMs,
               [&app, bar, level] {
                 const auto rankBar = bar.lock();
                 if (rankBar == nullptr) return;
                 const std::size_t at = rankBar->indexOf(*rankBar->levelText).value_or(0);
                 rankBar->levelText->removeSelf();
                 rankBar->levelText = rankBar->insertAt(at, makeLevelText(app, level));
                 popEffect(app.ui, rankBar->levelText);
               },
               {.owner = rb});
}

void TopBar::goBack() {
  Options& options = app_.options;
  if (options.currentSlideType != "quiz") return;
  const std::shared_ptr<MainGroup>& mg = app_.game->mg;
  auto menu = mg->insert(createMainMenu(app_));
  mg->main = menu;
  animateSlides(app_, mg->cat, menu, "right");
  options.currentSlideType = "mainmenu";
}

void TopBar::closeOverlays() {
  if (const auto menu = app_.options.coinsAlert.lock()) menu->close();
  if (const auto overlay = app_.options.infoGroup.lock()) overlay->close();
}

std::shared_ptr<TopBar> createTopBar(App& app) {
  const ScreenMetrics& m = app.metrics;
  auto bar = std::make_shared<TopBar>(app);
  bar->getRankValues();
  bar->rb = bar->insert(createRankBar(app));
  bar->rb->setY(TopBar::kRankBarY);
  bar->plate = bar->insert(
      Image::create("images/bar_plate.png", BaseFolder::Resource, m.sw, TopBar::kHeight));
  bar->plate->setPosition(m.cx, TopBar::kHeight / 2.0);

  bar->shopButton = barIcon(*bar, "images/icon_shop.png", 40, 40, m.sw - 30.0);
  bar->shopButton->setAlpha(app.options.iconsAlpha);
  bar->cb = barIcon(*bar, "images/bar_icon_close.png", 36, 36, 30.0);
  bar->cb->setAlpha(0.0);
  bar->backIcon = barIcon(*bar, "images/icon_back.png", 50, 36, 35.0);
  bar->backIcon->setAlpha(app.options.iconsAlpha);

  const std::weak_ptr<TopBar> self = bar;
  makePressable(app, bar->backIcon, TopBar::kIconsY, true, [self] {
    if (const auto it = self.lock()) it->goBack();
  });
  makePressable(app, bar->shopButton, TopBar::kIconsY, false, [&app] {
    if (app.calls.showCoinsAlert) app.calls.showCoinsAlert("menubar");
  });
  makePressable(app, bar->cb, TopBar::kIconsY, false, [self] {
    if (const auto it = self.lock()) it->closeOverlays();
  });

  // The save store runs it after every change of the coins; the bar shows no count.
  app.options.setCoins = [] {};

  bar->rb->scaleBar(app.runtime.transitions(), app.options.rankBarScale);
  bar->setMode("mainmenu");
  bar->setAlpha(0.0);
  app.runtime.transitions().to(bar, {.time = kBarFadeMs, .delay = kBarFadeDelayMs, .alpha = 1.0});
  return bar;
}

}  // namespace glyphtale
