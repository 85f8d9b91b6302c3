#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/anim/easing.hpp"
#include "platform/time/clock.hpp"

namespace glyphtale::platform {

class DisplayObject;
class Transitions;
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
};

// A weak handle on a transition; safe to use after it finished or was cancelled.
class TransitionHandle {
 public:
  TransitionHandle() = default;
  void cancel() const;
  bool isActive() const;

 private:
  friend class Transitions;
  explicit TransitionHandle(std::weak_ptr<TransitionState> state) : state_(std::move(state)) {}
  std::weak_ptr<TransitionState> state_;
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
  void cancelAll(const DisplayObject& object);

  void advance();
  std::size_t activeCount() const;

 private:
  TransitionHandle start(const std::shared_ptr<DisplayObject>& object, TransitionParams params,
                         bool isFrom);

  const Clock& clock_;
  std::vector<std::shared_ptr<TransitionState>> running_;
};

}  // namespace glyphtale::platform
