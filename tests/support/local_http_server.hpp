#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace glyphtale::test_support {

// An HTTP server on 127.0.0.1 at a port the system picks, answering on threads of its own.
// Register handlers on server() before start(); it stops when it goes out of scope.
class LocalHttpServer {
 public:
  LocalHttpServer() : port_(server_.bind_to_any_port("127.0.0.1")) {}
  ~LocalHttpServer() { stop(); }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  httplib::Server& server() { return server_; }
  // Negative when no port could be bound.
  int port() const { return port_; }
  std::string url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
  }

  // The socket already listens, so requests queue up even before the accept loop runs; waiting
  // for it only keeps stop() from missing a loop that has not begun yet.
  void start() {
    if (port_ < 0 || thread_.joinable()) return;
    thread_ = std::thread([this] {
      server_.listen_after_bind();
      loopEnded_ = true;
    });
    while (!server_.is_running() && !loopEnded_) std::this_thread::yield();
  }

  void stop() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    if (thread_.joinable()) {
      server_.stop();
      thread_.join();
    }
  }

  // For handlers that must not answer in time: blocks until the server stops or `limit` passes.
  void holdUntilStopped(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    released_.wait_for(lock, limit, [this] { return stopping_; });
  }

 private:
  httplib::Server server_;
  int port_;
  std::thread thread_;
  std::atomic<bool> loopEnded_ = false;
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
};

// A port on 127.0.0.1 that was free a moment ago and has nobody listening, so a connection to
// it is refused.
inline int closedLocalPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  int port = -1;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  ::close(fd);
  return port;
}

}  // namespace glyphtale::test_support
