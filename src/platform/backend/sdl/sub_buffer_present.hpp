#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

namespace glyphtale::platform {

// Shows parts of an OpenGL window's back buffer on screen without swapping it
// (GLX_MESA_copy_sub_buffer): the back buffer keeps what was drawn, so a frame draws only what
// changed, and only those pixels go to the display. Not there without X11, OpenGL or the
// extension; the window then presents as usual.
class SubBufferPresenter {
 public:
  static std::unique_ptr<SubBufferPresenter> open(SDL_Window* window, SDL_Renderer* renderer);

  // Puts the rectangles of the renderer's output (top-left origin) on screen.
  void present(const std::vector<SDL_Rect>& rects);

 private:
  using CopyFn = void (*)(void* display, unsigned long drawable, int x, int y, int w, int h);
  SubBufferPresenter(SDL_Renderer* renderer, void* display, unsigned long drawable, CopyFn copy)
      : renderer_(renderer), display_(display), drawable_(drawable), copy_(copy) {}

  SDL_Renderer* renderer_;
  void* display_;
  unsigned long drawable_;
  CopyFn copy_;
};

}  // namespace glyphtale::platform
