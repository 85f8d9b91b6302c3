/*
 * Shows the settings overlay with the sound switch, the language choice and the reset of the saved
 * scores, and carries out what the player picks there. The sound picture and its caption are
 * swapped in place on a toggle, while a reset or a new language rebuilds both the main menu and
 * this overlay, because their texts and numbers are read when they are built. Callbacks hold the
 * overlay weakly, since the player may close it before they run.
 */
#include "game/menus/settings_menu.hpp"

#include <string>
#include <variant>

#include "foundation/effects.hpp"
#include "foundation/fit_to_box.hpp"
#include "foundation/language_menu.hpp"
#include "foundation/save_store.hpp"
#include "foundation/sound.hpp"
#include "foundation/touch_pop.hpp"
#include "game/game_context.hpp"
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
// This and the next offset count from the title of a column, not from the screen: 180 + 100 puts
// the pictures at 280, and the captions follow at 340.
constexpr double kPictureBelowTitle = 100.0;
constexpr double kStateBelowPicture = 60.0;
constexpr double kResetAboveBottom = 60.0;
constexpr double kPressDepth = 4.0;
constexpr double kFadeInMs = 200.0;

std::shared_ptr<Text> label(GameContext& ctx, const std::string& text, double size, double alpha) {
  auto label = Text::create(
      ctx.runtime.textMeasurer(),
      {.text = text, .font = ctx.options.headlineFont, .size = size, .color = Color::gray(0.0)});
  label->setAlpha(alpha);
  return label;
}

std::string languageCode(GameContext& ctx) {
  return ctx.lang.language();
}

// The saved sound choice when it is a switch, else on.
bool savedSoundChoice(PropertyBag& bag) {
  // A missing value, or one stored as another type, counts as sound on.
  const auto saved = bag.getProperty("sound");
  if (saved && std::holds_alternative<bool>(*saved)) return std::get<bool>(*saved);
  return true;
}

}  // namespace

SettingsMenu::SettingsMenu(GameContext& ctx) : OverlayScreen(ctx.runtime), ctx_(ctx) {}

// Replaces picture and caption to match the current sound status. Needs soundGroup in place and
// the menu owned by a shared pointer, because of shared_from_this, so it cannot run from the
// constructor.
void SettingsMenu::showSoundState() {
  const bool on = ctx_.sound->soundStatus().value_or(true);
  // Read before the old picture is removed, so the new one takes over its height. The first call
  // finds no picture and uses 100.
  const double pictureY = soundPicture ? soundPicture->y() : kPictureBelowTitle;
  if (soundPicture) soundPicture->removeSelf();
  soundPicture = soundGroup->insert(
      platform::Image::create(on ? "images/settings_sound_on.png" : "images/settings_sound_off.png",
                              BaseFolder::Resource, 100, 100));
  soundPicture->setY(pictureY);
  // The picture belongs to the menu and keeps this handler, so a shared pointer here would tie the
  // two into a cycle.
  const std::weak_ptr<SettingsMenu> weak =
      std::static_pointer_cast<SettingsMenu>(shared_from_this());
  soundPicture->setTouchHandler([weak](platform::TouchEvent& event) {
    const auto self = weak.lock();
    if (self == nullptr) return true;
    const auto toggle = [&self] { self->toggleSound(); };
    return touchPop(event, {.offset = kPressDepth, .restY = kPictureBelowTitle, .func = toggle});
  });

  if (soundState) soundState->removeSelf();
  // The key is put together from the state, "settings_on_sound" or "settings_off_sound".
  soundState = soundGroup->insert(label(
      ctx_, ctx_.lang.get(std::string("settings_") + (on ? "on" : "off") + "_sound"), 20, 0.4));
  soundState->setY(kPictureBelowTitle + kStateBelowPicture);
}

void SettingsMenu::toggleSound() {
  // An unset status counts as on, as in showSoundState, so the first toggle then turns the sound
  // off.
  const bool on = !ctx_.sound->soundStatus().value_or(true);
  // Must precede showSoundState, which reads the status back from the sound module.
  ctx_.sound->setSoundStatus(on);
  ctx_.propertyBag.setProperty("sound", on);
  ctx_.propertyBag.SaveToFile();
  showSoundState();
  ctx_.gameAnalytics->newDesignEvent(
      std::string("Settings:SoundToggled:") + (on ? "true" : "false"), std::nullopt);
  ctx_.sound->playFX("pop_effect");
}

