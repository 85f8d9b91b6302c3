/*
 * Checks the values that fillOptions chooses for each platform and build kind, and the defaults in
 * GameSettings. Each options test gets its Options from filled(), which starts from a default
 * object and default BuildSettings and hands in a lookup in place of the real environment.
 * Identifiers are mostly compared with patterns or with each other, so an identifier can change
 * without breaking a test as long as its form holds.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "foundation/fill_options.hpp"

namespace glyphtale {
namespace {

Options filled(BuildKind build, bool isAndroid, EnvironmentLookup environment = {}) {
  // An empty lookup is replaced by one that finds nothing, so the outcome does not depend on the
  // variables set on the machine running the tests.
  if (!environment) environment = [](std::string_view) { return std::optional<std::string>(); };
  Options options;
  fillOptions(options, build, isAndroid, BuildSettings{}, environment);
  return options;
}

TEST(Options, PerPlatformAndBuild) {
  // One row per combination of build and platform. The fonts and the first bonus action depend on
  // the platform alone, the suspension time on the build alone, and the game analytics version on
  // both for release builds.
  struct Case {
    BuildKind build;
    bool isAndroid;
    std::string tovraneID;
    std::string gameAnalyticsVersion;
    double neededSuspensionTime;
    std::string appFont;
    std::string carouselFont;
    std::string firstBonusAction;
  };
  const Case cases[] = {
      {BuildKind::Release, false, "t71", "1.0", 10, "Avenir-Light", "Curse Casual JVE", "fbinvite"},
      {BuildKind::Release, true, "t71", "1.0.1", 10, "t_appfont", "t_appfont", "rate"},
      {BuildKind::Test, false, "t33", "test", 0, "Avenir-Light", "Curse Casual JVE", "fbinvite"},
      {BuildKind::Test, true, "t47", "test", 0, "t_appfont", "t_appfont", "rate"},
  };
  for (const Case& c : cases) {
    const Options options = filled(c.build, c.isAndroid);
    // Appended to each check, because a failure inside the loop would otherwise not tell which row
    // it came from.
    const std::string name = std::string(c.isAndroid ? "Android " : "iOS ") +
                             (c.build == BuildKind::Release ? "release" : "test");
    EXPECT_EQ(options.releaseBuild, c.build == BuildKind::Release) << name;
    EXPECT_EQ(options.testDb, c.build == BuildKind::Test) << name;
    EXPECT_EQ(options.tovraneID, c.tovraneID) << name;
    EXPECT_EQ(options.gameAnalyticsVersion, c.gameAnalyticsVersion) << name;
    EXPECT_EQ(options.neededSuspensionTime, c.neededSuspensionTime) << name;
    EXPECT_EQ(options.appFont, c.appFont) << name;
    // No column of its own: the headline font has to equal the app font in every row.
    EXPECT_EQ(options.headlineFont, c.appFont) << name;
    EXPECT_EQ(options.carouselFont, c.carouselFont) << name;
    // Stops the test if the list is empty, since front() on an empty list is undefined.
    ASSERT_FALSE(options.bonusActions.empty()) << name;
    EXPECT_EQ(options.bonusActions.front(), c.firstBonusAction) << name;
  }
}

TEST(Options, LinksAndIdentifiersHaveTheirPlatformsForm) {
  const Options ios = filled(BuildKind::Release, false);
  const Options android = filled(BuildKind::Release, true);
  // Default settings again, equal to those filled() uses, so the hosts in the expected links are
  // the ones the options were built from.
  const BuildSettings settings;

  EXPECT_EQ(ios.moreAppsLink, settings.linkHost + "/more-apps/glyphtale");
  EXPECT_EQ(android.moreAppsLink, settings.linkHost + "/more-apps-android/glyphtale-android");
  EXPECT_EQ(ios.pushUrl, settings.linkHost + "/push-glyphtale");
  EXPECT_EQ(android.pushUrl, settings.linkHost + "/newapp-glyphtale-android");
  // The Android store address is filled in for iOS too, so either build can refer to it.
  EXPECT_EQ(android.appUrlAndroid, ios.appUrlAndroid);
  EXPECT_EQ(ios.fbUrl, settings.socialHost + "/t71");

  const auto matches = [](const std::string& text, const char* pattern) {
    // regex_match has to cover the whole text, so \"[0-9]{9}\" accepts exactly nine digits and
    // nothing around them.
    return std::regex_match(text, std::regex(pattern));
  };
  EXPECT_TRUE(matches(ios.appId, "[0-9]{9}")) << ios.appId;
  EXPECT_TRUE(matches(android.appId, "[a-z]+(\\.[a-z0-9]+)+")) << android.appId;
  // On Android the bundle and the app id are the same dotted name. On iOS the app id is a number
  // and the bundle is a dotted name ending in .t71.
  EXPECT_EQ(android.appBundle, android.appId);
  EXPECT_TRUE(matches(ios.appBundle, "[a-z]+(\\.[a-z0-9]+)*\\.t71")) << ios.appBundle;
  EXPECT_TRUE(android.rateLink.starts_with("market://details?id=" + android.appId));
  EXPECT_TRUE(ios.rateLink.ends_with("id=" + ios.appId));
  for (const Options* options : {&ios, &android}) {
    EXPECT_TRUE(matches(options->analyticsID, "[A-Z0-9]{20}"));
    EXPECT_TRUE(matches(options->gameAnalyticsKey, "[0-9a-f]{32}"));
    EXPECT_TRUE(matches(options->vungleAppId, "[0-9a-f]{24}"));
    EXPECT_TRUE(matches(options->newAdmobBannerID, "ca-app-pub-[0-9]{16}/[0-9]{10}"));
    EXPECT_TRUE(matches(options->fbAppID, "[0-9]{15}"));
    EXPECT_TRUE(matches(options->fbPageId, "[0-9]{15}"));
  }
  EXPECT_TRUE(matches(android.fbAppId, "[0-9]{16}"));
  EXPECT_TRUE(matches(ios.fbAppId, "[0-9]{15}"));
  // fbAppId and fbAppID are two fields that differ only in the case of the last letter. On Android
  // they hold different values, of 16 and 15 digits, so one cannot stand in for the other.
  EXPECT_NE(android.fbAppId, android.fbAppID);
  EXPECT_EQ(android.newAdmobID, android.newAdmobBannerID);
  EXPECT_TRUE(matches(ios.newAdmobID, "ca-app-pub-[0-9]{16}/X"));
  // Optional fields are set on one platform only: this one and pushAppId on Android,
  // pushIDGameThrive on iOS. Code that reads them has to expect them to be absent.
  EXPECT_TRUE(android.newAdmobInterstitialOnStartID.has_value());
  EXPECT_FALSE(ios.newAdmobInterstitialOnStartID.has_value());
  ASSERT_TRUE(android.pushAppId.has_value());
  EXPECT_TRUE(matches(*android.pushAppId, "[0-9]{5}-[0-9A-F]{5}"));
  EXPECT_FALSE(ios.pushAppId.has_value());
  ASSERT_TRUE(ios.pushIDGameThrive.has_value());
  EXPECT_TRUE(matches(*ios.pushIDGameThrive,
                      "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
  EXPECT_FALSE(android.pushIDGameThrive.has_value());
}

// Without the variables both secrets stay empty and filling still succeeds. The names to look up
// come from BuildSettings, so the lookup below answers just those two and reports all others as
// not set.
TEST(Options, SecretsComeOnlyFromTheEnvironment) {
  const BuildSettings settings;
  const Options without = filled(BuildKind::Release, false);
  EXPECT_TRUE(without.gameAnalyticsSecretKey.empty());
  EXPECT_TRUE(without.fbAppToken.empty());

  const Options with = filled(BuildKind::Release, false, [&](std::string_view name) {
    if (name == settings.gameAnalyticsSecretVariable) {
      return std::optional<std::string>(std::string(40, 'a'));
    }
    if (name == settings.fbAppSecretVariable) {
      return std::optional<std::string>("s3cr3tPartOfTwentySevenChr");
    }
    return std::optional<std::string>();
  });
  EXPECT_EQ(with.gameAnalyticsSecretKey.reveal(), std::string(40, 'a'));
  // The token is put together from the public app id, a bar and the secret, whereas the analytics
  // key is taken over unchanged.
  EXPECT_EQ(with.fbAppToken.reveal(), with.fbAppID + "|s3cr3tPartOfTwentySevenChr");
}

TEST(GameSettings, LevelBonusesAlternateFromAReveal) {
  const GameSettings settings;
  ASSERT_EQ(settings.levelBonuses.size(), 60u);
  // Even indexes give one reveal and odd ones one bomb: index 0 is a reveal and index 59 a bomb.
  // Neither kind gives coins.
  for (std::size_t i = 0; i < settings.levelBonuses.size(); ++i) {
    const HintBonus& bonus = settings.levelBonuses[i];
    EXPECT_EQ(bonus.reveals, i % 2 == 0 ? 1 : 0) << i;
    EXPECT_EQ(bonus.bombs, i % 2 == 0 ? 0 : 1) << i;
    EXPECT_EQ(bonus.coins, 0) << i;
  }
  EXPECT_EQ(settings.levelBonusStandard.coins, 1);
  EXPECT_EQ(settings.levelBonusStandard.reveals + settings.levelBonusStandard.bombs, 0);
  // Each action that has a reward also needs a colour. The reverse is not checked, so a colour
  // without a reward would pass.
  for (const auto& [action, reward] : settings.bonusActionsValues) {
    EXPECT_TRUE(settings.bonusActionsColors.contains(action)) << action;
  }
}

}  // namespace
}  // namespace glyphtale
