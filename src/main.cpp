/*
 * Starts the program by handing runProgram a callback that builds the app scene, and returns its
 * result as the exit code. The build switch chooses between a release scene without developer tool
 * calls and a test scene with them; both read the launch notification from the run options.
 */
#include "app/app_scene.hpp"
#include "app/dev_tools_run.hpp"
#include "platform/backend/run_program.hpp"

int main(int argc, char** argv) {
#if GLYPHTALE_RELEASE_BUILD
  return glyphtale::platform::runProgram(
      "glyphtale", argc, argv,
      [](glyphtale::platform::Engine& engine, const glyphtale::platform::RunOptions& options) {
        return glyphtale::makeAppScene(engine, glyphtale::BuildKind::Release, {},
                                       glyphtale::launchNotificationOf(options));
      },
      {.options = {glyphtale::launchNotificationOption()}});
#else
  // A test build: the developer tools' options join the command line.
  glyphtale::platform::ProgramExtras extras = glyphtale::devToolsCommandLine();
  // The option has to be in the extras before runProgram gets them, since the callback looks for
  // the launch notification in the parsed options.
  extras.options.push_back(glyphtale::launchNotificationOption());
  return glyphtale::platform::runProgram(
      "glyphtale", argc, argv,
      [](glyphtale::platform::Engine& engine, const glyphtale::platform::RunOptions& options) {
        return glyphtale::makeAppScene(engine, glyphtale::BuildKind::Test,
                                       glyphtale::devToolCalls(options),
                                       glyphtale::launchNotificationOf(options));
      },
      extras);
#endif
}
