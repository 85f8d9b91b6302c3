/*
 * Checks how an answer and its filler letters become the tile row, and which tiles of a shuffled
 * row count as correct. Characters are held as strings, so a multi-byte letter such as é is one
 * element, and the helpers flatten such lists and lists of flags into one string that reads well
 * in a failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/puzzle/keyboard_letters.hpp"

namespace glyphtale {
namespace {

std::string joined(const std::vector<std::string>& characters) {
  std::string out;
  for (const std::string& c : characters) out += c;
  return out;
}

// Marks as written one tile a character: "+" correct, "." wrong.
std::string marks(const std::vector<bool>& correct) {
  std::string out;
  for (const bool c : correct) out += c ? '+' : '.';
  return out;
}

// The keyboard of an answer and its fillers, and which tiles are correct when the shuffle left
// the characters in the order given by `tiles`.
TEST(PuzzleKeyboard, ComposesFourteenTilesAndClaimsEachAnswerLetterOnce) {
  struct Case {
    const char* name;
    const char* word;
    const char* fillers;
    const char* keyboard;  // before shuffling
    const char* tiles;     // a shuffled order
    const char* correct;
  };
  const Case cases[] = {
      {"fourteen letters", "photosynthesis", "abcdefghijklmnopqrst", "photosynthesis",
       "sisehtnysotohp", "++++++++++++++"},
      {"thirteen letters and one filler", "thunderstorms", "xabcdefghijklmnopqrs", "thunderstormsx",
       "xthunderstorms", ".+++++++++++++"},
      {"letter twice, once more in the fillers", "apple", "pzyxwvutsrqponmlkj", "applepzyxwvuts",
       "pzpyxpwvutsale", "+.+........+++"},
      {"a blank", "ice cream", "zqwvbnmlkjhgfd", "icecreamzqwvbn", "zicecreamqwvbn",
       ".++++++++....."},
      {"a hyphen", "t-shirt", "abcdefghijklmnop", "tshirtabcdefgh", "abtshirtcdefgh",
       "..++++++......"},
      {"apostrophes", "rock'n'roll", "abcdefghijklmnop", "rocknrollabcde", "rocknrollabcde",
       "+++++++++....."},
      {"accents are letters of their own", "café", "eaéfcbdghijklmnop", "caféeaéfcbdghi",
       "caféeaéfcbdghi", "++++.........."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Separators are dropped and the fillers fill up from the front: "apple" leaves 9 of 14
    // places, so pzyxwvuts is taken and the rest ignored.
    const std::vector<std::string> keyboard = keyboardCharacters(c.word, c.fillers, 14);
    EXPECT_EQ(keyboard.size(), 14u);
    EXPECT_EQ(joined(keyboard), c.keyboard);
    // The first match from the left wins: in pzpyxpwvutsale the two p of "apple" claim tiles 1 and
    // 3, and the p at tile 6 stays wrong.
    EXPECT_EQ(marks(markCorrectTiles(wordToArray(c.tiles), wordToArray(c.word))), c.correct);
  }
}

TEST(PuzzleKeyboard, SeparatorsLeaveTheTypedWordButStayInTheRow) {
  EXPECT_EQ(makeWordSpace("rock'n'roll, yes! no? a-b."), "rocknrollyesnoab");
  // Characters are counted, not bytes, and blank and hyphen keep their places: a, blank, é,
  // hyphen, ß.
  EXPECT_EQ(wordToArray("a é-ß").size(), 5u);
  EXPECT_TRUE(isSeparator(" "));
  EXPECT_TRUE(isSeparator("'"));
  EXPECT_FALSE(isSeparator("’"));
  EXPECT_FALSE(isSeparator("a"));
}

TEST(PuzzleKeyboard, ShortFillersGiveAShorterKeyboardRatherThanGarbage) {
  // 14 is a ceiling here: 3 letters and 2 fillers give 5 tiles.
  EXPECT_EQ(joined(keyboardCharacters("sun", "ab", 14)), "sunab");
  EXPECT_TRUE(keyboardCharacters("sun", "ab", 0).empty());
}

}  // namespace
}  // namespace glyphtale
