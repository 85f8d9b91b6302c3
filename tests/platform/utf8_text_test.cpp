/*
 * Checks the UTF-8 helpers with tables of inputs and expected results. Apart from graphemes, they
 * work by code point, and each malformed byte is treated as one character, which comes out as
 * U+FFFD in the results.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/text/utf8.hpp"

namespace utf8 = glyphtale::platform::utf8;

namespace {

// U+FFFD in UTF-8.
const std::string kReplacement = "\xEF\xBF\xBD";

struct LengthCase {
  std::string text;
  std::size_t length;
};

TEST(Utf8Length, CountsCharactersNotBytes) {
  // Each byte of a malformed sequence counts as one, so the two-byte overlong slash gives 2 and
  // the three-byte surrogate 3. A literal with a NUL inside needs its explicit length, and the
  // literal with \xFF is split because the hex escape would otherwise take in the b.
  const std::vector<LengthCase> cases = {
      {"", 0},
      {"horse", 5},
      {"fire truck", 10},
      {"æøå", 3},
      {"straße", 6},
      {"e\xCC\x81", 2},  // e + combining acute: two code points until normalised
      {"\xF0\x9F\x90\xB4", 1},
      {std::string("a\0b", 3), 3},
      {"\xC3", 1},          // truncated sequence
      {"\x80\x80", 2},      // stray continuation bytes
      {"\xC0\xAF", 2},      // overlong "/"
      {"\xED\xA0\x80", 3},  // surrogate
      {"a\xFF"
       "b",
       3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8::length(c.text), c.length) << '"' << c.text << '"';
  }
}

TEST(Utf8Validity, MalformedBytesBecomeReplacementCharacters) {
  EXPECT_TRUE(utf8::isValid("æøå \xF0\x9F\x90\xB4"));
  EXPECT_FALSE(utf8::isValid("\xC3"));
  EXPECT_FALSE(utf8::isValid("\xED\xA0\x80"));
  EXPECT_EQ(utf8::sanitize("ok"), "ok");
  EXPECT_EQ(utf8::sanitize("a\xC3"
                           "b"),
            "a" + kReplacement + "b");
  // The first two bytes of a three-byte character: one replacement per byte, as length counts
  // them.
  EXPECT_EQ(utf8::sanitize("\xE2\x82"), kReplacement + kReplacement);
  // Case mapping must give valid UTF-8 even for input that is not.
  EXPECT_TRUE(utf8::isValid(utf8::toUpper("\xFF\xFE")));
}

struct SubstringCase {
  std::string text;
  std::size_t start;
  std::size_t count;
  std::string expected;
};

TEST(Utf8Substring, CountsFromZeroByCharacter) {
  constexpr auto all = std::string_view::npos;
  // A count past the end is cut to what is there, and a start at or past the end gives an empty
  // string. npos as the count means the rest of the text.
  const std::vector<SubstringCase> cases = {
      {"straße", 0, 1, "s"},
      {"straße", 4, 1, "ß"},
      {"straße", 4, all, "ße"},
      {"æøå", 1, 5, "øå"},
      {"æøå", 3, 1, ""},
      {"æøå", 10, 1, ""},
      {"æøå", 0, 0, ""},
      {"a\xC3"
       "b",
       1, 1, kReplacement},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8::substring(c.text, c.start, c.count), c.expected)
        << '"' << c.text << "\" from " << c.start << " count " << c.count;
  }
}

TEST(Utf8Characters, SplitsIntoWholeCharacters) {
  EXPECT_EQ(utf8::characters("fø-é"), (std::vector<std::string>{"f", "ø", "-", "é"}));
  EXPECT_EQ(utf8::characters(""), std::vector<std::string>{});
  EXPECT_EQ(utf8::characters("\x80z"), (std::vector<std::string>{kReplacement, "z"}));
}

TEST(Utf8Graphemes, KeepsAccentsEmojiModifiersAndJoinedPartsTogether) {
  // Four regional indicators in a row pair up into two flags, and U+200D joins three people into
  // one family of five code points.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"", {}},
      {"ab", {"a", "b"}},
      {"e\u0301x", {"e\u0301", "x"}},
      {"\U0001F44D\U0001F3FDok", {"\U0001F44D\U0001F3FD", "o", "k"}},
      {"\U0001F468\u200D\U0001F469\u200D\U0001F467!",
       {"\U0001F468\u200D\U0001F469\u200D\U0001F467", "!"}},
      {"\U0001F1E9\U0001F1F0\U0001F1F8\U0001F1EA",
       {"\U0001F1E9\U0001F1F0", "\U0001F1F8\U0001F1EA"}},
      {"\x80z", {kReplacement, "z"}},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(utf8::graphemes(text), expected) << utf8::sanitize(text);
  }
}

// The NFC test uses it as well, with lower as the input and upper as the composed result.
struct CaseMappingCase {
  std::string lower;
  std::string upper;
};

TEST(Utf8Case, UpperCasesWithTheFullTable) {
  // Upper case can be longer: ß becomes SS, and U+0390 becomes three code points.
  const std::vector<CaseMappingCase> cases = {
      {"æøåäöüéàßç", "ÆØÅÄÖÜÉÀSSÇ"},
      {"fire truck", "FIRE TRUCK"},
      {"l'œuf", "L'ŒUF"},
      {"ǆ", "Ǆ"},
      {"ﬁ", "FI"},
      {"\u0149", "\u02BCN"},
      {"\u0390", "\u0399\u0308\u0301"},
      {"\xF0\x9F\x90\xB4 1", "\xF0\x9F\x90\xB4 1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8::toUpper(c.lower), c.upper) << c.lower;
  }
}

TEST(Utf8Case, LowerCases) {
  EXPECT_EQ(utf8::toLower("ÆØÅÄÖÜÉÀÇ FIRE"), "æøåäöüéàç fire");
  // One character becomes two, i and the combining dot above, U+0307.
  EXPECT_EQ(utf8::toLower("İ"), "i\xCC\x87");
  EXPECT_EQ(utf8::toLower("SS"), "ss");
}

TEST(Utf8Nfc, ComposesCanonically) {
  const std::vector<CaseMappingCase> cases = {
      // {input, NFC}
      {"e\xCC\x81", "é"},
      {"A\xCC\x8A", "Å"},
      {"o\xCC\x88"
       "l",
       "öl"},
      {"é", "é"},
      {"\xE2\x84\xAB", "Å"},  // the angstrom sign is canonically the letter
      {"ﬁ", "ﬁ"},             // only compatibility-equivalent: kept
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"x\xC3", "x" + kReplacement},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8::normalizeNfc(c.lower), c.upper) << c.lower;
  }
}

}  // namespace
