#pragma once

#include <httplib.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "social_host.hpp"

namespace glyphtale::devserver {

// What the social-achievement stand-in has been told (tests read it).
struct CarrotHostState {
  std::mutex mutex;
  // Session to the Carrot app id it was opened for.
  std::map<std::string, std::string> sessions;
  // Every action posted, as "<app id> <action> <object>".
  std::vector<std::string> actions;
  int nextId = 1;
};

// The social-achievement service's stand-in, under /carrot. POST /carrot/users with `app_id`
// (the Carrot app id), `fb_app_id` and `access_token` (a token the social host's login gave
// out) validates the player and answers a `session`; POST /carrot/actions with `session`,
// `action` and `object` posts the action on the object and answers its `id`. A token the social
// host does not know is refused (401), and so is an unknown session.
std::shared_ptr<CarrotHostState> addCarrotHost(httplib::Server& server,
                                               std::shared_ptr<SocialHostState> social);

}  // namespace glyphtale::devserver
