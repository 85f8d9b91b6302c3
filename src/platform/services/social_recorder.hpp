#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/compose_sheets.hpp"
#include "platform/services/social_service.hpp"

namespace glyphtale::platform {

// Test double of the social network: it writes down every call with the listener that was
// current, and the test decides every answer.
class RecordingSocial : public SocialService {
 public:
  struct Login {
    std::string appId{};
    std::vector<std::string> permissions{};
  };
  struct Request {
    SocialRequest request{};
    SocialListener listener{};
  };
  struct Dialog {
    std::string action{};
    std::map<std::string, std::string> params{};
    SocialListener listener{};
  };
  struct Download {
    std::string userId{};
    std::string filename{};
    BaseFolder folder = BaseFolder::Temporary;
    std::function<void(bool)> done{};
  };

  void login(std::string_view appId, std::vector<std::string> permissions,
             SocialListener listener) override {
    logins.push_back({std::string(appId), std::move(permissions)});
    current = std::move(listener);
  }
  void logout() override { ++logouts; }
  void request(SocialRequest request) override {
    requests.push_back({std::move(request), current});
  }
  void showDialog(std::string_view action, std::map<std::string, std::string> params) override {
    dialogs.push_back({std::string(action), std::move(params), current});
  }
  void downloadPicture(std::string_view userId, std::string filename, BaseFolder folder,
                       std::function<void(bool)> done) override {
    downloads.push_back({std::string(userId), std::move(filename), folder, std::move(done)});
  }

  // Answers to the listener of the last login.
  void emit(const SocialEvent& event) const {
    if (current) current(event);
  }
  void answerLogin(std::string token = "token") const {
    emit({.type = "session", .phase = "login", .token = std::move(token)});
  }
  void answerLoginFailed() const { emit({.type = "session", .phase = "loginFailed"}); }
  // Answers request `index` (from 0) with the text, to the listener it was made under.
  void answerRequest(std::size_t index, std::string text, bool isError = false) const {
    const Request& made = requests.at(index);
    if (made.listener) {
      made.listener({.type = "request", .isError = isError, .response = std::move(text)});
    }
  }
  void answerDialog(std::size_t index, std::string text, bool didComplete = true) const {
    const Dialog& made = dialogs.at(index);
    if (made.listener) {
      made.listener({.type = "dialog", .didComplete = didComplete, .response = std::move(text)});
    }
  }

  std::vector<Login> logins{};
  int logouts = 0;
  std::vector<Request> requests{};
  std::vector<Dialog> dialogs{};
  std::vector<Download> downloads{};
  SocialListener current{};
};

// Test double of the compose sheets: which sheets exist is the test's to say, and it ends them.
class RecordingSheets : public ComposeSheets {
 public:
  struct Sheet {
    std::string kind{};
    std::string text{};
    std::vector<std::string> urls{};
    SheetDone done{};
  };

  bool showTweet(std::string message, std::vector<std::string> urls, SheetDone done) override {
    if (!hasTweet) return false;
    sheets.push_back({"tweet", std::move(message), std::move(urls), std::move(done)});
    return true;
  }
  bool showSms(std::string body, SheetDone done) override {
    if (!hasSms) return false;
    sheets.push_back({"sms", std::move(body), {}, std::move(done)});
    return true;
  }
  bool showMail(MailDraft draft) override {
    if (!hasMail) return false;
    mails.push_back(std::move(draft));
    return true;
  }
  // Ends the last sheet with the action.
  void finish(const std::string& action) const {
    if (!sheets.empty() && sheets.back().done) sheets.back().done(action);
  }

  bool hasTweet = true;
  bool hasSms = true;
  bool hasMail = true;
  std::vector<Sheet> sheets{};
  std::vector<MailDraft> mails{};
};

}  // namespace glyphtale::platform
