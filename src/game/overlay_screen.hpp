#pragma once

#include "game/screens/screen.hpp"

namespace glyphtale {

// A menu overlay (the settings and the like, or the get-more-hints menu): a screen pushed over the
// base screen, which the top bar's close button closes. `close` takes it off the stack and clears
// what it set.
class OverlayScreen : public Screen {
 public:
  using Screen::Screen;
  virtual void close() = 0;
};

}  // namespace glyphtale
