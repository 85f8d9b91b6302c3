#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/net/web_client.hpp"
#include "support/local_http_server.hpp"

namespace glyphtale::test_support {

// What one listener was told, and how often.
struct Reported {
  int calls = 0;
  platform::WebResponse response;

  platform::WebListener listener() {
    return [this](const platform::WebResponse& response) {
      ++calls;
      this->response = response;
    };
  }
};

// A web client, a local server that counts the requests reaching it, and a fresh folder.
class NetFixture : public ::testing::Test {
 protected:
  static constexpr int kPatienceMs = 5000;

  void SetUp() override {
    ASSERT_GE(local.port(), 0);
    local.server().set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
      ++hits;
      return httplib::Server::HandlerResponse::Unhandled;
    });
    std::string name = (std::filesystem::temp_directory_path() / "glyphtale-net-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    folder = name;
  }

  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  std::vector<std::string> filesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  // In this order so that the server's threads stop before what they touch goes away.
  std::atomic<int> hits = 0;
  std::filesystem::path folder;
  LocalHttpServer local;
  platform::WebClient client;
};

}  // namespace glyphtale::test_support
