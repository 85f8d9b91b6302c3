#include "platform/runtime/system_events.hpp"

#include <utility>

namespace glyphtale::platform {

std::string_view systemEventName(SystemEventType type) {
  switch (type) {
    case SystemEventType::ApplicationStart:
      return "applicationStart";
    case SystemEventType::ApplicationSuspend:
      return "applicationSuspend";
    case SystemEventType::ApplicationResume:
      return "applicationResume";
    case SystemEventType::ApplicationExit:
      return "applicationExit";
    case SystemEventType::ApplicationOpen:
      return "applicationOpen";
  }
  return "";
}

void SystemEvents::deliverQueued() {
  const std::vector<SystemEvent> events = std::exchange(queued_, {});
  for (const auto& e : events) listeners_.call(e);
}

}  // namespace glyphtale::platform
