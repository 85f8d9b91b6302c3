/*
 * The login route hands out random tokens, and the graph and dialog routes answer only requests
 * that carry one. Handlers are built from three shared lambdas: `authorized` looks the token up,
 * `graph` wraps a handler with that test, and `post` records an entry and returns its id. Sample
 * people are read once when the routes are added, while tokens, posts and scores gather in a
 * `SocialHostState` guarded by its mutex. The caller gets the same state object that the handlers
 * use.
 */
#include "social_host.hpp"

#include <cctype>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string_view>

#include "foundation/html_escape.hpp"

namespace glyphtale::devserver {
namespace {

using httplib::Request;
using httplib::Response;
using nlohmann::json;

// A missing or broken file falls back to one player without friends. An object is taken as it
// stands, so it must hold `me` and `friends`: both are later read through const json, where
// `operator[]` does not create a missing key.
json readFriends(const std::filesystem::path& folder) {
  std::ifstream file(folder / "friends.json");
  json document = json::parse(file, nullptr, false);
  return document.is_object()
             ? document
             : json{{"me", {{"id", "1001"}, {"name", "Player"}}}, {"friends", json::array()}};
}

// The empty test is needed because `all_of` accepts an empty range. The lambda takes `unsigned
// char` because `isdigit` is undefined for negative values.
bool allDigits(std::string_view text) {
  return !text.empty() && text.size() <= 32 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Only the game's own loopback listener may receive a token.
bool isLoopbackRedirect(const std::string& uri) {
  constexpr std::string_view prefix = "http://127.0.0.1:";
  if (!uri.starts_with(prefix)) return false;
  const std::size_t slash = uri.find('/', prefix.size());
  return slash != std::string::npos &&
         allDigits(std::string_view(uri).substr(prefix.size(), slash - prefix.size()));
}

std::string newToken() {
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token = "dev";
  // 32 hex digits of 4 random bits each make 128 bits, so two logins will not practically share a
  // token.
  for (int i = 0; i < 32; ++i) token += kHex[device() % 16];
  return token;
}

// Query and urlencoded form values arrive as params, multipart parts as files, so a client may
// post in either form. A param wins when both exist, and an absent field reads as "".
std::string field(const Request& request, const std::string& name) {
  if (request.has_param(name)) return request.get_param_value(name);
  if (request.has_file(name)) return request.get_file_value(name).content;
  return "";
}

void sendJson(Response& response, const json& body, int status = 200) {
  response.status = status;
  response.set_content(body.dump(), "application/json");
}

}  // namespace

std::shared_ptr<SocialHostState> addSocialHost(httplib::Server& server,
                                               const std::filesystem::path& folder) {
  auto state = std::make_shared<SocialHostState>();
  const json people = readFriends(folder);
  const std::string myId = people["me"].value("id", "1001");

  const auto authorized = [state](const Request& request) {
    std::string token = field(request, "access_token");
    const std::string header = request.get_header_value("Authorization");
    // The header wins over an `access_token` field when both are sent; 7 is the length of "Bearer
    // ".
    if (header.starts_with("Bearer ")) token = header.substr(7);
    const std::lock_guard lock(state->mutex);
    return state->tokens.contains(token);
  };
  // Graph routes answer 401 without a token the login gave out.
  const auto graph = [authorized](auto handler) {
    // The lock taken in `authorized` is released before `handler` runs, which matters because
    // handlers lock the same mutex themselves.
    return [authorized, handler](const Request& request, Response& response) {
      if (!authorized(request)) {
        sendJson(response, {{"error", {{"message", "Invalid OAuth access token."}}}}, 401);
        return;
      }
      handler(request, response);
    };
  };
  // All kinds of post share one counter, so ids are unique across them. The mutex is taken here,
  // so callers must not already hold it.
  const auto post = [state](const std::string& what, const std::string& first) {
    const std::lock_guard lock(state->mutex);
    state->posts.push_back(what + " " + first);
    return state->nextId++;
  };

  server.Get("/social/login", [state](const Request& request, Response& response) {
    const std::string redirect = request.get_param_value("redirect_uri");
    const std::string stateValue = request.get_param_value("state");
    // Login takes two passes through this route: the first shows a page, the second comes from its
    // link with `approve=1`. Both pass this check, so the link cannot skip it.
    if (!isLoopbackRedirect(redirect) || stateValue.empty()) {
      response.status = 400;
      response.set_content("The redirect must go to 127.0.0.1.", "text/plain");
      return;
    }
    if (request.get_param_value("approve") == "1") {
      const std::string token = newToken();
      {
        const std::lock_guard lock(state->mutex);
        state->tokens.insert(token);
      }
      response.set_redirect(redirect + "?state=" + stateValue + "&access_token=" + token);
      return;
    }
    // Encoding keeps a '?' or '&' inside the redirect from being read as part of this link's own
    // query. `escapeHtml` below then covers the second layer, the link's place inside an HTML
    // attribute.
    const std::string approve =
        "/social/login?approve=1&redirect_uri=" + httplib::detail::encode_query_param(redirect) +
        "&state=" + httplib::detail::encode_query_param(stateValue);
    response.set_content(
        "<!doctype html><html><body style=\"font-family:sans-serif;text-align:center\">"
        "<h1>Development social host</h1><p>Log in to the game as the sample player?</p>"
        "<p><a href=\"" +
            escapeHtml(approve) + "\">Approve</a></p></body></html>",
        "text/html");
  });

  server.Get("/social/graph/me", graph([people](const Request&, Response& response) {
               sendJson(response, people["me"]);
             }));
  // Only id and name are copied out, so other keys of an entry, such as its score, stay out of
  // this answer.
  server.Get("/social/graph/me/friends", graph([people](const Request&, Response& response) {
               json data = json::array();
               for (const json& friendEntry : people["friends"]) {
                 data.push_back({{"id", friendEntry["id"]}, {"name", friendEntry["name"]}});
               }
               sendJson(response, {{"data", data}});
             }));
  // The id in the path is matched but not used: every id gets the same table.
  server.Get(R"(/social/graph/(\d+)/scores)",
             graph([people, state](const Request&, Response& response) {
               json data = json::array();
               {
                 const std::lock_guard lock(state->mutex);
                 // The player's latest score counts, not the highest; with none posted yet the
                 // player is left out of the table.
                 if (!state->scores.empty()) {
                   data.push_back({{"user", people["me"]}, {"score", state->scores.back()}});
                 }
               }
               for (const json& entry : people["friends"]) {
                 data.push_back({{"user", {{"id", entry["id"]}, {"name", entry["name"]}}},
                                 {"score", entry.value("score", 0)}});
               }
               // The sort is stable and the player was added first, so the player leads on a tie.
               // With the player at 300 and friends at 500 and 300, the order is 500, player 300,
               // friend 300.
               std::stable_sort(data.begin(), data.end(), [](const json& a, const json& b) {
                 return a["score"].get<int>() > b["score"].get<int>();
               });
               sendJson(response, {{"data", data}});
             }));
  server.Post(R"(/social/graph/(\d+)/scores)",
              graph([state, post](const Request& request, Response& response) {
                const std::string score = field(request, "score");
                if (!allDigits(score)) {
                  sendJson(response, {{"error", {{"message", "score must be a number"}}}}, 400);
                  return;
                }
                // `post` locks the mutex itself, so it is called before the block below takes it
                // again.
                post("scores", score);
                {
                  const std::lock_guard lock(state->mutex);
                  state->scores.push_back(std::stoi(score));
                }
                // The graph answers a stored score with a bare "true", not a JSON document.
                response.set_content("true", "text/plain");
              }));
  server.Post(R"(/social/graph/(\d+)/achievements)",
              graph([post](const Request& request, Response& response) {
                sendJson(
                    response,
                    {{"id", std::to_string(post("achievements", field(request, "achievement")))}});
              }));
  // The colon in the path may arrive plain or as "%3A". That group does not capture, so the action
  // stays match 3. With no text to add, the recorded entry is "story ", the action and a trailing
  // space.
  server.Post(R"(/social/graph/(\d+)/([a-z_]+)(?::|%3A)([a-z_]+))",
              graph([post](const Request& request, Response& response) {
                const std::string action = request.matches[3];
                sendJson(response, {{"id", std::to_string(post("story " + action, ""))}});
              }));
  server.Post(
      "/social/graph/me/photos", graph([post](const Request& request, Response& response) {
        // The image must come as a multipart file, but only its message is recorded.
        if (!request.has_file("source")) {
          sendJson(response, {{"error", {{"message", "no image"}}}}, 400);
          return;
        }
        sendJson(response, {{"id", std::to_string(post("photos", field(request, "message")))}});
      }));
  server.Post("/social/graph/me/feed",
              graph([post, myId](const Request& request, Response& response) {
                const int id = post("feed", field(request, "message"));
                sendJson(response, {{"id", myId + "_" + std::to_string(id)}});
              }));
  // The route admits digits only, so the name in the path cannot hold a slash or dots. Pictures
  // are read per request, unlike the friends list.
  server.Get(
      R"(/social/graph/(\d+)/picture)", graph([folder](const Request& request, Response& response) {
        std::ifstream file(folder / (std::string(request.matches[1]) + ".png"), std::ios::binary);
        if (!file) {
          response.status = 404;
          return;
        }
        response.set_content(std::string(std::istreambuf_iterator<char>(file), {}), "image/png");
      }));

  server.Post("/social/dialog/apprequests",
              graph([post, people](const Request& request, Response& response) {
                const int id = post("apprequests", field(request, "message"));
                std::string answer = "fbconnect://success?request=" + std::to_string(id);
                int i = 0;
                for (const json& entry : people["friends"]) {
                  answer +=
                      "&to%5B" + std::to_string(i++) + "%5D=" + entry["id"].get<std::string>();
                }
                response.set_content(answer, "text/plain");
              }));
  server.Post("/social/dialog/feed",
              graph([post, myId](const Request& request, Response& response) {
                const int id = post("feed dialog", field(request, "description"));
                response.set_content(
                    "fbconnect://success?post_id=" + myId + "_" + std::to_string(id), "text/plain");
              }));
  // No token is asked for here, unlike the graph and dialog routes. The text is recorded as sent
  // and escaped only for the page.
  server.Get("/social/share", [post](const Request& request, Response& response) {
    const std::string text = request.get_param_value("text");
    post("share", text);
    response.set_content(
        "<!doctype html><html><body style=\"font-family:sans-serif\">"
        "<h1>Shared</h1><p>" +
            escapeHtml(text) + "</p><p>" + escapeHtml(request.get_param_value("url")) +
            "</p></body></html>",
        "text/html");
  });
  return state;
}

}  // namespace glyphtale::devserver
