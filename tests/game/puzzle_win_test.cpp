/*
 * Follows a solved puzzle from its last letter through stored progress, level bonus, analytics,
 * the win overlay, interstitials and social posts. Tests open a screen, type the answer with
 * solve(), which stores the win at once, and then advance the game's time until the overlay or a
 * delayed action is due. Whatever is checked straight after solve() therefore does not depend on
 * the overlay. prepare() has to follow each startGame(), since it fills the new game's state.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <sstream>

#include "foundation/menu_buttons.hpp"
#include "game/puzzle/win_overlay.hpp"
#include "game/puzzle_fixture.hpp"
#include "game/script/banner_start.hpp"
#include "platform/backend/headless/script_driver.hpp"
#include "platform/services/ads_recorder.hpp"
#include "support/module_doubles.hpp"

namespace glyphtale {
namespace {

using test_support::PuzzleFixture;
using Values = std::vector<std::optional<double>>;

// Every text shown under an object, each trimmed, joined by single blanks.
void collectWords(const platform::DisplayObject& object, std::string& out) {
  // An invisible group ends the walk here, so the texts below it are left out even if they are
  // visible themselves.
  if (!object.isVisible()) return;
  if (object.kind() == platform::DisplayKind::Text) {
    std::istringstream words(static_cast<const platform::Text&>(object).text());
    // Reading word by word also folds line breaks, so a text wrapped on screen compares like one
    // on a single line.
    for (std::string word; words >> word;) out += (out.empty() ? "" : " ") + word;
  }
  if (object.kind() == platform::DisplayKind::Group) {
    for (const auto& child : static_cast<const platform::Group&>(object).children()) {
      collectWords(*child, out);
    }
  }
}
std::string wordsOf(const platform::DisplayObject& object) {
  std::string out;
  collectWords(object, out);
  return out;
}
// Folds blanks the same way as collectWords(), so that a language text can be searched for in what
// wordsOf() returns.
std::string normalised(const std::string& text) {
  std::istringstream words(text);
  std::string out;
  for (std::string word; words >> word;) out += (out.empty() ? "" : " ") + word;
  return out;
}

class PuzzleWin : public PuzzleFixture {
 protected:
  void SetUp() override {
    startGame();
    prepare();
  }
  // What the game's start-up leaves: the level positions and no rank-up ahead.
  void prepare() {
    std::vector<int> levels;
    // Gives 20 level positions, 15, 30 and so on up to 300.
    for (int p = 15; p <= 300; p += 15) levels.push_back(p);
    app->gameState.levels["arcade"] = levels;
    // With 5 levels still to go a win is no rank-up; tests that want one set this to 1.
    app->gameState.rank.levelsNeeded = 5;
  }

  QuestionGroupSettings puzzle(int position, std::string word = "horse") {
    return {.number = position,
            .word = std::move(word),
            .letters = "xyzqwvbnmkljgfdc",
            .category = "arcade",
            .categoryLength = 300,
            .level = position};
  }
  // Types the answer without its separators, which have no tile on the keyboard. The win is stored
  // by the time this returns.
  void solve() { type(screen->wordNoSpace); }
  // Until the overlay has popped in completely.
  void awaitOverlay() { run(40.0 * screen->wc->letters.size() + 800 + 2600); }
};

TEST_F(PuzzleWin, TheBonusLineFollowsThePositionAndTheBonusIsGrantedOnce) {
  struct Case {
    int position;
    int bonusBefore;                 // the bonus-completed score stored before; 0: none
    std::vector<std::string> lines;  // one of these keys shows, XNUMBERX as "14"
    int reveals;
    int bombs;
  };
  // Winning position p stores p + 1, so a bonus score of 16 means that the bonus of position 15
  // has been given. Position 14 is one short of a level and gets a line of its own; position 16
  // shows the distance to the next level, 30 - 16 = 14.
  const Case cases[] = {
      {14,
       0,
       {"win_coinbonus_noreward_oneleft_1", "win_coinbonus_noreward_oneleft_2",
        "win_coinbonus_noreward_oneleft_3"},
       0,
       0},
      {15, 0, {"win_bonus_headline"}, 1, 0},
      {15, 16, {"win_coinbonus_alreadycomplete"}, 0, 0},
      {16,
       0,
       {"win_coinbonus_noreward_1", "win_coinbonus_noreward_2", "win_coinbonus_noreward_3",
        "win_coinbonus_noreward_4", "win_coinbonus_noreward_5"},
       0,
       0},
      {300, 0, {"win_bonus_headline"}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    startGame();
    prepare();
    if (c.bonusBefore > 0) app->db->updateBonusCompletedScore("arcade", c.bonusBefore);
    // The stock is compared as a difference, so it does not matter what the earlier cases granted.
    const int reveals = app->db->getReveals();
    const int bombs = app->db->getBombs();
    openSettled(puzzle(c.position));
    solve();
    // Granted with the win, before the overlay opens, and silently.
    EXPECT_EQ(app->db->getReveals(), reveals + c.reveals);
    EXPECT_EQ(app->db->getBombs(), bombs + c.bombs);
    EXPECT_EQ(app->db->getScore("arcade"), c.position + 1);
    // The bonus score moves on even when nothing is granted: position 14 leaves it at 15.
    EXPECT_EQ(app->db->getBonusCompletedScore("arcade"), std::max(c.position + 1, c.bonusBefore));
    awaitOverlay();
    ASSERT_NE(screen->winGroup, nullptr);
    ASSERT_NE(screen->winGroup->bonusLine, nullptr);
    const std::string shown = wordsOf(*screen->winGroup->bonusLine);
    bool found = false;
    for (const std::string& key : c.lines) {
      std::string text = app->lang.get(key);
      // The loop ends because the inserted "14" never contains the placeholder, whose 8 characters
      // are replaced each time.
      for (auto at = text.find("XNUMBERX"); at != std::string::npos; at = text.find("XNUMBERX")) {
        text.replace(at, 8, "14");
      }
      // The line has to open the shown words, as the amount of the bonus may follow it.
      found = found || shown.find(normalised(text)) == 0;
    }
    EXPECT_TRUE(found) << shown;
    if (c.reveals + c.bombs > 0) {
      EXPECT_NE(shown.find("x1"), std::string::npos) << shown;
    }
    // Read again now that the overlay is open: showing the bonus must not grant it a second time.
    EXPECT_EQ(app->db->getReveals(), reveals + c.reveals);
  }
}

TEST_F(PuzzleWin, ARankUpShowsTheNewRankInsteadOfThePraise) {
  // One level to go makes this win the rank-up.
  app->gameState.rank.levelsNeeded = 1;
  // The rank that the win's rank-bar update leaves.
  app->gameState.rank.currentRank = 3;
  openSettled(puzzle(29));
  solve();
  awaitOverlay();
  ASSERT_NE(screen->winGroup, nullptr);
  EXPECT_TRUE(screen->isLevelUp);
  EXPECT_EQ(screen->winGroup->answerTiles, nullptr);
  const std::string shown = wordsOf(*screen->winGroup);
  for (const char* key : {"bar_rank_3", "rank_rankedup", "rank_yournewrank"}) {
    EXPECT_NE(shown.find(normalised(app->lang.get(key))), std::string::npos) << key;
  }
  EXPECT_NE(platform::findShownText(*screen->winGroup, app->lang.get("bar_rank_3")), nullptr);
}

TEST_F(PuzzleWin, ThePraiseShowsTheAnswerAndNextLeadsOnOnce) {
  int nexts = 0;
  openSettled(puzzle(3, "ice cream"));
  // A counter takes the place of the step to the next puzzle, so the screen stays and can be
  // tapped twice.
  screen->nextQuestion = [&] { ++nexts; };
  solve();
  // That is 360 + 700 = 1060 ms for nine characters, still too early: awaitOverlay() allows 40 ms
  // a character plus 800, and another 2600 for the overlay to pop in.
  run(40.0 * 9 + 700);
  EXPECT_EQ(screen->winGroup, nullptr);
  awaitOverlay();
  ASSERT_NE(screen->winGroup, nullptr);
  ASSERT_NE(screen->winGroup->answerTiles, nullptr);
  EXPECT_EQ(screen->winGroup->answerTiles->numChildren(), 9u);
  // The blank of "ice cream" keeps its place as an invisible tile at index 3, so there are 9
  // children but 8 letters in the words.
  EXPECT_FALSE(screen->winGroup->answerTiles->child(3)->isVisible());
  EXPECT_EQ(wordsOf(*screen->winGroup->answerTiles), "I C E C R E A M");
  EXPECT_FALSE(screen->hg->hintpopper.isActive());

  tap(*screen->winGroup->nextBtn);
  // The second tap falls into the fade-out and must not lead on again.
  tap(*screen->winGroup->nextBtn);
  EXPECT_EQ(nexts, 1);
  run(300);
  EXPECT_EQ(screen->alpha(), 0.0);
}

TEST_F(PuzzleWin, LeavingBeforeTheOverlayKeepsTheProgressAndTheBonus) {
  const int reveals = app->db->getReveals();
  openSettled(puzzle(15));
  solve();
  // Stands for a player who goes back to the menu while the overlay is still pending; the position
  // and the reveal were stored in solve().
  app->gameState.currentSlideType = SlideType::MainMenu;
  awaitOverlay();
  EXPECT_EQ(screen->winGroup, nullptr);
  EXPECT_EQ(app->db->getScore("arcade"), 16);
  EXPECT_EQ(app->db->getReveals(), reveals + 1);

  // A screen that is gone builds nothing either.
  openSettled(puzzle(16));
  solve();
  // Keeps the removed screen alive, so that its winGroup can still be read after the wait.
  auto gone = screen;
  screen->removeSelf();
  awaitOverlay();
  EXPECT_EQ(gone->winGroup, nullptr);
  EXPECT_EQ(app->db->getScore("arcade"), 17);
}

TEST_F(PuzzleWin, PastTheLastStepTheStandardBonusIsGranted) {
  // A position beyond the shipped content, on the first level position past the bonus table.
  const int steps = static_cast<int>(app->options.levelBonuses.size());
  // With a table of 20 bonuses this would be 15 * 21 = 315. prepare() stops at 300, so the loop
  // below adds the level positions from 315 up to this one.
  const int position = 15 * (steps + 1);
  for (int p = 315; p <= position; p += 15) app->gameState.levels["arcade"].push_back(p);
  const HintBonus standard = app->options.levelBonusStandard;
  // If the standard bonus were empty, the comparisons below would hold without anything being
  // granted.
  ASSERT_GT(standard.reveals + standard.bombs + standard.coins, 0);
  const int reveals = app->db->getReveals();
  const int bombs = app->db->getBombs();
  const int coins = app->db->getCoins();
  QuestionGroupSettings beyond = puzzle(position);
  // The category reaches one level further, so this win is not also that of its last puzzle.
  beyond.categoryLength = position + 15;
  openSettled(beyond);
  solve();
  EXPECT_EQ(app->db->getReveals(), reveals + standard.reveals);
  EXPECT_EQ(app->db->getBombs(), bombs + standard.bombs);
  EXPECT_EQ(app->db->getCoins(), coins + standard.coins);
  awaitOverlay();
  ASSERT_NE(screen->winGroup, nullptr);
  EXPECT_EQ(
      wordsOf(*screen->winGroup->bonusLine).find(normalised(app->lang.get("win_bonus_headline"))),
      0u);
}

// A kill before any write of the box leaves each win whole or not done: the positions, the level
// bonus and the cleared clues go together.
TEST_F(PuzzleWin, AKillBeforeAnySaveLeavesEveryWinWholeOrUndone) {
  // One puzzle more than the first level position, so that stops fall before, during and after the
  // win that grants a bonus.
  constexpr int kPuzzles = 16;
  // Plays the game in a child that stops before its box's Nth rename; its exit code is the
  // number of renames when it played to the end.
  const auto playUntilRename = [this](int stopAt) {
    // The parent returns at once with the child's id; all that follows runs in the child. It has
    // to leave through _exit(), which skips destructors and exit handlers: nothing is saved on the
    // way out, as in a real kill, and the test framework's cleanup does not run twice.
    const pid_t child = fork();
    if (child != 0) return child;
    startGame();
    prepare();
    app->db->unlock("clue_arcade");
    app->db->unlock("extraclue_arcade");
    int renames = 0;
    app->db->setWriteFaults([&renames, stopAt](platform::WriteStep step) {
      // Stops before the rename takes effect, so the new data of that save never replaces the old.
      // Other write steps are not counted.
      if (step == platform::WriteStep::Rename && ++renames == stopAt) _exit(200);
      return std::error_code();
    });
    for (int position = 1; position <= kPuzzles; ++position) {
      openSettled(puzzle(position));
      solve();
      run(100);
      screen->removeSelf();
    }
    _exit(renames);
  };
  const auto exitCode = [](pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which is neither the stop code nor a count of renames.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };

  // A first run without a stop in reach counts the renames. Should it get to 1000 after all, it
  // would return 200 and fail the upper bound below.
  const int renames = exitCode(playUntilRename(1000));
  ASSERT_GT(renames, 0);
  // An exit status keeps just 8 bits and 200 marks a stopped child, so the count has to stay below
  // that.
  ASSERT_LT(renames, 200);
  for (int stopAt = 1; stopAt <= renames; ++stopAt) {
    SCOPED_TRACE("stopped before rename " + std::to_string(stopAt));
    // Each round starts without saved files; the child then writes them, and the startGame() after
    // it loads what the stop left behind.
    std::filesystem::remove_all(documents());
    ASSERT_EQ(exitCode(playUntilRename(stopAt)), 200);
    startGame();
    const int score = app->db->getScore("arcade");
    // The three positions have to agree wherever the stop fell. Saved separately, they could come
    // back as a score of 16 with a bonus score of 15.
    EXPECT_EQ(app->db->getCompletedScore("arcade"), score);
    EXPECT_EQ(app->db->getBonusCompletedScore("arcade"), score);
    // The bonus of position 15 is one reveal.
    EXPECT_EQ(app->db->getReveals(), 3 + (score > 15 ? 1 : 0)) << "at position " << score;
    EXPECT_EQ(app->db->getBombs(), 3);
    // A score of 1 means that no win was saved; the clues may then still be unlocked.
    if (score > 1) {
      EXPECT_FALSE(app->db->isUnlocked("clue_arcade"));
      EXPECT_FALSE(app->db->isUnlocked("extraclue_arcade"));
    }
  }
}

TEST_F(PuzzleWin, AWinReportsItsEventsStoresThePositionAndClearsTheClues) {
  app->gameState.analyticsPercentMilestonesConvertedToQuestions = {
      {1, 0.5}, {3, 1.0}, {300, 100.0}};
  int promos = 0;
  test_support::install<test_support::PromotionCalls>(app->calls.promotions)->promo = [&] {
    ++promos;
  };
  app->db->unlock("clue_arcade");
  app->db->unlock("extraclue_arcade");
  // 1 and 300 are the first and last puzzles with events of their own, 1, 3 and 300 carry
  // milestones, and 2 and 4 are plain wins.
  for (const int position : {1, 2, 3, 4, 300}) {
    SCOPED_TRACE(position);
    // Events are dropped before each win, so the milestone checks after the loop see those of
    // position 300; the usage count runs on over all five.
    gameAnalytics->events.clear();
    openSettled(puzzle(position));
    solve();
    EXPECT_EQ(design("Question:CompletedNoVal"), Values{std::nullopt});
    EXPECT_EQ(design("Question:CompletedNoLang"), Values{static_cast<double>(position)});
    EXPECT_EQ(design("Question:Completed:en"), Values{static_cast<double>(position)});
    const bool first = position == 1;
    const bool last = position == 300;
    EXPECT_EQ(design("Completed:FirstQuestionNoLang").size(), first ? 1u : 0u);
    EXPECT_EQ(design("Completed:FirstQuestion:en").size(), first ? 1u : 0u);
    EXPECT_EQ(design("Completed:GameNoLang").size(), last ? 1u : 0u);
    EXPECT_EQ(design("Completed:Game:en").size(), last ? 1u : 0u);
    EXPECT_EQ(app->db->getScore("arcade"), position + 1);
    EXPECT_EQ(app->db->getCompletedScore("arcade"), position + 1);
    awaitOverlay();
    screen->removeSelf();
  }
  EXPECT_EQ(design("Question:CompletedMilestone_100:en"), Values{std::nullopt});
  EXPECT_EQ(design("Question:CompletedMilestoneNoLang_100"), Values{std::nullopt});
  EXPECT_EQ(usage("game_wonWord"), 5);
  EXPECT_EQ(promos, 2);
  EXPECT_FALSE(app->db->isUnlocked("clue_arcade"));
  EXPECT_FALSE(app->db->isUnlocked("extraclue_arcade"));
}

TEST_F(PuzzleWin, TheFirstPuzzleReportsItsMilestone) {
  app->gameState.analyticsPercentMilestonesConvertedToQuestions = {{1, 0.5}};
  openSettled(puzzle(1));
  solve();
  // The percentage goes into the event's name in its shortest form: 0.5 stays "0.5", while 100.0
  // is written as "100".
  EXPECT_EQ(design("Question:CompletedMilestone_0.5:en"), Values{std::nullopt});
  EXPECT_EQ(design("Question:CompletedMilestoneNoLang_0.5"), Values{std::nullopt});
}

TEST_F(PuzzleWin, EveryFifthWinOfARunAsksForAnInterstitial) {
  auto recorder = std::make_shared<platform::RecordingAds>();
  // Set before startGame(), so the new game runs with this recorder.
  ads = recorder;
  startGame();
  prepare();
  startBannerAds(app->gameContext());
  recorder->loaded.insert({"admob", "interstitial"});
  // Banners are recorded too, so the calls are narrowed down to interstitials.
  const auto interstitials = [&](std::string_view what) {
    int n = 0;
    for (const auto& call : recorder->callsOf(what)) n += call.adType == "interstitial";
    return n;
  };

  std::vector<int> preloadedAt;
  std::vector<int> shownAfter;
  for (int win = 1; win <= 10; ++win) {
    const int loads = interstitials("load");
    openSettled(puzzle(win + 20));
    // The ad is loaded as the fifth puzzle opens, not when it is won, which leaves the solving
    // time for loading.
    if (interstitials("load") > loads) preloadedAt.push_back(win);
    const int shows = interstitials("show");
    solve();
    // Nothing may show in the first 2900 ms after the win; the ad is due within the 200 ms that
    // follow.
    run(2900);
    EXPECT_EQ(interstitials("show"), shows) << win;
    run(200);
    if (interstitials("show") > shows) shownAfter.push_back(win);
    screen->removeSelf();
  }
  EXPECT_EQ(preloadedAt, (std::vector<int>{5, 10}));
  EXPECT_EQ(shownAfter, (std::vector<int>{5, 10}));
  // The counter starts over after a shown ad, so the tenth win leaves it at 0.
  EXPECT_EQ(app->gameState.currentQuestionShownAmount, 0);
}

TEST_F(PuzzleWin, LoggedInTheFirstWinPostsOnlyAfterTheNotice) {
  std::vector<std::string> posts;
  const auto social = test_support::install<test_support::SocialCalls>(app->calls.social);
  social->loggedIn = true;
  social->score = [&](int score) { posts.push_back("score " + std::to_string(score)); };
  social->story = [&](const std::string& action, const std::map<std::string, std::string>& params) {
    for (const auto& [key, value] : params)
      posts.push_back(std::string(action) + " " + key + " " + value);
  };
  openSettled(puzzle(7));
  solve();
  awaitOverlay();
  run(2000);
  // Even well after the overlay nothing is posted: the posts wait for the notice's button, however
  // long that takes.
  EXPECT_TRUE(posts.empty());
  const auto button = platform::findShownText(*screen, app->lang.get("facebookbetween_okbutton"));
  ASSERT_NE(button, nullptr);
  tap(*button);
  run(500);
  // The story names the puzzle just solved, 7, while the score is the position stored by the win,
  // 7 + 1 = 8.
  EXPECT_EQ(
      posts,
      (std::vector<std::string>{
          "solve question https://social.tovrane.example/apps/glyphtale/index.php?o=question&i=7",
          "score 8"}));
  // This flag is stored with the press, and from then on wins post without the notice.
  EXPECT_TRUE(app->db->isUnlocked("fb_showedbetweenscreen"));
  EXPECT_EQ(platform::findShownText(*screen, app->lang.get("facebookbetween_okbutton")), nullptr);

  // Afterwards every win posts at once, a rank-up with its new rank.
  posts.clear();
  app->gameState.rank.levelsNeeded = 1;
  app->gameState.rank.currentRank = 2;
  openSettled(puzzle(19));
  solve();
  run(1100);
  // No button is pressed this time. The rank in the last post is the currentRank set above.
  EXPECT_EQ(
      posts,
      (std::vector<std::string>{
          "solve question https://social.tovrane.example/apps/glyphtale/index.php?o=question&i=19",
          "score 20",
          "reach rank https://social.tovrane.example/apps/glyphtale/index.php?o=rank&i=2"}));
}

}  // namespace
}  // namespace glyphtale
