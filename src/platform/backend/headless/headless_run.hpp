#pragma once

#include "platform/backend/engine.hpp"
#include "platform/backend/run_options.hpp"

namespace glyphtale::platform {

// Runs the app without a window: the engine on the manual clock with silent audio and recorded
// links, the scene built on it, then the script (if any). Screenshots are drawn at the emulated
// device's pixel size. Without --documents the documents live in a fresh temporary folder that
// goes with the run, also when the run stops on an error. Returns the process exit code: 0, or 1
// when the script fails or the run stops on an error.
int runHeadless(const RunOptions& options, const SceneFactory& makeScene);

}  // namespace glyphtale::platform
