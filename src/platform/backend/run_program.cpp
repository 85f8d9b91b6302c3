#include "platform/backend/run_program.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/backend/headless/headless_run.hpp"
#include "platform/backend/run_options.hpp"
#include "platform/backend/sdl/window_run.hpp"

namespace glyphtale::platform {

int runProgram(std::string_view programName, int argc, char** argv, const SceneFactory& scene) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  std::string error;
  const auto options = parseCommandLine(args, &error);
  if (!options) {
    std::fprintf(stderr, "%.*s: %s\n%s", static_cast<int>(programName.size()), programName.data(),
                 error.c_str(), usage().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(usage().c_str(), stdout);
    return 0;
  }
  return options->headless ? runHeadless(*options, scene) : runWindow(*options, scene);
}

}  // namespace glyphtale::platform
