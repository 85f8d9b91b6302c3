#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace glyphtale::platform {

// Keeps the SDL subsystems a backend uses, and SDL_ttf, initialised while it lives. SDL counts
// both, so a window and a headless canvas may hold one each.
class SdlLibrary {
 public:
  // `subsystems` are SDL_INIT_* flags; 0 is enough for drawing into surfaces. nullptr (and the
  // reason in `error`) when something cannot start.
  static std::unique_ptr<SdlLibrary> open(Uint32 subsystems, std::string* error = nullptr);
  ~SdlLibrary();
  SdlLibrary(const SdlLibrary&) = delete;
  SdlLibrary& operator=(const SdlLibrary&) = delete;

 private:
  explicit SdlLibrary(Uint32 subsystems) : subsystems_(subsystems) {}
  Uint32 subsystems_;
};

}  // namespace glyphtale::platform
