#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/menu_buttons.hpp"
#include "platform/display/group.hpp"

namespace glyphtale {

struct GameContext;

struct CompletedGroupSettings {
  std::string category = "arcade";
  // Steps the category container on after a reset.
  std::function<void()> nextQuestion{};
};

// The screen after the last puzzle of a category: a headline, a text, and the buttons that start
// the category again or open the maker's other apps.
class CompletedGroup : public platform::Group {
 public:
  std::shared_ptr<NiceBtn> resetButton{};
  std::shared_ptr<NiceBtn> moreAppsButton{};
};

// `newCompletedGroup`: plays the final sound, reports the completion and keeps it in the save
// store, and builds the screen.
std::shared_ptr<CompletedGroup> newCompletedGroup(GameContext& ctx,
                                                  CompletedGroupSettings settings = {});

}  // namespace glyphtale
