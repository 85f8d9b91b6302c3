/*
 * Turns a number into a long digit text and back. hideNum scrambles the number with a random
 * factor and two random offsets, then writes the result and those three digits between runs of
 * random digits, with the total length at the end. readHiddenNumber walks the same layout
 * backwards through Reader, because only the end of the text has a fixed place. Both sides share
 * the constants below, so changing one of them makes texts stored earlier unreadable.
 */
#include "foundation/hidden_number.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>

namespace glyphtale {
namespace {

constexpr std::int64_t kFirstMultiplier = 7;
constexpr std::int64_t kSecondMultiplier = 3;
// The six runs of random digits, in order.
constexpr std::array<std::size_t, 6> kRuns{31, 17, 23, 11, 13, 19};
constexpr std::size_t kSuffixLength = 3;

void appendRun(std::string& text, std::size_t length, platform::Random& random) {
  for (std::size_t i = 0; i < length; ++i) {
    text.push_back(static_cast<char>('0' + random.randomInt(0, 9)));
  }
}

// Empty text does not count as digits, so callers need no separate check for it.
bool allDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The whole text must be one number: leftover characters, an empty text or a value beyond 64 bits
// give nothing. A leading minus is accepted, which is why fields that must be unsigned go through
// allDigits as well.
std::optional<std::int64_t> parseWhole(std::string_view text) {
  std::int64_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// Reads the text from its end, one field at a time.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  // The field is a view into the original text, which must outlive it. When too few characters are
  // left, nothing is consumed.
  std::optional<std::string_view> take(std::size_t count) {
    if (count > rest_.size()) return std::nullopt;
    const std::string_view field = rest_.substr(rest_.size() - count);
    rest_.remove_suffix(count);
    return field;
  }
  // Steps over a run of random digits.
  bool skip(std::size_t count) {
    const auto run = take(count);
    return run && allDigits(*run);
  }
  std::optional<int> digit() {
    const auto field = take(1);
    if (!field || !allDigits(*field)) return std::nullopt;
    return (*field)[0] - '0';
  }
  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
};

}  // namespace

std::string hideNum(std::int64_t number, platform::Random& random) {
  // Clamping comes before the multiplication, so the scrambled value stays near nine times the
  // limit and cannot overflow.
  number = std::clamp(number, -kHiddenNumberLimit, kHiddenNumberLimit);
  const int factor = random.randomInt(1, 9);
  const int firstOffset = random.randomInt(1, 9);
  const int secondOffset = random.randomInt(1, 9);
  // For example, 5 with factor 4 and offsets 2 and 3 becomes 20 + 14 - 9 = 25.
  const std::int64_t scrambled =
      number * factor + firstOffset * kFirstMultiplier - secondOffset * kSecondMultiplier;
  const std::string value = std::to_string(scrambled);
  const std::string length = std::to_string(value.size());

  std::string text;
  appendRun(text, kRuns[0], random);
  text += value;
  appendRun(text, kRuns[1], random);
  text += length;
  // The length of the value can itself have two digits, so one more digit tells the reader how
  // many to take. The value 25 is followed, after its run, by "2" and "1"; an 11-character value
  // by "11" and "2".
  text += std::to_string(length.size());
  appendRun(text, kRuns[2], random);
  text += std::to_string(factor);
  appendRun(text, kRuns[3], random);
  text += std::to_string(firstOffset);
  appendRun(text, kRuns[4], random);
  text += std::to_string(secondOffset);
  appendRun(text, kRuns[5], random);
  const std::string suffix = std::to_string(text.size());
  // The text before the suffix has 120 to 131 characters, so its size fits the three places and
  // the padding count cannot wrap below zero.
  return text + std::string(kSuffixLength - suffix.size(), '0') + suffix;
}

std::optional<std::int64_t> readHiddenNumber(std::string_view text) {
  if (text.size() <= kSuffixLength) return std::nullopt;
  Reader reader(text);
  const auto suffix = reader.take(kSuffixLength);
  // The suffix can be dereferenced unchecked because the size test above guarantees more than
  // three characters.
  if (!allDigits(*suffix) || parseWhole(*suffix) != std::int64_t(text.size() - kSuffixLength)) {
    return std::nullopt;
  }
  if (!reader.skip(kRuns[5])) return std::nullopt;
  const auto secondOffset = reader.digit();
  if (!secondOffset || !reader.skip(kRuns[4])) return std::nullopt;
  const auto firstOffset = reader.digit();
  if (!firstOffset || !reader.skip(kRuns[3])) return std::nullopt;
  const auto factor = reader.digit();
  if (!factor || *factor == 0 || !reader.skip(kRuns[2])) return std::nullopt;
  const auto digitCount = reader.digit();
  if (!digitCount || *digitCount == 0) return std::nullopt;
  const auto lengthText = reader.take(static_cast<std::size_t>(*digitCount));
  if (!lengthText || !allDigits(*lengthText) || !reader.skip(kRuns[1])) return std::nullopt;
  const auto length = parseWhole(*lengthText);
  // Twenty characters hold the longest 64-bit value, sign included.
  if (!length || *length <= 0 || *length > 20) return std::nullopt;
  const auto valueText = reader.take(static_cast<std::size_t>(*length));
  // What is left is the first run, and only that.
  if (!valueText || reader.rest().size() != kRuns[0] || !allDigits(reader.rest())) {
    return std::nullopt;
  }
  const std::string_view digits = valueText->front() == '-' ? valueText->substr(1) : *valueText;
  if (!allDigits(digits)) return std::nullopt;
  const auto scrambled = parseWhole(*valueText);
  if (!scrambled) return std::nullopt;  // beyond 64 bits
  // The offsets add at most 9 * 7 - 3 = 60 and take away at most 27 - 7 = 20, so a margin of 100
  // covers whatever hideNum can write.
  const std::int64_t limit = kHiddenNumberLimit * 9 + 100;
  if (*scrambled > limit || *scrambled < -limit) return std::nullopt;
  // Undoes the offsets before the factor, the reverse of hideNum: 25 - 14 + 9 = 20, and 20 / 4 =
  // 5.
  const std::int64_t unscrambled =
      *scrambled - *firstOffset * kFirstMultiplier + *secondOffset * kSecondMultiplier;
  if (unscrambled % *factor != 0) return std::nullopt;
  const std::int64_t number = unscrambled / *factor;
  if (number > kHiddenNumberLimit || number < -kHiddenNumberLimit) return std::nullopt;
  return number;
}

}  // namespace glyphtale
