#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_scene.hpp"
#include "platform/backend/headless/headless_run.hpp"
#include "platform/backend/run_options.hpp"
#include "platform/backend/sdl/window_run.hpp"

int main(int argc, char** argv) {
  using namespace glyphtale::platform;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  std::string error;
  const auto options = parseCommandLine(args, &error);
  if (!options) {
    std::fprintf(stderr, "glyphtale: %s\n%s", error.c_str(), usage().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(usage().c_str(), stdout);
    return 0;
  }
  const SceneFactory scene = [](Engine& engine) {
    return glyphtale::makeAppScene(
        engine,
        GLYPHTALE_RELEASE_BUILD ? glyphtale::BuildKind::Release : glyphtale::BuildKind::Test);
  };
  return options->headless ? runHeadless(*options, scene) : runWindow(*options, scene);
}
