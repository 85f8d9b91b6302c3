/*
 * Checks readPushPayload against a table in which a custom record and a rule set are paired with
 * the payload expected from them. The two rule sets differ in whether coins and rate may be text,
 * and in where the video flag is looked up.
 */
#include "notifications/push_payload.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glyphtale {
namespace {

using nlohmann::json;

struct PayloadCase {
  std::string name;
  PushRules rules;
  json custom;
  // Fields not named in a row keep their defaults, so {} expects no link, no rating, no coins and
  // no video.
  PushPayload expected;
};

TEST(PushPayload, ReadsEachFieldByItsRules) {
  // Coins count as whole numbers above zero and below 101. A value outside is dropped, not
  // adjusted: 101 is not cut to a limit and 2.5 is not rounded.
  const std::vector<PayloadCase> cases{
      {"no custom record", PushRules::GameThrive, nullptr, {}},
      {"custom not a record", PushRules::GameThrive, json::array({1}), {}},
      {"coins as text", PushRules::GameThrive, {{"coins", "3"}}, {.coins = 3}},
      {"coins as a number", PushRules::GameThrive, {{"coins", 1}}, {.coins = 1}},
      {"coins abc", PushRules::GameThrive, {{"coins", "abc"}}, {}},
      {"coins inf", PushRules::GameThrive, {{"coins", "inf"}}, {}},
      {"coins 1e9 as text", PushRules::GameThrive, {{"coins", "1e9"}}, {}},
      {"coins 1e9 as a number", PushRules::GameThrive, {{"coins", 1e9}}, {}},
      {"coins beyond the range", PushRules::GameThrive, {{"coins", 101}}, {}},
      {"coins negative", PushRules::GameThrive, {{"coins", -3}}, {}},
      {"coins zero", PushRules::GameThrive, {{"coins", "0"}}, {}},
      {"coins fractional", PushRules::GameThrive, {{"coins", 2.5}}, {}},
      {"coins text under the older rules", PushRules::Pushwoosh, {{"coins", "3"}}, {}},
      {"rate as text", PushRules::GameThrive, {{"rate", "true"}}, {.rate = true}},
      {"rate as a boolean", PushRules::GameThrive, {{"rate", true}}, {.rate = true}},
      {"rate other text", PushRules::GameThrive, {{"rate", "yes"}}, {}},
      {"rate text under the older rules", PushRules::Pushwoosh, {{"rate", "true"}}, {}},
      {"video in a", PushRules::GameThrive, {{"a", {{"vungle", true}}}}, {.video = true}},
      {"video at the top", PushRules::GameThrive, {{"vungle", true}}, {}},
      {"video at the top, older rules", PushRules::Pushwoosh, {{"vungle", true}}, {.video = true}},
      {"video as text", PushRules::GameThrive, {{"a", {{"vungle", "true"}}}}, {}},
      {"link",
       PushRules::GameThrive,
       {{"url", "https://x.example/"}},
       {.url = "https://x.example/"}},
      {"link of another type", PushRules::GameThrive, {{"url", 5}}, {.url = ""}},
  };
  for (const PayloadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PushPayload payload = readPushPayload(c.custom, c.rules);
    // The fields are compared one by one, so a field added to PushPayload needs a line of its own
    // here.
    EXPECT_EQ(payload.url, c.expected.url);
    EXPECT_EQ(payload.rate, c.expected.rate);
    EXPECT_EQ(payload.coins, c.expected.coins);
    EXPECT_EQ(payload.video, c.expected.video);
  }
}

}  // namespace
}  // namespace glyphtale
