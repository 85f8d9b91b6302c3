#include "promotion/single_byte_text.hpp"

#include <gtest/gtest.h>

#include "platform/text/utf8.hpp"

namespace glyphtale {
namespace {

TEST(SingleByteText, KeepsTheSingleByteRangeAsUtf8) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"More apps", "More apps"},
      {"Bl\xC3\xA5"
       "b\xC3\xA6r",
       "Bl\xC3\xA5"
       "b\xC3\xA6r"},  // å, æ stay
      {"Stra\xC3\x9F"
       "e \xE2\x82\xAC",
       "Stra\xC3\x9F"
       "e "},                      // the euro sign goes
      {"\xF0\x9F\x98\x80!", "!"},  // so does an emoji
      {"\x80x", "\xC2\x80x"},      // a stray continuation byte
      {"ab\xE2\x82", "ab"},        // cut off at the end
      {"\xFE\xFF", "\xC3\xBE"},    // 254 stays, 255 goes
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(toSingleByteText(c.in), c.out) << c.in;
}

TEST(SingleByteText, InvalidBytesAlwaysGiveValidUtf8) {
  std::string every;
  for (int i = 0; i < 256; ++i) every.push_back(static_cast<char>(i));
  for (std::size_t cut = 0; cut <= every.size(); cut += 7) {
    EXPECT_TRUE(platform::utf8::isValid(toSingleByteText(every.substr(cut)))) << cut;
  }
}

}  // namespace
}  // namespace glyphtale
