#include "push_host.hpp"

#include <algorithm>
#include <chrono>
#include <string>

namespace glyphtale::devserver {
namespace {

using nlohmann::json;

constexpr int kLongestWaitSeconds = 30;

std::optional<json> bodyOf(const httplib::Request& request) {
  json body = json::parse(request.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) return std::nullopt;
  return body;
}

std::string textOf(const json& body, const char* key) {
  const auto found = body.find(key);
  return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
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
                if (id.empty()) id = "device-" + std::to_string(state->nextId++);
                state->waiting.try_emplace(id);
                response.set_content(json{{"device_id", id}}.dump(), "application/json");
              });
  server.Get(R"(/push/devices/([^/]+)/poll)",
             [state](const httplib::Request& request, httplib::Response& response) {
               const std::string id = request.matches[1];
               int wait = 0;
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
               state->arrived.wait_for(lock, std::chrono::seconds(wait),
                                       [&] { return !state->waiting[id].empty(); });
               json list = json::array();
               for (json& n : state->waiting[id]) list.push_back(std::move(n));
               state->waiting[id].clear();
               response.set_content(json{{"notifications", list}}.dump(), "application/json");
             });
  server.Post("/push/send", [state](const httplib::Request& request, httplib::Response& response) {
    const auto body = bodyOf(request);
    const std::string id = body ? textOf(*body, "device_id") : std::string();
    const std::lock_guard lock(state->mutex);
    const auto device = state->waiting.find(id);
    if (!body || device == state->waiting.end() || textOf(*body, "alert").empty()) {
      response.status = body ? 404 : 400;
      return;
    }
    const auto data = body->find("data");
    device->second.push_back(
        {{"alert", textOf(*body, "alert")},
         {"data", data != body->end() && data->is_object() ? *data : json::object()}});
    state->arrived.notify_all();
    response.set_content(R"({"queued":true})", "application/json");
  });
  return state;
}

}  // namespace glyphtale::devserver
