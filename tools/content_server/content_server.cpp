// The development server of every outside service the game speaks to, on 127.0.0.1, one port:
//   content_server [--port N] [--social FOLDER] [FOLDER]
// The remote documents of FOLDER at the top (read at every request, so an edited document is
// served at once), the social host under /social with the sample player and friends, and the ad
// mediation's configuration and ad-server stand-ins under /mediation.

#include <httplib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "mediation_host.hpp"
#include "push_host.hpp"
#include "social_host.hpp"

namespace {

constexpr int kDefaultPort = 8765;

// The same rule as the game's for names from outside: one plain file name, no path.
bool isPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > 128 || name.front() == '.') return false;
  for (const char c : name) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    if (!allowed) return false;
  }
  return true;
}

int usage() {
  std::fputs("usage: content_server [--port N] [--social FOLDER] [FOLDER]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int port = kDefaultPort;
  std::filesystem::path folder = GLYPHTALE_SAMPLE_DOCUMENTS;
  std::filesystem::path social = GLYPHTALE_SAMPLE_SOCIAL;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--port" && i + 1 < argc) {
      port = std::atoi(argv[++i]);
      if (port <= 0 || port > 65535) return usage();
    } else if (arg == "--social" && i + 1 < argc) {
      social = argv[++i];
    } else if (arg.starts_with("-")) {
      return usage();
    } else {
      folder = arg;
    }
  }
  if (!std::filesystem::is_directory(folder)) {
    std::fprintf(stderr, "content_server: %s is not a folder\n", folder.c_str());
    return 1;
  }

  httplib::Server server;
  glyphtale::devserver::addSocialHost(server, social);
  glyphtale::devserver::addPushHost(server);
  glyphtale::devserver::addMediationHost(server, GLYPHTALE_SAMPLE_MEDIATION);
  server.Get(
      R"(/([^/]*))", [&folder](const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        const std::filesystem::path path = folder / name;
        std::ifstream file;
        if (isPlainFileName(name) && std::filesystem::is_regular_file(path)) {
          file.open(path, std::ios::binary);
        }
        if (!file.is_open()) {
          response.status = 404;
        } else {
          response.status = 200;
          response.set_content(std::string(std::istreambuf_iterator<char>(file), {}), "text/plain");
        }
        std::printf("%d %s\n", response.status, request.path.c_str());
        std::fflush(stdout);
      });
  std::printf(
      "content_server: %s on http://127.0.0.1:%d, the social host at /social, push at /push, "
      "ads at /mediation\n",
      folder.c_str(), port);
  std::fflush(stdout);
  if (!server.listen("127.0.0.1", port)) {
    std::fprintf(stderr, "content_server: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  return 0;
}
