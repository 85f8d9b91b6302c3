/*
 * Types on the puzzle screen by tapping its tiles and checks how the row fills, when it counts as
 * right or wrong, and what is blocked afterwards. Two flags tell the outcomes apart: canAddLetters
 * goes false on a full wrong row until a tile is taken back, while canPressButtons goes false on
 * the right answer and stays true after a wrong one. The tests that type wait for the entry
 * animation first, since taps do nothing before the keyboard has come in.
 */
#include <gtest/gtest.h>

#include "game/puzzle_fixture.hpp"
#include "platform/backend/headless/script_driver.hpp"

namespace glyphtale {
namespace {

using test_support::PuzzleFixture;

class PuzzleInput : public PuzzleFixture {};

TEST_F(PuzzleInput, BuildSetsTheFieldsAndEventsOfAnOpenedPuzzle) {
  EXPECT_FALSE(app->db->isUnlocked("first_play"));
  // Opened without waiting for the entry animation, so the checks below see what building the
  // screen sets by itself. The keyboard holds the 5 letters of horse and 9 fillers, 14 tiles in
  // all.
  open({.number = 7, .word = "horse", .letters = "xyzqwvbnmkljgf", .category = "arcade"});
  EXPECT_TRUE(screen->canPressButtons);
  EXPECT_EQ(screen->wordNoSpace, "horse");
  EXPECT_EQ(screen->kb->tiles.size(), 14u);
  EXPECT_EQ(screen->kb->correctTiles.size(), 5u);
  EXPECT_EQ(screen->kb->wrongLetters.size(), 9u);
  EXPECT_EQ(app->gameState.currentCategory, "arcade");
  EXPECT_EQ(app->gameState.currentSlideType, SlideType::Quiz);
  EXPECT_FALSE(app->gameState.shouldNotShowAdsOnLoad);
  // The event carries the puzzle number as its value, and the category becomes part of the usage
  // event's name below.
  EXPECT_EQ(design("Question:Opened:en"), std::vector<std::optional<double>>{7.0});
  EXPECT_EQ(usage("game_newQuestion_arcade"), 1);
  EXPECT_TRUE(app->db->isUnlocked("first_play"));
  // Nothing can be typed before the keyboard has come in.
  tap(*screen->kb->tiles[0]);
  EXPECT_EQ(row(), "_____");
}

TEST_F(PuzzleInput, TypedLettersFillTheLowestEmptySlotAndGoBackWhenTapped) {
  openSettled({.word = "horse", .letters = "xyzqwvbnmkljgf"});
  type("hor");
  EXPECT_EQ(row(), "hor__");
  EXPECT_EQ(hiddenTiles(), 3);
  // The tile on the row refers weakly to the keyboard tile it came from. The pointer is taken now,
  // while the letter is still in its slot, to follow that keyboard tile after the letter goes
  // back.
  const auto o = screen->wc->letters[1]->childTile->originalTile.lock();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->alpha(), 0.0);

  // tapSlot counts from 1, so this is the o at letters[1].
  tapSlot(2);
  EXPECT_EQ(row(), "h_r__");
  EXPECT_FALSE(o->isHidden);
  EXPECT_EQ(o->alpha(), 1.0);
  EXPECT_LT(o->xScale(), 0.5);  // it pops back in
  run(500);
  EXPECT_DOUBLE_EQ(o->xScale(), 1.0);

