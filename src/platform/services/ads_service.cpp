/*
 * Turns the event types and phases of the ads service into fixed words for the console. Both
 * functions are plain switches that return string literals, so the views they hand out stay valid
 * for the whole run.
 */
#include "platform/services/ads_service.hpp"

namespace glyphtale::platform {

std::string_view toString(AdsEventType type) {
  switch (type) {
    case AdsEventType::Banner:
      return "banner";
    case AdsEventType::Interstitial:
      return "interstitial";
    case AdsEventType::AdStart:
      return "adStart";
    case AdsEventType::AdView:
      return "adView";
    case AdsEventType::AdEnd:
      return "adEnd";
    case AdsEventType::AdError:
      return "adError";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new enumerator lacks its case.
  return "";
}

std::string_view toString(AdsEventPhase phase) {
  switch (phase) {
    case AdsEventPhase::None:
      return "";
    case AdsEventPhase::Loaded:
      return "loaded";
    case AdsEventPhase::Shown:
      return "shown";
    case AdsEventPhase::Closed:
      return "closed";
    case AdsEventPhase::Failed:
      return "failed";
    case AdsEventPhase::Received:
      return "adReceived";
    case AdsEventPhase::NotReceived:
      return "adNotReceived";
    case AdsEventPhase::Requested:
      return "requested";
    case AdsEventPhase::Clicked:
      return "clicked";
  }
  return "";
}

}  // namespace glyphtale::platform
