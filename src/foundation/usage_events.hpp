#pragma once

#include <string_view>

#include "foundation/console.hpp"
#include "foundation/options.hpp"
#include "platform/services/analytics_services.hpp"

namespace glyphtale {

// The one door to session analytics: every usage event of the app goes through trackEvent.
class UsageEvents {
 public:
  // Without a service (none set up) events go to the console.
  UsageEvents(const Options& options, platform::SessionAnalytics* analytics,
              const Console& console);

  // Sends the event named category + "_" + action; in a test build writes that name to the
  // console instead. Without an action nothing happens and the result is false.
  bool trackEvent(std::string_view action, std::string_view category) const;

 private:
  const Options* options_;
  platform::SessionAnalytics* analytics_;
  const Console* console_;
};

}  // namespace glyphtale
