#pragma once

#include "platform/display/group.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/runtime/timer_transition_manager.hpp"

namespace glyphtale {

// A screen of the stack: its display group, with timers and transitions of its own that end
// when it leaves the stack.
class Screen : public platform::Group {
 public:
  explicit Screen(platform::Runtime& runtime) : timers_(runtime.timers(), runtime.transitions()) {}
  ~Screen() override { timers_.cancelAll(); }

  platform::TimerTransitionManager& timers() { return timers_; }

  // Called once, when the screen is asked to leave the stack; the view may still be shown.
  virtual void onExit() {}

 private:
  platform::TimerTransitionManager timers_;
};

}  // namespace glyphtale
