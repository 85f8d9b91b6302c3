/*
 * Two interfaces share one `PushHostState`. On the first, a device registers to get a queue, a
 * send appends to that queue and wakes the pollers, and a poll empties it. The REST routes record
 * what clients report and never touch the queues. All handlers take the state's mutex, and a
 * waiting poll gives it up while it sleeps so that a send can get in. One counter numbers players,
 * devices and notifications, so a number is never used twice across the three.
 */
#include "push_host.hpp"

#include <algorithm>
#include <chrono>
#include <string>

namespace glyphtale::devserver {
namespace {

using nlohmann::json;

// A waiting poll occupies one of the server's threads, so the client's `wait` must not be
// unbounded.
constexpr int kLongestWaitSeconds = 30;

// Parsing runs with exceptions off: broken text yields a discarded value instead of a throw.
// Arrays and bare values are refused too, so callers can look up keys without checking the type
// again.
std::optional<json> bodyOf(const httplib::Request& request) {
  json body = json::parse(request.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) return std::nullopt;
  return body;
}

// A missing key and a value that is not a string both give "", so callers need a single `empty()`
// test for either.
std::string textOf(const json& body, const char* key) {
  const auto found = body.find(key);
  return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void answer(httplib::Response& response, const json& body) {
  response.set_content(body.dump(), "application/json");
}

// Patterns must match the whole path, and `[^/]+` stops at a slash, so the player routes do not
// swallow each other's longer paths.
void addRestInterface(httplib::Server& server, const std::shared_ptr<PushHostState>& state) {
  server.Post("/push/api/v1/players",
              [state](const httplib::Request& request, httplib::Response& response) {
                const auto body = bodyOf(request);
                if (!body || textOf(*body, "app_id").empty()) {
                  response.status = 400;
                  return;
                }
                const std::lock_guard lock(state->mutex);
                const std::string id = "player-" + std::to_string(state->nextId++);
                // The whole body becomes the player's record, and later reports are merged into
                // it. Registering again makes a new player rather than finding the old one.
                state->players[id] = *body;
                answer(response, {{"success", true}, {"id", id}});
              });
  server.Post(R"(/push/api/v1/players/([^/]+)/on_session)",
              [state](const httplib::Request& request, httplib::Response& response) {
                const std::lock_guard lock(state->mutex);
                const std::string id = request.matches[1];
                if (!state->players.contains(id)) {
                  response.status = 404;
                  return;
                }
                ++state->sessions[id];
                // The session is counted even without a readable body. `update` replaces top-level
                // keys whole, so a "tags" object sent here takes the place of the stored tags,
                // while the PUT route below merges tag by tag.
                if (const auto body = bodyOf(request)) state->players[id].update(*body);
                answer(response, {{"success", true}});
              });
  server.Put(R"(/push/api/v1/players/([^/]+))",
             [state](const httplib::Request& request, httplib::Response& response) {
               const auto body = bodyOf(request);
               const std::lock_guard lock(state->mutex);
               const std::string id = request.matches[1];
               const auto player = state->players.find(id);
               // `!body` has to come first, because the later tests dereference it. An unreadable
               // body is answered 400; an unknown player or a missing "tags" object is answered
               // 404.
               if (!body || player == state->players.end() || !body->contains("tags") ||
                   !(*body)["tags"].is_object()) {
                 response.status = body ? 404 : 400;
                 return;
               }
               // A record without "tags" gains a null there, which `update` turns into an object.
               // Stored {"a":1} updated with {"b":2} becomes {"a":1,"b":2}.
               player->second["tags"].update((*body)["tags"]);
               answer(response, {{"success", true}});
             });
  server.Put(R"(/push/api/v1/notifications/(.+))",
             [state](const httplib::Request& request, httplib::Response& response) {
               const auto body = bodyOf(request);
               if (!body || body->value("opened", false) != true) {
                 response.status = 400;
                 return;
               }
               const std::lock_guard lock(state->mutex);
               ++state->opened[request.matches[1]];
               answer(response, {{"success", true}});
             });
  server.Post("/push/json/1.3/registerDevice",
              [state](const httplib::Request& request, httplib::Response& response) {
                const auto body = bodyOf(request);
                if (!body || !body->contains("request")) {
                  response.status = 400;
                  return;
                }
                const std::lock_guard lock(state->mutex);
                state->deviceRegistrations.push_back(*body);
                answer(response, {{"status_code", 200}, {"status_message", "OK"}});
              });
}

}  // namespace

std::shared_ptr<PushHostState> addPushHost(httplib::Server& server) {
  auto state = std::make_shared<PushHostState>();
  server.Post("/push/devices",
              [state](const httplib::Request& request, httplib::Response& response) {
                const auto body = bodyOf(request);
                if (!body || textOf(*body, "app_id").empty()) {
                  response.status = 400;
                  return;
                }
                const std::lock_guard lock(state->mutex);
                std::string id = textOf(*body, "device_id");
                // A device that sends its own id keeps it; otherwise one is made up. Either way
                // the id is not empty, so "" never names a queue.
                if (id.empty()) id = "device-" + std::to_string(state->nextId++);
                // `try_emplace` leaves an existing queue alone, so a device that registers again
                // still gets what was waiting for it.
                state->waiting.try_emplace(id);
                response.set_content(json{{"device_id", id}}.dump(), "application/json");
              });
  server.Get(R"(/push/devices/([^/]+)/poll)",
             [state](const httplib::Request& request, httplib::Response& response) {
               const std::string id = request.matches[1];
               int wait = 0;
               // `stoi` throws when `wait` is absent or not a number, which then counts as 0:
               // answer at once. The clamp turns 45 into 30 and -5 into 0.
               try {
                 wait = std::stoi(request.get_param_value("wait"));
               } catch (...) {
                 wait = 0;
               }
               wait = std::clamp(wait, 0, kLongestWaitSeconds);
               std::unique_lock lock(state->mutex);
               const auto device = state->waiting.find(id);
               if (device == state->waiting.end()) {
                 response.status = 404;
                 return;
               }
               // `wait_for` releases the mutex while sleeping and holds it again on return. The
               // condition is tested before the first sleep, so a notification already queued is
               // answered without delay. It also sends a poller back to sleep when the wake-up was
               // for another device or a second poller emptied the queue first.
               state->arrived.wait_for(lock, std::chrono::seconds(wait),
                                       [&] { return !state->waiting[id].empty(); });
               json list = json::array();
               for (json& n : state->waiting[id]) list.push_back(std::move(n));
               // The moved-from entries must go, or the next poll would find the queue non-empty
               // and deliver them as nulls. Each notification is thus handed to one poll only; on
               // a timeout the list is empty.
               state->waiting[id].clear();
               response.set_content(json{{"notifications", list}}.dump(), "application/json");
             });
  server.Post("/push/send", [state](const httplib::Request& request, httplib::Response& response) {
    const auto body = bodyOf(request);
    const std::string id = body ? textOf(*body, "device_id") : std::string();
    const std::lock_guard lock(state->mutex);
    const auto device = state->waiting.find(id);
    // An unreadable body left `id` empty above, and testing `!body` first keeps `textOf` from
    // dereferencing it.
    if (!body || device == state->waiting.end() || textOf(*body, "alert").empty()) {
      response.status = body ? 404 : 400;
      return;
    }
    const auto data = body->find("data");
    const std::string notification = "n-" + std::to_string(state->nextId++);
    device->second.push_back(
        {{"id", notification},
         {"alert", textOf(*body, "alert")},
         {"data", data != body->end() && data->is_object() ? *data : json::object()}});
    // All devices share one condition variable, so every poller is woken; `notify_one` could pick
    // a poller of another device and leave the right one asleep.
    state->arrived.notify_all();
    answer(response, {{"id", notification}});
  });
  addRestInterface(server, state);
  return state;
}

}  // namespace glyphtale::devserver
