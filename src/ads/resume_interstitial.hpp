#pragma once

namespace glyphtale {

// The interstitial shown on a return to the app, as the app's lifecycle sees it.
class ResumeInterstitial {
 public:
  virtual ~ResumeInterstitial() = default;
  // True while it is up: the resume actions are skipped.
  virtual bool isSuspensionAds() const = 0;
  virtual void showInterstitialOnResume() = 0;
};

}  // namespace glyphtale
