/*
 * Runs the session and game analytics against a local HTTP server and checks both what is posted
 * and what is kept on disk. An event is written as a line of JSON to a log file, and waiting
 * events are posted when a batch is full or flush() is called. The server handles requests on
 * threads of its own, so the mutex guards the list it fills, and received() lets the client go
 * idle before it copies that list.
 */
#include "platform/services/analytics_desktop.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/files/file_io.hpp"
#include "platform/json/json_codec.hpp"
#include "platform/services/analytics_signature.hpp"
#include "support/net_fixture.hpp"

namespace glyphtale::platform {
namespace {

// What one request carried. A header that was not sent reads as an empty string.
struct Posted {
  std::string path;
  std::string body;
  std::string apiKey;
  std::string signature;
};

class DesktopAnalytics : public test_support::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    // The pattern takes a POST to any path, so a wrong path shows up in the test's comparison. The
    // route is registered before the server starts.
    local.server().Post(
        R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
          const std::lock_guard lock(mutex);
          posted.push_back({request.path, request.body, request.get_header_value("X-Api-Key"),
                            request.get_header_value("Authorization")});
          // failNext spoils a single request: that one gets a 500 and the next a 200 again. The
          // refused request is noted as well, since it is stored before the status is chosen.
          response.status = failNext ? 500 : 200;
          failNext = false;
        });
    local.start();
  }

  DesktopAnalyticsSettings settings(std::size_t batchSize = 2) const {
    return {.folder = folder, .collectorUrl = local.url(""), .batchSize = batchSize};
  }
  // A file that cannot be read gives an empty list. Each line must end in a newline and hold valid
  // JSON, as the decoded value is dereferenced without a check.
  std::vector<nlohmann::json> lines(const std::string& file) const {
    std::vector<nlohmann::json> decoded;
    const auto text = readWholeFile(folder / file);
    if (!text) return decoded;
    std::size_t start = 0;
    while (start < text->size()) {
      const std::size_t end = text->find('\n', start);
      decoded.push_back(*decodeJson(text->substr(start, end - start)));
      start = end + 1;
    }
    return decoded;
  }
  // Returns everything posted since the test began, not just what is new, so counts add up from
  // one call to the next.
  std::vector<Posted> received() {
    client.pollUntilIdle(kPatienceMs);
    const std::lock_guard lock(mutex);
    return posted;
  }
  GameAnalyticsSetup setup(std::string secret = "s3cret") const {
    return {.gameKey = "0123456789abcdef0123456789abcdef",
            .secretKey = std::move(secret),
            .buildName = "1.0",
            .systemInfo = {{"platform", "Linux"}}};
  }

  // Starts at a fixed value so that the time written with an event can be compared exactly.
  Clock clock{1'700'000'000.0};
  std::mutex mutex;
  std::vector<Posted> posted;
  bool failNext = false;
  std::vector<std::string> logged;
};

TEST(AnalyticsSignature, IsTheBase64OfTheHmacSha256) {
  // RFC 4231, test case 2.
  EXPECT_EQ(analyticsSignature("Jefe", "what do ya want for nothing?"),
            "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
}

TEST_F(DesktopAnalytics, SessionEventsAreKeptAsLinesAndPostedInBatches) {
  DesktopSessionAnalytics analytics(&client, clock, settings());
  analytics.start("APIKEY12345678901234");
  analytics.logEvent("game_wonWord");
  // One event is below the batch size of two, so it waits; the next one fills the batch and both
  // go in one request.
  EXPECT_TRUE(received().empty());
  analytics.logEvent("hint_used");
  const auto batches = received();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].path, "/session/events");
  EXPECT_EQ(batches[0].apiKey, "APIKEY12345678901234");
  const auto body = decodeJson(batches[0].body);
  ASSERT_TRUE(body);
  EXPECT_EQ((*body)["events"][0]["name"], "game_wonWord");
  EXPECT_EQ((*body)["events"][1]["name"], "hint_used");

  // Posting does not take events out of the log: both lines are still there after the batch was
  // received.
  const auto kept = lines("session_events.jsonl");
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0]["name"], "game_wonWord");
  EXPECT_EQ(kept[0]["time"], 1'700'000'000.0);
}

