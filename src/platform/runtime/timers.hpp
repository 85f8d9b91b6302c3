#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/time/clock.hpp"

namespace glyphtale::platform {

class DisplayObject;
class Timers;
struct TimerState;

// A weak handle on a timer: every operation is safe on a timer that fired, was cancelled or whose
// scheduler is gone (it then does nothing).
class TimerHandle {
 public:
  TimerHandle() = default;

  void cancel() const;
  // A paused timer keeps the time it had left and counts on from resume().
  void pause() const;
  void resume() const;
  // True while the timer may still fire (paused timers included).
  bool isActive() const;
  bool isPaused() const;
  std::string name() const;

 private:
  friend class Timers;
  explicit TimerHandle(std::weak_ptr<TimerState> state) : state_(std::move(state)) {}
  std::weak_ptr<TimerState> state_;
};

struct TimerEvent {
  int count = 0;  // this firing's number, from 1
  TimerHandle timer;
};

using TimerCallback = std::function<void(const TimerEvent&)>;

struct TimerOptions {
  int iterations = 1;  // how many times it fires; 0 = until cancelled
  // With an owner, the timer does nothing once the owner is freed or removed from its tree.
  std::weak_ptr<const DisplayObject> owner{};
  std::string name{};
};

// The scheduler of one runtime. Timers fire in fireDue() in the order they are due (creation
// order breaks ties); a repeating timer catches up on every period that elapsed, up to 64 runs a
// step (the periods beyond count as run without a call, so a long absence cannot freeze a step;
// a timer whose runs ran out still makes its last call). A timer started
// by a timer callback is first due in the next fireDue, even at delay 0.
class Timers {
 public:
  explicit Timers(const Clock& clock) : clock_(clock) {}
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;
  ~Timers();

  TimerHandle after(double delayMs, TimerCallback callback, TimerOptions options = {});
  TimerHandle after(double delayMs, std::function<void()> callback, TimerOptions options = {});

  void fireDue();
  std::size_t activeCount() const;

 private:
  const Clock& clock_;
  std::vector<std::shared_ptr<TimerState>> timers_;
  std::uint64_t nextSeq_ = 0;
};

}  // namespace glyphtale::platform
