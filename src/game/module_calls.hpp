#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/display_object.hpp"

namespace glyphtale {

// Operations of modules that are not part of the game shell and not built yet: promotion,
// rating, the more-apps list and the get-more-hints menu. A module fills its slot when it loads;
// the game tests a slot before each call, and an empty slot does nothing.
struct ModuleCalls {
  std::function<void()> displayPromo{};
  std::function<void()> showPromoAlert{};
  std::function<void(int every)> offerRating{};
  // The list of the maker's apps under the main menu, at its own place; part of the menu.
  std::function<std::shared_ptr<platform::DisplayObject>()> createCarousel{};
  // The get-more-hints menu, opened from the main menu (`showBuyMenu`) or the top bar
  // (`showCoinsAlert`), with the source for its events.
  std::function<void(const std::string& source)> showBuyMenu{};
  std::function<void(const std::string& source)> showCoinsAlert{};
};

}  // namespace glyphtale
