/*
 * Checks how JSON text is decoded and encoded, and how typed members are read from a decoded
 * document. Bad text has to come back as an empty optional, and the field readers answer nullopt
 * or nullptr for a member that is absent or of another type. Tables drive the larger tests, so a
 * new case is usually one more row.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/json/json_codec.hpp"
#include "platform/json/json_fields.hpp"

namespace {

using glyphtale::platform::decodeJson;
using glyphtale::platform::encodeJson;
using glyphtale::platform::getArray;
using glyphtale::platform::getBool;
using glyphtale::platform::getInt;
using glyphtale::platform::getNumber;
using glyphtale::platform::getObject;
using glyphtale::platform::getString;
using glyphtale::platform::kMaxJsonDepth;
using nlohmann::json;

// Gives depth opening brackets and then as many closing ones: nested(2) is "[[]]", which is valid
// JSON apart from how deep it goes.
std::string nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') +
         std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonDecode, BadDocumentsGiveNoData) {
  // The row with a zero byte passes its length, 7, because a string made from the bare literal
  // would end at that byte.
  const std::vector<std::string> bad = {
      "",
      "   ",
      "{",
      "{\"a\":1,}",
      "[1 2]",
      "{'a':1}",
      "nul",
      "{\"a\":1} trailing",
      "<html>503</html>",
      std::string("{\"a\":\0}", 7),
      "\"\xC3\"",  // a string that is not UTF-8
      nested(kMaxJsonDepth + 2),
      nested(200000),
  };
  for (const auto& text : bad) {
    // The deepest row is 400000 characters long, so a failure prints just the first 40.
    EXPECT_FALSE(decodeJson(text).has_value()) << text.substr(0, 40);
  }
}

TEST(JsonDecode, GoodDocumentsRoundTrip) {
  const auto doc = decodeJson(R"({"name":"æøå","n":3,"list":[1,2.5,true,null],"o":{}})");
  ASSERT_TRUE(doc.has_value());
  EXPECT_EQ((*doc)["name"], "æøå");
  EXPECT_EQ(decodeJson(encodeJson(*doc)), doc);
  // With the refused kMaxJsonDepth + 2 above, this brackets the limit without pinning the exact
  // depth where it starts.
  EXPECT_TRUE(decodeJson(nested(kMaxJsonDepth - 1)).has_value());
  EXPECT_EQ(decodeJson("7"), json(7));
}

TEST(JsonEncode, NeverThrowsOnMalformedText) {
  const json value = {{"k", std::string("a\xFF")}};
  // The byte FF is never valid in UTF-8. It comes out as EF BF BD, the encoding of the replacement
  // character U+FFFD.
  EXPECT_EQ(encodeJson(value), "{\"k\":\"a\xEF\xBF\xBD\"}");
}

TEST(JsonFields, WrongTypesAreAbsent) {
  const json doc = json::parse(R"({
    "s": "text", "t": true, "i": 7, "f": 2.5, "num": "5", "a": [1], "o": {"x": 1}, "null": null
  })");
  EXPECT_EQ(getString(doc, "s"), "text");
  EXPECT_EQ(getString(doc, "i"), std::nullopt);
  EXPECT_EQ(getString(doc, "missing"), std::nullopt);
  EXPECT_EQ(getBool(doc, "t"), true);
  EXPECT_EQ(getBool(doc, "s"), std::nullopt);
  EXPECT_EQ(getBool(doc, "i"), std::nullopt);
  EXPECT_EQ(getNumber(doc, "f"), 2.5);
  EXPECT_EQ(getNumber(doc, "num"), std::nullopt);
  EXPECT_EQ(getNumber(doc, "null"), std::nullopt);
  EXPECT_NE(getArray(doc, "a"), nullptr);
  EXPECT_EQ(getArray(doc, "o"), nullptr);
  EXPECT_NE(getObject(doc, "o"), nullptr);
  EXPECT_EQ(getObject(doc, "a"), nullptr);
  // Not an object at all: every member is absent.
  EXPECT_EQ(getString(json::array({"s"}), "s"), std::nullopt);
  EXPECT_EQ(getInt(json("i"), "i", 0, 10), std::nullopt);
}

// Both bounds are part of the range, and an empty expected value means that getInt gives nothing.
struct IntCase {
  const char* key;
  std::int64_t min;
  std::int64_t max;
  std::optional<std::int64_t> expected;
};

TEST(JsonFields, IntegersAreWholeAndClamped) {
  const json doc = json::parse(R"({
    "i": 7, "zero": 0, "neg": -3, "f": 2.5, "whole": 4.0, "big": 1e30, "small": -1e30,
    "huge": 18446744073709551615, "num": "5", "t": true
  })");
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  // Out of range values move to the nearer bound: 7 in [0, 5] gives 5. A fraction is absent, not
  // rounded, but 4.0 counts as 4. "huge" is 2^64 - 1, which wrapped into 64 signed bits would be
  // -1 and clamp to 0 instead of 1000. Reversed bounds give nothing.
  const std::vector<IntCase> cases = {
      {"i", 0, 100, 7},     {"i", 0, 5, 5},          {"zero", 1, 10, 1},     {"neg", 0, 10, 0},
      {"neg", -10, 10, -3}, {"whole", 0, 10, 4},     {"f", 0, 10, {}},       {"big", 0, 99, 99},
      {"small", -5, 5, -5}, {"huge", 0, 1000, 1000}, {"huge", kMin, -1, -1}, {"num", 0, 10, {}},
      {"t", 0, 10, {}},     {"missing", 0, 10, {}},  {"i", 10, 0, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(getInt(doc, c.key, c.min, c.max), c.expected)
        << c.key << " in [" << c.min << ", " << c.max << "]";
  }
}

}  // namespace