TEST_F(DesktopAnalytics, TheLogsStayWithinTheirBound) {
  DesktopAnalyticsSettings bounded = settings();
  bounded.collectorUrl.clear();
  bounded.maxLogBytes = 1000;
  DesktopSessionAnalytics session(&client, clock, bounded);
  DesktopGameAnalytics game(&client, clock, bounded, nullptr);
  game.init(setup(""));
  // The name game_wonWord alone has 12 bytes, so 200 events need over 2400. Two files of 1000
  // bytes cannot hold that, so each log has to roll over and drop its oldest lines.
  for (int i = 0; i < 200; ++i) {
    session.logEvent("game_wonWord");
    game.newDesignEvent("Question:Completed:en", i);
  }
  for (const std::string& file :
       {std::string("session_events.jsonl"), std::string("game_events.jsonl")}) {
    SCOPED_TRACE(file);
    for (const std::string& name : {file, file + ".1"}) {
      EXPECT_LE(std::filesystem::file_size(folder / name), 1000u);
      // Every kept line is decoded here, so one cut in two by the roll-over would show.
      EXPECT_FALSE(lines(name).empty());
    }
  }
  // The newest event, with the last value of i, is in the current file and not in the one ending
  // in .1.
  EXPECT_EQ(lines("game_events.jsonl").back()["value"], 199);
}

TEST_F(DesktopAnalytics, GameEventsAreSignedWithTheSecretKey) {
  DesktopGameAnalytics analytics(&client, clock, settings(), nullptr);
  analytics.init(setup());
  analytics.newDesignEvent("Question:Opened:en", 7);
  analytics.newDesignEvent("AppStart", std::nullopt);
  const auto batches = received();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].path, "/game/0123456789abcdef0123456789abcdef/events");
  // The signature covers the exact bytes that were sent, so it is computed from the received text
  // and not from JSON encoded anew, whose spacing could differ.
  EXPECT_EQ(batches[0].signature, analyticsSignature("s3cret", batches[0].body));
  EXPECT_EQ(batches[0].body.find("s3cret"), std::string::npos);
  const auto body = *decodeJson(batches[0].body);
  EXPECT_EQ(body["build"], "1.0");
  EXPECT_EQ(body["system"]["platform"], "Linux");
  EXPECT_EQ(body["events"][0]["event_id"], "Question:Opened:en");
  EXPECT_EQ(body["events"][0]["value"], 7);
  // An event without a value leaves the key out instead of writing null.
  EXPECT_FALSE(body["events"][1].contains("value"));
  for (const auto& line : lines("game_events.jsonl")) {
    EXPECT_EQ(encodeJson(line).find("s3cret"), std::string::npos);
  }
}

TEST_F(DesktopAnalytics, DebugModeAndAMissingSecretPostNothing) {
  // With a batch size of 1 the first event would be posted at once, so an empty list at the end
  // shows that posting is off.
  DesktopGameAnalytics debug(&client, clock, settings(1),
                             [this](std::string_view line) { logged.emplace_back(line); });
  auto debugSetup = setup();
  debugSetup.debugMode = true;
  debug.init(debugSetup);
  debug.newDesignEvent("AppStart", 2);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("AppStart"), std::string::npos);
  EXPECT_EQ(logged[0].find("s3cret"), std::string::npos);

  DesktopGameAnalytics unsigned_(&client, clock, settings(1), nullptr);
  unsigned_.init(setup(""));
  unsigned_.newDesignEvent("AppStart", 2);
  unsigned_.flush();
  EXPECT_TRUE(received().empty());
  // Both services write to the same file, one line each: an event that is not posted is still
  // logged.
  EXPECT_EQ(lines("game_events.jsonl").size(), 2u);
}

TEST_F(DesktopAnalytics, ABatchThatFailsIsSentAgainAtTheNextFlush) {
  DesktopSessionAnalytics analytics(&client, clock, settings(1));
  analytics.start("KEY");
  failNext = true;
  analytics.logEvent("first");
  EXPECT_EQ(received().size(), 1u);
  // After a failure events wait for a flush instead of asking at every event.
  analytics.logEvent("second");
  // The batch size of 1 is reached, yet the second event makes no request because the first is
  // still waiting after its failure.
  EXPECT_EQ(received().size(), 1u);
  analytics.flush();
  const auto batches = received();
  // The flush sends both waiting events in batches of one, oldest first. With the refused request
  // that makes three.
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ((*decodeJson(batches[1].body))["events"][0]["name"], "first");
  EXPECT_EQ((*decodeJson(batches[2].body))["events"][0]["name"], "second");
}

TEST_F(DesktopAnalytics, ASimulatorRunIsLeftOutWhenTheSetupSaysSo) {
  DesktopGameAnalytics analytics(&client, clock, settings(1), nullptr);
  auto simulator = setup();
  simulator.isSimulator = true;
  simulator.runInSimulator = false;
  analytics.init(simulator);
  analytics.newDesignEvent("AppStart", 1);
  EXPECT_TRUE(received().empty());
  // Unlike a run without a secret key, this one does not even write to the log.
  EXPECT_TRUE(lines("game_events.jsonl").empty());
}

}  // namespace
}  // namespace glyphtale::platform
