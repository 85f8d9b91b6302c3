/*
 * Starts timers and transitions on two shared schedulers and keeps a copy of the handle of each
 * one it starts. The cancel calls walk these copies, matching by name, by tag or not at all. Both
 * lists count toward one threshold, checked at each start, at which the handles of finished work
 * are dropped.
 */
#include "platform/runtime/timer_transition_manager.hpp"

#include <algorithm>

namespace glyphtale::platform {

TimerHandle TimerTransitionManager::after(double delayMs, TimerCallback callback,
                                          TimerOptions options) {
  forgetFinished();
  timerHandles_.push_back(timers_.after(delayMs, std::move(callback), std::move(options)));
  return timerHandles_.back();
}

TimerHandle TimerTransitionManager::after(double delayMs, std::function<void()> callback,
                                          TimerOptions options) {
  // The lambda takes a TimerEvent, so this picks the TimerCallback overload instead of calling
  // itself again.
  return after(
      delayMs,
      [cb = std::move(callback)](const TimerEvent&) {
        if (cb) cb();
      },
      std::move(options));
}

TransitionHandle TimerTransitionManager::to(const std::shared_ptr<DisplayObject>& object,
                                            TransitionParams params) {
  return remember(transitions_.to(object, std::move(params)));
}

TransitionHandle TimerTransitionManager::from(const std::shared_ptr<DisplayObject>& object,
                                              TransitionParams params) {
  return remember(transitions_.from(object, std::move(params)));
}

TransitionHandle TimerTransitionManager::run(const std::shared_ptr<DisplayObject>& object,
                                             TransitionStep step, std::string tag) {
  return remember(transitions_.run(object, std::move(step), std::move(tag)));
}

TransitionHandle TimerTransitionManager::remember(TransitionHandle handle) {
  forgetFinished();
  transitionHandles_.push_back(std::move(handle));
  return transitionHandles_.back();
}

void TimerTransitionManager::cancelNamed(std::string_view name) {
  for (const auto& t : timerHandles_) {
    // The name of a timer that is gone reads as empty, hence the check for activity. An empty
    // `name` cancels the active timers that were given none.
    if (t.isActive() && t.name() == name) t.cancel();
  }
}

void TimerTransitionManager::cancelTagged(std::string_view tag) {
  // Without this return, an empty tag would match the transitions started without one.
  if (tag.empty()) return;
  for (const auto& t : transitionHandles_) {
    if (t.tag() == tag) t.cancel();
  }
}

void TimerTransitionManager::cancelAll() {
  // A timer handle is weak: clearing the list alone would leave the timers running.
  for (const auto& t : timerHandles_) t.cancel();
  for (const auto& t : transitionHandles_) t.cancel();
  timerHandles_.clear();
  transitionHandles_.clear();
}

// Handles of what has ended are dropped now and then, so the lists stay as long as what runs.
void TimerTransitionManager::forgetFinished() {
  if (timerHandles_.size() + transitionHandles_.size() < sweepAt_) return;
  std::erase_if(timerHandles_, [](const auto& h) { return !h.isActive(); });
  std::erase_if(transitionHandles_, [](const auto& h) { return !h.isActive(); });
  // Doubling keeps sweeps rare as the lists grow: 100 handles left put the next sweep at 200,
  // while 10 left put it at 64.
  sweepAt_ = std::max<std::size_t>(64, 2 * (timerHandles_.size() + transitionHandles_.size()));
}

}  // namespace glyphtale::platform