// Asks first; the reset itself happens in the alert's callback. That callback keeps the context by
// reference and the menu weakly, as the answer can arrive after the menu has closed.
void SettingsMenu::askReset() {
  ctx_.gameAnalytics->newDesignEvent("Settings:ResetPressed:" + languageCode(ctx_), std::nullopt);
  const std::weak_ptr<SettingsMenu> weak =
      std::static_pointer_cast<SettingsMenu>(shared_from_this());
  GameContext& ctx = ctx_;
  ctx_.alerts.show(ctx_.lang.get("restart_warning_headline"), ctx_.lang.get("restart_warning_text"),
                   {ctx_.lang.get("restart_warning_ok"), ctx_.lang.get("restart_warning_cancel")},
                   [&ctx, weak](const platform::AlertResult& result) {
                     // Only index 1 goes on to the reset; a cancelled alert or another index
                     // leaves the scores alone.
                     if (result.cancelled || result.index != 1) return;
                     ctx.sound->playFX("photo_flick");
                     ctx.gameAnalytics->newDesignEvent("Settings:ResetReset:" + languageCode(ctx),
                                                       std::nullopt);
                     // Every category of the options goes back to 0, not just the one last played.
                     for (const std::string& category : ctx.options.categories) {
                       ctx.db->updateScore(category, 0, true);
                     }
                     const auto self = weak.lock();
                     // With the overlay still open both screens are renewed; otherwise the main
                     // menu alone is, so that its puzzle number is read again.
                     if (self && !self->isRemoved()) {
                       self->reopen();
                     } else {
                       ctx.game->main();
                     }
                   });
}

// Renews the main menu underneath, then swaps this overlay for a fresh one. The closing has to
// come before the creating, which returns at once while an overlay is open. Callers hold a shared
// pointer during the call, so the menu outlives its own removal from the stack.
void SettingsMenu::reopen() {
  // Taken as a local so that the last step does not go through the menu that has just been closed.
  GameContext& ctx = ctx_;
  ctx.game->main();
  close();
  createSettingsMenu(ctx, true);
}

void SettingsMenu::close() {
  ctx_.game->screens().pop(*this);
  ctx_.game->bar().hideCloseButton();
}

void createSettingsMenu(GameContext& ctx, bool instant) {
  ScreenStack& screens = ctx.game->screens();
  // Leaves before the sound, the close button and the analytics event, so a refused call has no
  // effect.
  if (screens.hasOverlay()) return;
  const ScreenMetrics& m = ctx.metrics;
  ctx.sound->playFX("pop_effect");
  ctx.game->bar().showCloseButton();

  auto menu = std::make_shared<SettingsMenu>(ctx);
  menu->plate = menu->insert(platform::Rect::create(m.sw, m.sh));
  menu->plate->setPosition(m.cx, m.cy);
  menu->plate->setFillColor(Color::gray(1.0));
  // Takes the touches that miss the controls, so they do not reach the screen below.
  menu->plate->setTouchHandler([](platform::TouchEvent&) { return true; });
  ctx.gameAnalytics->newDesignEvent("Settings:Shown:" + languageCode(ctx), std::nullopt);

  auto headline = menu->insert(label(ctx, ctx.lang.get("settings_headline"), 32, 100.0 / 255.0));
  scaleToUniformBox(headline, kHeadlineMaxWidth);
  headline->setPosition(m.cx, kHeadlineY);

  menu->soundGroup = menu->insert(platform::Group::create());
  menu->soundGroup->setPosition(m.cx - kColumnOffset, kTitleY);
  menu->soundGroup->setName("settings.soundGroup");
  menu->soundGroup->insert(label(ctx, ctx.lang.get("settings_hl_sound"), 24, 0.6));
  // The saved choice is applied first, because showSoundState draws whatever the sound module
  // reports.
  ctx.sound->setSoundStatus(savedSoundChoice(ctx.propertyBag));
  menu->showSoundState();

  menu->languageGroup = menu->insert(platform::Group::create());
  menu->languageGroup->setPosition(m.cx + kColumnOffset, kTitleY);
  menu->languageGroup->insert(label(ctx, ctx.lang.get("settings_hl_language"), 24, 0.6));
  const std::weak_ptr<SettingsMenu> weak = menu;
  menu->languageButton = menu->languageGroup->insert(
      ctx.language->createLanguageButton({.xWidth = 100,
                                          .yHeight = 100,
                                          .xPos = 50.0,
                                          .yPos = 48.0,
                                          .ipadScale = 1.0,
                                          .refPoint = RefPoint::TopRight,
                                          .func =
                                              [weak] {
                                                // Reopening reads the texts again after a language
                                                // choice. Nothing happens if the overlay has been
                                                // removed meanwhile.
                                                const auto self = weak.lock();
                                                if (self && !self->isRemoved()) self->reopen();
                                              },
                                          .flagsonrow = 3}));
  menu->languageButton->setName("settings.languageButton");
  auto current =
      menu->languageGroup->insert(label(ctx, ctx.lang.get("settings_current_language"), 20, 0.4));
  // Same offset as the sound caption, so the two columns end on one line.
  current->setY(kPictureBelowTitle + kStateBelowPicture);

  menu->resetButton = menu->insert(createNiceBtn(
      ctx.ui, {.type = "cancel", .txt = ctx.lang.get("restart_level"), .func = [weak] {
                 if (const auto self = weak.lock()) self->askReset();
               }}));
  menu->resetButton->setPosition(m.cx, m.sh - kResetAboveBottom);
  menu->resetButton->setName("settings.resetButton");

  // A reopened overlay skips the fade, so the exchange does not flash the menu below.
  if (!instant) animateAlpha(ctx.ui, menu, {.time = kFadeInMs});
  screens.push(menu);
}

}  // namespace glyphtale
