#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/anim/transitions.hpp"
#include "platform/display/image_probe.hpp"
#include "platform/display/screen_capture.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/text_measurer.hpp"
#include "platform/display/touch_event.hpp"
#include "platform/files/base_folder.hpp"
#include "platform/files/files.hpp"
#include "platform/net/web_client.hpp"
#include "platform/runtime/listener_list.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/system_events.hpp"
#include "platform/runtime/text_input.hpp"
#include "platform/runtime/timer_transition_manager.hpp"
#include "platform/runtime/timers.hpp"
#include "platform/time/clock.hpp"

namespace glyphtale::platform {

struct RuntimeOptions {
  std::optional<double> epochSeconds{};  // wall clock at start; unset: the system's clock now
  double contentWidth = 320.0;
  double contentHeight = 568.0;
  std::uint32_t seed = std::mt19937::default_seed;
  // Where the resource, documents and temporary folders lie; a folder left empty has no files.
  FolderRoots folders{};
  // Whether a step with web transfers in flight waits for them in real time (the manual clock
  // of tests and scripts). A window's frames are paced by the display and never wait.
  bool webWaitsRealTime = true;
};

// Called at the end of every step with the step's length, e.g. to let web transfers progress.
using Poller = std::function<void(double budgetMs)>;
using PollerId = ListenerList<void(double)>::Id;

// The engine of one run: time, randomness, the display tree and everything that a step drives.
// Nothing happens between steps; step(ms) runs, on the calling thread and in this order:
// the clock moves on, queued touches are dispatched, queued typing goes to the focused text box,
// queued system events are delivered, due timers fire, transitions advance, the pollers run, and
// finished web requests are reported.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  void step(double ms);

  double nowMs() const { return clock_.nowMs(); }
  double wallSeconds() const { return clock_.wallSeconds(); }
  const Clock& clock() const { return clock_; }

  Random& random() { return random_; }
  void seed(std::uint32_t seed) { random_.seed(seed); }
  int randomInt(int lo, int hi) { return random_.randomInt(lo, hi); }
  double random01() { return random_.random01(); }

  Stage& stage() { return stage_; }
  const std::shared_ptr<Group>& root() const { return stage_.root(); }
  Timers& timers() { return timers_; }
  Transitions& transitions() { return transitions_; }
  TimerTransitionManager& timerTransitionManager() { return manager_; }
  SystemEvents& systemEvents() { return systemEvents_; }

  void queueTouch(const TouchInput& touch) { touchQueue_.push_back(touch); }
  void queueSystemEvent(SystemEvent event) { systemEvents_.queue(std::move(event)); }
  TextInput& textInput() { return textInput_; }
  void queueTextInput(TextInputEvent event) { textInput_.queue(std::move(event)); }

  Files& files() { return files_; }
  const Files& files() const { return files_; }
  WebClient& web() { return web_; }

  // Web requests run during steps: their listeners are called from a step, after the timers and
  // transitions of that step.
  RequestId request(std::string_view url, std::string_view method, WebListener listener,
                    WebRequestOptions options = {}) {
    return web_.request(url, method, std::move(listener), std::move(options));
  }
  // Downloads into `filename` of a writable folder. A name that is not a safe file name (no
  // separators, no "..") starts nothing and reports an error at the next step.
  RequestId download(std::string_view url, std::string_view method, WebListener listener,
                     WebRequestOptions options, std::string_view filename, BaseFolder folder);

  PollerId addPoller(Poller poller) { return pollers_.add(std::move(poller)); }
  bool removePoller(PollerId id) { return pollers_.remove(id); }

  const std::shared_ptr<const TextMeasurer>& textMeasurer() const { return textMeasurer_; }
  // Texts made afterwards measure with it.
  void setTextMeasurer(std::shared_ptr<const TextMeasurer> measurer);
  const ImageProbe& imageProbe() const { return *imageProbe_; }
  void setImageProbe(std::shared_ptr<const ImageProbe> probe);
  // nullptr until a backend that draws installs one.
  ScreenCapture* screenCapture() const { return screenCapture_.get(); }
  void setScreenCapture(std::shared_ptr<ScreenCapture> capture) {
    screenCapture_ = std::move(capture);
  }

 private:
  Clock clock_;
  Random random_;
  Files files_;
  WebClient web_;
  bool webWaitsRealTime_;
  Timers timers_;
  Transitions transitions_;
  TimerTransitionManager manager_;
  SystemEvents systemEvents_;
  TextInput textInput_;
  std::shared_ptr<const TextMeasurer> textMeasurer_;
  std::shared_ptr<const ImageProbe> imageProbe_;
  std::shared_ptr<ScreenCapture> screenCapture_;
  std::vector<TouchInput> touchQueue_;
  ListenerList<void(double)> pollers_;
  // Last: the tree goes first, while the schedulers that hold weak handles on it still exist.
  Stage stage_;
};

}  // namespace glyphtale::platform
