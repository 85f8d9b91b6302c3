/*
 * Builds the step trees that Transitions::run later schedules. The factories only store what they
 * are given; times are checked and objects looked up when the run starts.
 */
#include "platform/anim/transition_step.hpp"

#include <utility>

namespace glyphtale::platform {

TransitionStep TransitionStep::tween(TransitionParams params) {
  TransitionStep step(Kind::Tween);
  step.params_ = std::move(params);
  return step;
}

TransitionStep TransitionStep::tween(std::shared_ptr<DisplayObject> object,
                                     TransitionParams params) {
  TransitionStep step = tween(std::move(params));
  // Kept apart from the pointer, so that a null object is not mistaken for the run's object;
  // scheduling then treats the step as a wait.
  step.ownObject_ = true;
  step.object_ = std::move(object);
  return step;
}

TransitionStep TransitionStep::wait(double ms) {
  TransitionStep step(Kind::Wait);
  step.waitMs_ = ms;
  return step;
}

TransitionStep TransitionStep::call(std::function<void(DisplayObject&)> callback) {
  // A time of 0 counts as finished in the first frame the step runs, which fires the callback.
  return tween({.time = 0.0, .onComplete = std::move(callback)});
}

TransitionStep TransitionStep::sequence(std::vector<TransitionStep> steps) {
  TransitionStep step(Kind::Sequence);
  step.steps_ = std::move(steps);
  return step;
}

TransitionStep TransitionStep::parallel(std::vector<TransitionStep> steps) {
  TransitionStep step(Kind::Parallel);
  step.steps_ = std::move(steps);
  return step;
}

}  // namespace glyphtale::platform
