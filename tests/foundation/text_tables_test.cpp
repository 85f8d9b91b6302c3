/*
 * Checks the text tables built into the program and the decoder that reads them. English is the
 * yardstick: each translation is compared with it key by key, while English itself is compared
 * with literal texts and with key names generated from number ranges. The tests that look at
 * built-in texts share one decoded set and only read it. The decoder is also tried alone on small
 * JSON strings, good and bad.
 */
#include "foundation/text_tables.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/embedded_text_tables.hpp"
#include "platform/text/utf8.hpp"

namespace glyphtale {
namespace {

// The local static is built on the first call and kept, so the tables are decoded once however
// many tests ask for them.
const TextTables& tables() {
  static const TextTables built = builtInTextTables();
  return built;
}

const TextTable& english() {
  return tables().at("en");
}

TEST(TextTables, EveryBuiltInTableDecodesAndIsOneOfTheSixLanguages) {
  const std::vector<std::string> six = {"en", "fr", "de", "da", "no", "sv"};
  const auto embedded = embeddedTextTables();
  // Decoding leaves a bad table out instead of failing, so it shows only as a map smaller than the
  // embedded list.
  EXPECT_EQ(tables().size(), embedded.size()) << "a table that does not decode was left out";
  for (const auto& table : embedded) {
    EXPECT_NE(std::find(six.begin(), six.end(), table.code), six.end()) << table.code;
  }
  ASSERT_TRUE(tables().contains("en"));
}

TEST(TextTables, DecodeRefusesWhatIsNotAnObjectOfTexts) {
  // Valid JSON is not enough: an array, a bare string, and an object holding a number or an array
  // are refused, just like empty or cut-off input.
  for (const char* json : {"", "[]", "{", R"({"a": 1})", R"({"a": ["b"]})", "\"text\""}) {
    EXPECT_FALSE(decodeTextTable(json)) << json;
  }
  // In the raw string, \n is a backslash and an n; decoding turns the pair into the real line
  // break expected below.
  const auto table = decodeTextTable(R"({"a": "x\ny", "b": " "})");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->at("a"), "x\ny");
  EXPECT_EQ(table->at("b"), " ");
}

// Every language the game speaks has its table.
class TranslatedTable : public ::testing::TestWithParam<std::string> {};

TEST_P(TranslatedTable, HoldsExactlyTheEnglishKeysInValidUtf8) {
  const auto found = tables().find(GetParam());
  // This has to stop the test, because the next line dereferences the iterator.
  ASSERT_NE(found, tables().end()) << "no table for " << GetParam();
  const TextTable& table = found->second;
  // This loop finds missing keys and the next one extra keys; only both together prove the key
  // sets equal.
  for (const auto& [key, text] : english()) {
    EXPECT_TRUE(table.contains(key)) << GetParam() << " lacks " << key;
  }
  for (const auto& [key, text] : table) {
    EXPECT_TRUE(english().contains(key)) << GetParam() << " has the extra key " << key;
    EXPECT_TRUE(platform::utf8::isValid(text)) << GetParam() << " " << key;
    EXPECT_FALSE(text.empty()) << GetParam() << " " << key;
  }
  // The info screen's slides end where the English ones end.
  for (int n = 1; english().contains("infoscreen-" + std::to_string(n)); ++n) {
    const std::string key = "infoscreen-" + std::to_string(n);
    // Compares two yes-or-no answers, not the texts: a slide must be a single blank in both
    // languages or in neither.
    EXPECT_EQ(table.at(key) == " ", english().at(key) == " ") << GetParam() << " " << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedTable,
                         ::testing::Values("fr", "de", "da", "no", "sv"));

TEST(TextTables, EnglishTextsThatAreGivenStandAsGiven) {
  const std::vector<std::pair<std::string, std::string>> given = {
      {"title", "Glyphtale"},
      {"info_headline", "How to play!"},
      {"word_correct", "Correct!"},
      {"word_wrong", "Wrong!"},
      {"win_nextwordbutton", "Next word!"},
      {"wintext_1", "Great!"},
      {"wintext_2", "Awesome!"},
      {"wintext_3", "Perfect!"},
      {"wintext_4", "Correct!"},
      {"wintext_5", "Super!"},
      {"wintext_6", "Sweet!"},
      {"wintext_7", "Nice!"},
      {"wintext_8", "Well done!"},
      {"wintext_9", "Thumbs up!"},
      {"wintext_10", "Excellent!"},
      {"completed_category_headline", "Category completed!"},
      {"completed_category_resetbutton", "Restart category"},
      {"getcoinsheadline_general", "Get more hints!"},
      {"getcoinsheadline_empty", "You need more hints!"},
      {"getcoinstext_general",
       "Get some hints! You can use them in the game to reveal and remove letters when you are "
       "stuck!"},
  };
  for (const auto& [key, text] : given) {
    // Stops before the lookup below, which would throw for a missing key.
    ASSERT_TRUE(english().contains(key)) << key;
    EXPECT_EQ(english().at(key), text) << key;
  }
}

TEST(TextTables, EnglishHoldsEveryMemberOfTheNumberedFamilies) {
  std::vector<std::string> keys;
  // Ranks start at 0, giving 21 keys, while the other counted families start at 1.
  for (int rank = 0; rank <= 20; ++rank) keys.push_back("bar_rank_" + std::to_string(rank));
  for (int n = 1; n <= 10; ++n) keys.push_back("wintext_" + std::to_string(n));
  for (int n = 1; n <= 5; ++n) keys.push_back("tutorial_text_" + std::to_string(n));
  for (int n = 1; n <= 5; ++n) keys.push_back("win_coinbonus_noreward_" + std::to_string(n));
  for (int n = 1; n <= 3; ++n) {
    keys.push_back("win_coinbonus_noreward_oneleft_" + std::to_string(n));
  }
  // The days follow no even step, so they are listed one by one; 1 gives the key "noti_1day".
  for (int day : {1, 2, 4, 7, 9, 12, 14, 18, 21, 25, 30, 35, 40, 45, 52, 60, 67, 75, 83, 91}) {
    keys.push_back("noti_" + std::to_string(day) + "day");
  }
  for (const char* type : {"play", "shop", "settings"})
    keys.push_back(std::string("main_btn_") + type);
  for (const char* type : {"reveal", "bomb", "coins"})
    keys.push_back(std::string("purchased_") + type);
  for (const std::string& key : keys) EXPECT_TRUE(english().contains(key)) << key;

  for (int n = 1; n <= 5; ++n) {
    EXPECT_NE(english().at("win_coinbonus_noreward_" + std::to_string(n)).find("XNUMBERX"),
              std::string::npos)
        << n;
  }
}

TEST(TextTables, TheInfoScreenSlidesEndWithASingleBlank) {
  int n = 1;
  // The key is checked first, so the walk stops at a gap in the numbering as well as at the blank
  // text; the assertion after the loop tells the two apart.
  while (english().contains("infoscreen-" + std::to_string(n)) &&
         english().at("infoscreen-" + std::to_string(n)) != " ") {
    ++n;
  }
  ASSERT_TRUE(english().contains("infoscreen-" + std::to_string(n)))
      << "the slides must end with the text \" \"";
  // A blank already at "infoscreen-1" would leave n at 1, so this asks for at least one real slide
  // before the end.
  EXPECT_GT(n, 1);
}

}  // namespace
}  // namespace glyphtale
