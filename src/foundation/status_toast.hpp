#pragma once

#include <optional>
#include <string_view>

#include "foundation/ui_context.hpp"
#include "platform/display/group.hpp"

namespace glyphtale {

// The status toast: a short boxed message that fades in, stays a moment and fades out. At most
// one is up (`status`); a new one replaces it at once, and a touch on it takes it
// away while the touch goes on to what lies below.
class StatusToast {
 public:
  static constexpr double kFadeMs = 500.0;

  explicit StatusToast(const UiContext& ui) : ui_(ui) {}
  ~StatusToast();
  StatusToast(const StatusToast&) = delete;
  StatusToast& operator=(const StatusToast&) = delete;

  // Centred at x, y (default the screen's centre) for `timeMs` between the fades. False, with
  // nothing shown, for an empty text.
  bool showStatus(std::string_view text, std::optional<double> x = std::nullopt,
                  std::optional<double> y = std::nullopt, double timeMs = 2500.0);
  // The toast that is up, if any.
  std::shared_ptr<platform::DisplayObject> status() const { return status_.lock(); }

 private:
  void removeShown();

  UiContext ui_;
  std::weak_ptr<platform::DisplayObject> status_{};
};

}  // namespace glyphtale
