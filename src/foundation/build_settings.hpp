#pragma once

#include <optional>
#include <string>

namespace glyphtale {

// The identifiers of the app on one platform's services. The defaults have the form the
// services give them; a real build replaces them.
struct PlatformIds {
  std::string appId{};
  std::string analyticsID{};
  std::string gameAnalyticsKey{};
  std::string fbAppId{};
  std::string vungleAppId{};
  std::string admobPublisherId{};
  std::string newAdmobBannerID{};
  std::string newAdmobInterstitialID{};
  std::optional<std::string> newAdmobInterstitialOnStartID{};
  std::optional<std::string> pushAppId{};
  std::optional<std::string> pushIDGameThrive{};
};

// The ad servers that the mediation's adapters ask, and their test ids.
struct MediationServers {
  std::string admobServer = "https://mads.admob-ads.example";
  // Pages of the ad server's own hosts load in the web popup; others open outside.
  std::string admobAdServices = "https://adservices.admob-ads.example";
  std::string admobTestPublisherId = "b4e19c07a3f52d8";
  std::string inmobiLive = "https://ads.inmobi-ads.example/showad.asm";
  std::string inmobiSandbox = "https://sandbox.inmobi-ads.example/showad.asm";
  std::string inmobiTestSiteId = "7f3c2a9e41b0d58c6e2f9a14b3d70c85";
};

// Hosts, identifiers and where the secrets come from: the settings of a build that `options`
// is filled from. Secrets have no value here; they are read from the environment at start.
struct BuildSettings {
  std::string linkHost = "https://link.tovrane.example";
  std::string socialHost = "https://social.tovrane.example";
  std::string contentHost = "https://content.tovrane.example";
  // The social network's host: its login page, graph service and dialogs.
  std::string socialNetworkHost = "https://social-network.example";
  // The maker's web address, the default link of social posts and shared messages.
  std::string makerWebAddress = "https://www.tovrane.example";
  std::string bundlePrefix = "com.tovrane";
  // The push service's host; empty: the desktop has no push service to register with.
  std::string pushHost{};

  PlatformIds android{
      .appId = "com.tovrane.glyphtale",
      .analyticsID = "1OYG8J5BERUN11V1TVWA",
      .gameAnalyticsKey = "e67314913dae9146b65f0943b84268de",
      .fbAppId = "1466653407438912",
      .vungleAppId = "96de4b58413f42202e7ad931",
      .admobPublisherId = "ca-app-pub-3075634750940305",
      .newAdmobBannerID = "ca-app-pub-3075634750940305/2857680075",
      .newAdmobInterstitialID = "ca-app-pub-3075634750940305/3382783259",
      .newAdmobInterstitialOnStartID = "ca-app-pub-3075634750940305/9619696890",
      .pushAppId = "29221-97F7B",
      .pushIDGameThrive = std::nullopt,
  };
  PlatformIds other{
      .appId = "939463418",
      .analyticsID = "OJFF7DIAU7DQ5II37PYA",
      .gameAnalyticsKey = "1a7e3c8a4d282b7be8c2a97f8ffc27ca",
      .fbAppId = "129394685425651",
      .vungleAppId = "5d4f9dc0093a0f151a34e6f9",
      .admobPublisherId = "ca-app-pub-2716417918875892",
      .newAdmobBannerID = "ca-app-pub-2716417918875892/4585455082",
      .newAdmobInterstitialID = "ca-app-pub-2716417918875892/1513764104",
      .newAdmobInterstitialOnStartID = std::nullopt,
      .pushAppId = std::nullopt,
      .pushIDGameThrive = "1ddc859d-2fc7-4ebc-a5a0-57875d6e63bc",
  };
  std::string fbAppID = "113673561256114";
  std::string fbPageId = "182531156662364";

  // Environment variables that hold the secrets.
  std::string gameAnalyticsSecretVariable = "GLYPHTALE_GAME_ANALYTICS_SECRET";
  std::string fbAppSecretVariable = "GLYPHTALE_FB_APP_SECRET";
  // The ad mediation's configuration document; empty: the run has no mediation.
  std::string adUrl{};
  MediationServers mediation{};

  // Where the analytics services post their events; empty: they only keep them on the device.
  std::string analyticsCollectorUrl = "";
};

}  // namespace glyphtale
