/*
 * Runs the offer of a free reveal for a rewarded video. Building the button fixes today's limit
 * and colour; a finished tap swaps the button for a turning spinner and starts a video, whose
 * outcome comes back as a reward or a failure. A reward is counted, stored for the day and spent
 * at once through the hint bar. The button holds its screen and spinner weakly, so each step looks
 * them up again and stops or skips when they are gone.
 */
#include "game/puzzle/video_button.hpp"

#include <string>

#include "foundation/fit_to_box.hpp"
#include "foundation/save_keys.hpp"
#include "foundation/save_store.hpp"
#include "foundation/status_toast.hpp"
#include "foundation/touch_pop.hpp"
#include "foundation/usage_events.hpp"
#include "game/game_context.hpp"
#include "game/puzzle/hint_bar.hpp"
#include "game/puzzle/question_group.hpp"
#include "game/puzzle/video_day_count.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Image;
using platform::TouchPhase;

void VideoButton::design(const char* prefix) const {
  const auto screen = screen_.lock();
  if (!ctx_->gameAnalytics) return;
  // Without a screen the event still goes out, only without a number. The prefix "Vungle:Failed:"
  // and the language "en" give "Vungle:Failed:en".
  const std::optional<double> number =
      screen ? std::optional<double>(screen->settings.number) : std::nullopt;
  ctx_->gameAnalytics->newDesignEvent(prefix + ctx_->lang.language(), number);
}

bool VideoButton::press(platform::TouchEvent& event) {
  // Runs for each touch phase and before the checks below, so it also sees the taps that lead to
  // nothing.
  touchPop(event, {.offset = 4.0, .restY = homeY});
  if (event.phase != TouchPhase::Ended) return true;
  const auto screen = screen_.lock();
  if (!screen || !screen->canPressButtons) return true;
  if (!freeButtonState) {
    design("Vungle:SeenTooMany:");
    ctx_->statusToast->showStatus(ctx_->lang.get("vungle_seentomany"));
    ctx_->events->trackEvent("vungle_seentoomany", "timer");
    return true;
  }
  // The video can end after the button is gone, and the weak pointer then turns both callbacks
  // into no-ops.
  std::weak_ptr<VideoButton> weak = std::static_pointer_cast<VideoButton>(shared_from_this());
  // Has to come before the video call: if that call ran failed() straight away, a later
  // showSpinner() would hide the button that failed() had just brought back.
  showSpinner();
  ctx_->calls.video->showVungleAd({.watched =
                                       [weak] {
                                         if (const auto self = weak.lock()) self->rewarded();
                                       },
                                   .failed =
                                       [weak] {
                                         if (const auto self = weak.lock()) self->failed();
                                       }});
  design("Vungle:WantToShow:");
  ctx_->events->trackEvent("vungle", "timer");
  return true;
}

void VideoButton::showSpinner() {
  auto& transitions = ctx_->runtime.transitions();
  transitions.cancelAll(*this);
  setAlpha(0.0);
  const auto turning = spinner.lock();
  if (!turning) return;
  transitions.cancelAll(*turning);
  turning->setAlpha(1.0);
  turning->setRotation(0.0);
  // One long transition instead of a repeated one: 36,000 over 100,000 ms averages 360 a second.
  transitions.to(turning, {.time = 100'000.0, .rotation = 36'000.0});
}

void VideoButton::rewarded() {
  design("Vungle:Watched:");
  const auto screen = screen_.lock();
  if (!screen || screen->isRemoved()) return;
  if (const auto turning = spinner.lock()) turning->setAlpha(0.0);
  // No reward on a solved screen or with no letter left to reveal.
  if (!screen->canPressButtons || screen->kb->correctTiles.empty()) return;
  // Counted only past the checks above, so a video that can reveal nothing does not use up one of
  // the day's.
  ++currentWatchAmount;
  if (const auto key = dbid("currentDayWatchAmount")) {
    ctx_->db->store(*key, ctx_->db->hideNum(currentWatchAmount));
  }
  screen->hg->revealAction();
  // Looked at again because the reveal just made may have taken the last tile.
  if (screen->kb->correctTiles.empty()) {
    if (const auto reveal = screen->hg->button("reveal")) reveal->setAlpha(0.0);
  }
}

void VideoButton::failed() {
  design("Vungle:Failed:");
  setAlpha(1.0);
  if (const auto turning = spinner.lock()) turning->setAlpha(0.0);
}

VideoButtonParts createVungleButton(GameContext& ctx, const std::weak_ptr<QuestionGroup>& screen,
                                    double y) {
  auto button = std::make_shared<VideoButton>(ctx, screen);
  button->maxVideoAmount = maxVideoAmount(ctx.options, ctx.state.onlineDailyVideoWatchAmount);
  button->currentWatchAmount = updateVideoDayCount(*ctx.db, dayStamp(ctx.runtime.wallSeconds()));
  // With a limit of 5, a count of 4 gives green and a count of 5 grey; a limit of 0 is grey from
  // the start.
  button->freeButtonState = button->currentWatchAmount < button->maxVideoAmount;
  button->img = button->insert(Image::create(
      button->freeButtonState ? "images/x_vunglebtn_green.png" : "images/x_vunglebtn_grey.png",
      BaseFolder::Resource, VideoButton::kWidth, VideoButton::kHeight));
  button->txt = button->insert(platform::Text::create(
      ctx.runtime.textMeasurer(), {.text = ctx.lang.get("video_button_freehint"),
                                   .font = ctx.options.appFont,
                                   .size = 13.0,
                                   .color = platform::Color::gray(1.0),
                                   .align = platform::TextAlign::Right}));
  scaleToBox(button->txt, 250.0);
  button->txt->setAnchor(1.0, 0.5);
  // The origin is the plate's centre, so the text's right edge lands at 310 / 2 - 12 = 143, 12
  // inside the plate's edge.
  button->txt->setX(VideoButton::kWidth / 2 - 12.0);
  button->homeY = y;
  button->setPosition(ctx.metrics.cx, y);
  // The handler is stored in the button itself; a strong pointer in it would keep the button alive
  // for good.
  std::weak_ptr<VideoButton> weak = button;
  button->setTouchHandler([weak](platform::TouchEvent& event) {
    const auto self = weak.lock();
    return self ? self->press(event) : true;
  });

  auto spinner = Image::create("images/z_timerspinner.png", BaseFolder::Resource, 32.0, 32.0);
  spinner->setFillColor(platform::Color::gray(0.0, 0.3));
  spinner->setPosition(ctx.metrics.cx, y);
  spinner->setAlpha(0.0);
  // This is a weak reference: the caller has to hold the returned spinner, or the spinner steps
  // are silently skipped.
  button->spinner = spinner;
  return {.button = button, .spinner = spinner};
}

}  // namespace glyphtale
