#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads/mediation/vendrix.hpp"
#include "app/app_fixture.hpp"
#include "platform/native/url_opener.hpp"
#include "support/local_http_server.hpp"

namespace glyphtale::test_support {

// A request as the local server took it.
struct TakenRequest {
  std::string method, path, query, body;
  httplib::Headers headers;
  std::string header(const std::string& name) const {
    const auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
  }
};

// A network that answers when the test says: every request waits with its listener.
class ScriptedNetwork : public MediationNetwork {
 public:
  void init(const nlohmann::json& params) override { this->params = params; }
  void requestAd(AdResponseListener answer) override { pending.push_back(std::move(answer)); }
  // Answers the oldest request still waiting.
  void answer(const AdResponse& response) {
    ASSERT_FALSE(pending.empty());
    auto listener = std::move(pending.front());
    pending.pop_front();
    listener(response);
  }
  std::deque<AdResponseListener> pending;
  nlohmann::json params;
};

// Records what the mediation hands the second SDK's glue.
class RecordingRevMob : public RevMobLink {
 public:
  void starter(std::optional<std::string> ios, std::optional<std::string>) override {
    started.push_back(ios.value_or(""));
  }
  void setSwitches(const RevMobSwitches& s) override { switches.push_back(s); }
  void showAds(std::optional<double>, std::optional<double>) override { ++shows; }
  void hideAds() override { ++hides; }
  std::vector<std::string> started;
  std::vector<RevMobSwitches> switches;
  int shows = 0, hides = 0;
};

// A fresh App, a local server standing in for the configuration and the ad servers, and a
// mediation built over the App's runtime.
class MediationFixture : public AppFixture {
 protected:
  static constexpr int kPatienceMs = 5000;

  void SetUp() override {
    ASSERT_GE(server.port(), 0);
    const auto take = [this](const httplib::Request& request, httplib::Response& response) {
      const std::lock_guard lock(mutex_);
      std::string query;
      if (const auto at = request.target.find('?'); at != std::string::npos) {
        query = request.target.substr(at + 1);
      }
      taken_.push_back({request.method, request.path, query, request.body, request.headers});
      const auto found = answers_.find(request.path);
      if (found == answers_.end()) {
        response.status = 404;
        return;
      }
      response.status = found->second.status;
      response.set_content(found->second.body, found->second.type);
    };
    server.server().Get(R"(/.*)", take);
    server.server().Post(R"(/.*)", take);
    server.start();
    settings.mediation.admobServer = server.url("/admob");
    settings.mediation.admobAdServices = server.url("/services");
    settings.mediation.inmobiLive = server.url("/inmobi/showad.asm");
    settings.mediation.inmobiSandbox = server.url("/sandbox/showad.asm");
  }
  void TearDown() override {
    vendrix.reset();
    app.reset();
  }

  void serve(const std::string& path, std::string body, int status = 200,
             std::string type = "text/html") {
    const std::lock_guard lock(mutex_);
    answers_[path] = {status, std::move(body), std::move(type)};
  }
  std::vector<TakenRequest> taken(const std::string& path) {
    const std::lock_guard lock(mutex_);
    std::vector<TakenRequest> found;
    for (const auto& request : taken_) {
      if (request.path == path) found.push_back(request);
    }
    return found;
  }

  // In a fresh App on that device.
  Vendrix& makeVendrix(DeviceProfile device = {}) {
    vendrix.reset();
    start(BuildKind::Release, std::move(device));
    vendrix = std::make_unique<Vendrix>(VendrixContext{.runtime = &app->runtime,
                                                       .urls = &urls,
                                                       .revmob = &revmob,
                                                       .metrics = &app->metrics,
                                                       .device = &app->device(),
                                                       .servers = settings.mediation});
    return *vendrix;
  }
  // Lets requests finish and what they started (downloads, pictures) follow.
  void settle() {
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(app->runtime.web().pollUntilIdle(kPatienceMs));
      app->runtime.step(1);
    }
  }

  LocalHttpServer server;
  std::shared_ptr<platform::RecordingUrlLauncher> launcher =
      std::make_shared<platform::RecordingUrlLauncher>();
  platform::UrlOpener urls{launcher};
  RecordingRevMob revmob;
  std::unique_ptr<Vendrix> vendrix;

 private:
  struct Answer {
    int status = 200;
    std::string body, type;
  };
  std::mutex mutex_;
  std::map<std::string, Answer> answers_;
  std::vector<TakenRequest> taken_;
};

}  // namespace glyphtale::test_support
