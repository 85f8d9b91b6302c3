/*
 * Names usage events and sends them to the analytics service or prints them to the console.
 */
#include "foundation/usage_events.hpp"

#include <string>

namespace glyphtale {

UsageEvents::UsageEvents(const Options& options, platform::SessionAnalytics* analytics,
                         const Console& console)
    : options_(&options), analytics_(analytics), console_(&console) {}

bool UsageEvents::trackEvent(std::string_view action, std::string_view category) const {
  if (action.empty()) return false;
  std::string name = std::string(category) + "_" + std::string(action);
  // Both conditions must hold for sending, so analytics_ may be null even in a release build.
  // Category "menu" and action "open" give "menu_open"; the result is true on either path.
  if (!options_->releaseBuild || analytics_ == nullptr) {
    console_->print(name);
  } else {
    analytics_->logEvent(name);
  }
  return true;
}

}  // namespace glyphtale
