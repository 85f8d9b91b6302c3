#pragma once

#include <memory>

#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/native/device_state.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale {

// What the game script makes before the include step: the time it began, the background and the
// display layers, each above the one before. They live for the whole run.
struct GameLayers {
  double startedAtSeconds = 0.0;  // whole seconds
  std::shared_ptr<platform::Image> background{};
  std::shared_ptr<platform::Group> cg{};  // the warm-up images
  std::shared_ptr<platform::Group> sg{};  // the main group and the open overlays
  std::shared_ptr<platform::Group> pg{};  // the get-more-hints menu
  std::shared_ptr<platform::Group> tg{};  // the top bar
};

// The first steps of the game script: the screen stays lit while the game runs, the start time
// is noted, the background picture fills the content area, and the layers are made.
GameLayers createGameLayers(platform::Runtime& runtime, platform::DeviceState& device);

}  // namespace glyphtale
