#pragma once

#include <functional>
#include <memory>

#include "ads/admob_ads.hpp"
#include "ads/video_outcome.hpp"
#include "foundation/loader.hpp"
#include "foundation/pop_buttons.hpp"
#include "foundation/status_toast.hpp"
#include "foundation/ui_context.hpp"
#include "platform/runtime/timers.hpp"
#include "platform/services/ads_service.hpp"

namespace glyphtale {

// What the rewarded-video module works with. The banner module is looked up at each call, since
// the game starts it after this module has loaded.
struct VungleVideoContext {
  const UiContext* ui = nullptr;
  platform::AdsService* ads = nullptr;
  Loader* loader = nullptr;
  StatusToast* statusToast = nullptr;
  std::function<AdmobAds*()> admob{};
};

// The rewarded videos of the "vungle" provider. Two ways in: `showVungleAd`, a bare start whose
// caller shows its own waiting sign, and `triggerVungle`, which shows the busy overlay with a
// cancel button. Each video reports its outcome once; a video that is still being fetched is asked
// for again each second, a bounded number of times.
class VungleVideo {
 public:
  static constexpr const char* kProvider = "vungle";
  static constexpr double kRetryMs = 1000.0;
  // A video still not there after this many repeats counts as failed.
  static constexpr int kMaxRetries = 30;

  // Starts the provider and makes it the current one.
  explicit VungleVideo(VungleVideoContext context);
  ~VungleVideo();
  VungleVideo(const VungleVideo&) = delete;
  VungleVideo& operator=(const VungleVideo&) = delete;

  void showVungleAd(VideoOutcome outcome);
  // Without `silent`, the busy overlay "loading_video" and the cancel button show meanwhile.
  void triggerVungle(VideoOutcome outcome, bool silent = false);
  // The cancel button's action: the wait ends, and the video counts as failed.
  void cancel();

  bool wasCancelled() const { return wasCancelled_; }
  // The cancel button while it shows.
  std::shared_ptr<BoxButton> cancelButton() const { return cancelButton_.lock(); }
  // Repeats asked for the pending video so far.
  int retries() const { return retries_; }

 private:
  enum class Entry { Show, Trigger };

  void listener(const platform::AdsEvent& event);
  // Starts the provider again with this module's listener.
  void initProvider();
  void showAgain();
  void requestVideo();
  void hideWaiting();
  void replaceOutcome(VideoOutcome outcome);
  void reportWatched();
  void reportFailed();

  VungleVideoContext context_;
  Entry entry_ = Entry::Show;
  VideoOutcome outcome_{};
  bool wasCancelled_ = false;
  int retries_ = 0;
  platform::TimerHandle retry_{};
  std::weak_ptr<BoxButton> cancelButton_{};
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace glyphtale
