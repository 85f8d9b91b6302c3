/*
 * Appends a positive badge count in brackets: "Glyphtale" with 3 gives "Glyphtale (3)".
 */
#include "platform/native/window_title.hpp"

namespace glyphtale::platform {

std::string windowTitle(std::string_view name, int badge) {
  std::string title(name);
  if (badge > 0) title += " (" + std::to_string(badge) + ")";
  return title;
}

}  // namespace glyphtale::platform
