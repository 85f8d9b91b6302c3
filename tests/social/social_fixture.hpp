#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_fixture.hpp"
#include "foundation/status_toast.hpp"
#include "platform/display/text.hpp"
#include "platform/services/social_recorder.hpp"
#include "social/fb_helper.hpp"
#include "social/share_helpers.hpp"

namespace glyphtale::test_support {

// An App on the social-network and compose-sheet doubles, with what the helpers report kept.
class SocialFixture : public AppFixture {
 protected:
  SocialFixture() {
    social = recorder;
    sheets = sheetRecorder;
  }

  App& startApp() {
    App& started = start();
    sessionAnalytics->events.clear();
    return started;
  }

  FbHelper& fb() { return *app->fbHelper; }
  ShareHelpers& share() { return *app->shareHelpers; }

  // A listener that keeps every result it hears.
  SocialResultListener keep() {
    return [this](const SocialResult& result) { results.push_back(result); };
  }

  // The events of one category, without it: "fb_login_x" gives "login_x".
  std::vector<std::string> eventsOf(const std::string& category) const {
    std::vector<std::string> found;
    for (const std::string& name : sessionAnalytics->events) {
      if (name.starts_with(category + "_")) found.push_back(name.substr(category.size() + 1));
    }
    return found;
  }

  // The status line that is up, or empty, as `shown` puts a text: the toast breaks and
  // upper-cases its lines.
  std::string statusText() const {
    const auto up = app->statusToast->status();
    std::vector<std::pair<double, std::string>> lines;
    if (up) collectTexts(*up, lines);
    std::sort(lines.begin(), lines.end());
    std::string all;
    for (const auto& line : lines) all += line.second;
    return flatten(all);
  }
  std::string shown(const char* key) const { return flatten(app->lang.get(key)); }

  // Logs in through `login`, answering the login and the profile.
  void logIn(const std::string& userId = "1001") {
    fb().login("test", nullptr);
    recorder->answerLogin();
    recorder->answerRequest(recorder->requests.size() - 1,
                            R"({"id":")" + userId + R"(","name":"Sam"})");
    results.clear();
    sessionAnalytics->events.clear();
  }

  std::shared_ptr<platform::RecordingSocial> recorder =
      std::make_shared<platform::RecordingSocial>();
  std::shared_ptr<platform::RecordingSheets> sheetRecorder =
      std::make_shared<platform::RecordingSheets>();
  std::vector<SocialResult> results;

 private:
  static void collectTexts(const platform::DisplayObject& object,
                           std::vector<std::pair<double, std::string>>& out) {
    if (const auto* text = dynamic_cast<const platform::Text*>(&object)) {
      out.emplace_back(text->contentBounds().yMin, text->text());
    }
    if (const auto* group = dynamic_cast<const platform::Group*>(&object)) {
      for (const auto& child : group->children()) collectTexts(*child, out);
    }
  }
  static std::string flatten(const std::string& text) {
    std::string out;
    for (const char c : text) {
      if (c != ' ' && c != '\n')
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
  }
};

}  // namespace glyphtale::test_support
