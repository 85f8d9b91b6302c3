/*
 * Carries a solved puzzle from the found answer to the win overlay. won() reports the win, saves
 * the new position with any bonus, blocks further input and sets timers; when they fire, the
 * overlay opens and, for a logged-in player, the social posts or the notice before them follow.
 * The bonus fields set in won() are what the overlay later reads, so they must be filled before
 * its timer runs. The interstitial count and the posts do not depend on the screen still being
 * there.
 */
#include <charconv>
#include <string>

#include "ads/admob_ads.hpp"
#include "foundation/save_store.hpp"
#include "foundation/sound.hpp"
#include "foundation/usage_events.hpp"
#include "game/game_context.hpp"
#include "game/puzzle/hint_bar.hpp"
#include "game/puzzle/question_group.hpp"
#include "game/puzzle/win_overlay.hpp"
#include "game/script/game_script.hpp"

namespace glyphtale {

namespace {

constexpr double kCountDelayMs = 500.0;
constexpr double kInterstitialDelayMs = 2500.0;
constexpr std::string_view kSharePath = "/apps/glyphtale/index.php";

// The shortest decimal form of a percentage: 0.5, 1, 3, 100.
std::string shortestDecimal(double value) {
  char buffer[32];
  // The shortest round-trip form of a double takes at most 24 characters, so the buffer suffices.
  // to_chars writes no terminating zero, hence the end pointer.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Counts the win towards the next interstitial. Runs on plain timers that outlive the screen:
// the count is the run's, not the screen's.
void countWin(GameContext& ctx) {
  ctx.runtime.timers().after(kCountDelayMs, [&ctx] {
    GameState& state = ctx.state;
    // With a setting of 3 and a count of 0, three wins raise the count to 3; the fourth resets it
    // and asks for the ad 2500 ms later, 3000 ms after that win.
    if (state.currentQuestionShownAmount < ctx.options.showInterstitialOnQuestionNo) {
      ++state.currentQuestionShownAmount;
      return;
    }
    state.currentQuestionShownAmount = 0;
    ctx.runtime.timers().after(kInterstitialDelayMs, [&ctx] {
      if (ctx.banner.admob) ctx.banner.admob->showInterstitial();
    });
  });
}

}  // namespace

void startSocialPosts(GameContext& ctx, int number, bool willRankUp) {
  const std::string page = ctx.socialHost + std::string(kSharePath);
  auto& timers = ctx.runtime.timers();
  timers.after(100.0, [&ctx, page, number] {
    ctx.calls.social->postStory("solve",
                                {{"question", page + "?o=question&i=" + std::to_string(number)}});
  });
  timers.after(400.0, [&ctx, number] { ctx.calls.social->postScore(number + 1); });
  if (!willRankUp) return;
  // The rank is read when the timer fires, not when it is set, so the post carries the rank in
  // force after won() has finished.
  timers.after(1000.0, [&ctx, page] {
    ctx.calls.social->postStory(
        "reach", {{"rank", page + "?o=rank&i=" + std::to_string(ctx.state.rank.currentRank)}});
  });
}

void QuestionGroup::won() {
  GameContext& ctx = *ctx_;
  const Options& options = ctx.options;
  const QuestionGroupSettings& s = settings;
  const std::string& code = ctx.lang.language();
  const double number = s.number;

  if (s.number > 3) ctx.calls.promotions->displayPromo();
  countWin(ctx);
  ctx.events->trackEvent("wonWord", "game");
  ctx.sound->playFX("correct_word");
  ctx.sound->playFX("win_screen", {.delay = 1000.0});

  design("Question:CompletedNoVal", std::nullopt);
  design("Question:CompletedNoLang", number);
  design("Question:Completed:" + code, number);
  const auto& milestones = ctx.state.analyticsPercentMilestonesConvertedToQuestions;
  // The map goes from question number to percentage: an entry of 0.5 for this number reports
  // "Question:CompletedMilestone_0.5:" plus the language.
  if (const auto found = milestones.find(s.number); found != milestones.end()) {
    const std::string p = shortestDecimal(found->second);
    design("Question:CompletedMilestone_" + p + ":" + code, std::nullopt);
    design("Question:CompletedMilestoneNoLang_" + p, std::nullopt);
  }
  // Tested before the first question, so a category of a single puzzle reports the completed game
  // only.
  if (s.number == s.categoryLength) {
    design("Completed:GameNoLang", std::nullopt);
    design("Completed:Game:" + code, std::nullopt);
  } else if (s.number == 1) {
    design("Completed:FirstQuestionNoLang", std::nullopt);
    design("Completed:FirstQuestion:" + code, std::nullopt);
  }

  // The bonus is granted together with the positions it depends on, so that leaving before the
  // overlay opens cannot lose it, and all of the win is saved as one write, so that a kill
  // leaves the state from before the win or after it.
  const auto saveOnce = ctx.db->batch();
  // The saved position is the next puzzle: solving number 7 stores 8, which nextQuestion() later
  // steps to.
  ctx.db->updateScore(s.category, s.number + 1);
  ctx.db->updateCompletedScore(s.category, s.number + 1);
  ctx.db->updateBonusCompletedScore(s.category, s.number + 1);
  const auto& allLevels = ctx.state.levels;
  const auto levels = allLevels.find(s.category);
  bonusLine =
      chooseBonusLine(s.level, levels == allLevels.end() ? std::vector<int>{} : levels->second,
                      categoryIsComplete, willRankUp);
  isLevelUp = willRankUp;
  isLevelBonus = bonusLine.kind == BonusLineKind::LevelBonus;
  levelBonusStep = bonusLine.levelBonusStep;
  nextLevel = bonusLine.nextLevel;
  if (isLevelBonus) {
    // The overlay lists its amounts from the same two calls with the same step, so what is shown
    // matches what is granted.
    for (const BonusPart& part : bonusParts(levelBonusAt(options, levelBonusStep))) {
      if (part.kind == "reveals") ctx.db->changeReveals(part.amount, true);
      if (part.kind == "bombs") ctx.db->changeBombs(part.amount, true);
      if (part.kind == "coins") ctx.db->changeCoins(part.amount, true);
    }
  }

  const auto slots = static_cast<double>(wc->letters.size());
  std::weak_ptr<QuestionGroup> weak = std::static_pointer_cast<QuestionGroup>(shared_from_this());
  // The wait grows with the answer row: 5 slots give 40 * 5 + 800 = 1000 ms.
  ctx.runtime.timers().after(40.0 * slots + 800.0, [weak] {
    if (const auto screen = weak.lock()) screen->showWinGroup();
  });

  if (ctx.calls.social->logged()) {
    if (ctx.db->isUnlocked("fb_showedbetweenscreen")) {
      startSocialPosts(ctx, s.number, willRankUp);
    } else {
      // 100 ms after the overlay, so the notice is inserted after it. Nothing is posted for this
      // win unless the player presses the notice's button.
      ctx.runtime.timers().after(40.0 * slots + 900.0, [weak] {
        const auto screen = weak.lock();
        if (screen && screen->isInFront()) {
          screen->insert(createPostingNotice(screen->ctx(), screen));
        }
      });
    }
  }

  // These keys name the category, not the puzzle, so a clue left unlocked would carry over to the
  // next puzzle. saveOnce is still alive here, so both changes belong to the same write.
  ctx.db->lock("clue_" + s.category);
  ctx.db->lock("extraclue_" + s.category);
  canPressButtons = false;
  if (ctx.game) ctx.game->updateRankBar();
  showWord(ctx.lang.get("word_correct"));
  flashRow(true);
}

void QuestionGroup::showWinGroup() {
  // Done before the check below, so the hint popper stops even when the screen is no longer in
  // front and no overlay opens.
  if (hg) hg->hintpopper.cancel();
  if (!isInFront()) return;
  winGroup = insert(createWinGroup(*ctx_, *this));
}

}  // namespace glyphtale
