#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/transition_step.hpp"
#include "platform/anim/transitions.hpp"
#include "platform/runtime/timers.hpp"

namespace glyphtale::platform {

// Starts timers and transitions on the runtime's schedulers and remembers them, so that a screen
// change can drop all of them at once. What was started on the schedulers directly is left alone.
class TimerTransitionManager {
 public:
  TimerTransitionManager(Timers& timers, Transitions& transitions)
      : timers_(timers), transitions_(transitions) {}
  TimerTransitionManager(const TimerTransitionManager&) = delete;
  TimerTransitionManager& operator=(const TimerTransitionManager&) = delete;

  TimerHandle after(double delayMs, TimerCallback callback, TimerOptions options = {});
  TimerHandle after(double delayMs, std::function<void()> callback, TimerOptions options = {});
  TransitionHandle to(const std::shared_ptr<DisplayObject>& object, TransitionParams params);
  TransitionHandle from(const std::shared_ptr<DisplayObject>& object, TransitionParams params);
  TransitionHandle run(const std::shared_ptr<DisplayObject>& object, TransitionStep step,
                       std::string tag = {});

  // Cancels this manager's timers of that name.
  void cancelNamed(std::string_view name);
  // Cancels this manager's transitions and runs of that tag.
  void cancelTagged(std::string_view tag);
  void cancelAll();

 private:
  void forgetFinished();
  TransitionHandle remember(TransitionHandle handle);

  Timers& timers_;
  Transitions& transitions_;
  std::vector<TimerHandle> timerHandles_;
  std::vector<TransitionHandle> transitionHandles_;
  std::size_t sweepAt_ = 64;
};

}  // namespace glyphtale::platform
