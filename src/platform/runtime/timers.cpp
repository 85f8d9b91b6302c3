#include "platform/runtime/timers.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/display_object.hpp"

namespace glyphtale::platform {

struct TimerState {
  const Clock* clock;
  double due;
  double period;
  int iterations;
  int fired = 0;
  bool done = false;
  bool paused = false;
  double remaining = 0.0;
  std::uint64_t seq;
  bool hasOwner;
  std::weak_ptr<const DisplayObject> owner;
  std::string name;
  TimerCallback callback;

  bool ownerGone() const {
    if (!hasOwner) return false;
    auto o = owner.lock();
    return !o || o->isRemoved();
  }
};

void TimerHandle::cancel() const {
  // The callback is released when the scheduler next sweeps, never while it runs.
  if (auto s = state_.lock()) s->done = true;
}

void TimerHandle::pause() const {
  auto s = state_.lock();
  if (!s || s->done || s->paused) return;
  s->paused = true;
  s->remaining = std::max(0.0, s->due - s->clock->nowMs());
}

void TimerHandle::resume() const {
  auto s = state_.lock();
  if (!s || s->done || !s->paused) return;
  s->paused = false;
  s->due = s->clock->nowMs() + s->remaining;
}

bool TimerHandle::isActive() const {
  auto s = state_.lock();
  return s && !s->done;
}

bool TimerHandle::isPaused() const {
  auto s = state_.lock();
  return s && !s->done && s->paused;
}

std::string TimerHandle::name() const {
  auto s = state_.lock();
  return s ? s->name : std::string();
}

Timers::~Timers() = default;

TimerHandle Timers::after(double delayMs, TimerCallback callback, TimerOptions options) {
  const double delay = std::isfinite(delayMs) ? std::max(0.0, delayMs) : 0.0;
  std::weak_ptr<const DisplayObject> noOwner;
  // An owner given as an empty weak_ptr is no owner; one that already expired is a gone owner.
  const bool hasOwner = options.owner.owner_before(noOwner) || noOwner.owner_before(options.owner);
  auto state = std::make_shared<TimerState>(TimerState{
      .clock = &clock_,
      .due = clock_.nowMs() + delay,
      .period = delay,
      .iterations = std::max(0, options.iterations),
      .seq = nextSeq_++,
      .hasOwner = hasOwner,
      .owner = std::move(options.owner),
      .name = std::move(options.name),
      .callback = std::move(callback),
  });
  timers_.push_back(state);
  return TimerHandle(state);
}

TimerHandle Timers::after(double delayMs, std::function<void()> callback, TimerOptions options) {
  return after(
      delayMs,
      [cb = std::move(callback)](const TimerEvent&) {
        if (cb) cb();
      },
      std::move(options));
}

namespace {

// A step that spans a long time (the app was away) would otherwise run a repeating timer once for
// every period missed, which for a frame timer after an hour is a freeze. Beyond a few catch-up
// runs, the periods missed count as run without calling back.
constexpr int kMaxCatchUpRuns = 64;

void skipMissedPeriods(TimerState& s, double now) {
  if (s.period <= 0.0) return;
  const double runs = std::floor((now - s.due) / s.period) + 1.0;
  if (runs <= kMaxCatchUpRuns) return;
  const double skipped = runs - kMaxCatchUpRuns;
  s.due += skipped * s.period;
  const double fired = std::min<double>(s.fired + skipped, std::numeric_limits<int>::max());
  s.fired = static_cast<int>(fired);
  if (s.iterations > 0 && s.fired >= s.iterations) {
    // The timer's time ran out while away: its last run still calls back.
    s.fired = s.iterations - 1;
    s.due = now;
  }
}

}  // namespace

void Timers::fireDue() {
  const double now = clock_.nowMs();
  auto later = [](const std::shared_ptr<TimerState>& a, const std::shared_ptr<TimerState>& b) {
    return a->due != b->due ? a->due > b->due : a->seq > b->seq;
  };
  // Only timers that exist now take part; those their callbacks start wait for the next step.
  std::vector<std::shared_ptr<TimerState>> due;
  for (const auto& s : timers_) {
    if (!s->done && s->ownerGone()) s->done = true;
    if (s->done || s->paused || s->due > now) continue;
    skipMissedPeriods(*s, now);
    if (!s->done) due.push_back(s);
  }
  std::make_heap(due.begin(), due.end(), later);
  while (!due.empty()) {
    std::pop_heap(due.begin(), due.end(), later);
    const std::shared_ptr<TimerState> s = std::move(due.back());
    due.pop_back();
    // An earlier callback may have cancelled, paused or removed the owner of this one.
    if (s->done || s->paused || s->due > now) continue;
    if (s->ownerGone()) {
      s->done = true;
      continue;
    }
    ++s->fired;
    if (s->iterations > 0 && s->fired >= s->iterations) {
      s->done = true;
    } else {
      s->due += s->period;
    }
    if (s->callback) s->callback(TimerEvent{s->fired, TimerHandle(s)});
    // A zero period would repeat forever within one step: it waits for the next one.
    if (!s->done && !s->paused && s->period > 0.0 && s->due <= now) {
      due.push_back(s);
      std::push_heap(due.begin(), due.end(), later);
    }
  }
  std::erase_if(timers_, [](const auto& s) { return s->done; });
}

std::size_t Timers::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const auto& s) { return !s->done; }));
}

}  // namespace glyphtale::platform
