#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace glyphtale::devserver {

// What the push host holds: the registered devices and what waits for each, and what the REST
// clients reported (tests read it).
struct PushHostState {
  std::mutex mutex;
  std::condition_variable arrived;
  std::map<std::string, std::deque<nlohmann::json>> waiting;
  // Player id to its registration record, its sessions and its tags.
  std::map<std::string, nlohmann::json> players;
  std::map<std::string, int> sessions;
  // Notification id to how often it was reported opened.
  std::map<std::string, int> opened;
  // Bodies of the older registration interface.
  std::vector<nlohmann::json> deviceRegistrations;
  int nextId = 1;
};

// The push host of the development server, under /push: POST /push/devices registers a device
// (`app_id`, and `device_id` when it has one) and answers its `device_id`; GET
// /push/devices/<id>/poll?wait=N holds until a notification waits (at most N seconds, up to 30)
// and answers `notifications`; POST /push/send with `device_id`, `alert` and `data` queues one
// and answers its `id`. The REST interface of the service's own client is under /push/api/v1/
// (players, players/<id>/on_session, players/<id> with tags, notifications/<id> opened), and
// the older registration under /push/json/1.3/registerDevice.
std::shared_ptr<PushHostState> addPushHost(httplib::Server& server);

}  // namespace glyphtale::devserver
