#pragma once

#include <SDL.h>

#include <functional>

#include "platform/backend/engine.hpp"
#include "platform/backend/run_options.hpp"

namespace glyphtale::platform {

// Test hooks of a window run; the command line sets none.
struct WindowHooks {
  // Called after each frame, with whether it was drawn and presented (a frame that would show
  // what the last one showed is not); returning false ends the run.
  std::function<bool(SDL_Window*, bool presented)> afterFrame{};
  // Called once the launch picture shows, before the app is made.
  std::function<void(SDL_Window*)> launchShown{};
};

// Runs the app in a resizable window with the content area stretched over it, 60 steps a second,
// with real sound and links. A frame is drawn and presented only when it shows something new;
// the loop waits for events between frames. Returns the process exit code.
int runWindow(const RunOptions& options, const SceneFactory& makeScene, WindowHooks hooks = {});

}  // namespace glyphtale::platform
