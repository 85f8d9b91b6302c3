#pragma once

#include <optional>
#include <string>

namespace glyphtale::platform {

// The loopback end of a browser login: a socket on 127.0.0.1 at a free port that takes one
// redirect, "GET /callback?state=...&access_token=...", checks its state and token, answers
// the browser and closes. It never blocks: `poll` looks at what has arrived, waiting at most
// the time it is given.
class LoginRedirect {
 public:
  struct Outcome {
    bool ok = false;
    // A secret; only set when ok.
    std::string token{};
  };

  static constexpr std::size_t kMaxRequestBytes = 8 * 1024;
  static constexpr std::size_t kMaxTokenBytes = 2048;

  LoginRedirect() = default;
  ~LoginRedirect();
  LoginRedirect(const LoginRedirect&) = delete;
  LoginRedirect& operator=(const LoginRedirect&) = delete;

  // Opens the socket; false when none could be opened.
  bool open(std::string expectedState);
  bool isOpen() const { return listenFd_ >= 0; }
  int port() const { return port_; }
  std::string redirectUri() const;

  // The outcome once a redirect has arrived (the socket is then closed); nothing until then.
  std::optional<Outcome> poll(int waitMs);
  void close();

 private:
  std::optional<Outcome> readRequest();
  Outcome judge(const std::string& head) const;
  void answer(bool ok);

  int listenFd_ = -1;
  int clientFd_ = -1;
  int port_ = 0;
  std::string state_{};
  std::string received_{};
};

// Whether a token is one we pass on: printable ASCII without blanks, of a sane length.
bool isAcceptableToken(const std::string& token);

}  // namespace glyphtale::platform
