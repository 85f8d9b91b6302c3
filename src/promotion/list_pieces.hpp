#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/display/color.hpp"
#include "platform/display/group.hpp"
#include "platform/display/text.hpp"
#include "promotion/app_list_context.hpp"

// Pieces that the rows of the carousel and the entries of the more-apps screen share.
namespace glyphtale {

// A text over a copy of itself, `offset` lower, in the shadow colour; the origin is the text's
// centre.
struct ShadowedText {
  std::string text{};
  std::string font{};
  double size = 12.0;
  platform::Color color{};
  platform::Color shadow{};
  double offset = 1.0;
};
std::shared_ptr<platform::Group> shadowedText(const UiContext& ui, const ShadowedText& settings);

// Scales an object down horizontally only, when it is wider than `maxWidth`.
void shrinkToWidth(platform::DisplayObject& object, double maxWidth);

// Where an app's icon goes in its holder and how it is fetched when no file has it.
struct IconSlot {
  double x = 0.0;
  double y = 0.0;
  double size = 64.0;            // a shipped or cached icon
  double downloadedSize = 70.0;  // an icon drawn when its download ends
  bool placeholder = false;      // "t_moreapps/empty.png" until the icon comes
  std::string debugCategory{};
  std::string errorEvent{};
  // Set: the holder also counts as gone once this says so (a screen closed within the step
  // that would take it off).
  std::function<bool()> isLive{};
};

// Puts the icon of `key` into `holder`; without a file, downloads the entry's `image`, and draws
// it (or the empty icon, when it does not load) only while the holder is still there.
void fillIcon(const AppListContext& context, const std::shared_ptr<platform::Group>& holder,
              const std::string& key, const nlohmann::json* entry, const IconSlot& slot);

inline constexpr const char* kEmptyIcon = "t_moreapps/empty.png";
inline constexpr double kIconFadeMs = 200.0;

}  // namespace glyphtale
