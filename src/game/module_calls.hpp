#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/display/display_object.hpp"

namespace glyphtale {

// Operations of modules that are not part of the game shell and not built yet: promotion,
// rating, the more-apps list, the get-more-hints menu, the rewarded video and the social network. A
// module fills its slot when it loads; the game tests a slot before each call, and an empty slot
// does nothing.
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
  // Starts a rewarded video; it ends in `vungleCallbackFunc` or `vungleFailFunc` of `options`.
  std::function<void()> showVungleAd{};
  // The social network: whether the player is logged in, and the posts of a win.
  std::function<bool()> logged{};
  std::function<void(int score)> postScore{};
  std::function<void(const std::string& action, const std::map<std::string, std::string>& params)>
      postStory{};
};

}  // namespace glyphtale
