#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/listener_list.hpp"

namespace glyphtale::platform {

enum class SystemEventType {
  ApplicationStart,
  ApplicationSuspend,
  ApplicationResume,
  ApplicationExit,
  ApplicationOpen,
};

// "applicationStart", "applicationSuspend", ...
std::string_view systemEventName(SystemEventType type);

struct SystemEvent {
  SystemEventType type = SystemEventType::ApplicationStart;
  std::string url{};  // what the app was opened with (applicationOpen)
};

using SystemListener = std::function<void(const SystemEvent&)>;
using SystemListenerId = ListenerList<void(const SystemEvent&)>::Id;

// The hub of the app's life-cycle events. Events are queued and delivered by the runtime's step,
// to every listener in the order they were added. Listeners may add or remove listeners.
class SystemEvents {
 public:
  SystemListenerId addListener(SystemListener listener) {
    return listeners_.add(std::move(listener));
  }
  bool removeListener(SystemListenerId id) { return listeners_.remove(id); }

  void queue(SystemEvent event) { queued_.push_back(std::move(event)); }
  // Events queued by listeners wait for the next call.
  void deliverQueued();

 private:
  ListenerList<void(const SystemEvent&)> listeners_;
  std::vector<SystemEvent> queued_;
};

}  // namespace glyphtale::platform
