#include "platform/runtime/runtime.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "platform/files/file_io.hpp"
#include "platform/files/file_names.hpp"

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
      files_(std::move(options.folders)),
      webWaitsRealTime_(options.webWaitsRealTime),
      timers_(clock_),
      transitions_(clock_),
      manager_(timers_, transitions_),
      textMeasurer_(std::make_shared<EstimatingTextMeasurer>()),
      imageProbe_(
          std::make_shared<FileImageProbe>([this](std::string_view name, BaseFolder folder) {
            return files_.pathFor(name, folder);
          })),
      stage_(options.contentWidth, options.contentHeight) {
  // The writable folders exist from the start, as they do on a device, without the temporaries
  // of a run that was killed mid-write.
  for (BaseFolder folder : {BaseFolder::Documents, BaseFolder::Temporary}) {
    std::error_code ignored;
    if (files_.root(folder).empty()) continue;
    std::filesystem::create_directories(files_.root(folder), ignored);
    removeLeftTemporaries(files_.root(folder));
  }
}

Runtime::~Runtime() = default;

void Runtime::step(double ms) {
  clock_.advance(ms);
  // Touches queued by handlers wait for the next step.
  for (const TouchInput& touch : std::exchange(touchQueue_, {})) stage_.dispatch(touch, nowMs());
  textInput_.deliverQueued();
  systemEvents_.deliverQueued();
  timers_.fireDue();
  transitions_.advance();
  const double budget = std::isfinite(ms) ? std::max(0.0, ms) : 0.0;
  pollers_.call(budget);
  // Last, so that a step with transfers in flight gives them the step's length in real time.
  web_.poll(webWaitsRealTime_ ? static_cast<int>(std::min(budget, 1000.0)) : 0);
}

RequestId Runtime::download(std::string_view url, std::string_view method, WebListener listener,
                            WebRequestOptions options, std::string_view filename,
                            BaseFolder folder) {
  std::optional<std::filesystem::path> path;
  if (isSafeFileName(filename) && folder != BaseFolder::Resource) {
    path = files_.pathFor(filename, folder);
  }
  // An empty destination makes the client refuse the download and report it like any failure.
  return web_.download(url, method, std::move(listener), std::move(options),
                       path.value_or(std::filesystem::path{}));
}

void Runtime::setTextMeasurer(std::shared_ptr<const TextMeasurer> measurer) {
  if (measurer) textMeasurer_ = std::move(measurer);
}

void Runtime::setImageProbe(std::shared_ptr<const ImageProbe> probe) {
  if (probe) imageProbe_ = std::move(probe);
}

}  // namespace glyphtale::platform
