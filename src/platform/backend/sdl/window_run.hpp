#pragma once

#include <SDL.h>

#include <functional>

#include "platform/backend/engine.hpp"
#include "platform/backend/run_options.hpp"

namespace glyphtale::platform {

// Test hooks of a window run; the command line sets none.
struct WindowHooks {
  // Called after each presented frame; returning false ends the run.
  std::function<bool(SDL_Window*)> afterPresent{};
};

// Runs the app in a resizable window with the content area stretched over it, at the display's
// refresh rate (vsync; 60 frames a second without it), with real sound and links. Returns the
// process exit code.
int runWindow(const RunOptions& options, const SceneFactory& makeScene, WindowHooks hooks = {});

}  // namespace glyphtale::platform
