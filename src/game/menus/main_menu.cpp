#include "game/menus/main_menu.hpp"

#include <string>

#include "ads/admob_ads.hpp"
#include "app/app.hpp"
#include "foundation/fit_to_box.hpp"
#include "foundation/save_store.hpp"
#include "game/menus/settings_menu.hpp"
#include "game/progression/category_screen.hpp"
#include "game/progression/slides.hpp"
#include "game/script/game_script.hpp"
#include "game/top_bar/top_bar.hpp"

namespace glyphtale {
namespace {

constexpr double kLogoWidth = 320.0;
constexpr double kLogoHeight = 430.0;
constexpr double kLogoFadeDelayMs = 200.0;
constexpr double kLogoFadeMs = 400.0;
constexpr double kNumberMaxWidth = 32.0;

// Play: the menu is done with; the banner shows and the category slides in.
void play(App& app, MainMenu& menu) {
  for (const auto& button : {menu.playButton, menu.shopButton, menu.settingsButton}) {
    button->canClick = false;
  }
  if (app.admob) app.admob->showAds();
  app.options.currentSlideType = "quiz";
  const std::shared_ptr<MainGroup>& mg = app.game->mg;
  mg->cat = mg->insert(showCategory(app, {.category = "arcade"}));
  animateSlides(app, menu.shared_from_this(), mg->cat, "left");
}

}  // namespace

std::shared_ptr<MainMenu> createMainMenu(App& app, bool keepBarMode) {
  const ScreenMetrics& m = app.metrics;
  app.runtime.timerTransitionManager().cancelAll();
  if (!keepBarMode) app.game->mg->bar->setMode("mainmenu");
  app.options.shouldNotShowAdsOnLoad = true;
  if (app.admob) app.admob->hideAds();

  auto menu = std::make_shared<MainMenu>();
  const double logoHeight = m.isTall ? kLogoHeight : kLogoHeight * app.options.regularIphoneScale;
  menu->logo = menu->insert(platform::Image::create(
      "images/x_flaglogo.png", platform::BaseFolder::Resource, kLogoWidth, logoHeight));
  menu->logo->setPosition(m.cx, logoHeight / 2.0);
  menu->logo->setAlpha(0.0);
  app.runtime.transitions().to(menu->logo,
                               {.time = kLogoFadeMs, .delay = kLogoFadeDelayMs, .alpha = 1.0});

  const double u = m.isTall ? 68.0 : 80.0;
  const double s = m.isTall ? 76.0 : 72.0;
  const std::weak_ptr<MainMenu> weak = menu;
  auto button = [&](const std::string& type, int place, std::function<void()> action) {
    auto btn = createNiceBtn(app.ui, {.type = type,
                                      .txt = app.lang.get("main_btn_" + type),
                                      .func = std::move(action)});
    btn->setPosition(m.cx, u + s * place - 1.0);
    return btn;
  };
  menu->playButton = button("play", 1, [&app, weak] {
    if (const auto self = weak.lock()) play(app, *self);
  });
  menu->shopButton = button("shop", 2, [&app] {
    if (app.calls.showBuyMenu) app.calls.showBuyMenu("mainmenubutton");
  });
  menu->settingsButton = button("settings", 3, [&app] { createSettingsMenu(app); });
  // Each button is drawn over the one below it.
  menu->insert(menu->settingsButton);
  menu->insert(menu->shopButton);
  menu->insert(menu->playButton);

  const NiceBtn& playButton = *menu->playButton;
  menu->playNumber = menu->playButton->insert(platform::Text::create(
      app.runtime.textMeasurer(), {.text = std::to_string(app.db->getScore("arcade")),
                                   .font = app.options.headlineFont,
                                   .size = 18,
                                   .color = playButton.fillColor}));
  scaleToUniformBox(menu->playNumber, kNumberMaxWidth);
  if (playButton.icon) {
    menu->playNumber->setPosition(playButton.icon->x(), playButton.icon->y() + 2.0);
  }

  if (app.calls.createCarousel) {
    if (auto carousel = app.calls.createCarousel()) menu->carousel = menu->insert(carousel);
  }
  return menu;
}

void reCreateMainMenu(App& app) {
  const std::shared_ptr<MainGroup>& mg = app.game->mg;
  if (mg->main) mg->main->removeSelf();
  mg->main = mg->insert(createMainMenu(app, true));
}

}  // namespace glyphtale
