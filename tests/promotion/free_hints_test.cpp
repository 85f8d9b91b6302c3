/*
 * Checks the bonus actions that earn the player reveals: how each one starts, what it opens or
 * shares, and when it pays. startHints() starts the game with the document and settings a test has
 * prepared, so both must be set before it. getBonusHints() then starts an action; shares and
 * videos wait until the test reports their end through the recorded callback, while link actions
 * pay at once. A success sets the done flag and the usage count straight away, but the reveals,
 * the sound and the message come only after kGrantDelayMs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/bonus_document.hpp"
#include "foundation/effects.hpp"
#include "foundation/share_texts.hpp"
#include "game/progression/category_screen.hpp"
#include "game/puzzle/hint_bar.hpp"
#include "game/puzzle/question_group.hpp"
#include "promotion/hints_fixture.hpp"

namespace glyphtale {
namespace {

using test_support::HintsFixture;

// How the started action ends.
enum class Outcome { Success, Failure, NoSheet };

// Adds to the hints fixture a single way to finish shares and videos, so the table below can treat
// them alike.
class FreeHintsTest : public HintsFixture {
 protected:
  // Ends the action that is waiting for its report the way the case says.
  void end(const std::string& action, Outcome outcome) {
    // The video reports through its own callbacks and the shares through the done callback of the
    // latest post. Link actions report nothing and must not be passed here.
    if (action == "vungle") {
      ASSERT_EQ(video->triggered, 1);
      EXPECT_FALSE(video->lastSilent);
      outcome == Outcome::Success ? video->last.watched() : video->last.failed();
      return;
    }
    ASSERT_FALSE(social->shared.empty());
    social->shared.back().done(outcome == Outcome::Success);
  }
};

TEST_F(FreeHintsTest, EveryActionPaysOnceWhenDoneAndNothingWhenItFails) {
  // The options are looked up at the call and not here, because they belong to the app that
  // startHints() starts for each case.
  const auto options = [this] { return &app->options; };
  struct Case {
    std::string action;
    Outcome outcome;
    // What the action opened; with a share: the call it made.
    std::string expected;
    // Whether the reward is due; it decides the done flag, the unlocked count, the sound and the
    // message alike.
    bool pays;
  };
  // Links are read once the app has started; "<field>" stands for a setting.
  const std::vector<Case> cases = {
      {"facebook", Outcome::Success, "postMessage", true},
      {"facebook", Outcome::Failure, "postMessage", false},
      {"facebook", Outcome::NoSheet, "", false},
      {"fbinvite", Outcome::Success, "openFeedDialog", true},
      {"fbinvite", Outcome::Failure, "openFeedDialog", false},
      {"fbinvite", Outcome::NoSheet, "", false},
      {"twitter", Outcome::Success, "postToTwitter", true},
      {"twitter", Outcome::Failure, "postToTwitter", false},
      {"twitter", Outcome::NoSheet, "", false},
      {"sms", Outcome::Success, "postSMS", true},
      {"sms", Outcome::Failure, "postSMS", false},
      {"sms", Outcome::NoSheet, "", false},
      {"vungle", Outcome::Success, "", true},
      {"vungle", Outcome::Failure, "", false},
      {"downloadapp", Outcome::Success, "<tryNewAppLink>", true},
      {"moreapps", Outcome::Success, "<moreAppsLink>", true},
      {"twitterfollow", Outcome::Success, "<twitterFollowLink>", true},
      {"newsletter", Outcome::Success, "<newsLetterLink>", true},
      // Without the apps, their web pages open; the reward was granted before either.
      {"instagramfollow", Outcome::NoSheet, "<instagramFollowLink>", true},
      {"fblike", Outcome::NoSheet, "<fbLikeLink>", true},
      {"instagramfollow", Outcome::Success, "instagram://user?username=tovrane_apps", true},
      // Without a document, a link action opens the new app's page.
      {"url3", Outcome::Success, "<tryNewAppLink>", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action + " " + std::to_string(static_cast<int>(c.outcome)));
    startHints();
    // Puts a plain SocialPosts in place of the recording one, so the fixture's social object sees
    // no call and the share fails at once.
    if (c.outcome == Outcome::NoSheet) app->calls.social = std::make_shared<SocialPosts>();
    if (c.action == "instagramfollow" && c.outcome == Outcome::Success) {
      // With this scheme openable the action goes to the Instagram app; without it, the web page
      // is opened, as in the NoSheet case.
      launcher->openableSchemes.insert("instagram");
    }
    const Options& o = *options();
    const std::map<std::string, std::string> links = {
        {"<tryNewAppLink>", o.tryNewAppLink},
        {"<moreAppsLink>", o.moreAppsLink},
        {"<twitterFollowLink>", o.twitterFollowLink},
        {"<newsLetterLink>", o.newsLetterLink},
        {"<instagramFollowLink>", o.instagramFollowLink},
        {"<fbLikeLink>", o.fbLikeLink}};
    // The checks below compare with these starting values, so they do not depend on what a new
    // game begins with.
    const int reveals = app->db->getReveals();
    const int amount = o.bonusActionsValues.at(c.action);
    const std::size_t opened = launcher->opened().size();
    int dimmed = 0;
    hints().getBonusHints(c.action, [&dimmed] { ++dimmed; });

    // rfind with position 0 tests for a prefix: "postSMS" matches, "<moreAppsLink>" does not.
    // These are the actions that stay pending until end() reports on them.
    const bool waits =
        c.expected.rfind("post", 0) == 0 || c.expected == "openFeedDialog" || c.action == "vungle";
    if (waits) {
      EXPECT_TRUE(hints().isPending(c.action));
      if (c.action != "vungle") {
        EXPECT_EQ(social->shared.back().what, c.expected);
      }
      end(c.action, c.outcome);
    } else if (c.expected.empty()) {
      // The social module is not there: it failed at once.
      EXPECT_TRUE(social->shared.empty());
    } else {
      // Names in angle brackets are swapped for the setting's link; anything not in the map, such
      // as the Instagram app link, is compared as it stands.
      const auto link = links.find(c.expected);
      ASSERT_EQ(launcher->opened().size(), opened + 1);
      EXPECT_EQ(launcher->opened().back(), link == links.end() ? c.expected : link->second);
    }
    // Holds in every case: a failed action must not stay pending, or it could not be tried again.
    EXPECT_FALSE(hints().isPending(c.action));
    // The start is counted even when the action fails; only the unlocked count depends on the
    // reward.
    EXPECT_EQ(usage("bonushints_" + c.action), 1);
    EXPECT_EQ(usage("bonushints_unlocked_" + c.action), c.pays ? 1 : 0);
    EXPECT_EQ(done(c.action), c.pays);
    EXPECT_EQ(dimmed, c.pays ? 1 : 0);

    // One frame more than the delay, so that the grant's timer has surely run. The reveals are
    // compared only now, while the flag and counts above were already due.
    wait(FreeHints::kGrantDelayMs + kFrameMs);
    EXPECT_EQ(app->db->getReveals(), reveals + (c.pays ? amount : 0));
    EXPECT_EQ(playsOf("ka_ching"), c.pays ? 1 : 0);
    EXPECT_EQ(shows("REVEAL HINT"), c.pays);
  }
}

TEST_F(FreeHintsTest, TheSharesCarryTheirTextsLinksAndIds) {
  startHints();
  // None of the shares is finished, so this also shows that different actions can wait side by
  // side. The entries in shared follow this order.
  for (const char* action : {"facebook", "fbinvite", "twitter", "sms"}) {
    hints().getBonusHints(action);
  }
  ASSERT_EQ(social->shared.size(), 4u);
  const std::string link = app->options.fbUrl + "/en";
  EXPECT_EQ(social->shared[0].link, link);
  EXPECT_EQ(social->shared[0].id, "bonuscoinsstatus");
  EXPECT_EQ(social->shared[0].message,
            replaceMessage(app->options, app->lang, app->lang.get("fb_between_share_fbcaption")));
  EXPECT_EQ(social->shared[1].link, link);
  EXPECT_EQ(social->shared[1].id, "bonuscoins");
  // Only the placeholder is looked for here: it must have been replaced before the text is handed
  // over.
  EXPECT_EQ(social->shared[1].message.find("XTITLEX"), std::string::npos);
  EXPECT_EQ(social->shared[2].message,
            replaceMessage(app->options, app->lang, app->lang.get("share_twitter")));
  EXPECT_EQ(social->shared[3].message,
            replaceMessage(app->options, app->lang, app->lang.get("share_sms_twolinks")));
}

// Each case disturbs the time between the success report and the grant in its own way, and each
// must end with the same single payment of 2 reveals.
TEST_F(FreeHintsTest, ARewardIsPaidOncePerDoneFlag) {
  struct Case {
    const char* name;
    std::function<void()> afterGrant;
  };
  const Case cases[] = {
      {"the same success reported twice", [this] { social->shared.back().done(true); }},
      {"a second start while the first waits is refused",
       [this] {
         // A failure reported after the success must not take the reward back. The size of 1
         // proves that the second start made no share, so back() is still the first one.
         social->shared.back().done(false);
         EXPECT_EQ(social->shared.size(), 1u);
       }},
      {"run again after its grant",
       [this] {
         hints().getBonusHints("fbinvite");
         social->shared.back().done(true);
       }},
      {"the player goes back to the main menu", [this] { game().main(); }},
      {"the app is suspended before the grant timer",
       [this] {
         // The frame after this event lets the game handle the suspension while the grant is still
         // outstanding.
         app->runtime.queueSystemEvent({.type = platform::SystemEventType::ApplicationSuspend});
         wait(kFrameMs);
         // The time away passes in the step on return.
         app->runtime.queueSystemEvent({.type = platform::SystemEventType::ApplicationResume});
         // A single step of a minute is far longer than the delay, and the grant must still be
         // paid just once.
         app->runtime.step(60'000);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startHints();
    const int reveals = app->db->getReveals();
    hints().getBonusHints("fbinvite");
    // The case's name switches this on: the second start has to come before the success is
    // reported. Renaming that case without the word "refused" would drop the step.
    if (std::string(c.name).find("refused") != std::string::npos) {
      hints().getBonusHints("fbinvite");
    }
    social->shared.front().done(true);
    c.afterGrant();
    wait(FreeHints::kGrantDelayMs + kFrameMs);
    EXPECT_EQ(app->db->getReveals(), reveals + 2);
    EXPECT_EQ(usage("bonushints_unlocked_fbinvite"), 1);
    EXPECT_EQ(playsOf("ka_ching"), 1);
  }
}

TEST_F(FreeHintsTest, TheRewardComesFromTheDocumentThenTheSettingsThenOne) {
  // The three values try a zero, a text in place of a number and an amount above the limit.
  // Actions left out, such as downloadapp, get theirs from the settings.
  document = R"({"bonusActions":["rate","url3","fblike"],
                 "bonusActionsValuesReveals":{"rate":0,"fblike":"7","url3":1000}})";
  adjustOptions = [](Options& options) { options.bonusActionsValues.erase("fblike"); };
  startHints();
  // A 0 in the document is a real amount and does not fall through to the settings.
  EXPECT_EQ(hints().rewardOf("rate"), 0);
  // Held to what the game can pay.
  EXPECT_EQ(hints().rewardOf("url3"), kMaxBonusReward);
  // A text is no amount, and the settings no longer know it.
  EXPECT_EQ(hints().rewardOf("fblike"), FreeHints::kFallbackReward);
  EXPECT_EQ(hints().rewardOf("sms"), 1);
  EXPECT_EQ(hints().rewardOf("downloadapp"), 5);

  // An amount of 0 sets the flag and shows nothing.
  const int reveals = app->db->getReveals();
  // Makes the store's scheme openable, so that the rate action can open its link.
  launcher->openableSchemes.insert("itms-apps");
  hints().getBonusHints("rate");
  wait(FreeHints::kGrantDelayMs + kFrameMs);
  EXPECT_TRUE(done("rate"));
  EXPECT_EQ(app->db->getReveals(), reveals);
  EXPECT_FALSE(shows("REVEAL HINT"));
  EXPECT_EQ(usage("rate_rateOpened_hintmenu"), 1);
  EXPECT_EQ(launcher->opened().back(), app->options.rateLink);
}

// The document's link in the current language comes first, then its English one, then the new
// app's page. url1 has both languages, while url2 has only an English entry, and that one is not
// accepted.
TEST_F(FreeHintsTest, ALinkActionOpensTheDocumentsLinkInTheLanguageThenEnglish) {
  document = R"({"bonusActions":["url1","url2","url3"],
                 "bonusActionsLinks_en":{"url1":"https://example.org/en1","url2":"javascript:x"},
                 "bonusActionsLinks_fr":{"url1":"https://example.org/fr1"}})";
  startHints();
  hints().getBonusHints("url1");
  EXPECT_EQ(launcher->opened().back(), "https://example.org/en1");
  // A link of another scheme is no link.
  hints().getBonusHints("url2");
  EXPECT_EQ(launcher->opened().back(), app->options.tryNewAppLink);
  // The language is changed without a restart, so the link has to be chosen when the action starts
  // and not when the document is read.
  app->lang.set("fr");
  // Takes back the done flag of the first run, so url1 starts as an action not yet done.
  app->db->lock("bonus_url1");
  hints().getBonusHints("url1");
  EXPECT_EQ(launcher->opened().back(), "https://example.org/fr1");
}

TEST_F(FreeHintsTest, AGrantOnThePuzzleScreenClearsTheBadgeAndRefreshesTheRevealButton) {
  startHints();
  // Set before the puzzle opens, so that the hint bar has a badge to show when it is built.
  app->bonusCoins->setBonusActionsAvailable(3);
  ASSERT_TRUE(tapText("Play"));
  wait(2000);
  const auto screen = std::dynamic_pointer_cast<QuestionGroup>(mg().cat->q);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->hg->pingCircle);
  // Holds on to the badge itself, so its removal can be checked whatever the hint bar does with
  // its own member.
  const auto badge = screen->hg->pingCircle;
  const std::string before = screen->hg->button("reveal")->label->text();

  hints().getBonusHints("newsletter");
  EXPECT_FALSE(app->bonusCoins->bonusActionsAvailable());
  EXPECT_TRUE(badge->isRemoved());
  // The badge goes at once, but the number on the button must not move before the reveals are
  // really paid.
  EXPECT_EQ(screen->hg->button("reveal")->label->text(), before);
  wait(FreeHints::kGrantDelayMs + kFrameMs);
  EXPECT_EQ(screen->hg->button("reveal")->label->text(), std::to_string(app->db->getReveals()));
}

}  // namespace
}  // namespace glyphtale
