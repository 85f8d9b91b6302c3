#include "app/app_scene.hpp"
#include "platform/backend/run_program.hpp"

int main(int argc, char** argv) {
  return glyphtale::platform::runProgram("glyphtale", argc, argv, [](auto& engine) {
    return glyphtale::makeAppScene(engine, GLYPHTALE_RELEASE_BUILD ? glyphtale::BuildKind::Release
                                                                   : glyphtale::BuildKind::Test);
  });
}
