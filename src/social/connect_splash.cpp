/*
 * Shows a full-screen offer that trades a social login for bonus coins. showFacebookStartMenu
 * creates the splash, builds it and pushes it on the screen stack. From there the login button
 * leads to login(), and the cancel button leads to an alert that can close the splash or start a
 * login with a different bonus. Both logins end in loggedIn(), which pays, closes and rebuilds the
 * menu. The answers arrive later through callbacks, so fromAlert_, rewarded_ and closed_ carry the
 * state between the steps, and the callbacks hold the splash weakly.
 */
#include "social/connect_splash.hpp"

#include <cmath>
#include <string>

#include "foundation/effects.hpp"
#include "foundation/fit_to_box.hpp"
#include "foundation/save_store.hpp"
#include "foundation/share_texts.hpp"
#include "foundation/sound.hpp"
#include "foundation/text_layout.hpp"
#include "foundation/touch_blockers.hpp"
#include "game/effects/sparkles.hpp"
#include "game/game_context.hpp"
#include "game/menus/main_menu.hpp"
#include "game/script/game_script.hpp"
#include "game/top_bar/top_bar.hpp"
#include "platform/anim/easing.hpp"
#include "platform/display/text.hpp"
#include "social/fb_helper.hpp"

namespace glyphtale {

using platform::Color;

namespace {

constexpr double kHeadlineY = 120.0;
constexpr double kHeadlineMaxWidth = 224.0;
// An offset from the headline, not a screen position: the body text starts at y = 120 + 100 = 220.
constexpr double kTextBelowHeadline = 100.0;
constexpr double kTextWidth = 220.0;
constexpr double kTextMaxWidth = 280.0;
constexpr double kTextMaxHeight = 180.0;
constexpr double kLoginBelowMiddle = 120.0;
constexpr double kStartScale = 0.2;

}  // namespace

ConnectSplash::ConnectSplash(GameContext& ctx, FbHelper& fb)
    : OverlayScreen(ctx.runtime), ctx_(ctx), fb_(fb) {}

// Kept apart from the constructor because shared_from_this() works only once a shared_ptr owns the
// object.
void ConnectSplash::build(double entranceMs) {
  const ScreenMetrics& m = ctx_.metrics;
  auto plate = insert(createTouchCancelPlate(ctx_.ui));
  plate->setFillColor(Color::gray(0.0));
  plate->setAlpha(200.0 / 255.0);
  auto sparkles = insert(
      createSparkleGroup(ctx_.runtime, {.w = m.sw - 50.0, .h = m.sh - 200.0, .time = entranceMs}));
  sparkles->setPosition(m.cx, m.cy);
  sparkles->setAlpha(0.4);

  // Headline and body both name fbLoginBonus, the amount loggedIn() pays for a login that did not
  // come from the alert. Keep them in step.
  const auto withBonus = [this](const char* key, int amount) {
    return replacePlaceholder(ctx_.lang.get(key), "XFBONUSCOINSX", std::to_string(amount));
  };

  auto title = insert(platform::Group::create());
  title->setPosition(m.cx, kHeadlineY);
  const std::string headlineText =
      withBonus("fb_connect_splash_headline", ctx_.options.fbLoginBonus);
  // The text is drawn twice: first a half-transparent black copy 4 units lower as a shadow, then
  // the white copy at 0. The shadow must be inserted first so that it stays behind.
  for (const auto& [color, drop] :
       {std::pair{Color::gray(0.0, 0.5), 4.0}, std::pair{Color::gray(1.0), 0.0}}) {
    auto line = title->insert(platform::Text::create(
        ctx_.runtime.textMeasurer(),
        {.text = headlineText, .font = ctx_.options.headlineFont, .size = 34, .color = color}));
    scaleToUniformBox(line, kHeadlineMaxWidth);
    line->setY(drop);
  }
  headline = title;

  auto body = insert(platform::Group::create());
  body->setPosition(m.cx, kHeadlineY + kTextBelowHeadline);
  const std::string bodyText = withBonus("fb_connect_splash_text", ctx_.options.fbLoginBonus);
  for (const auto& [color, drop] :
       {std::pair{Color::gray(0.0), 2.0}, std::pair{Color::bytes(240, 240, 240), 0.0}}) {
    auto copy = body->insert(autoWrappedText(ctx_.ui, {.text = bodyText,
                                                       .font = ctx_.options.appFont,
                                                       .size = 23,
                                                       .color = color,
                                                       .width = kTextWidth,
                                                       .lineHeight = 30}));
    // A missing text block leaves the group empty but still present, so the entrance animation
    // below has a valid target.
    if (!copy) continue;
    scaleToBox(copy, kTextMaxWidth, kTextMaxHeight);
    copy->setPosition(0.0, drop);
  }
  text = body;

  const std::weak_ptr<ConnectSplash> weak =
      std::static_pointer_cast<ConnectSplash>(shared_from_this());
  loginButton = insert(createNiceBtn(
      ctx_.ui, {.type = "facebook", .txt = ctx_.lang.get("fb_loginbutton"), .func = [weak] {
                  if (const auto self = weak.lock()) self->login(false);
                }}));
  loginButton->setPosition(m.cx, m.cy + kLoginBelowMiddle);
  cancelButton = insert(createNiceBtn(
      ctx_.ui, {.type = "cancel", .txt = ctx_.lang.get("fb_connect_splash_cancel"), .func = [weak] {
                  if (const auto self = weak.lock()) self->askBeforeLeaving();
                }}));
  // Read from the login button's final position, so that button must be placed first.
  cancelButton->setPosition(m.cx, loginButton->y() + loginButton->buttonHeight);

  // Nothing is pressed before the entrance is over.
  loginButton->canClick = false;
  cancelButton->canClick = false;
  timers().after(entranceMs, [weak] {
    if (const auto self = weak.lock()) {
      self->loginButton->canClick = true;
      self->cancelButton->canClick = true;
    }
  });
  const std::shared_ptr<platform::DisplayObject> elements[] = {headline, text, loginButton,
                                                               cancelButton};
  // With 600 ms the step is 150, so the elements start at 450, 600, 750 and 900 ms in array order,
  // and the last one finishes at 1500 ms. The divisor and the loop bound both match the four array
  // entries.
  const double step = std::floor(entranceMs / 4.0);
  for (int k = 1; k <= 4; ++k) {
    const auto& element = elements[k - 1];
    element->setAlpha(0.0);
    element->setScale(kStartScale, kStartScale);
    timers().to(element, {.time = entranceMs,
                          .delay = entranceMs / 2.0 + step * k,
                          .easing = platform::easing::outElastic,
                          .alpha = 1.0,
                          .xScale = 1.0,
                          .yScale = 1.0});
  }
  // Takes 300 of 600 ms, so it ends before the first element starts to grow.
  animateAlpha(ctx_.ui, shared_from_this(), {.time = entranceMs / 2.0});
}

// The origin is stored because the bonus is chosen only when the answer arrives; a later call
// replaces it.
void ConnectSplash::login(bool fromAlert) {
  fromAlert_ = fromAlert;
  const std::weak_ptr<ConnectSplash> weak =
      std::static_pointer_cast<ConnectSplash>(shared_from_this());
  fb_.login(fromAlert ? "splashextra" : "splash", [weak](const SocialResult& result) {
    if (const auto self = weak.lock()) self->loggedIn(result);
  });
}

void ConnectSplash::loggedIn(const SocialResult& result) {
  // The helper reports a failed login itself; a splash pays once.
  if (!result.success || rewarded_ || closed_) return;
  // Set before the payout, since the helper may call the listener again for a further request
  // answer.
  rewarded_ = true;
  ctx_.sound->playFX("ka_ching");
  ctx_.db->changeReveals(fromAlert_ ? ctx_.options.fbLoginBonusExtra : ctx_.options.fbLoginBonus);
  // The calling lambda holds a shared_ptr, so the splash outlives its removal from the stack and
  // ctx_ can still be used for the menu.
  close();
  reCreateMainMenu(ctx_);
}

// Offers fbLoginBonusExtra as a last incentive, the same amount loggedIn() pays when fromAlert_ is
// set.
void ConnectSplash::askBeforeLeaving() {
  const std::weak_ptr<ConnectSplash> weak =
      std::static_pointer_cast<ConnectSplash>(shared_from_this());
  ctx_.alerts.show(ctx_.lang.get("fb_splash_alert_headline"),
                   replacePlaceholder(ctx_.lang.get("fb_splash_alert_text"), "XFBONUSCOINSX",
                                      std::to_string(ctx_.options.fbLoginBonusExtra)),
                   {ctx_.lang.get("fb_splash_alert_cancel"), ctx_.lang.get("fb_splash_alert_ok")},
                   [weak](const platform::AlertResult& answer) {
                     const auto self = weak.lock();
                     if (!self || self->closed_ || answer.cancelled) return;
                     // Indexes count from 1 in label order: 1 is the cancel label and leaves the
                     // splash, 2 is the ok label and logs in. A dismissed alert changes nothing.
                     if (answer.index == 1) self->close();
                     if (answer.index == 2) self->login(true);
                   });
}

void ConnectSplash::close() {
  // From here on, a late login or alert answer is ignored.
  closed_ = true;
  ctx_.game->screens().pop(*this);
  ctx_.game->bar().hideCloseButton();
}

void showFacebookStartMenu(GameContext& ctx, FbHelper& fb, double entranceMs) {
  if (ctx.game == nullptr) return;
  ScreenStack& screens = ctx.game->screens();
  if (screens.hasOverlay()) return;
  // Recorded only after both checks, so a call that shows nothing does not mark the splash as
  // shown.
  ctx.db->unlock("fbsplash_shown");
  // The close button's place stays empty: the splash is left through its own buttons.
  TopBar& bar = ctx.game->bar();
  bar.showCloseButton();
  // A transition still running on the button could raise its alpha again, so it is cancelled
  // before the alpha is set to zero.
  ctx.runtime.transitions().cancelAll(*bar.cb);
  bar.cb->setAlpha(0.0);

  auto splash = std::make_shared<ConnectSplash>(ctx, fb);
  splash->build(entranceMs);
  screens.push(splash);
}

}  // namespace glyphtale
