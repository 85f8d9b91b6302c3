/*
 * Two routes share one `CarrotHostState`: the first trades a token known to the social host for a
 * session, the second needs that session to record an action. The state is held by shared pointer
 * in both handlers and by the caller, so whichever lives longest keeps it alive. Requests may run
 * on several server threads, so every access to it holds its mutex.
 */
#include "carrot_host.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>

namespace glyphtale::devserver {
namespace {

using httplib::Request;
using httplib::Response;
using nlohmann::json;

void sendJson(Response& response, const json& body, int status) {
  response.status = status;
  response.set_content(body.dump(), "application/json");
}

// Action and object names: a short word of lower-case letters, digits and "_".
bool isName(std::string_view text) {
  // Emptiness needs its own test, because `all_of` is true for an empty range.
  return !text.empty() && text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

std::shared_ptr<CarrotHostState> addCarrotHost(httplib::Server& server,
                                               std::shared_ptr<SocialHostState> social) {
  auto state = std::make_shared<CarrotHostState>();
  server.Post("/carrot/users", [state, social](const Request& request, Response& response) {
    const std::string appId = request.get_param_value("app_id");
    if (appId.empty() || request.get_param_value("fb_app_id").empty()) {
      sendJson(response, {{"status", "bad request"}, {"error", "app_id and fb_app_id"}}, 400);
      return;
    }
    bool known = false;
    {
      // The social lock ends with this block, before the host's own mutex is taken. The two are
      // never held together, so they cannot deadlock.
      const std::lock_guard lock(social->mutex);
      known = social->tokens.contains(request.get_param_value("access_token"));
    }
    if (!known) {
      sendJson(response, {{"status", "unauthorized"}}, 401);
      return;
    }
    const std::lock_guard lock(state->mutex);
    // Sessions and actions draw on one counter: after "carrot-1" the first action gets id "2".
    const std::string session = "carrot-" + std::to_string(state->nextId++);
    state->sessions[session] = appId;
    sendJson(response, {{"status", "authorized"}, {"session", session}}, 201);
  });
  server.Post("/carrot/actions", [state](const Request& request, Response& response) {
    const std::string action = request.get_param_value("action");
    const std::string object = request.get_param_value("object");
    const std::lock_guard lock(state->mutex);
    const auto session = state->sessions.find(request.get_param_value("session"));
    if (session == state->sessions.end()) {
      sendJson(response, {{"status", "unauthorized"}}, 401);
      return;
    }
    if (!isName(action) || !isName(object)) {
      sendJson(response, {{"status", "bad request"}, {"error", "action and object"}}, 400);
      return;
    }
    // Neither name can hold a space here, so the last two words of the entry are exactly the
    // action and the object.
    state->actions.push_back(session->second + " " + action + " " + object);
    sendJson(response, {{"id", std::to_string(state->nextId++)}}, 201);
  });
  return state;
}

}  // namespace glyphtale::devserver
