#include <charconv>
#include <string>

#include "ads/admob_ads.hpp"
#include "app/app.hpp"
#include "foundation/save_store.hpp"
#include "foundation/sound.hpp"
#include "foundation/usage_events.hpp"
#include "game/puzzle/hint_bar.hpp"
#include "game/puzzle/question_group.hpp"
#include "game/puzzle/win_overlay.hpp"

namespace glyphtale {

namespace {

constexpr double kCountDelayMs = 500.0;
constexpr double kInterstitialDelayMs = 2500.0;
constexpr std::string_view kSharePath = "/apps/glyphtale/index.php";

// The shortest decimal form of a percentage: 0.5, 1, 3, 100.
std::string shortestDecimal(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Counts the win towards the next interstitial. Runs on plain timers that outlive the screen:
// the count is the run's, not the screen's.
void countWin(App& app) {
  app.runtime.timers().after(kCountDelayMs, [&app] {
    Options& options = app.options;
    if (options.currentQuestionShownAmount < options.showInterstitialOnQuestionNo) {
      ++options.currentQuestionShownAmount;
      return;
    }
    options.currentQuestionShownAmount = 0;
    options.interstitialAfterQuestionTimer =
        app.runtime.timers().after(kInterstitialDelayMs, [&app] {
          if (app.admob) app.admob->showInterstitial();
        });
  });
}

}  // namespace

void startSocialPosts(App& app, int number, bool willRankUp) {
  const std::string page = app.config().settings.socialHost + std::string(kSharePath);
  auto& timers = app.runtime.timers();
  timers.after(100.0, [&app, page, number] {
    if (app.calls.postStory) {
      app.calls.postStory("solve",
                          {{"question", page + "?o=question&i=" + std::to_string(number)}});
    }
  });
  timers.after(400.0, [&app, number] {
    if (app.calls.postScore) app.calls.postScore(number + 1);
  });
  if (!willRankUp) return;
  timers.after(1000.0, [&app, page] {
    if (app.calls.postStory) {
      app.calls.postStory(
          "reach", {{"rank", page + "?o=rank&i=" + std::to_string(app.options.currentRank)}});
    }
  });
}

void QuestionGroup::won() {
  App& app = *app_;
  Options& options = app.options;
  const QuestionGroupSettings& s = settings;
  const std::string& code = app.lang.language();
  const double number = s.number;

  if (s.number > 3 && app.calls.displayPromo) app.calls.displayPromo();
  countWin(app);
  app.events->trackEvent("wonWord", "game");
  app.sound->playFX("correct_word");
  app.sound->playFX("win_screen", {.delay = 1000.0});

  design("Question:CompletedNoVal", std::nullopt);
  design("Question:CompletedNoLang", number);
  design("Question:Completed:" + code, number);
  const auto& milestones = options.analyticsPercentMilestonesConvertedToQuestions;
  if (const auto found = milestones.find(s.number); found != milestones.end()) {
    const std::string p = shortestDecimal(found->second);
    design("Question:CompletedMilestone_" + p + ":" + code, std::nullopt);
    design("Question:CompletedMilestoneNoLang_" + p, std::nullopt);
  }
  if (s.number == s.categoryLength) {
    design("Completed:GameNoLang", std::nullopt);
    design("Completed:Game:" + code, std::nullopt);
  } else if (s.number == 1) {
    design("Completed:FirstQuestionNoLang", std::nullopt);
    design("Completed:FirstQuestion:" + code, std::nullopt);
  }

  // The bonus is granted together with the positions it depends on, so that leaving before the
  // overlay opens cannot lose it.
  app.db->updateScore(s.category, s.number + 1);
  app.db->updateCompletedScore(s.category, s.number + 1);
  app.db->updateBonusCompletedScore(s.category, s.number + 1);
  const auto levels = options.levels.find(s.category);
  bonusLine =
      chooseBonusLine(s.level, levels == options.levels.end() ? std::vector<int>{} : levels->second,
                      categoryIsComplete, willRankUp);
  isLevelUp = willRankUp;
  isLevelBonus = bonusLine.kind == BonusLineKind::LevelBonus;
  levelBonusStep = bonusLine.levelBonusStep;
  nextLevel = bonusLine.nextLevel;
  if (isLevelBonus) {
    for (const BonusPart& part : bonusParts(levelBonusAt(options, levelBonusStep))) {
      if (part.kind == "reveals") app.db->changeReveals(part.amount, true);
      if (part.kind == "bombs") app.db->changeBombs(part.amount, true);
      if (part.kind == "coins") app.db->changeCoins(part.amount, true);
    }
  }

  const auto slots = static_cast<double>(wc->letters.size());
  std::weak_ptr<QuestionGroup> weak = std::static_pointer_cast<QuestionGroup>(shared_from_this());
  app.runtime.timers().after(40.0 * slots + 800.0, [weak] {
    if (const auto screen = weak.lock()) screen->showWinGroup();
  });

  if (app.calls.logged && app.calls.logged()) {
    if (app.db->isUnlocked("fb_showedbetweenscreen")) {
      startSocialPosts(app, s.number, willRankUp);
    } else {
      app.runtime.timers().after(40.0 * slots + 900.0, [weak] {
        const auto screen = weak.lock();
        if (screen && screen->isInFront()) {
          screen->insert(createPostingNotice(screen->app(), screen));
        }
      });
    }
  }

  app.db->lock("clue_" + s.category);
  app.db->lock("extraclue_" + s.category);
  canPressButtons = false;
  if (options.updateRankBar) options.updateRankBar();
  showWord(app.lang.get("word_correct"));
  flashRow(true);
}

void QuestionGroup::showWinGroup() {
  app_->options.hintpopper.cancel();
  if (!isInFront()) return;
  winGroup = insert(createWinGroup(*app_, *this));
}

}  // namespace glyphtale
