/*
 * Turns a program's arguments into one run and its exit code. Bad arguments end it with 2 and help
 * with 0; then the program's own command may end it, and only when that gives no code does a
 * window or headless run start.
 */
#include "platform/backend/run_program.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/backend/headless/headless_run.hpp"
#include "platform/backend/sdl/window_run.hpp"

namespace glyphtale::platform {

int runProgram(std::string_view programName, int argc, char** argv, const SceneFactory& scene) {
  return runProgram(programName, argc, argv,
                    [&scene](Engine& engine, const RunOptions&) { return scene(engine); }, {});
}

int runProgram(std::string_view programName, int argc, char** argv,
               const ProgramSceneFactory& scene, const ProgramExtras& extras) {
  // Skips the program's name, so argc must be at least 1. The views point into argv.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  std::string error;
  const auto options = parseCommandLine(args, &error, extras.options);
  if (!options) {
    std::fprintf(stderr, "%.*s: %s\n%s", static_cast<int>(programName.size()), programName.data(),
                 error.c_str(), usage(extras.options).c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(usage(extras.options).c_str(), stdout);
    return 0;
  }
  if (extras.command) {
    if (const auto code = extras.command(*options)) return *code;
  }
  // Borrows scene and options, so it must not be kept past this call.
  const SceneFactory bound = [&](Engine& engine) { return scene(engine, *options); };
  return options->headless ? runHeadless(*options, bound) : runWindow(*options, bound);
}

}  // namespace glyphtale::platform
