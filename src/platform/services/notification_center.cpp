/*
 * Keeps the shown notifications in posting order and calls the change listeners after each
 * addition or removal. Ids count up from 1 and are not handed out again, so an id already opened
 * or dismissed finds nothing.
 */
#include "platform/services/notification_center.hpp"

#include <algorithm>
#include <utility>

namespace glyphtale::platform {

std::uint64_t NotificationCenter::post(std::string title, std::string alert,
                                       std::function<void()> open) {
  const std::uint64_t id = nextId_++;
  shown_.push_back(
      {.id = id, .title = std::move(title), .alert = std::move(alert), .open = std::move(open)});
  // Listeners run before the caller has the id, but they already see the new entry in shown().
  listeners_.call();
  return id;
}

bool NotificationCenter::open(std::uint64_t id) {
  const auto found =
      std::find_if(shown_.begin(), shown_.end(), [id](const auto& n) { return n.id == id; });
  if (found == shown_.end()) return false;
  // Taken out first: opening may post or open others.
  const std::function<void()> action = std::move(found->open);
  shown_.erase(found);
  listeners_.call();
  if (action) action();
  return true;
}

bool NotificationCenter::dismiss(std::uint64_t id) {
  // The entry's action is destroyed with it, without being called.
  if (std::erase_if(shown_, [id](const auto& n) { return n.id == id; }) == 0) return false;
  listeners_.call();
  return true;
}

}  // namespace glyphtale::platform
