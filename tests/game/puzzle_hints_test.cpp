/*
 * Plays the reveal and bomb hints on a puzzle screen and checks what a press does to the row, the
 * keyboard, the saved hint counts and the logged events. Most tests open a settled screen, type
 * some letters, press a hint button and look at the state it leaves. One App serves a whole test,
 * so the table cases read the saved count just before the press and remove their screen before the
 * next one opens. The keyboard has 14 tiles with the words and fillers used here, so a word of n
 * letters leaves 14 - n wrong tiles for a bomb.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/puzzle/video_button.hpp"
#include "game/puzzle_fixture.hpp"
#include "platform/backend/headless/script_driver.hpp"
#include "support/module_doubles.hpp"

namespace glyphtale {
namespace {

using test_support::PuzzleFixture;

class PuzzleHints : public PuzzleFixture {
 protected:
  // Makes the tile with this letter the next one a reveal takes.
  void revealNext(const std::string& letter) {
    auto& tiles = screen->kb->correctTiles;
    const auto found =
        std::find_if(tiles.begin(), tiles.end(), [&](const auto& t) { return t->value == letter; });
    // A failed assertion returns from this helper alone; the calling test records the failure and
    // goes on.
    ASSERT_NE(found, tiles.end()) << letter;
    // A reveal takes the tile at the back of correctTiles, so the wanted one moves there while the
    // others keep their order: asking for s turns h, o, r, s, e into h, o, r, e, s.
    std::rotate(found, found + 1, tiles.end());
  }
};

TEST_F(PuzzleHints, ARevealLocksOneLetterOnItsFirstFreePlace) {
  struct Case {
    const char* name;
    const char* word;
    const char* typed;
    std::vector<std::string> reveals;
    const char* rowAfter;
    int wrongs;
    bool solved;
  };
  // In the second case s is typed into slot 2 and the reveal carries it to slot 4, its place in
  // horse, which leaves h__*s_. In the last case the reveal fills slot 5, and the row, now full,
  // is checked just as if it had been typed, so one wrong answer counts.
  const Case cases[] = {
      {"a typed tile on the target goes back", "horse", "s", {"h"}, "*h____", 0, false},
      {"a letter typed on the wrong place moves", "horse", "hs", {"s"}, "h__*s_", 0, false},
      {"a letter twice fills its first, then its second place",
       "apple",
       "",
       {"p", "p"},
       "_*p*p__",
       0,
       false},
      {"the last missing letter solves the puzzle", "horse", "hors", {"e"}, "hors*e", 0, true},
      {"a row full of wrong letters shows the wrong answer",
       "horse",
       "hxrs",
       {"e"},
       "hxrs*e",
       1,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openSettled({.word = c.word, .letters = "xyzqwvbnmkljgfdc"});
    type(c.typed);
    // The apple case spends two reveals. Counts carry over between cases, so the number to compare
    // with is read after this top-up.
    app->db->changeReveals(2);
    const int reveals = app->db->getReveals();
    for (const std::string& letter : c.reveals) {
      revealNext(letter);
      tapHint("reveal");
    }
    EXPECT_EQ(row(), c.rowAfter);
    EXPECT_EQ(screen->wrongAmounts, c.wrongs);
    EXPECT_EQ(screen->canPressButtons, !c.solved);
    EXPECT_EQ(app->db->getReveals(), reveals - static_cast<int>(c.reveals.size()));
    EXPECT_EQ(app->db->revealAmount(), app->db->getReveals());
    EXPECT_EQ(screen->hg->revealsUsed, static_cast<int>(c.reveals.size()));
    // The keyboard tile of every letter on the row is used; every other tile shows.
    for (const auto& tile : screen->kb->tiles) {
      // A letter is either on the row or on the keyboard. The s that the revealed h pushes out of
      // slot 1 must show again, and the tile of h must be hidden although no finger tapped it.
      const bool onRow = screen->wc->slotHolding(*tile) != nullptr;
      EXPECT_EQ(tile->isHidden, onRow) << tile->value;
      EXPECT_EQ(tile->alpha() > 0, !onRow) << tile->value;
    }
    screen->removeSelf();
  }
}

TEST_F(PuzzleHints, RevealingTheLastCorrectTileHidesTheRevealAndVideoButtons) {
  app->db->changeReveals(5);
  openSettled({.word = "ox", .letters = "abcdefghijklmn"});
  tapHint("reveal");
  // One of the two correct tiles is still left, so the button stays. The next reveal takes the
  // last one and also completes the answer.
  EXPECT_GT(screen->hg->button("reveal")->alpha(), 0.0);
  tapHint("reveal");
  EXPECT_TRUE(screen->kb->correctTiles.empty());
  EXPECT_EQ(screen->hg->button("reveal")->alpha(), 0.0);
  EXPECT_EQ(screen->vungleBtn->alpha(), 0.0);
  EXPECT_FALSE(screen->canPressButtons);
}

TEST_F(PuzzleHints, ABombTakesUpToFiveWrongTilesAwayForOneBomb) {
  struct Case {
    const char* name;
    const char* word;
    const char* typed;
    int wrongLeft;
    bool buttonShown;
  };
  // For horse 14 - 5 = 9 tiles are wrong, the bomb takes 5 and 4 stay. For grasshopper 3 are
  // wrong, the bomb takes them all and its button disappears.
  const Case cases[] = {
      {"nine wrong tiles", "horse", "", 4, true},
      {"three wrong tiles", "grasshopper", "", 0, false},
      {"a full wrong row", "horse", "xyzqw", 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openSettled({.word = c.word, .letters = "xyzqwvbnmkljgfdc"});
    type(c.typed);
    // A copy, because the bomb shortens wrongLetters from the back: with 9 before and 4 after,
    // indexes 4 to 8 here are the tiles it took.
    const std::vector<std::shared_ptr<KeyboardTile>> wrongBefore = screen->kb->wrongLetters;
    const int bombs = app->db->getBombs();
    tapHint("bomb");
    EXPECT_EQ(app->db->getBombs(), bombs - 1);
    EXPECT_EQ(screen->hg->button("bomb")->currentValue, bombs - 1);
    EXPECT_EQ(screen->kb->wrongLetters.size(), static_cast<std::size_t>(c.wrongLeft));
    EXPECT_EQ(screen->hg->button("bomb")->alpha() > 0, c.buttonShown);
    // The tiles taken are gone from the keyboard and from the row for good.
    for (std::size_t i = screen->kb->wrongLetters.size(); i < wrongBefore.size(); ++i) {
      EXPECT_TRUE(wrongBefore[i]->isHidden);
      EXPECT_EQ(screen->wc->slotHolding(*wrongBefore[i]), nullptr);
    }
    // isHidden must be set right after the press, while alpha gets a second to reach 0.
    run(1000);
    for (std::size_t i = screen->kb->wrongLetters.size(); i < wrongBefore.size(); ++i) {
      EXPECT_EQ(wrongBefore[i]->alpha(), 0.0);
    }
    // A full wrong row loses at least one tile and takes letters again.
    EXPECT_TRUE(screen->canAddLetters);
    // With 9 wrong tiles, 5 of them typed and 5 taken, at least one is both, so a slot must have
    // become empty.
    if (*c.typed) {
      EXPECT_NE(row().find('_'), std::string::npos);
    }
    screen->removeSelf();
  }
}

TEST_F(PuzzleHints, ABombWithNoWrongTileSpendsNothingAndStays) {
  openSettled({.word = "photosynthesis", .letters = "abcdefghijklmn"});
  // The 14 letters of the word fill the whole keyboard.
  ASSERT_TRUE(screen->kb->wrongLetters.empty());
  const int bombs = app->db->getBombs();
  tapHint("bomb");
  EXPECT_EQ(app->db->getBombs(), bombs);
  EXPECT_EQ(design("Hint:Pressed:bomb").size(), 1u);
  // The press is logged as a used hint even though the saved count does not change.
  EXPECT_EQ(design("Hint:Used:bomb").size(), 1u);
  EXPECT_EQ(design("Hint:AmountUsed:bomb"), std::vector<std::optional<double>>{1.0});
  EXPECT_EQ(usage("hint_bomb"), 1);
  EXPECT_GT(screen->hg->button("bomb")->alpha(), 0.0);
  EXPECT_EQ(hiddenTiles(), 0);
}

TEST_F(PuzzleHints, ABombBeforeTheKeyboardHasComeInHidesItsTilesForGood) {
  open({.word = "horse", .letters = "xyzqwvbnmkljgf"});
  // The hint bar has begun to fade in; the keyboard tiles have not.
  run(QuestionGroup::kEntryDelay + QuestionGroup::kEntryTime + 200);
  ASSERT_GT(screen->hg->alpha(), 0.0);
  // The last tile is still transparent, so its entry fade is yet to come when the bomb goes off.
  ASSERT_EQ(screen->kb->tiles[13]->alpha(), 0.0);
  tapHint("bomb");
  ASSERT_EQ(screen->kb->wrongLetters.size(), 4u);
  run(kEntryMs);
  // Just the five bombed tiles stay transparent: the entry animation brings in the other nine and
  // must not bring these back.
  EXPECT_EQ(std::count_if(screen->kb->tiles.begin(), screen->kb->tiles.end(),
                          [](const auto& t) { return t->alpha() == 0.0; }),
            5);
}

TEST_F(PuzzleHints, AnEmptyCountSpendsNothingAndAsksTheBuyMenu) {
  std::vector<std::string> asked;
  test_support::install<test_support::HintShopCalls>(app->calls.hintShop)->buyMenu =
      [&](const std::string& source) { asked.push_back(source); };
  // Both counts go to 0 before the screen opens, so that the hint bar comes up with the buy-more
  // text.
  app->db->changeReveals(-app->db->getReveals());
  app->db->changeBombs(-app->db->getBombs());
  openSettled({.number = 5, .word = "horse", .letters = "xyzqwvbnmkljgf"});
  EXPECT_NE(platform::findShownText(*screen->hg, app->lang.get("hints_buymore")), nullptr);
  tapHint("reveal");
  tapHint("bomb");
  EXPECT_EQ(asked, (std::vector<std::string>{"revealhint", "bombhint"}));
  // The value is the puzzle number, 5, and not a number of hints.
  EXPECT_EQ(design("Hint:Empty:reveal"), std::vector<std::optional<double>>{5.0});
  EXPECT_EQ(design("Hint:Empty:bomb"), std::vector<std::optional<double>>{5.0});
  EXPECT_TRUE(design("Hint:Used:reveal").empty());
  EXPECT_EQ(row(), "_____");
  EXPECT_EQ(hiddenTiles(), 0);
  EXPECT_EQ(app->db->getReveals(), 0);

  // Without the menu the press does nothing more.
  app->calls.hintShop = std::make_shared<HintShop>();
  tapHint("reveal");
  // An empty press is logged with or without a menu to open, so the count goes from one to two.
  EXPECT_EQ(design("Hint:Empty:reveal").size(), 2u);
}

TEST_F(PuzzleHints, ThePopperPopsTheHintButtonsUntilTheMainMenuIsInFront) {
  openSettled({.word = "horse", .letters = "xyzqwvbnmkljgf"});
  ASSERT_TRUE(screen->hg->hintpopper.isActive());
  // With the entry time already run, this lands about 7120 ms after opening, shortly after the pop
  // at 7000 ms, while the button is still shrunk.
  run(7000 - kEntryMs + 120);
  EXPECT_LT(screen->hg->button("reveal")->xScale(), 0.9);
  app->gameState.currentSlideType = SlideType::MainMenu;
  // Another 7000 ms gives the popper its next turn, by which it must have seen the main menu and
  // stopped.
  run(7000);
  EXPECT_FALSE(screen->hg->hintpopper.isActive());
}

}  // namespace
}  // namespace glyphtale
