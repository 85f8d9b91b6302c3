/*
 * Runs one rewarded video at a time through the ads service: an entry point stores the caller's
 * callbacks, resets the retry count and asks for an interstitial, and the provider's events come
 * back to `listener`. `entry_` tells it which way in was used, and so which waiting signs and
 * banner calls belong to the video. A failed start goes through `showAgain`, which arms a timer
 * and asks again, while an end, an error or a cancel empties the stored outcome and calls one of
 * its callbacks.
 */
#include "ads/vungle_video.hpp"

#include <utility>

#include "foundation/text_case.hpp"

namespace glyphtale {

namespace {

constexpr double kCancelBelowCentre = 120.0;
constexpr double kCancelScale = 0.4;

}  // namespace

VungleVideo::VungleVideo(VungleVideoContext context) : context_(std::move(context)) {
  initProvider();
  context_.ads->setCurrentProvider(kProvider);
}

VungleVideo::~VungleVideo() {
  retry_.cancel();
  if (const auto button = cancelButton_.lock()) button->removeSelf();
}

// The callback holds a weak reference to `alive_`, which dies with this object, so an event
// delivered later is dropped before `this` is touched.
void VungleVideo::initProvider() {
  const std::weak_ptr<int> alive = alive_;
  context_.ads->init(kProvider, context_.ui->options->vungleAppId,
                     [this, alive](const platform::AdsEvent& event) {
                       if (!alive.expired()) listener(event);
                     });
}

void VungleVideo::showVungleAd(VideoOutcome outcome) {
  replaceOutcome(std::move(outcome));
  entry_ = Entry::Show;
  wasCancelled_ = false;
  retries_ = 0;
  // A repeat still pending from the last video would otherwise send a second request besides the
  // one below.
  retry_.cancel();
  requestVideo();
}

void VungleVideo::triggerVungle(VideoOutcome outcome, bool silent) {
  replaceOutcome(std::move(outcome));
  entry_ = Entry::Trigger;
  wasCancelled_ = false;
  retries_ = 0;
  retry_.cancel();
  if (!silent) {
    const UiContext& ui = *context_.ui;
    context_.loader->show({.showText = true, .text = ui.lang->get("loading_video")});
    // A second trigger while the first still waits would leave two buttons on screen, with only
    // the newer one reachable through `cancelButton_`.
    if (const auto old = cancelButton_.lock()) old->removeSelf();
    auto button = createButton(ui, {.txt = makeUppercase(ui.lang->get("cancel_video_load")),
                                    .txtSize = 52.0,
                                    .color = platform::Color::gray(1.0),
                                    .bgcolor = platform::Color::bytes(255, 150, 0),
                                    .func = [this] { cancel(); },
                                    .xWholeScaler = kCancelScale,
                                    .yWholeScaler = kCancelScale});
    button->setPosition(ui.metrics->cx, ui.metrics->cy + kCancelBelowCentre);
    // Over the busy overlay, which is on top of everything.
    ui.runtime->root()->insert(button);
    cancelButton_ = button;
  }
  if (AdmobAds* admob = context_.admob()) admob->hideAds();
  initProvider();
  context_.ads->setCurrentProvider(kProvider);
  context_.ads->show("interstitial", {});
}

void VungleVideo::cancel() {
  // Stays set so that, for a triggered video, a failed start still on its way is swallowed once by
  // `listener` instead of arming a new repeat.
  wasCancelled_ = true;
  // No more requests: a video that showed now would pay nothing.
  retry_.cancel();
  hideWaiting();
  if (AdmobAds* admob = context_.admob()) admob->loadAds();
  // Last, since the callback may start a new video, whose overlay the lines above would otherwise
  // take down.
  reportFailed();
}

void VungleVideo::requestVideo() {
  if (AdmobAds* admob = context_.admob()) admob->hideAds();
  context_.ads->setCurrentProvider(kProvider);
  context_.ads->show("interstitial", {});
}

void VungleVideo::showAgain() {
  // The first request is followed by up to 30 repeats, a second apart: the 30th failed start still
  // arms a timer (30 > 30 is false), the 31st ends the wait as an error.
  if (++retries_ > kMaxRetries) {
    // Never there: the same as a video that could not be loaded.
    listener({.provider = kProvider, .type = platform::AdsEventType::AdError, .isError = true});
    return;
  }
  retry_ = context_.ui->runtime->timers().after(kRetryMs, [this] {
    if (entry_ == Entry::Show) {
      requestVideo();
    } else {
      context_.ads->setCurrentProvider(kProvider);
      context_.ads->show("interstitial", {});
    }
  });
}

void VungleVideo::listener(const platform::AdsEvent& event) {
  const bool triggered = entry_ == Entry::Trigger;
  // Tested before the general `isError` branch, which would report a failure at the first start
  // that did not succeed.
  if (event.type == platform::AdsEventType::AdStart && event.isError) {
    if (triggered && wasCancelled_) {
      wasCancelled_ = false;
      return;
    }
    showAgain();
  } else if (event.type == platform::AdsEventType::AdView) {
    if (triggered) hideWaiting();
  } else if (event.type == platform::AdsEventType::AdEnd) {
    if (triggered) hideWaiting();
    reportWatched();
    if (AdmobAds* admob = context_.admob()) triggered ? admob->loadAds() : admob->showAds();
  } else if (event.isError) {
    if (triggered) {
      hideWaiting();
    } else {
      context_.statusToast->showStatus(context_.ui->lang->get("could_not_load_video"));
    }
    reportFailed();
  } else {
    context_.ui->console->print("vungle " + std::string(toString(event.type)) + " " +
                                event.response);
  }
}

void VungleVideo::hideWaiting() {
  context_.loader->hide();
  if (const auto button = cancelButton_.lock()) button->removeSelf();
  cancelButton_.reset();
}

void VungleVideo::replaceOutcome(VideoOutcome outcome) {
  // A caller still waiting hears that its video will not come, so it never waits for good.
  reportFailed();
  outcome_ = std::move(outcome);
}

void VungleVideo::reportWatched() {
  // Both slots go at once: each video reports one outcome, and the callback may start another.
  const VideoOutcome outcome = std::exchange(outcome_, {});
  if (outcome.watched) outcome.watched();
}

void VungleVideo::reportFailed() {
  const VideoOutcome outcome = std::exchange(outcome_, {});
  if (outcome.failed) outcome.failed();
}

}  // namespace glyphtale
