#pragma once

#include <memory>

namespace glyphtale::platform {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One raw touch sample, as a backend, the script driver or a test queues it (content units).
struct TouchInput {
  TouchPhase phase = TouchPhase::Began;
  double x = 0.0;
  double y = 0.0;
  int id = 0;
};

// What a touch handler gets. Coordinates are content coordinates; xStart/yStart are where the
// touch began. `target` is the object whose handler is running.
struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  double x = 0.0;
  double y = 0.0;
  double xStart = 0.0;
  double yStart = 0.0;
  int id = 0;
  double timeMs = 0.0;
  std::shared_ptr<DisplayObject> target;
};

}  // namespace glyphtale::platform
