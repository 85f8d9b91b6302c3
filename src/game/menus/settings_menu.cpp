#include "game/menus/settings_menu.hpp"

#include <string>
#include <variant>

#include "app/app.hpp"
#include "foundation/effects.hpp"
#include "foundation/fit_to_box.hpp"
#include "foundation/language_menu.hpp"
#include "foundation/save_store.hpp"
#include "foundation/sound.hpp"
#include "foundation/touch_pop.hpp"
#include "game/script/game_script.hpp"
#include "game/top_bar/top_bar.hpp"

namespace glyphtale {
namespace {

using platform::BaseFolder;
using platform::Color;
using platform::Text;

constexpr double kHeadlineY = 112.0;
constexpr double kHeadlineMaxWidth = 224.0;  // 80 % of 280
constexpr double kColumnOffset = 72.0;
constexpr double kTitleY = 180.0;
constexpr double kPictureBelowTitle = 100.0;
constexpr double kStateBelowPicture = 60.0;
constexpr double kResetAboveBottom = 60.0;
constexpr double kPressDepth = 4.0;
constexpr double kFadeInMs = 200.0;

std::shared_ptr<Text> label(App& app, const std::string& text, double size, double alpha) {
  auto label = Text::create(app.runtime.textMeasurer(), {.text = text,
                                                         .font = app.options.headlineFont,
                                                         .size = size,
                                                         .color = Color::gray(0.0)});
  label->setAlpha(alpha);
  return label;
}

std::string languageCode(App& app) { return app.lang.language(); }

// The saved sound choice when it is a switch, else on.
bool savedSoundChoice(PropertyBag& bag) {
  const auto saved = bag.getProperty("sound");
  if (saved && std::holds_alternative<bool>(*saved)) return std::get<bool>(*saved);
  return true;
}

}  // namespace

void SettingsMenu::showSoundState() {
  const bool on = app_.options.soundStatus.value_or(true);
  const double pictureY = soundPicture ? soundPicture->y() : kPictureBelowTitle;
  if (soundPicture) soundPicture->removeSelf();
  soundPicture = soundGroup->insert(platform::Image::create(
      on ? "images/settings_sound_on.png" : "images/settings_sound_off.png", BaseFolder::Resource,
      100, 100));
  soundPicture->setY(pictureY);
  const std::weak_ptr<SettingsMenu> weak =
      std::static_pointer_cast<SettingsMenu>(shared_from_this());
  soundPicture->setTouchHandler([weak](platform::TouchEvent& event) {
    const auto self = weak.lock();
    if (self == nullptr) return true;
    const auto toggle = [&self] { self->toggleSound(); };
    return touchPop(event, {.offset = kPressDepth, .restY = kPictureBelowTitle, .func = toggle});
  });

  if (soundState) soundState->removeSelf();
  soundState = soundGroup->insert(
      label(app_, app_.lang.get(std::string("settings_") + (on ? "on" : "off") + "_sound"), 20,
            0.4));
  soundState->setY(kPictureBelowTitle + kStateBelowPicture);
}

void SettingsMenu::toggleSound() {
  const bool on = !app_.options.soundStatus.value_or(true);
  app_.options.soundStatus = on;
  app_.propertyBag.setProperty("sound", on);
  app_.propertyBag.SaveToFile();
  showSoundState();
  app_.gameAnalytics->newDesignEvent(std::string("Settings:SoundToggled:") + (on ? "true" : "false"),
                                     std::nullopt);
  app_.sound->playFX("pop_effect");
}

void SettingsMenu::askReset() {
  app_.gameAnalytics->newDesignEvent("Settings:ResetPressed:" + languageCode(app_), std::nullopt);
  const std::weak_ptr<SettingsMenu> weak =
      std::static_pointer_cast<SettingsMenu>(shared_from_this());
  App& app = app_;
  app_.alerts.show(app_.lang.get("restart_warning_headline"), app_.lang.get("restart_warning_text"),
                   {app_.lang.get("restart_warning_ok"), app_.lang.get("restart_warning_cancel")},
                   [&app, weak](const platform::AlertResult& result) {
                     if (result.cancelled || result.index != 1) return;
                     app.sound->playFX("photo_flick");
                     app.gameAnalytics->newDesignEvent("Settings:ResetReset:" + languageCode(app),
                                                       std::nullopt);
                     for (const std::string& category : app.options.categories) {
                       app.db->updateScore(category, 0, true);
                     }
                     const auto self = weak.lock();
                     if (self && !self->isRemoved()) {
                       self->reopen();
                     } else {
                       app.game->main();
                     }
                   });
}

void SettingsMenu::reopen() {
  App& app = app_;
  app.game->main();
  close();
  createSettingsMenu(app, true);
}

void SettingsMenu::close() {
  removeSelf();
  app_.options.infoGroup.reset();
  app_.options.infoShown = false;
  app_.game->mg->bar->hideCloseButton();
  app_.layers.sg->info.reset();
}

void createSettingsMenu(App& app, bool instant) {
  Options& options = app.options;
  if (options.coinsAlertShown || options.infoShown) return;
  const ScreenMetrics& m = app.metrics;
  app.sound->playFX("pop_effect");
  options.infoShown = true;
  app.game->mg->bar->showCloseButton();

  auto menu = std::make_shared<SettingsMenu>(app);
  menu->plate = menu->insert(platform::Rect::create(m.sw, m.sh));
  menu->plate->setPosition(m.cx, m.cy);
  menu->plate->setFillColor(Color::gray(1.0));
  menu->plate->setTouchHandler([](platform::TouchEvent&) { return true; });
  app.gameAnalytics->newDesignEvent("Settings:Shown:" + languageCode(app), std::nullopt);

  auto headline = menu->insert(label(app, app.lang.get("settings_headline"), 32, 100.0 / 255.0));
  scaleToUniformBox(headline, kHeadlineMaxWidth);
  headline->setPosition(m.cx, kHeadlineY);

  menu->soundGroup = menu->insert(platform::Group::create());
  menu->soundGroup->setPosition(m.cx - kColumnOffset, kTitleY);
  menu->soundGroup->insert(label(app, app.lang.get("settings_hl_sound"), 24, 0.6));
  options.soundStatus = savedSoundChoice(app.propertyBag);
  menu->showSoundState();

  menu->languageGroup = menu->insert(platform::Group::create());
  menu->languageGroup->setPosition(m.cx + kColumnOffset, kTitleY);
  menu->languageGroup->insert(label(app, app.lang.get("settings_hl_language"), 24, 0.6));
  const std::weak_ptr<SettingsMenu> weak = menu;
  menu->languageButton = menu->languageGroup->insert(
      app.language->createLanguageButton({.xWidth = 100,
                                          .yHeight = 100,
                                          .xPos = 50.0,
                                          .yPos = 48.0,
                                          .ipadScale = 1.0,
                                          .refPoint = RefPoint::TopRight,
                                          .func =
                                              [weak] {
                                                const auto self = weak.lock();
                                                if (self && !self->isRemoved()) self->reopen();
                                              },
                                          .flagsonrow = 3}));
  auto current = menu->languageGroup->insert(
      label(app, app.lang.get("settings_current_language"), 20, 0.4));
  current->setY(kPictureBelowTitle + kStateBelowPicture);

  menu->resetButton = menu->insert(createNiceBtn(
      app.ui, {.type = "cancel", .txt = app.lang.get("restart_level"), .func = [weak] {
                 if (const auto self = weak.lock()) self->askReset();
               }}));
  menu->resetButton->setPosition(m.cx, m.sh - kResetAboveBottom);

  options.infoGroup = menu;
  if (!instant) animateAlpha(app.ui, menu, {.time = kFadeInMs});
  app.layers.sg->insert(menu);
  app.layers.sg->info = menu;
}

}  // namespace glyphtale
