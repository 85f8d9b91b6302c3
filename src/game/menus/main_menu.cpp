/*
 * Assembles the main menu and wires its buttons to the category, the shop, the settings and the
 * social network. Building it also resets the surroundings: running timers are cancelled, the
 * banner is hidden and the top bar may change mode. The texts, the puzzle number and the label of
 * the social button are read once while building, so a change in them shows after the menu is made
 * anew.
 */
#include "game/menus/main_menu.hpp"

#include <initializer_list>
#include <optional>
#include <string>

#include "ads/admob_ads.hpp"
#include "foundation/fit_to_box.hpp"
#include "foundation/save_store.hpp"
#include "game/game_context.hpp"
#include "game/menus/settings_menu.hpp"
#include "game/script/game_script.hpp"
#include "game/top_bar/top_bar.hpp"

namespace glyphtale {
namespace {

constexpr double kLogoWidth = 320.0;
constexpr double kLogoHeight = 430.0;
constexpr double kLogoFadeDelayMs = 200.0;
constexpr double kLogoFadeMs = 400.0;
constexpr double kNumberMaxWidth = 32.0;
// Small, in the room between the buttons and the list of apps.
constexpr double kSocialScale = 0.45;
constexpr double kSocialY = 346.0;
constexpr double kSplashEntranceMs = 600.0;

// Play: the menu is done with; the banner shows and the category slides in.
void play(GameContext& ctx, MainMenu& menu) {
  // The buttons are switched off before the category opens, so a second tap while the menu is
  // leaving does not start another action.
  for (MenuButton* button :
       std::initializer_list<MenuButton*>{menu.playButton.get(), menu.shopButton.get(),
                                          menu.settingsButton.get(), menu.socialButton.get()}) {
    button->canClick = false;
  }
  // Counterpart of the hideAds call made when the menu was built.
  ctx.banner.showAds();
  ctx.game->openCategory("arcade");
}

// Once logged in, the friends' scores; before that the connect splash the first time, and the
// login itself afterwards, so that the splash's reward is offered once.
void socialEntry(GameContext& ctx) {
  SocialPosts& social = *ctx.calls.social;
  if (social.logged()) {
    social.getUsersFriendsList("mainmenu");
  } else if (!ctx.db->isUnlocked("fbsplash_shown")) {
    social.showFacebookStartMenu(kSplashEntranceMs);
  } else {
    social.login("mainmenu", [&ctx](const SocialResult& result) {
      // The login may answer after the player has moved on, so the menu is rebuilt only while it
      // is still the current kind of screen. The rebuild gives the social button its logged-in
      // label.
      if (result.success && ctx.state.currentSlideType == SlideType::MainMenu) {
        reCreateMainMenu(ctx);
      }
    });
  }
}

}  // namespace

std::shared_ptr<MainMenu> createMainMenu(GameContext& ctx, bool keepBarMode) {
  const ScreenMetrics& m = ctx.metrics;
  // Done before the new menu starts its own logo fade, so that the cancelling cannot hit it.
  ctx.runtime.timerTransitionManager().cancelAll();
  if (!keepBarMode) ctx.game->bar().setMode(SlideType::MainMenu);
  ctx.state.shouldNotShowAdsOnLoad = true;
  ctx.banner.hideAds();

  auto menu = std::make_shared<MainMenu>(ctx.runtime);
  const double logoHeight = m.isTall ? kLogoHeight : kLogoHeight * ctx.options.regularIphoneScale;
  menu->logo = menu->insert(platform::Image::create(
      "images/x_flaglogo.png", platform::BaseFolder::Resource, kLogoWidth, logoHeight));
  // Half its height down, so the logo's upper edge meets the top of the screen.
  menu->logo->setPosition(m.cx, logoHeight / 2.0);
  menu->logo->setAlpha(0.0);
  ctx.runtime.transitions().to(menu->logo,
                               {.time = kLogoFadeMs, .delay = kLogoFadeDelayMs, .alpha = 1.0});

  // First offset and step of the button column. Tall screens get y = 143, 219 and 295, others 151,
  // 223 and 295, so Settings lands at the same height on both.
  const double u = m.isTall ? 68.0 : 80.0;
  const double s = m.isTall ? 76.0 : 72.0;
  // The menu owns the button and the button keeps the callback; a shared pointer in there would
  // form a cycle and keep the menu alive.
  const std::weak_ptr<MainMenu> weak = menu;
  // The type also forms the text key and the object name: "play" gives "main_btn_play" and
  // "mainMenu.playButton".
  auto button = [&](const std::string& type, int place, std::function<void()> action) {
    auto btn = createNiceBtn(
        ctx.ui, {.type = type, .txt = ctx.lang.get("main_btn_" + type), .func = std::move(action)});
    btn->setPosition(m.cx, u + s * place - 1.0);
    btn->setName("mainMenu." + type + "Button");
    return btn;
  };
  menu->playButton = button("play", 1, [&ctx, weak] {
    if (const auto self = weak.lock()) play(ctx, *self);
  });
  menu->shopButton =
      button("shop", 2, [&ctx] { ctx.calls.hintShop->showBuyMenu("mainmenubutton"); });
  menu->settingsButton = button("settings", 3, [&ctx] { createSettingsMenu(ctx); });
  // Each button is drawn over the one below it.
  menu->insert(menu->settingsButton);
  menu->insert(menu->shopButton);
  menu->insert(menu->playButton);

  menu->socialButton = menu->insert(createFacebookButton(
      ctx.ui,
      ctx.calls.social->logged() ? std::optional(ctx.lang.get("fb_friendshiscore_headline"))
                                 : std::nullopt,
      [&ctx] { socialEntry(ctx); }));
  menu->socialButton->setScale(kSocialScale, kSocialScale);
  menu->socialButton->setPosition(m.cx, kSocialY);

  const NiceBtn& playButton = *menu->playButton;
  // A child of the play button, so it moves with the button and is placed in the button's
  // coordinates.
  menu->playNumber = menu->playButton->insert(platform::Text::create(
      ctx.runtime.textMeasurer(), {.text = std::to_string(ctx.db->getScore("arcade")),
                                   .font = ctx.options.headlineFont,
                                   .size = 18,
                                   .color = playButton.fillColor}));
  scaleToUniformBox(menu->playNumber, kNumberMaxWidth);
  // A button may come without an icon; the number then keeps its default position.
  if (playButton.icon) {
    menu->playNumber->setPosition(playButton.icon->x(), playButton.icon->y() + 2.0);
  }

  // Either promotion may be absent, which leaves its field empty. The list goes in first, so that
  // the more-apps button is drawn over it.
  if (auto carousel = ctx.calls.promotions->createCarousel()) {
    menu->carousel = menu->insert(carousel);
  }
  if (auto moreApps = ctx.calls.promotions->createMoreAppsButton()) {
    menu->moreAppsButton = menu->insert(moreApps);
  }
  return menu;
}

void reCreateMainMenu(GameContext& ctx) {
  ctx.game->replaceMenu();
}

}  // namespace glyphtale
