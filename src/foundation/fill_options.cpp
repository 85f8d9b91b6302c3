/*
 * Fills an Options object for one build kind and platform. fillOptions runs the steps in order: it
 * sets the release flag first because later lines read it, then the game settings, fonts, links
 * and identifiers. The helpers write straight into the same Options object, so a later step can
 * replace what an earlier one wrote. Hosts and ids come from BuildSettings, while the two secrets
 * are looked up through the environment function passed in, under variable names that the settings
 * supply.
 */
#include "foundation/fill_options.hpp"

#include <cstdlib>

namespace glyphtale {
namespace {

// The app font has to be set first, since the tile, headline, text and ad fonts copy it, and on
// Android the carousel font does too.
void setFonts(Options& options, bool isAndroid) {
  options.appFont = isAndroid ? "t_appfont" : "Avenir-Light";
  options.tileFont = options.headlineFont = options.textFont = options.adTxtFont = options.appFont;
  options.moreAppsFont = isAndroid ? "t_moreappsfont" : "Bebas Neue";
  options.moreAppsHeadlineFont = isAndroid ? "t_moreappsfont2" : "Honey Script";
  options.carouselFont = isAndroid ? options.appFont : "Curse Casual JVE";
}

// One row of the link table: the Options string to fill, held as a pointer to member, and the path
// for each platform. A new link needs only a new row, because setLinks walks the whole table.
struct LinkPath {
  std::string Options::*field;
  std::string_view android;
  std::string_view other;
};

// Paths on the maker's link service.
constexpr LinkPath kLinkPaths[] = {
    {&Options::appUrl, "/glyphtale", "/glyphtale"},
    {&Options::appUrliOS, "/glyphtale", "/glyphtale"},
    {&Options::appUrlAndroid, "/glyphtale-android", "/glyphtale-android"},
    {&Options::smsAppUrliOS, "/get-glyphtale", "/get-glyphtale"},
    {&Options::smsAppUrlAndroid, "/get-glyphtale-android", "/get-glyphtale-android"},
    {&Options::twitterUrl, "/glyphtale", "/glyphtale"},
    {&Options::completedMoreAppsButtonLink, "/moreappsdone-android/glyphtale-android",
     "/moreappsdone/glyphtale"},
    {&Options::moreAppsLink, "/more-apps-android/glyphtale-android", "/more-apps/glyphtale"},
    {&Options::newsLetterLink, "/newsletter/glyphtale-android", "/newsletter/glyphtale"},
    {&Options::fbLikeLink, "/fblike/glyphtale-android", "/fblike/glyphtale"},
    {&Options::twitterFollowLink, "/twitterfollow/glyphtale-android", "/twitterfollow/glyphtale"},
    {&Options::instagramFollowLink, "/instagramfollow/glyphtale-android",
     "/instagramfollow/glyphtale"},
    {&Options::tryNewAppLink, "/newapp-glyphtale-android", "/newapp-glyphtale"},
    {&Options::pushUrl, "/newapp-glyphtale-android", "/push-glyphtale"},
};

void setLinks(Options& options, bool isAndroid, const BuildSettings& settings) {
  for (const LinkPath& link : kLinkPaths) {
    // The host and path are joined with nothing between them, so the slash comes from the path.
    // The moreAppsLink row, for example, gives the host followed by "/more-apps/glyphtale" when
    // not on Android.
    options.*link.field = settings.linkHost + std::string(isAndroid ? link.android : link.other);
  }
  options.fbUrl = settings.socialHost + "/t71";
  options.fbImageUrl = settings.contentHost + "/t71.png";
  options.adUrl = settings.adUrl;
}

void setIdentifiers(Options& options, bool isAndroid, const BuildSettings& settings,
                    const EnvironmentLookup& environment) {
  const PlatformIds& ids = isAndroid ? settings.android : settings.other;
  options.instagramUsername = "tovrane_apps";
  options.appId = ids.appId;
  if (isAndroid) {
    options.rateLink = "market://details?id=" + ids.appId;
    options.appBundle = ids.appId;
    options.newAdmobID = ids.newAdmobBannerID;
  } else {
    options.rateLink =
        "itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/"
        "viewContentsUserReviews?type=Purple+Software&id=" +
        ids.appId;
    options.appBundle = settings.bundlePrefix + ".t71";
    options.newAdmobID = ids.admobPublisherId + "/X";
  }
  options.analyticsID = ids.analyticsID;
  options.gameAnalyticsKey = ids.gameAnalyticsKey;
  // The settings hold only the name of the variable. When the lookup finds nothing, the key is
  // made from an empty string.
  options.gameAnalyticsSecretKey =
      SecretText(environment(settings.gameAnalyticsSecretVariable).value_or(""));
  options.gameAnalyticsVersion = isAndroid ? "1.0.1" : "1.0";
  options.fbAppId = ids.fbAppId;
  options.vungleAppId = ids.vungleAppId;
  options.newAdmobBannerID = ids.newAdmobBannerID;
  options.newAdmobInterstitialID = ids.newAdmobInterstitialID;
  options.newAdmobInterstitialOnStartID = ids.newAdmobInterstitialOnStartID;
  options.pushAppId = ids.pushAppId;
  options.pushIDGameThrive = ids.pushIDGameThrive;

  options.fbAppID = settings.fbAppID;
  const auto fbSecret = environment(settings.fbAppSecretVariable);
  // The token has the form id|secret. An unset variable and an empty one both give an empty token,
  // so a token with an id but no secret after the bar is not built.
  options.fbAppToken = fbSecret && !fbSecret->empty()
                           ? SecretText(settings.fbAppID + "|" + *fbSecret)
                           : SecretText();
  options.fbAppNameSpace = "glyphtale";
  options.fbPageId = settings.fbPageId;
}

}  // namespace

std::optional<std::string> systemEnvironment(std::string_view name) {
  // getenv needs a terminated string, which a string_view does not promise, hence the temporary
  // copy. The result is copied too, because later changes to the environment may invalidate the
  // pointer.
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

void fillOptions(Options& options, BuildKind build, bool isAndroid, const BuildSettings& settings,
                 const EnvironmentLookup& environment) {
  options.releaseBuild = build == BuildKind::Release;
  loadGameSettings(options, isAndroid);
  setFonts(options, isAndroid);
  options.isPortraitRotation = true;
  options.iconsAlpha = 0.2;
  options.testDb = !options.releaseBuild;
  options.doesSuspend = true;
  options.showInterstitialOnQuestionNo = 4;
  options.tovraneID = options.releaseBuild ? "t71" : (isAndroid ? "t47" : "t33");
  setLinks(options, isAndroid, settings);
  setIdentifiers(options, isAndroid, settings, environment);
  // This has to follow setIdentifiers, which writes the platform's version number into the same
  // field and would otherwise overwrite "test".
  if (!options.releaseBuild) options.gameAnalyticsVersion = "test";
  options.neededSuspensionTime = options.releaseBuild ? 10.0 : 0.0;
}

}  // namespace glyphtale
