#include "platform/native/alerts.hpp"

#include <algorithm>

namespace glyphtale::platform {

std::uint64_t Alerts::show(std::string title, std::string message, std::vector<std::string> buttons,
                           std::function<void(const AlertResult&)> onComplete) {
  if (buttons.empty()) buttons.emplace_back("OK");
  open_.push_back(
      {nextId_, std::move(title), std::move(message), std::move(buttons), std::move(onComplete)});
  return nextId_++;
}

bool Alerts::press(int index) {
  if (open_.empty() || index < 1 || index > static_cast<int>(open_.front().buttons.size())) {
    return false;
  }
  // Closed before the listener runs, so that it may open the next alert.
  Alert alert = std::move(open_.front());
  open_.pop_front();
  if (alert.onComplete) alert.onComplete({false, index});
  return true;
}

bool Alerts::cancel(std::uint64_t id) {
  auto it = std::find_if(open_.begin(), open_.end(), [id](const Alert& a) { return a.id == id; });
  if (it == open_.end()) return false;
  Alert alert = std::move(*it);
  open_.erase(it);
  if (alert.onComplete) alert.onComplete({true, 0});
  return true;
}

}  // namespace glyphtale::platform
