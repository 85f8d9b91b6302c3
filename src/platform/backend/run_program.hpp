#pragma once

#include <string_view>

#include "platform/backend/engine.hpp"

namespace glyphtale::platform {

// The whole of a program's main: reads the command line, then shows the scene in a window or
// plays it headless. Returns the exit code (2 for a command line that makes no sense).
int runProgram(std::string_view programName, int argc, char** argv, const SceneFactory& scene);

}  // namespace glyphtale::platform
