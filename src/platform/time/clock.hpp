#pragma once

#include <cstdint>

namespace glyphtale::platform {

// The one clock of a run: advanced only by Runtime::step, so tests and the headless driver own
// time completely. It never runs backwards.
class Clock {
 public:
  explicit Clock(double epochSeconds = 0.0) : epochSeconds_(epochSeconds) {}

  // Negative or non-finite steps are ignored: time away must never shrink.
  void advance(double ms);

  // Milliseconds since the run started.
  double nowMs() const { return nowMs_; }
  // Wall-clock seconds since the Unix epoch, moving with nowMs.
  double wallSeconds() const { return epochSeconds_ + nowMs_ / 1000.0; }

 private:
  double epochSeconds_;
  double nowMs_ = 0.0;
};

}  // namespace glyphtale::platform
