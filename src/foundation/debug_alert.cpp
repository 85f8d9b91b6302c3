/*
 * Wraps a text in a native alert with fixed title and button.
 */
#include "foundation/debug_alert.hpp"

#include <string>

namespace glyphtale {

void debugAlert(platform::Alerts& alerts, std::string_view text) {
  alerts.show("Debug", std::string(text), {"OK"});
}

}  // namespace glyphtale
