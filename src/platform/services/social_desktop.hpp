#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/runtime/runtime.hpp"
#include "platform/services/login_redirect.hpp"
#include "platform/services/social_panel.hpp"
#include "platform/services/social_service.hpp"

namespace glyphtale::platform {

class UrlOpener;

struct DesktopSocialSettings {
  // The social host: its login page at /login, the graph at /graph/, dialogs at /dialog/.
  std::string host{};
  // How long a login waits for the browser's redirect, on the run's clock.
  double loginTimeoutMs = 120'000.0;
  // Real milliseconds a step may wait for the redirect (scripted runs); a window never waits.
  int redirectWaitMs = 0;
  std::size_t maxAnswerBytes = kDefaultMaxBodyBytes;
  std::size_t maxPictureBytes = 2 * 1024 * 1024;
  std::size_t maxUploadBytes = 8 * 1024 * 1024;
};

// The desktop's social network: a client of the social host. Login opens the host's login page
// in the browser with a redirect to a loopback listener of the game; graph requests and
// pictures go over the runtime's web client with the token; dialogs are panels drawn in the
// window that post to the host when confirmed. Every answer arrives during a step.
class DesktopSocial : public SocialService, public std::enable_shared_from_this<DesktopSocial> {
 public:
  DesktopSocial(Runtime& runtime, UrlOpener& urls, DesktopSocialSettings settings);
  ~DesktopSocial() override;

  void login(std::string_view appId, std::vector<std::string> permissions,
             SocialListener listener) override;
  void logout() override;
  void request(SocialRequest request) override;
  void showDialog(std::string_view action, std::map<std::string, std::string> params) override;
  void downloadPicture(std::string_view userId, std::string filename, BaseFolder folder,
                       std::function<void(bool)> done) override;

  // The dialog on screen, if any, for tests and scripts to answer.
  SocialPanel* openDialog() { return dialog_.get(); }
  bool isLoginPending() const { return redirect_.isOpen(); }

  // An answer's text as listeners get it: a body that is not a JSON object or array comes as
  // a record with the single key kNonJsonResultKey.
  static std::string answerText(const std::string& body);

 private:
  void poll(double budgetMs);
  void later(SocialListener listener, SocialEvent event);
  void endLogin(SocialEvent event);
  WebHeaders authorization() const;
  std::string url(std::string_view path) const;

  Runtime& runtime_;
  UrlOpener& urls_;
  DesktopSocialSettings settings_;
  PollerId poller_;
  SocialListener listener_{};
  std::string token_{};
  LoginRedirect redirect_{};
  double loginDeadline_ = 0.0;
  std::deque<std::pair<SocialListener, SocialEvent>> queued_{};
  std::unique_ptr<SocialPanel> dialog_{};
  std::deque<RequestId> inFlight_{};
};

// 32 hex digits from the system's random source, for states and boundaries.
std::string randomHex();

}  // namespace glyphtale::platform
