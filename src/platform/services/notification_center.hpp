#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/listener_list.hpp"

namespace glyphtale::platform {

// A notification that has fallen due (or arrived) and waits for the player: what the desktop
// shows as a system notification or a banner in the window. Opening it runs `open` once.
struct ShownNotification {
  std::uint64_t id = 0;
  std::string title{};
  std::string alert{};
  std::function<void()> open{};
};

// The notifications shown to the player and not yet opened, oldest first. The services post
// into it; the window's presenters listen for changes and open what the player clicks.
class NotificationCenter {
 public:
  using Listener = std::function<void()>;

  std::uint64_t post(std::string title, std::string alert, std::function<void()> open);
  // Opens and removes the notification; false when it is not (or no longer) shown.
  bool open(std::uint64_t id);
  // Removes it without opening it.
  bool dismiss(std::uint64_t id);
  const std::vector<ShownNotification>& shown() const { return shown_; }

  ListenerList<void()>::Id addListener(Listener listener) {
    return listeners_.add(std::move(listener));
  }
  void removeListener(ListenerList<void()>::Id id) { listeners_.remove(id); }

 private:
  std::vector<ShownNotification> shown_;
  ListenerList<void()> listeners_;
  std::uint64_t nextId_ = 1;
};

}  // namespace glyphtale::platform
