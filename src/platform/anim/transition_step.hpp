#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/transitions.hpp"

namespace glyphtale::platform {

// One step of a composed transition, started with Transitions::run: a tween, a wait, a call, or
// steps one after another or all at once. The whole tree is timed when the run starts, so each
// step begins at the clock time the same transition started with a delay would.
class TransitionStep {
 public:
  // Animates the run's object, or another one, like Transitions::to; its delay counts in its
  // length and its onComplete runs after its last frame. Its tag is not used: a run is tagged
  // as a whole.
  static TransitionStep tween(TransitionParams params);
  static TransitionStep tween(std::shared_ptr<DisplayObject> object, TransitionParams params);
  static TransitionStep wait(double ms);
  // Runs once with the run's object, when its turn comes.
  static TransitionStep call(std::function<void(DisplayObject&)> callback);
  // Each step begins as the one before it ends. Right after a tween or a call it begins in the
  // frame that one ended in, from the values its last frame left.
  static TransitionStep sequence(std::vector<TransitionStep> steps);
  // All begin together; done when the longest is done.
  static TransitionStep parallel(std::vector<TransitionStep> steps);

 private:
  friend class Transitions;
  enum class Kind { Tween, Wait, Sequence, Parallel };
  explicit TransitionStep(Kind kind) : kind_(kind) {}

  Kind kind_;
  bool ownObject_ = false;  // a tween of another object than the run's (none when null)
  std::shared_ptr<DisplayObject> object_{};
  TransitionParams params_{};  // a tween's; a call is a tween of no length
  double waitMs_ = 0.0;
  std::vector<TransitionStep> steps_{};
};

}  // namespace glyphtale::platform
