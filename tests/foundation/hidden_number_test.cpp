#include "foundation/hidden_number.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glyphtale {
namespace {

TEST(HiddenNumber, RoundTripsWithAFreshTextEachTime) {
  platform::Random random(7);
  for (const std::int64_t number : std::vector<std::int64_t>{
           0, 1, 3, 10, 299, 300, 123456789, -5, kHiddenNumberLimit, -kHiddenNumberLimit}) {
    const std::string first = hideNum(number, random);
    const std::string second = hideNum(number, random);
    EXPECT_NE(first, second) << number;
    for (const std::string& text : {first, second}) {
      EXPECT_GE(text.size(), 100u);
      EXPECT_LE(text.size(), 999u);
      EXPECT_EQ(std::stoul(text.substr(text.size() - 3)), text.size() - 3) << text;
      EXPECT_EQ(readHiddenNumber(text), number) << text;
    }
  }
}

TEST(HiddenNumber, NumbersBeyondTheLimitAreStoredAtIt) {
  platform::Random random(1);
  EXPECT_EQ(readHiddenNumber(hideNum(INT64_MAX, random)), kHiddenNumberLimit);
  EXPECT_EQ(readHiddenNumber(hideNum(INT64_MIN, random)), -kHiddenNumberLimit);
}

// Edits of a stored text, each of which must read as tampered.
TEST(HiddenNumber, ATextThatFailsItsChecksReadsAsNothing) {
  platform::Random random(3);
  const std::string good = hideNum(1, random);
  const std::size_t n = good.size();
  // From the end: 3 suffix digits, a run of 19, the second offset, a run of 13, the first
  // offset, a run of 11, the factor.
  const std::size_t factorAt = n - 3 - 19 - 1 - 13 - 1 - 11 - 1;
  const auto with = [&](std::size_t at, char c) {
    std::string text = good;
    text[at] = c;
    return text;
  };
  // 1 hidden with factor f unscrambles to f, which a factor of 9 (or 8 when f is 9) does not
  // divide.
  const std::string inexact = with(factorAt, good[factorAt] == '9' ? '8' : '9');
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"one digit removed", good.substr(0, 10) + good.substr(11)},
      {"one digit added", good.substr(0, 10) + "5" + good.substr(10)},
      {"a letter inside a run", with(5, 'a')},
      {"a minus inside a run", with(n - 10, '-')},
      {"a zero factor", with(factorAt, '0')},
      {"an inexact division", inexact},
      {"a suffix that is not digits", good.substr(0, n - 3) + "1x3"},
      {"too short", "012"},
      {"empty", ""},
      {"a plain number", "5"},
  };
  for (const auto& c : cases) EXPECT_EQ(readHiddenNumber(c.text), std::nullopt) << c.name;
}

// The stored form, written out by hand: runs of 31, 17, 23, 11, 13 and 19 digits around the
// scrambled value, its length, the length's digit count, the factor and the two offsets.
std::string handmade(const std::string& value, int factor, int first, int second) {
  const auto run = [](std::size_t n) { return std::string(n, '4'); };
  const std::string length = std::to_string(value.size());
  std::string text = run(31) + value + run(17) + length + std::to_string(length.size()) + run(23) +
                     std::to_string(factor) + run(11) + std::to_string(first) + run(13) +
                     std::to_string(second) + run(19);
  const std::string suffix = std::to_string(text.size());
  return text + std::string(3 - suffix.size(), '0') + suffix;
}

TEST(HiddenNumber, TheStoredFormStaysReadable) {
  // 5 with factor 2 and offsets 1 and 1: 5 * 2 + 1 * 7 - 1 * 3 = 14.
  EXPECT_EQ(readHiddenNumber(handmade("14", 2, 1, 1)), 5);
  // -4 with factor 3 and offsets 2 and 9: -12 + 14 - 27 = -25.
  EXPECT_EQ(readHiddenNumber(handmade("-25", 3, 2, 9)), -4);
  EXPECT_EQ(readHiddenNumber(handmade("99999999999999999999", 1, 1, 1)), std::nullopt)
      << "beyond 64 bits";
  EXPECT_EQ(readHiddenNumber(handmade("2000000004", 1, 1, 1)), std::nullopt) << "beyond the limit";
  EXPECT_EQ(readHiddenNumber(handmade("1-4", 1, 1, 1)), std::nullopt) << "a minus inside";
}

}  // namespace
}  // namespace glyphtale
