/*
 * Serves bodies held in memory over HTTP. The constructor registers one route and starts the
 * server, whose threads then use the same maps as serve() and hits(), so each access to them takes
 * mutex_. A body can be added or replaced while the server runs, and the next request for that
 * name gets it.
 */
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "support/local_http_server.hpp"

namespace glyphtale::test_support {

// A local server on 127.0.0.1 that answers GET /NAME with what the test put there (404 for
// anything else) and counts the requests for each name.
class ServedFiles {
 public:
  explicit ServedFiles(std::string contentType = "application/octet-stream")
      : contentType_(std::move(contentType)) {
    // The pattern takes a single path segment: "/a.png" gives the name "a.png", while "/a/b" does
    // not match and is not counted.
    server_.server().Get(R"(/([^/]+))",
                         [this](const httplib::Request& request, httplib::Response& response) {
                           const std::lock_guard lock(mutex_);
                           const std::string name = request.matches[1];
                           // Counted before the lookup, so requests that end in 404 show up in
                           // hits() too.
                           ++hits_[name];
                           const auto found = files_.find(name);
                           if (found == files_.end()) {
                             response.status = 404;
                             return;
                           }
                           response.set_content(found->second, contentType_);
                         });
    server_.start();
  }

  bool started() const { return server_.port() >= 0; }
  std::string root() const { return server_.url(""); }
  std::string address(std::string_view name) const { return server_.url("/" + std::string(name)); }

  void serve(const std::string& name, std::string body) {
    const std::lock_guard lock(mutex_);
    files_[name] = std::move(body);
  }
  int hits(const std::string& name) {
    const std::lock_guard lock(mutex_);
    return hits_[name];
  }

 private:
  std::string contentType_;
  std::mutex mutex_;
  std::map<std::string, std::string> files_;
  std::map<std::string, int> hits_;
  // Declared last so that it is destroyed first: its destructor joins the server's threads before
  // the maps and the mutex they use go away.
  LocalHttpServer server_;
};

}  // namespace glyphtale::test_support
