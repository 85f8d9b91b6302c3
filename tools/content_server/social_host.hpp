#pragma once

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace glyphtale::devserver {

// What the social host has been told, for a look after a run (tests read it).
struct SocialHostState {
  std::mutex mutex;
  std::set<std::string> tokens;
  // Scores posted by the player (the last one counts).
  std::vector<int> scores;
  // Every post, as "<path> <first field>".
  std::vector<std::string> posts;
  int nextId = 1;
};

// The social host of the development server, under /social: a login page that approves at
// once and redirects to the game's loopback address, the graph (me, friends, the app's scores,
// score, achievement, story, photo and feed posts, pictures), the two dialogs and the share
// page. The player and the friends come from `friends.json` in `folder`, with their pictures
// as "<id>.png" beside it.
std::shared_ptr<SocialHostState> addSocialHost(httplib::Server& server,
                                               const std::filesystem::path& folder);

}  // namespace glyphtale::devserver
