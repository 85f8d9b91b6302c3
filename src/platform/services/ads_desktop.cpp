/*
 * Plays the part of ad networks with drawn banners, cards and videos, driven by the runtime's
 * timers. A provider must be started with init and made current before show or load does anything
 * for it. A load waits out its delay and draws a random number; the result is kept as the
 * provider's fill state, which a later show uses up. Listeners hear of it through post, which goes
 * through a timer. The strip and the card share one layer, which is raised above its siblings when
 * either is put up, and there is at most one of each across the providers.
 */
#include "platform/services/ads_desktop.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"
#include "platform/display/touch_event.hpp"

namespace glyphtale::platform {
namespace {

constexpr Color kPlate = Color::bytes(40, 44, 70);
constexpr Color kAccent = Color::bytes(255, 170, 40);

std::shared_ptr<Text> makeText(Runtime& runtime, const std::string& font, std::string text,
                               double size) {
  return Text::create(runtime.textMeasurer(), {.text = std::move(text),
                                               .font = font,
                                               .size = size,
                                               .color = Color::gray(1.0),
                                               .align = TextAlign::Center});
}

}  // namespace

DesktopAds::DesktopAds(Runtime& runtime, DesktopAdsSettings settings)
    : runtime_(runtime), settings_(std::move(settings)), layer_(Group::create()) {
  runtime_.root()->insert(layer_);
}

DesktopAds::~DesktopAds() {
  // Pending loads and events capture `this` and are owned by the layer, so removing it keeps them
  // from running on a destroyed service.
  layer_->removeSelf();
}

void DesktopAds::init(std::string_view provider, std::string_view, AdsListener listener) {
  // Starting a provider again replaces its listener but keeps its fill state, so a video that is
  // loading or loaded is not fetched twice.
  Provider& state = providers_[std::string(provider)];
  state.listener = std::move(listener);
  // The video provider starts fetching its first video as soon as it is started.
  if (isVideo(provider) && state.interstitial == Fill::None)
    loadInterstitial(std::string(provider));
}

DesktopAds::Provider* DesktopAds::currentOne() {
  // A lookup with find adds no entry, so a current provider that was not started gives null and
  // show and load return early.
  const auto found = providers_.find(current_);
  return found == providers_.end() ? nullptr : &found->second;
}

void DesktopAds::post(AdsEvent event, double delayMs) {
  // Even at delay 0 the listener runs from the timers, not inside the show or load that posted the
  // event. Events posted one after the other with the same delay keep their order, since ties go
  // by creation.
  runtime_.timers().after(delayMs,
                          [this, event = std::move(event)] {
                            // The provider is looked up when the event arrives, so it goes to the
                            // listener in force then, and is dropped if there is none.
                            const auto found = providers_.find(event.provider);
                            if (found == providers_.end() || !found->second.listener) return;
                            // A copy: the listener may start the provider again with another one.
                            const AdsListener listener = found->second.listener;
                            listener(event);
                          },
                          {.owner = layer_});
}

void DesktopAds::show(std::string_view adType, const AdRequest& request) {
  if (currentOne() == nullptr) return;
  // A video provider has no banners: asking it for one falls through both branches and does
  // nothing.
  if (adType == "banner" && !isVideo(current_)) {
    showBanner(current_, request.y);
  } else if (adType == "interstitial") {
    isVideo(current_) ? showVideo(current_) : showInterstitial(current_);
  }
}

void DesktopAds::hide() {
  // A banner of another provider stays up: after a switch of provider, hide works on it again once
  // its own provider is current.
  if (bannerProvider_ == current_) dropBanner();
}

void DesktopAds::reshapeBanner(double up, double heightScale) {
  // While the banner is still loading there is no strip, and the change is not kept for later.
  if (!banner_ || bannerProvider_ != current_) return;
  banner_->setY(banner_->y() - up);
  // Scales multiply over calls: two calls with 0.5 leave the strip at a quarter of its height.
  banner_->setYScale(banner_->yScale() * heightScale);
}

AdsEventPhase DesktopAds::filledPhase(std::string_view provider, bool filled) const {
  if (provider == settings_.receivedProvider) {
    return filled ? AdsEventPhase::Received : AdsEventPhase::NotReceived;
  }
  return filled ? AdsEventPhase::Loaded : AdsEventPhase::Failed;
}

void DesktopAds::dropBanner() {
  // A load still waiting must be cancelled too, or its strip would appear after the banner was
  // hidden or replaced.
  bannerLoad_.cancel();
  if (banner_) banner_->removeSelf();
  banner_.reset();
  bannerProvider_.clear();
}

void DesktopAds::load(std::string_view adType, const AdRequest&) {
  Provider* state = currentOne();
  if (state == nullptr || adType != "interstitial") return;
  // A provider holds one interstitial at a time, so a load during Loading or Loaded changes
  // nothing and posts no event.
  if (state->interstitial == Fill::None || state->interstitial == Fill::Failed) {
    loadInterstitial(current_);
  }
}

bool DesktopAds::isLoaded(std::string_view adType) const {
  const auto found = providers_.find(current_);
  return adType == "interstitial" && found != providers_.end() &&
         found->second.interstitial == Fill::Loaded;
}

void DesktopAds::loadInterstitial(const std::string& provider) {
  // Set before the delay starts: callers test the state first, so a provider has one load timer at
  // a time.
  providers_[provider].interstitial = Fill::Loading;
  if (provider == settings_.delegateProvider) {
    post({.provider = provider,
          .type = AdsEventType::Interstitial,
          .phase = AdsEventPhase::Requested});
  }
  runtime_.timers().after(settings_.loadDelayMs,
                          [this, provider] {
                            Provider& state = providers_[provider];
                            if (state.interstitial != Fill::Loading) return;
                            // With a fill rate of 0.8, a draw of 0.79 is filled and a draw of 0.8
                            // is not.
                            const bool filled = runtime_.random01() < settings_.fillRate;
                            if (isVideo(provider)) {
                              // A video load posts no event. Its result waits in the state until
                              // the next show, which plays the video or reports the failure.
                              state.interstitial = filled ? Fill::Loaded : Fill::Failed;
                              return;
                            }
                            // The failure is reported right below, so the state goes back to None
                            // and the next load or show tries again.
                            state.interstitial = filled ? Fill::Loaded : Fill::None;
                            post({.provider = provider,
                                  .type = AdsEventType::Interstitial,
                                  .phase = filledPhase(provider, filled),
                                  .isError = !filled,
                                  .response = filled ? "" : "no fill"});
                            // The state is already Loaded here, so the call shows the card instead
                            // of loading again. The load event was posted first and reaches the
                            // listener before Shown.
                            if (filled && std::exchange(state.showWhenLoaded, false))
                              showInterstitial(provider);
                            // The waiting show is given up with the failed load; otherwise a later
                            // plain load would open a card nobody had just asked for.
                            if (!filled) state.showWhenLoaded = false;
                          },
                          {.owner = layer_});
}

void DesktopAds::showBanner(const std::string& provider, double line) {
  // One strip at a time, whoever showed it: one left behind could never be hidden again.
  dropBanner();
  // Set before the strip exists, so that hide can already cancel the load.
  bannerProvider_ = provider;
  bannerLoad_ = runtime_.timers().after(
      settings_.loadDelayMs,
      [this, provider, line] {
        if (runtime_.random01() >= settings_.fillRate) {
          // With no strip to show, the banner no longer belongs to a provider, and hide and
          // reshapeBanner leave it alone.
          bannerProvider_.clear();
          post({.provider = provider,
                .type = AdsEventType::Banner,
                .phase = filledPhase(provider, false),
                .isError = true,
                .response = "no fill"});
          return;
        }
        const double width = runtime_.stage().contentWidth();
        const double height = runtime_.stage().contentHeight();
        // Under an interstitial that is up, as a real one would be.
        banner_ = onTop()->insertAt(0, Group::create());
        const auto strip = banner_->insert(Rect::create(width, kBannerHeight));
        strip->setFillColor(kPlate);
        const auto tag =
            banner_->insert(makeText(runtime_, settings_.font, say("housead_tag", "AD"), 10));
        tag->setFillColor(kAccent);
        // Positions are relative to the strip's centre: at a width of 320 the tag stands at -142,
        // 18 in from the left edge.
        tag->setPosition(-width / 2 + 18, 0);
        banner_->insert(
            makeText(runtime_, settings_.font, say("housead_banner", "More games by Tovrane"), 16));
        const double top = std::clamp(line - kBannerHeight, 0.0, height - kBannerHeight);
        banner_->setPosition(width / 2, top + kBannerHeight / 2);
        // A banner takes the touches on it, as a real one would.
        strip->setTouchHandler([](TouchEvent&) { return true; });
        post({.provider = provider,
              .type = AdsEventType::Banner,
              .phase = filledPhase(provider, true)});
      },
      {.owner = layer_});
}

void DesktopAds::showInterstitial(const std::string& provider) {
  Provider& state = providers_[provider];
  if (state.interstitial != Fill::Loaded) {
    // Asked to show without a loaded one: it is loaded first and shown when it arrives.
    state.showWhenLoaded = true;
    if (state.interstitial != Fill::Loading) loadInterstitial(provider);
    return;
  }
  // Showing uses the ad up, so the next show has to load another.
  state.interstitial = Fill::None;
  TouchHandler click{};
  if (provider == settings_.delegateProvider) {
    // A tap on the ad is the network's click: the ad goes, as a real one would.
    click = [this, provider](TouchEvent& touch) {
      // The tap counts when the touch ends; its other phases are taken without effect.
      if (touch.phase != TouchPhase::Ended) return true;
      closeCard();
      post({.provider = provider,
            .type = AdsEventType::Interstitial,
            .phase = AdsEventPhase::Clicked});
      return true;
    };
  }
  const auto card =
      openCard("Tovrane", say("housead_card", "More games to play"), std::move(click));
  addCloseButton(card, settings_.closableAfterMs, [this, provider] {
    post(
        {.provider = provider, .type = AdsEventType::Interstitial, .phase = AdsEventPhase::Closed});
  });
  post({.provider = provider, .type = AdsEventType::Interstitial, .phase = AdsEventPhase::Shown});
}

void DesktopAds::addCloseButton(const std::shared_ptr<Group>& card, double afterMs,
                                std::function<void()> closed) {
  const auto close = card->insert(Circle::create(16));
  close->setFillColor(kAccent);
  // The plate reaches 130 to the side and 220 up from the card's centre, which puts the button on
  // its upper right corner.
  close->setPosition(120, -200);
  const auto cross = card->insert(makeText(runtime_, settings_.font, "X", 18));
  cross->setPosition(close->x(), close->y());
  close->setVisible(false);
  cross->setVisible(false);
  // The card owns this timer, so nothing is revealed on a card that was taken down early.
  runtime_.timers().after(afterMs,
                          [close, cross] {
                            close->setVisible(true);
                            cross->setVisible(true);
                          },
                          {.owner = card});
  // A hidden button takes no touch, so nothing closes the card before its time.
  close->setTouchHandler([this, closed = std::move(closed)](TouchEvent& touch) {
    if (touch.phase != TouchPhase::Ended) return true;
    closeCard();
    closed();
    return true;
  });
}

void DesktopAds::showVideo(const std::string& provider) {
  Provider& state = providers_[provider];
  if (state.interstitial == Fill::Failed) {
    // Back to None, so that the show after this one starts a new load. With loads that keep
    // failing, shows spaced wider than the load delay report "fetching" and "no fill" in turn.
    state.interstitial = Fill::None;
    post({.provider = provider,
          .type = AdsEventType::AdError,
          .isError = true,
          .response = "no fill"});
    return;
  }
  if (state.interstitial != Fill::Loaded) {
    // A load under way is not started again. Unlike showInterstitial, this show is not remembered:
    // the video plays when show is called after the load has filled.
    if (state.interstitial == Fill::None) loadInterstitial(provider);
    post({.provider = provider,
          .type = AdsEventType::AdStart,
          .isError = true,
          .response = "fetching"});
    return;
  }
  state.interstitial = Fill::None;
  const auto card = openCard(say("housead_video", "Video"), "");
  // Rounded up to whole seconds: 5000 ms gives 5 and 4200 ms also gives 5. At least 1, because a
  // timer with 0 iterations would tick until cancelled.
  const int seconds = std::max(1, static_cast<int>(std::ceil(settings_.videoLengthMs / 1000.0)));
  const auto count = card->insert(makeText(runtime_, settings_.font, std::to_string(seconds), 48));
  count->setFillColor(kAccent);
  count->setPosition(0, 30);
  runtime_.timers().after(1000.0,
                          [count, seconds](const TimerEvent& tick) {
                            // Counts start at 1, so from 5 the first tick shows 4 and the fifth
                            // shows 0.
                            count->setText(std::to_string(std::max(0, seconds - tick.count)));
                          },
                          {.iterations = seconds, .owner = card});
  // Watched to the end only once the countdown is over and the player closes the card.
  addCloseButton(card, settings_.videoLengthMs,
                 [this, provider] { post({.provider = provider, .type = AdsEventType::AdEnd}); });
  // This start is posted without an error, which tells it from the "fetching" one above.
  post({.provider = provider, .type = AdsEventType::AdStart});
  post({.provider = provider, .type = AdsEventType::AdView});
}

std::string DesktopAds::say(std::string_view key, std::string_view english) const {
  std::string said = settings_.text ? settings_.text(key) : std::string();
  return said.empty() ? std::string(english) : said;
}

std::shared_ptr<Group> DesktopAds::openCard(std::string_view title, std::string_view text,
                                            TouchHandler onPlate) {
  // A card still open is replaced, whichever provider it belongs to.
  closeCard();
  const double width = runtime_.stage().contentWidth();
  const double height = runtime_.stage().contentHeight();
  // Added at the end of the layer, while a banner goes in at index 0, so the card lies over the
  // strip in whatever order they come.
  card_ = onTop()->insert(Group::create());
  card_->setPosition(width / 2, height / 2);
  const auto shade = card_->insert(Rect::create(width, height));
  shade->setFillColor(Color::gray(0.0, 0.85));
  // Nothing below the card can be touched while it stands.
  shade->setTouchHandler([](TouchEvent&) { return true; });
  const auto plate = card_->insert(RoundedRect::create(260, 440, 18));
  plate->setFillColor(kPlate);
  if (onPlate) plate->setTouchHandler(std::move(onPlate));
  const auto headline = card_->insert(makeText(runtime_, settings_.font, std::string(title), 30));
  headline->setPosition(0, -120);
  if (!text.empty()) {
    const auto line = card_->insert(makeText(runtime_, settings_.font, std::string(text), 16));
    line->setPosition(0, -80);
  }
  const auto tag = card_->insert(makeText(runtime_, settings_.font, say("housead_tag", "AD"), 12));
  tag->setFillColor(kAccent);
  tag->setPosition(0, 190);
  return card_;
}

// Posts nothing itself: the close button and the tap on the plate report their own events.
void DesktopAds::closeCard() {
  if (card_) card_->removeSelf();
  card_.reset();
}

std::shared_ptr<Group> DesktopAds::onTop() {
  // Objects the game put beside the layer since the last show would otherwise cover the ad.
  layer_->DisplayObject::toFront();
  return layer_;
}

}  // namespace glyphtale::platform
