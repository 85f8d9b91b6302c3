#include "platform/runtime/runtime.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace glyphtale::platform {

namespace {

double systemSecondsNow() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : clock_(options.epochSeconds.value_or(systemSecondsNow())),
      random_(options.seed),
      timers_(clock_),
      transitions_(clock_),
      manager_(timers_, transitions_),
      textMeasurer_(std::make_shared<EstimatingTextMeasurer>()),
      imageProbe_(std::make_shared<FileImageProbe>(std::move(options.resolveFile))),
      stage_(options.contentWidth, options.contentHeight) {}

Runtime::~Runtime() = default;

void Runtime::step(double ms) {
  clock_.advance(ms);
  // Touches queued by handlers wait for the next step.
  for (const TouchInput& touch : std::exchange(touchQueue_, {})) stage_.dispatch(touch, nowMs());
  systemEvents_.deliverQueued();
  timers_.fireDue();
  transitions_.advance();
  const double budget = std::isfinite(ms) ? std::max(0.0, ms) : 0.0;
  pollers_.call(budget);
}

void Runtime::setTextMeasurer(std::shared_ptr<const TextMeasurer> measurer) {
  if (measurer) textMeasurer_ = std::move(measurer);
}

void Runtime::setImageProbe(std::shared_ptr<const ImageProbe> probe) {
  if (probe) imageProbe_ = std::move(probe);
}

}  // namespace glyphtale::platform
