/*
 * Starts the requested SDL subsystems, then SDL_ttf, and stops them in reverse order on
 * destruction.
 */
#include "platform/backend/sdl/sdl_library.hpp"

#include <SDL_ttf.h>

namespace glyphtale::platform {

std::unique_ptr<SdlLibrary> SdlLibrary::open(Uint32 subsystems, std::string* error) {
  if (subsystems != 0 && SDL_InitSubSystem(subsystems) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  if (TTF_Init() != 0) {
    if (error) *error = TTF_GetError();
    // No object exists yet whose destructor would do this, so the subsystems started above are
    // released here.
    if (subsystems != 0) SDL_QuitSubSystem(subsystems);
    return nullptr;
  }
  return std::unique_ptr<SdlLibrary>(new SdlLibrary(subsystems));
}

SdlLibrary::~SdlLibrary() {
  TTF_Quit();
  if (subsystems_ != 0) SDL_QuitSubSystem(subsystems_);
}

}  // namespace glyphtale::platform