  // The gap in slot 2 is filled before the free slots at the end, giving her__; the next letter
  // then finds slot 4 as the lowest empty one.
  type("e");
  EXPECT_EQ(row(), "her__");
  type("o");
  EXPECT_EQ(row(), "hero_");
  EXPECT_TRUE(screen->canAddLetters);
}

TEST_F(PuzzleInput, AWrongRowBlocksTheKeyboardUntilATileGoesBack) {
  openSettled({.number = 12, .word = "horse", .letters = "xyzqwvbnmkljgf"});
  type("hroes");
  EXPECT_EQ(row(), "hroes");
  EXPECT_FALSE(screen->canAddLetters);
  EXPECT_EQ(screen->wrongAmounts, 1);
  EXPECT_EQ(usage("game_wrongWord"), 1);

  // The text flashes and the red runs along the row, and both are gone again.
  const auto& red = screen->wc->letters[0]->childTile->red;
  run(100);
  EXPECT_NE(platform::findShownText(*screen, app->lang.get("word_wrong")), nullptr);
  EXPECT_GT(red->alpha(), 0.0);
  run(1000);
  EXPECT_EQ(red->alpha(), 0.0);
  EXPECT_EQ(platform::findShownText(*screen, app->lang.get("word_wrong")), nullptr);

  // The tap must be ignored as a whole: the row keeps its letters and the x stays on the keyboard.
  type("x");
  EXPECT_EQ(row(), "hroes");
  EXPECT_NE(shownTile("x"), nullptr);

  // Taking back the r leaves h_oes and opens the keyboard again. The x then fills the row a second
  // time, which counts as a second wrong answer.
  tapSlot(2);
  EXPECT_TRUE(screen->canAddLetters);
  type("x");
  EXPECT_EQ(row(), "hxoes");
  EXPECT_EQ(screen->wrongAmounts, 2);
  using Values = std::vector<std::optional<double>>;
  // Each of the two wrong rows logs the whole set of events. The value 12 is the puzzle number,
  // while the AmountOfTimes events carry the running count, 1 and then 2.
  EXPECT_EQ(design("WrongWord:WrongNoVal"), (Values{std::nullopt, std::nullopt}));
  EXPECT_EQ(design("WrongWord:WrongNoLang"), (Values{12.0, 12.0}));
  EXPECT_EQ(design("WrongWord:Wrong:en"), (Values{12.0, 12.0}));
  EXPECT_EQ(design("WrongWord:AmountOfTimesNoLang"), (Values{1.0, 2.0}));
  EXPECT_EQ(design("WrongWord:AmountOfTimes:en"), (Values{1.0, 2.0}));
  EXPECT_EQ(design("Question:WrongNoLang"), (Values{12.0, 12.0}));
  EXPECT_EQ(design("Question:Wrong:en"), (Values{12.0, 12.0}));
  EXPECT_TRUE(screen->canPressButtons);
}

TEST_F(PuzzleInput, SeparatorsStandLockedFromTheStartAndOnlyLettersAreTyped) {
  struct Case {
    const char* word;
    const char* atStart;
    const char* typed;
  };
  // In atStart a star marks the locked tile after it and takes no slot itself, so _*-_____
  // describes the seven slots of t-shirt.
  const Case cases[] = {
      {"t-shirt", "_*-_____", "tshirt"},
      {"ice cream", "___* _____", "icecream"},
      {"rock'n'roll", "____*'_*'____", "rocknroll"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    openSettled({.word = c.word, .letters = "xyzqwvbjgfkmpd"});
    EXPECT_EQ(row(), c.atStart);
    for (const auto& slot : screen->wc->letters) {
      // Separator slots have no frame, and for a space the tile is invisible too.
      EXPECT_EQ(slot->frame->isVisible(), !slot->isAlphaEmpty);
      if (slot->value == " ") {
        EXPECT_FALSE(slot->childTile->isVisible());
      }
    }
    // A locked tile never moves.
    const auto locked =
        std::find_if(screen->wc->letters.begin(), screen->wc->letters.end(),
                     [](const auto& s) { return s->value != " " && s->isAlphaEmpty; });
    // The search passes over spaces, so ice cream has no tile to tap here.
    if (locked != screen->wc->letters.end()) {
      tap(*(*locked)->childTile);
      EXPECT_EQ(row(), c.atStart);
    }
    // Typing the letters alone solves the puzzle, because the locked separators already count as
    // filled places.
    type(c.typed);
    EXPECT_FALSE(screen->canPressButtons) << row();
    screen->removeSelf();
  }
}

// Letters of several bytes: the row is full when it holds as many letters as the answer, not as
// many bytes. Each almost-full row holds as many bytes as the answer with one slot still empty.
TEST_F(PuzzleInput, TheFullRowCheckCountsLettersOfSeveralBytes) {
  struct Case {
    const char* word;
    const char* fillers;
    const char* wrong;
    const char* almost;
  };
  // Each ø takes two bytes, so rød and øø are both 4 bytes long, yet øø fills just 2 of 3 slots.
  // Likewise weißeweste and weißeweßt are both 11 bytes, but 10 letters against 9.
  const Case cases[] = {
      {"rød", "øøabcdefghijk", "dør", "øø"},
      {"œil", "œœabcdefghijk", "liœ", "œœ"},
      {"weiße weste", "ßxyz", "weißewetse", "weißeweßt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    openSettled({.word = c.word, .letters = c.fillers});
    type(c.almost);
    EXPECT_TRUE(screen->canAddLetters) << row();
    EXPECT_TRUE(screen->canPressButtons) << row();
    EXPECT_EQ(screen->wrongAmounts, 0);
    screen->removeSelf();

    openSettled({.word = c.word, .letters = c.fillers});
    type(c.wrong);
    EXPECT_FALSE(screen->canAddLetters) << row();
    EXPECT_TRUE(screen->canPressButtons) << row();
    EXPECT_EQ(screen->wrongAmounts, 1);
    run(100);
    EXPECT_NE(platform::findShownText(*screen, app->lang.get("word_wrong")), nullptr);
    screen->removeSelf();

    openSettled({.word = c.word, .letters = c.fillers});
    // The space already stands locked in the row, so makeWordSpace must drop it first; type would
    // fail on a character that no keyboard tile shows.
    type(makeWordSpace(c.word));
    EXPECT_FALSE(screen->canPressButtons) << row();
    EXPECT_EQ(screen->wrongAmounts, 0);
    screen->removeSelf();
  }
}

TEST_F(PuzzleInput, AfterTheWinNothingOnTheScreenReacts) {
  openSettled({.word = "ox", .letters = "abcdefghijklmn"});
  type("o");
  type("x");
  ASSERT_FALSE(screen->canPressButtons);
  const int reveals = app->db->getReveals();
  // Counted after the win, so the events of the win itself are included and any later one would
  // show as a difference.
  const std::size_t events = gameAnalytics->events.size();

  tap(*screen->kb->tiles[0]);
  tapSlot(1);
  tapHint("reveal");
  tapHint("bomb");
  EXPECT_EQ(row(), "ox");
  EXPECT_EQ(app->db->getReveals(), reveals);
  EXPECT_EQ(gameAnalytics->events.size(), events);
  // Called directly, past the button, to check that the action itself also refuses to run on a
  // solved puzzle.
  screen->hg->revealAction();
  EXPECT_EQ(row(), "ox");
}

}  // namespace
}  // namespace glyphtale
