#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace glyphtale::devserver {

// What the push host holds: the registered devices and what waits for each.
struct PushHostState {
  std::mutex mutex;
  std::condition_variable arrived;
  std::map<std::string, std::deque<nlohmann::json>> waiting;
  int nextId = 1;
};

// The push host of the development server, under /push: POST /push/devices registers a device
// (`app_id`, and `device_id` when it has one) and answers its `device_id`; GET
// /push/devices/<id>/poll?wait=N holds until a notification waits (at most N seconds, up to 30)
// and answers `notifications`; POST /push/send with `device_id`, `alert` and `data` queues one.
std::shared_ptr<PushHostState> addPushHost(httplib::Server& server);

}  // namespace glyphtale::devserver
