#pragma once

#include "platform/display/group.hpp"

namespace glyphtale {

// A menu overlay (the settings and the like, or the get-more-hints menu): a group that the top
// bar's close button closes. `close` removes it and clears what it set.
class OverlayScreen : public platform::Group {
 public:
  virtual void close() = 0;
};

}  // namespace glyphtale
