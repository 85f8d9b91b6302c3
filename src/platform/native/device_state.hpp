#pragma once

namespace glyphtale::platform {

// What the app asks of the phone's system UI. The desktop has none of it, so it is only kept,
// for tests and scripts to read.
struct DeviceState {
  int badge = 0;            // the app icon's badge number
  bool idleTimerOn = true;  // false: the screen must not dim or lock
  bool statusBarHidden = false;
};

}  // namespace glyphtale::platform
