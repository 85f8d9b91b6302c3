#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/group.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/services/ads_service.hpp"

namespace glyphtale::platform {

// How the desktop house ads behave.
struct DesktopAdsSettings {
  // The chance (0..1) that a load is filled.
  double fillRate = 1.0;
  // How long a load takes before it is filled or fails.
  double loadDelayMs = 1000.0;
  // How long an interstitial stands before it can be closed.
  double closableAfterMs = 3000.0;
  // How long a video counts down before the player can close it.
  double videoLengthMs = 5000.0;
  // Providers whose interstitials are videos.
  std::string videoProvider = "vungle";
  // The provider that says whether a load found an ad as adReceived / adNotReceived.
  std::string receivedProvider = "revmob";
  // The provider that reports asking for an interstitial and taps on it, for its delegate.
  std::string delegateProvider = "chartboost";
  std::string font{};
  // The player's text for a key of the house ads ("housead_banner", "housead_card",
  // "housead_video", "housead_tag"), asked at each show so that it follows the language in
  // force; unset, or an empty answer: English.
  std::function<std::string(std::string_view key)> text{};
};

// The ads service on the desktop: house ads drawn by the service itself, above the game. A
// banner is a strip whose bottom edge lies on the requested line (kept on screen); there is one
// at a time, and a new one replaces it whichever provider showed it. An interstitial is a
// full-screen card with a close button that appears after a few seconds; a video is a card that
// counts down and can be closed only then, which is when it reports the end. Every load takes
// the load delay and is filled at the fill rate; events arrive by timer, in a later step.
class DesktopAds : public AdsService {
 public:
  static constexpr double kBannerHeight = 50.0;

  DesktopAds(Runtime& runtime, DesktopAdsSettings settings = {});
  ~DesktopAds() override;
  DesktopAds(const DesktopAds&) = delete;
  DesktopAds& operator=(const DesktopAds&) = delete;

  void init(std::string_view provider, std::string_view id, AdsListener listener) override;
  void setCurrentProvider(std::string_view provider) override { current_ = provider; }
  std::string currentProvider() const override { return current_; }

  void show(std::string_view adType, const AdRequest& request) override;
  void hide() override;
  void reshapeBanner(double up, double heightScale) override;
  void load(std::string_view adType, const AdRequest& request) override;
  bool isLoaded(std::string_view adType) const override;

  // What the service shows now, for scripts and tests: the banner strip and the open card.
  std::shared_ptr<Group> banner() const { return banner_; }
  std::shared_ptr<Group> card() const { return card_; }

 private:
  // Failed: a video load that found nothing, which the next show reports.
  enum class Fill { None, Loading, Loaded, Failed };

  struct Provider {
    AdsListener listener{};
    Fill interstitial = Fill::None;
    // A show asked for while the interstitial was still loading.
    bool showWhenLoaded = false;
  };

  bool isVideo(std::string_view provider) const { return provider == settings_.videoProvider; }
  // How the provider reports a load that found an ad, or none.
  AdsEventPhase filledPhase(std::string_view provider, bool filled) const;
  std::string say(std::string_view key, std::string_view english) const;
  Provider* currentOne();
  void post(AdsEvent event, double delayMs = 0.0);
  void loadInterstitial(const std::string& provider);
  void showBanner(const std::string& provider, double line);
  // Takes down the banner strip, or its load, whichever provider it is of.
  void dropBanner();
  void showInterstitial(const std::string& provider);
  void showVideo(const std::string& provider);
  // The card's close button, which shows (and so takes touches) only after `afterMs`.
  void addCloseButton(const std::shared_ptr<Group>& card, double afterMs,
                      std::function<void()> closed);
  // A tap on the card's plate goes to `onPlate`, when it is given.
  std::shared_ptr<Group> openCard(std::string_view title, std::string_view text,
                                  TouchHandler onPlate = {});
  void closeCard();
  std::shared_ptr<Group> onTop();

  Runtime& runtime_;
  DesktopAdsSettings settings_;
  std::string current_{};
  std::map<std::string, Provider, std::less<>> providers_;
  // Everything the service draws, and the owner of its timers: once it is removed they stop.
  std::shared_ptr<Group> layer_;
  std::shared_ptr<Group> banner_;
  std::string bannerProvider_{};
  TimerHandle bannerLoad_{};
  std::shared_ptr<Group> card_;
};

}  // namespace glyphtale::platform
