#pragma once

#include <functional>
#include <memory>

#include "foundation/ui_context.hpp"
#include "platform/display/group.hpp"
#include "promotion/promo_entries.hpp"

namespace glyphtale {

struct PromoViewSettings {
  PromoEntry entry{};
  // Whether a puzzle is in front, where the full-screen style leaves the banner its room.
  bool puzzleInFront = false;
  // A tap on the picture, and a press of the close button (or a tap on the popup's backdrop).
  std::function<void()> onTap{};
  std::function<void()> onClose{};
};

// Builds the promo picture "p.png" of the documents folder in the entry's style, above everything
// else, with its close button (under a count-down plate for the lock time) and its entrance.
class PromoView {
 public:
  static constexpr const char* kPicture = "p.png";
  static constexpr double kEntranceMs = 600.0;
  static constexpr double kCloseSize = 40.0;

  static std::shared_ptr<platform::Group> build(const UiContext& ui, PromoViewSettings settings);
};

}  // namespace glyphtale
