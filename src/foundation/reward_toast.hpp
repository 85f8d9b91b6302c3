#pragma once

#include <optional>
#include <string_view>

#include "foundation/options.hpp"
#include "foundation/screen_metrics.hpp"
#include "foundation/texts.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale {

// The toast that shows a reward just received: the item's picture, the amount and a caption,
// above every layer. Each call makes its own toast, which fades in, stays and removes itself.
class RewardToast {
 public:
  static constexpr double kFadeMs = 600.0;
  static constexpr double kFadeOutAtMs = 2000.0;

  RewardToast(platform::Runtime& runtime, const Texts& lang, const Options& options,
              const ScreenMetrics& metrics);

  // The type "reveal", "bomb" or another item ("coins"); an empty type is "reveal".
  void showPurchasePopup(std::string_view type = "reveal",
                         std::optional<int> amount = std::nullopt) const;

 private:
  platform::Runtime* runtime_;
  const Texts* lang_;
  const Options* options_;
  const ScreenMetrics* metrics_;
};

}  // namespace glyphtale
