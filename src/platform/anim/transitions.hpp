#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/easing.hpp"
#include "platform/time/clock.hpp"

namespace glyphtale::platform {

class DisplayObject;
class Transitions;
class TransitionStep;
struct TransitionRun;
struct TransitionState;

// What a transition animates and how. Only the properties given take part.
struct TransitionParams {
  double time = 500.0;  // ms
  double delay = 0.0;   // ms
  Easing easing = easing::linear;
  std::optional<double> x{};
  std::optional<double> y{};
  std::optional<double> alpha{};
  std::optional<double> xScale{};
  std::optional<double> yScale{};
  std::optional<double> rotation{};
  std::optional<double> width{};
  std::optional<double> height{};
  // Runs once, after the last frame has been written; not when cancelled or the object is gone.
  std::function<void(DisplayObject&)> onComplete{};
  // For cancelTagged; empty is no tag.
  std::string tag{};
};

// A weak handle on a transition or a run; safe to use after it finished or was cancelled.
class TransitionHandle {
 public:
  TransitionHandle() = default;
  void cancel() const;
  // A run is active until its last tween or call has ended.
  bool isActive() const;
  std::string tag() const;

 private:
  friend class Transitions;
  explicit TransitionHandle(std::weak_ptr<TransitionRun> run) : run_(std::move(run)) {}
  std::weak_ptr<TransitionRun> run_;
};

// The running transitions of one runtime, advanced once per step. A transition holds its object
// weakly: once the object is freed or removed from its tree the transition ends silently.
// Transitions on the same property all run; the one started last writes last.
class Transitions {
 public:
  explicit Transitions(const Clock& clock) : clock_(clock) {}
  Transitions(const Transitions&) = delete;
  Transitions& operator=(const Transitions&) = delete;
  ~Transitions();

  // From the values the object has when the delay is over to the given ones.
  TransitionHandle to(const std::shared_ptr<DisplayObject>& object, TransitionParams params);
  // From the given values, applied at once, back to the values the object has now.
  TransitionHandle from(const std::shared_ptr<DisplayObject>& object, TransitionParams params);
  // Starts composed steps; tweens without an object of their own animate `object`. The run is
  // the object's: once it is freed or removed, or on cancelAll(object), the run ends silently,
  // and nothing after runs. A tween of another object ends alone when that one goes.
  TransitionHandle run(const std::shared_ptr<DisplayObject>& object, TransitionStep step,
                       std::string tag = {});
  // Cancels what is on the object: its transitions, its runs, and the steps of runs it is in.
  void cancelAll(const DisplayObject& object);
  void cancelTagged(std::string_view tag);

  void advance();
  std::size_t activeCount() const;

 private:
  using Entries = std::vector<std::shared_ptr<TransitionState>>;
  TransitionHandle start(const std::shared_ptr<DisplayObject>& object, TransitionParams params,
                         bool isFrom);
  // Starts the step `offset` ms from now and returns when it ends. `tails` are the tweens and
  // calls that end where it begins, and become those that end where it ends.
  double schedule(TransitionStep& step, double offset, Entries& tails,
                  const std::shared_ptr<TransitionRun>& run);

  const Clock& clock_;
  Entries running_;
  // Counts the passes of `advance`, and the callbacks within one.
  std::uint64_t pass_ = 0;
};

}  // namespace glyphtale::platform
