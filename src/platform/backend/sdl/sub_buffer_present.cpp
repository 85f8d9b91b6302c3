/*
 * Puts chosen rectangles of an OpenGL back buffer on screen through a GLX call found at run time.
 * open() checks in turn the renderer, the window system, the function pointers and the extension
 * list, and returns null at the first that fails. present() then relies on the display, drawable
 * and function that open() stored.
 */
#include "platform/backend/sdl/sub_buffer_present.hpp"

#include <SDL_syswm.h>

#include <cstring>
#include <string_view>

namespace glyphtale::platform {

namespace {

using ExtensionsFn = const char* (*)(void* display, int screen);

bool hasWord(std::string_view list, std::string_view word) {
  for (std::size_t at = list.find(word); at != std::string_view::npos;
       at = list.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    // Counts only whole words, so a longer extension name that merely contains the word does not
    // match and the search goes on.
    if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<SubBufferPresenter> SubBufferPresenter::open(SDL_Window* window,
                                                             SDL_Renderer* renderer) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0) {
    return nullptr;
  }
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (SDL_GetWindowWMInfo(window, &wm) != SDL_TRUE || wm.subsystem != SDL_SYSWM_X11) {
    return nullptr;
  }
  // Looked up at run time, as the renderer found GL: the game does not link it.
  const auto extensions =
      reinterpret_cast<ExtensionsFn>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const auto copy = reinterpret_cast<CopyFn>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (extensions == nullptr || copy == nullptr) return nullptr;
  void* display = wm.info.x11.display;
  const char* list = extensions(display, DefaultScreen(wm.info.x11.display));
  // A non-null function address does not prove support, as GLX may return one for functions the
  // display lacks; the extension list decides.
  if (list == nullptr || !hasWord(list, "GLX_MESA_copy_sub_buffer")) return nullptr;
  return std::unique_ptr<SubBufferPresenter>(
      new SubBufferPresenter(renderer, display, wm.info.x11.window, copy));
#else
  (void)window;
  (void)renderer;
  return nullptr;
#endif
}

void SubBufferPresenter::present(const std::vector<SDL_Rect>& rects) {
  // The renderer's queued drawing first; the copy flushes GL itself.
  SDL_RenderFlush(renderer_);
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // GL counts y from the bottom edge: with h 600, a rectangle at y 10 and 50 high is copied from y
  // 540.
  for (const SDL_Rect& r : rects) copy_(display_, drawable_, r.x, h - r.y - r.h, r.w, r.h);
}

}  // namespace glyphtale::platform
