/*
 * Runs one provider's banner and full-screen ads through the ads service. The nag methods count
 * their calls and, when one is due, request an interstitial; the listener shows it once it
 * arrives. Switches gate the nags and the banner, and can supply the id that starter needs, so
 * they must be set first when starter is given none. The provider is made current before each
 * load, show, reshape or hide, because those calls do not name it.
 */
#include "ads/revmob_helper.hpp"

#include <utility>

#include "ads/nag_counter.hpp"

namespace glyphtale {

RevMobHelper::RevMobHelper(RevMobHelperContext context) : context_(std::move(context)) {}

void RevMobHelper::starter(std::optional<std::string> ios, std::optional<std::string> android) {
  // An id passed in wins over the kept one but is not stored; with neither, init receives an empty
  // text.
  const std::optional<std::string>& id = context_.metrics->isAndroid
                                             ? (android ? android : switches_.revMobIdAndroid)
                                             : (ios ? ios : switches_.revMobIdiOS);
  // The weak pointer is checked before `this` is touched, so an event that comes after destruction
  // is dropped.
  context_.ads->init(kProvider, id.value_or(""),
                     [this, alive = std::weak_ptr<int>(alive_)](const platform::AdsEvent& event) {
                       if (!alive.expired()) listener(event);
                     });
}

void RevMobHelper::setSwitches(const RevMobSwitches& switches) {
  // The test is for presence, not value: a given false replaces a kept true, while an unset field
  // leaves the kept value alone.
  const auto merge = [](auto& kept, const auto& given) {
    if (given) kept = given;
  };
  merge(switches_.isRevMobFullscreen, switches.isRevMobFullscreen);
  merge(switches_.isRevMobFullscreenOnFront, switches.isRevMobFullscreenOnFront);
  merge(switches_.isRevMobAds, switches.isRevMobAds);
  merge(switches_.revMobIdiOS, switches.revMobIdiOS);
  merge(switches_.revMobIdAndroid, switches.revMobIdAndroid);
  merge(switches_.revMobNagScreenAmount, switches.revMobNagScreenAmount);
  merge(switches_.revMobnagScreenAmountFront, switches.revMobnagScreenAmountFront);
}

void RevMobHelper::showFullScreen() {
  // Once an interstitial has been shown, this object loads no more.
  if (revMobFullShown_) return;
  context_.ads->setCurrentProvider(kProvider);
  context_.ads->load("interstitial", {});
}

void RevMobHelper::listener(const platform::AdsEvent& event) {
  if (event.phase != platform::AdsEventPhase::Received) {
    if (context_.console) {
      context_.console->print(std::string("revmob ") + std::string(toString(event.type)) + " " +
                              std::string(toString(event.phase)));
    }
    return;
  }
  if (event.type == platform::AdsEventType::Interstitial) {
    // The ad shown is the one that arrived; later arrivals of the run show nothing.
    if (revMobFullShown_) return;
    revMobFullShown_ = true;
    context_.ads->setCurrentProvider(kProvider);
    context_.ads->show("interstitial", {});
  } else if (event.type == platform::AdsEventType::Banner && bannerShown_ &&
             !context_.metrics->isTall) {
    context_.ads->setCurrentProvider(kProvider);
    context_.ads->reshapeBanner(kBannerLift, context_.regularIphoneScale);
  }
}

void RevMobHelper::showFullScreenNag(std::optional<int> n) {
  if (switches_.isRevMobFullscreen != true) return;
  // Leaving before the count keeps pos_ as it was, so calls made under the promo image do not
  // bring the next ad closer.
  if (context_.promoImageIsShown && context_.promoImageIsShown()) return;
  const int period = n.value_or(switches_.revMobNagScreenAmount.value_or(kDefaultPeriod));
  if (countsToShow(pos_, period)) showFullScreen();
}

void RevMobHelper::showFullScreenNagFrontFunc(std::optional<int> n) {
  if (switches_.isRevMobFullscreen != true) return;
  // The argument wins, then the switch, then the default. The front count has its own position, so
  // the two nags do not advance each other.
  const int period = n.value_or(switches_.revMobnagScreenAmountFront.value_or(kDefaultPeriod));
  if (countsToShow(posFront_, period)) showFullScreen();
}

void RevMobHelper::showFullScreenNagFront() {
  // The front switch alone is not enough: the called method also requires isRevMobFullscreen.
  if (switches_.isRevMobFullscreenOnFront == true) showFullScreenNagFrontFunc();
}

void RevMobHelper::showAds(std::optional<double> x, std::optional<double> y) {
  if (switches_.isRevMobAds != true) return;
  hideAds();
  context_.ads->setCurrentProvider(kProvider);
  context_.ads->show("banner", {.x = x.value_or(context_.metrics->cx), .y = y.value_or(kBannerY)});
  bannerShown_ = true;
}

void RevMobHelper::hideAds() {
  // Reads and clears the flag in one step, so a call with no banner up neither changes the current
  // provider nor hides anything.
  if (!std::exchange(bannerShown_, false)) return;
  context_.ads->setCurrentProvider(kProvider);
  context_.ads->hide();
}

}  // namespace glyphtale
