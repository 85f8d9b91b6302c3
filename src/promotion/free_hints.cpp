/*
 * Starts bonus actions and pays their reveal hints. getBonusHints works out the amount, then takes
 * one of two paths: shares, invites and videos are marked pending and go through reportOnce, which
 * grants when success is reported, while the rest are granted at once and then open a link or the
 * rating prompt. Both paths end in grant, which sets the done flag and credits the hints together
 * and leaves sound, popup and display to a timer. Reports and timers check alive_ before they
 * touch the module.
 */
#include "promotion/free_hints.hpp"

#include <utility>

#include "ads/bonus_coins.hpp"
#include "ads/bonus_document.hpp"
#include "foundation/effects.hpp"
#include "foundation/save_keys.hpp"
#include "foundation/share_texts.hpp"
#include "foundation/sound.hpp"
#include "foundation/usage_events.hpp"
#include "game/progression/category_screen.hpp"
#include "game/puzzle/hint_bar.hpp"
#include "game/puzzle/question_group.hpp"
#include "game/script/game_script.hpp"

namespace glyphtale {

namespace {

// The puzzle screen in front, if one is.
std::shared_ptr<QuestionGroup> openPuzzleScreen(GameContext& ctx) {
  if (ctx.game == nullptr || !ctx.game->mg || !ctx.game->mg->cat) return nullptr;
  auto screen = std::dynamic_pointer_cast<QuestionGroup>(ctx.game->mg->cat->q);
  return screen && !screen->isRemoved() ? screen : nullptr;
}

}  // namespace

FreeHints::FreeHints(std::function<GameContext&()> context, RatingPrompt& rating,
                     PurchasePopup showReward)
    : context_(std::move(context)), rating_(rating), showReward_(std::move(showReward)) {}

bool FreeHints::hasDoneFlag(std::string_view action) {
  return dbid("bonus_" + std::string(action)).has_value();
}

int FreeHints::rewardOf(std::string_view action) const {
  GameContext& ctx = context_();
  const nlohmann::json empty = nlohmann::json::object();
  const nlohmann::json& document = ctx.bonusCoins ? ctx.bonusCoins->bonusCoinsOnline() : empty;
  // Tests whether an amount is given, not whether it is above zero, so a document that says 0 pays
  // 0 and does not fall through to the settings.
  if (const auto amount = bonusActionReward(document, action, ctx.options.usesReveals)) {
    return *amount;
  }
  const auto built = ctx.options.bonusActionsValues.find(action);
  return built != ctx.options.bonusActionsValues.end() ? built->second : kFallbackReward;
}

namespace {

// A post or dialog counts as done when the network reports success.
SocialResultListener succeeded(ShareDone done) {
  return [done = std::move(done)](const SocialResult& result) { done(result.success); };
}

}  // namespace

void FreeHints::getBonusHints(const std::string& action, std::function<void()> deactivate) {
  if (isPending(action)) return;
  GameContext& ctx = context_();
  const Options& options = ctx.options;
  // Fixed at the start: a report that comes in later pays this amount even if the document has
  // changed by then.
  const int amount = rewardOf(action);
  const std::string homeLink = options.fbUrl + "/" + ctx.lang.language();
  const auto shareText = [&](const char* key) {
    return replaceMessage(options, ctx.lang, ctx.lang.get(key));
  };
  // Each of these pays on its report; the others pay at once, before their link opens.
  const auto waitFor = [&] {
    // Marked before the call goes out, since waitFor() is evaluated as its argument or ahead of
    // it. A report that arrives during the call then finds the entry to erase.
    pending_.insert(action);
    return reportOnce(action, amount, deactivate);
  };

  if (action == "facebook") {
    SocialMessage message{.message = shareText("fb_between_share_fbcaption"),
                          .linkURL = homeLink,
                          .id = "bonuscoinsstatus"};
    message.listener = succeeded(waitFor());
    ctx.calls.social->postMessage(std::move(message));
  } else if (action == "fbinvite") {
    ctx.calls.social->openFeedDialog(shareText("fb_invitemessage"), homeLink, "bonuscoins",
                                     succeeded(waitFor()));
  } else if (action == "vungle") {
    ShareDone done = waitFor();
    // Both callbacks hold copies of one done, which share its reported flag, so only the first
    // report counts.
    ctx.calls.video->triggerVungle(
        {.watched = [done] { done(true); }, .failed = [done] { done(false); }}, false);
  } else if (action == "twitter") {
    ctx.calls.social->postToTwitter(shareText("share_twitter"), waitFor());
  } else if (action == "sms") {
    ctx.calls.social->postSMS(shareText("share_sms_twolinks"), waitFor());
  } else {
    grant(action, amount, deactivate);
    if (action == "rate") {
      rating_.rateTheApp("hintmenu");
    } else {
      openActionLink(action);
    }
  }
  ctx.events->trackEvent(action, "bonushints");
}

void FreeHints::openActionLink(const std::string& action) const {
  const GameContext& ctx = context_();
  const Options& options = ctx.options;
  if (action == "downloadapp") {
    open(options.tryNewAppLink);
  } else if (action == "moreapps") {
    open(options.moreAppsLink);
  } else if (action == "instagramfollow") {
    // The app's own scheme is tried first; the web link follows only when that could not be
    // opened.
    if (!open("instagram://user?username=" + options.instagramUsername)) {
      open(options.instagramFollowLink);
    }
  } else if (action == "twitterfollow") {
    open(options.twitterFollowLink);
  } else if (action == "fblike") {
    if (!open("fb://profile/" + options.fbPageId)) open(options.fbLikeLink);
  } else if (action == "newsletter") {
    open(options.newsLetterLink);
  } else {
    const nlohmann::json empty = nlohmann::json::object();
    const nlohmann::json& document = ctx.bonusCoins ? ctx.bonusCoins->bonusCoinsOnline() : empty;
    // An action not named above takes its link from the document, or the new-app link when the
    // document has none.
    open(bonusActionLink(document, action, ctx.lang.language()).value_or(options.tryNewAppLink));
  }
}

bool FreeHints::open(const std::string& link) const {
  return context_().urls.openUrl(link);
}

ShareDone FreeHints::reportOnce(const std::string& action, int amount,
                                std::function<void()> deactivate) {
  // Shared, because a std::function can be copied and each copy must see that a report has already
  // come in.
  auto reported = std::make_shared<bool>(false);
  return [this, alive = std::weak_ptr<int>(alive_), reported, action, amount,
          deactivate = std::move(deactivate)](bool success) {
    // The alive check comes first, because the module may be gone and pending_ with it. exchange
    // returns the old value: false for the first report, true for a later one, which stops here.
    if (alive.expired() || std::exchange(*reported, true)) return;
    pending_.erase(action);
    if (success) grant(action, amount, deactivate);
  };
}

void FreeHints::grant(const std::string& action, int amount,
                      const std::function<void()>& deactivate) {
  GameContext& ctx = context_();
  const std::string flag = "bonus_" + action;
  // Paid once per done flag: a repeated report, or a row run again in a test build, pays nothing.
  if (hasDoneFlag(action) && !ctx.db->isUnlocked(flag)) {
    if (ctx.bonusCoins) ctx.bonusCoins->setBonusActionsAvailable(std::nullopt);
    if (const auto screen = openPuzzleScreen(ctx); screen && screen->hg->pingCircle) {
      screen->hg->pingCircle->removeSelf();
      screen->hg->pingCircle.reset();
    }
    ctx.events->trackEvent(action, "bonushints_unlocked");
    ctx.db->unlock(flag);
    // Credited with the flag, so that nothing can come between them; the player hears and sees
    // it a moment later.
    ctx.db->changeReveals(amount, true);
    ctx.runtime.timers().after(kGrantDelayMs, [this, alive = std::weak_ptr<int>(alive_), amount] {
      if (alive.expired()) return;
      // Context and screen are looked up again, as the player may have moved to another screen
      // during the delay.
      GameContext& later = context_();
      later.sound->playFX("ka_ching");
      // A reward of 0 still sets the flag and plays the sound but shows no popup.
      if (amount > 0 && showReward_) showReward_("reveal", amount);
      if (const auto screen = openPuzzleScreen(later)) {
        if (const auto reveal = screen->hg->button("reveal")) reveal->updateValue();
      }
    });
  }
  // Runs even when nothing was paid, so a row whose flag was already set is dimmed too.
  if (deactivate) deactivate();
}

}  // namespace glyphtale
