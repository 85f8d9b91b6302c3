/*
 * Receives the single redirect that ends a browser login, over a non-blocking loopback socket.
 * open binds the socket and remembers the expected state; poll, called repeatedly, accepts one
 * connection at a time and gathers its bytes until the request head is complete. The head is then
 * judged, the browser answered and both sockets closed, whether the login was accepted or refused.
 * A descriptor of -1 means closed, and poll gives nothing in that condition.
 */
#include "platform/services/login_redirect.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string_view>

#include "platform/net/form_encoding.hpp"

namespace glyphtale::platform {
namespace {

constexpr std::string_view kCallbackPath = "/callback";

// Resetting to -1 makes a second close harmless and keeps isOpen truthful.
void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

bool readable(int fd, int waitMs) {
  // A negative wait is raised to 0, since the system's poll would take it as waiting without
  // limit.
  pollfd entry{.fd = fd, .events = POLLIN, .revents = 0};
  return ::poll(&entry, 1, waitMs < 0 ? 0 : waitMs) > 0;
}

}  // namespace

bool isAcceptableToken(const std::string& token) {
  if (token.empty() || token.size() > LoginRedirect::kMaxTokenBytes) return false;
  for (const char c : token) {
    // Bytes above 0x7E are refused whether char is signed or not: as signed they are negative and
    // fail the first test, as unsigned the second.
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

LoginRedirect::~LoginRedirect() {
  close();
}

bool LoginRedirect::open(std::string expectedState) {
  // An earlier attempt ends here, with its sockets and partial input, before the new state
  // replaces the old one.
  close();
  state_ = std::move(expectedState);
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname below reads back which one, as
  // redirectUri needs it.
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(listenFd_, 4) != 0 ||
      ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    closeFd(listenFd_);
    return false;
  }
  port_ = ntohs(address.sin_port);
  return true;
}

std::string LoginRedirect::redirectUri() const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(kCallbackPath);
}

void LoginRedirect::close() {
  closeFd(clientFd_);
  closeFd(listenFd_);
  // Leftover bytes would otherwise stand in front of the next connection's request.
  received_.clear();
}

std::optional<LoginRedirect::Outcome> LoginRedirect::poll(int waitMs) {
  if (listenFd_ < 0) return std::nullopt;
  // A connection accepted in an earlier call is kept until its request is whole or it closes;
  // others wait in the listen queue meanwhile.
  if (clientFd_ < 0) {
    if (!readable(listenFd_, waitMs)) return std::nullopt;
    clientFd_ = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (clientFd_ < 0) return std::nullopt;
    // The wait may already have been used up by the accept, so one call waits at most once.
    waitMs = 0;
  }
  if (!readable(clientFd_, waitMs)) return std::nullopt;
  return readRequest();
}

std::optional<LoginRedirect::Outcome> LoginRedirect::readRequest() {
  char buffer[2048];
  for (;;) {
    const ssize_t got = ::recv(clientFd_, buffer, sizeof(buffer), 0);
    if (got == 0) {
      // A connection closed before a whole request (a browser's spare one): wait for the next.
      closeFd(clientFd_);
      received_.clear();
      return std::nullopt;
    }
    // Nothing to read right now: what has been gathered stays in received_, and the next poll
    // continues from there.
    if (got < 0) return std::nullopt;
    received_.append(buffer, static_cast<std::size_t>(got));
    const std::size_t end = received_.find("\r\n\r\n");
    // A head still without its end beyond kMaxRequestBytes becomes a failed outcome, which bounds
    // the memory a connection can take.
    if (end != std::string::npos || received_.size() > kMaxRequestBytes) {
      const Outcome outcome =
          end == std::string::npos ? Outcome{} : judge(received_.substr(0, end));
      // Has to come before close, which drops the client socket the answer goes to.
      answer(outcome.ok);
      close();
      return outcome;
    }
  }
}

// With state_ "ab", the line "GET /callback?state=ab&access_token=xyz HTTP/1.1" gives the target
// up to the second blank, the path "/callback" and the query after the question mark, and so the
// token "xyz". A mismatch at any step gives the default outcome, which is not ok.
LoginRedirect::Outcome LoginRedirect::judge(const std::string& head) const {
  const std::string_view line = std::string_view(head).substr(0, head.find("\r\n"));
  if (!line.starts_with("GET ")) return {};
  std::string_view target = line.substr(4);
  target = target.substr(0, target.find(' '));
  const std::size_t question = target.find('?');
  // Without a question mark the first substr is the whole target, so a bare "/callback" passes the
  // comparison and is refused by the second condition.
  if (target.substr(0, question) != kCallbackPath || question == std::string_view::npos) return {};
  const std::string_view query = target.substr(question + 1);
  // An empty expected state refuses every request, so a login can only succeed when open was given
  // a real one.
  if (state_.empty() || queryValue(query, "state") != state_) return {};
  std::string token = queryValue(query, "access_token");
  if (!isAcceptableToken(token)) return {};
  return {.ok = true, .token = std::move(token)};
}

void LoginRedirect::answer(bool ok) {
  const std::string body = ok ? "<html><body><p>You are logged in. You can close this window and "
                                "go back to the game.</p></body></html>"
                              : "<html><body><p>The login did not go through.</p></body></html>";
  const std::string reply = std::string(ok ? "HTTP/1.1 200 OK" : "HTTP/1.1 400 Bad Request") +
                            "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                            std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  // Best effort: the browser's page is a courtesy, the login does not wait for it.
  (void)::send(clientFd_, reply.data(), reply.size(), MSG_NOSIGNAL);
}

}  // namespace glyphtale::platform
