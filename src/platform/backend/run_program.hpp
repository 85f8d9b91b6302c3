#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/backend/engine.hpp"
#include "platform/backend/run_options.hpp"

namespace glyphtale::platform {

// What a program adds to the engine's command line.
struct ProgramExtras {
  // Its own options, listed by --help and kept in RunOptions::programOptions.
  std::vector<ProgramOption> options{};
  // Runs first: an exit code ends the program there, before any window or headless run.
  std::function<std::optional<int>(const RunOptions&)> command{};
};
using ProgramSceneFactory = std::function<std::unique_ptr<Scene>(Engine&, const RunOptions&)>;

// The whole of a program's main: reads the command line, then shows the scene in a window or
// plays it headless. Returns the exit code (2 for a command line that makes no sense).
int runProgram(std::string_view programName, int argc, char** argv, const SceneFactory& scene);
int runProgram(std::string_view programName, int argc, char** argv,
               const ProgramSceneFactory& scene, const ProgramExtras& extras);

}  // namespace glyphtale::platform
