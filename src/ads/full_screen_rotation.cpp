#include "ads/full_screen_rotation.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "ads/nag_counter.hpp"

namespace glyphtale {

using platform::AdsEventPhase;

FullScreenRotation::FullScreenRotation(FullScreenRotationContext context)
    : context_(std::move(context)) {
  resumeListener_ =
      context_.runtime->systemEvents().addListener([this](const platform::SystemEvent& event) {
        if (event.type != platform::SystemEventType::ApplicationResume) return;
        if (chartBoostInitialized_ && lists("chartboost")) startChartboost(chartboostId_);
      });
}

FullScreenRotation::~FullScreenRotation() {
  context_.runtime->systemEvents().removeListener(resumeListener_);
}

void FullScreenRotation::startChartboost(std::string id) {
  chartboostId_ = std::move(id);
  context_.ads->init(kProvider, chartboostId_,
                     [this, alive = std::weak_ptr<int>(alive_)](const platform::AdsEvent& event) {
                       if (!alive.expired()) delegate(event);
                     });
}

bool FullScreenRotation::lists(std::string_view network) const {
  return std::find(settings_.interActives.begin(), settings_.interActives.end(), network) !=
         settings_.interActives.end();
}

void FullScreenRotation::track(std::string_view action) const {
  if (context_.events) context_.events->trackEvent(action, kCategory);
}

void FullScreenRotation::selectAd(std::string_view tag) {
  if (context_.promoImageIsShown && context_.promoImageIsShown()) return;
  if (context_.revMob->revMobFullShown() || chartboostFullShown_) return;
  track("select");
  track("select_" + std::string(tag));
  const auto& networks = settings_.interActives;
  if (networks.empty()) return;
  const int last = static_cast<int>(networks.size()) - 1;
  const std::string& picked =
      networks[static_cast<std::size_t>(context_.runtime->randomInt(0, last))];
  if (picked == "revmob") {
    context_.revMob->showFullScreen();
    track("selectedRevmob");
  } else if (picked == "vungle") {
    if (context_.triggerVungleSilently) context_.triggerVungleSilently();
    track("selectedVungle");
  } else if (picked == "chartboost") {
    showChartBoostWithFallBack();
    track("selectChartboost");
  }
}

void FullScreenRotation::show(std::optional<int> n) {
  if (settings_.isInterScreen != true) return;
  if (countsToShow(pos_, n.value_or(settings_.interScreenAmount.value_or(kDefaultPeriod)))) {
    selectAd("nag");
  }
}

void FullScreenRotation::callFront(std::optional<int> n) {
  if (settings_.isInterScreen != true) return;
  if (countsToShow(posFront_,
                   n.value_or(settings_.frontInterScreenAmount.value_or(kDefaultPeriod)))) {
    selectAd("front");
  }
}

void FullScreenRotation::showFront() {
  if (settings_.isInterScreenOnFront == true) callFront();
}

void FullScreenRotation::showChartBoostWithFallBack() {
  context_.ads->setCurrentProvider(kProvider);
  context_.ads->show("interstitial", {});
}

void FullScreenRotation::delegate(const platform::AdsEvent& event) {
  if (event.type != platform::AdsEventType::Interstitial) return;
  switch (event.phase) {
    case AdsEventPhase::Requested:
      // The network asks whether to fetch one; the answer is always yes.
      chartBoostInitialized_ = true;
      break;
    case AdsEventPhase::Failed:
      track("failedToLoadChartBoost");
      chartboostFullShown_ = false;
      if (lists("revmob")) {
        context_.revMob->showFullScreen();
        track("backUpShowedRevmob");
      }
      break;
    case AdsEventPhase::Shown:
      chartboostFullShown_ = true;
      break;
    case AdsEventPhase::Closed:
    case AdsEventPhase::Clicked:
      chartboostFullShown_ = false;
      break;
    default:
      if (context_.console)
        context_.console->print("chartboost " + std::string(toString(event.phase)));
      break;
  }
}

}  // namespace glyphtale
