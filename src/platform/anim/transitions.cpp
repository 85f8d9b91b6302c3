#include "platform/anim/transitions.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/anim/transition_step.hpp"
#include "platform/display/display_object.hpp"

namespace glyphtale::platform {

namespace {

enum Property { kX, kY, kAlpha, kXScale, kYScale, kRotation, kWidth, kHeight, kPropertyCount };

// Width and height of objects sized by their content are shown sizes (size times scale), so that
// reading and writing agree with setWidth/setHeight.
double read(const DisplayObject& o, int p) {
  switch (p) {
    case kX:
      return o.x();
    case kY:
      return o.y();
    case kAlpha:
      return o.alpha();
    case kXScale:
      return o.xScale();
    case kYScale:
      return o.yScale();
    case kRotation:
      return o.rotation();
    case kWidth:
      return o.hasOwnSize() ? o.width() : o.width() * o.xScale();
    case kHeight:
      return o.hasOwnSize() ? o.height() : o.height() * o.yScale();
  }
  return 0.0;
}

void write(DisplayObject& o, int p, double v) {
  switch (p) {
    case kX:
      o.setX(v);
      break;
    case kY:
      o.setY(v);
      break;
    case kAlpha:
      o.setAlpha(v);
      break;
    case kXScale:
      o.setXScale(v);
      break;
    case kYScale:
      o.setYScale(v);
      break;
    case kRotation:
      o.setRotation(v);
      break;
    case kWidth:
      o.setWidth(v);
      break;
    case kHeight:
      o.setHeight(v);
      break;
  }
}

}  // namespace

// What a handle stands for: one transition, or the tweens and calls of one run.
struct TransitionRun {
  std::weak_ptr<DisplayObject> object;
  std::string tag;
  bool cancelled = false;
  std::size_t live = 0;  // its tweens and calls that have not ended

  bool ended() const {
    if (cancelled) return true;
    const auto o = object.lock();
    return !o || o->isRemoved();
  }

  // The same, once per pass over the running transitions: a run's many tweens of other objects
  // need one walk up its object's parents, not one each. `checked` is an object already known to
  // be on the stage: a plain transition's run is its own object.
  bool endedIn(std::uint64_t pass, const DisplayObject* checked) {
    if (cancelled) return true;
    if (pass != checkedPass) {
      const auto o = object.lock();
      endedInPass = !o || (o.get() != checked && o->isRemoved());
      checkedPass = pass;
    }
    return endedInPass;
  }
  std::uint64_t checkedPass = 0;
  bool endedInPass = false;
};

struct TransitionState {
  struct Channel {
    bool used = false;
    double from = 0.0;
    double to = 0.0;
  };
  std::shared_ptr<TransitionRun> run;
  std::weak_ptr<DisplayObject> object;
  double beginMs;  // when the delay is over
  double time;
  Easing easing;
  std::array<Channel, kPropertyCount> channels;
  bool started = false;
  bool done = false;
  std::function<void(DisplayObject&)> onComplete;
  // A step right after tweens or calls of its sequence begins once they have ended, in that same
  // frame. When one of them is dropped before its end, the step waits for its time instead.
  bool chained = false;
  std::size_t waitingFor = 0;
  std::vector<std::weak_ptr<TransitionState>> next;  // the chained steps waiting for this one
};

namespace {

// A time in ms; a negative or non-finite one is none.
double length(double ms) {
  return std::isfinite(ms) ? std::max(0.0, ms) : 0.0;
}

std::shared_ptr<TransitionState> newState(DisplayObject& object, TransitionParams& params,
                                          double beginMs, bool isFrom,
                                          std::shared_ptr<TransitionRun> run) {
  auto s = std::make_shared<TransitionState>();
  ++run->live;
  s->run = std::move(run);
  s->object = object.weak_from_this();
  s->beginMs = beginMs;
  s->time = length(params.time);
  s->easing = params.easing ? params.easing : easing::linear;
  s->onComplete = std::move(params.onComplete);
  const std::array<const std::optional<double>*, kPropertyCount> given = {
      &params.x,      &params.y,        &params.alpha, &params.xScale,
      &params.yScale, &params.rotation, &params.width, &params.height};
  for (int p = 0; p < kPropertyCount; ++p) {
    if (!given[p]->has_value()) continue;
    auto& ch = s->channels[p];
    ch.used = true;
    if (isFrom) {
      ch.to = read(object, p);
      ch.from = **given[p];
      write(object, p, ch.from);
    } else {
      ch.to = **given[p];
    }
  }
  s->started = isFrom;
  return s;
}

void takeStartValues(TransitionState& s, const DisplayObject& object) {
  for (int p = 0; p < kPropertyCount; ++p) {
    if (s.channels[p].used) s.channels[p].from = read(object, p);
  }
  s.started = true;
}

// Every way a tween or call ends comes here, so that the steps after it learn of it.
void finish(TransitionState& s, bool completed) {
  if (s.done) return;
  s.done = true;
  --s.run->live;
  for (const auto& weak : s.next) {
    const auto n = weak.lock();
    if (!n) continue;
    --n->waitingFor;
    if (!completed) n->chained = false;
  }
}

}  // namespace

void TransitionHandle::cancel() const {
  // Its tweens and calls are let go of when the transitions next advance, never while one runs.
  if (auto r = run_.lock()) r->cancelled = true;
}

bool TransitionHandle::isActive() const {
  auto r = run_.lock();
  return r && !r->cancelled && r->live > 0;
}

std::string TransitionHandle::tag() const {
  auto r = run_.lock();
  return r ? r->tag : std::string();
}

Transitions::~Transitions() = default;

TransitionHandle Transitions::to(const std::shared_ptr<DisplayObject>& object,
                                 TransitionParams params) {
  return start(object, std::move(params), false);
}

TransitionHandle Transitions::from(const std::shared_ptr<DisplayObject>& object,
                                   TransitionParams params) {
  return start(object, std::move(params), true);
}

TransitionHandle Transitions::start(const std::shared_ptr<DisplayObject>& object,
                                    TransitionParams params, bool isFrom) {
  if (!object) return {};
  auto single = std::make_shared<TransitionRun>(
      TransitionRun{.object = object, .tag = std::move(params.tag)});
  const double beginMs = clock_.nowMs() + length(params.delay);
  running_.push_back(newState(*object, params, beginMs, isFrom, single));
  return TransitionHandle(single);
}

TransitionHandle Transitions::run(const std::shared_ptr<DisplayObject>& object, TransitionStep step,
                                  std::string tag) {
  if (!object) return {};
  auto composed =
      std::make_shared<TransitionRun>(TransitionRun{.object = object, .tag = std::move(tag)});
  Entries tails;
  schedule(step, 0.0, tails, composed);
  return TransitionHandle(composed);
}

// Offsets add up from the run's start in the order the steps come, so a step begins at the very
// time the same transition started with that delay would.
double Transitions::schedule(TransitionStep& step, double offset, Entries& tails,
                             const std::shared_ptr<TransitionRun>& run) {
  switch (step.kind_) {
    case TransitionStep::Kind::Wait: {
      const double ms = length(step.waitMs_);
      if (ms > 0.0) tails.clear();
      return offset + ms;
    }
    case TransitionStep::Kind::Tween: {
      const double delay = length(step.params_.delay);
      const double begin = offset + delay;
      const double end = begin + length(step.params_.time);
      const auto object = step.ownObject_ ? step.object_ : run->object.lock();
      if (!object) {
        if (end > offset) tails.clear();  // nothing to animate: a wait
        return end;
      }
      auto s = newState(*object, step.params_, clock_.nowMs() + begin, false, run);
      if (delay == 0.0 && !tails.empty()) {
        s->chained = true;
        s->waitingFor = tails.size();
        for (const auto& before : tails) before->next.push_back(s);
      }
      running_.push_back(s);
      tails.assign(1, s);
      return end;
    }
    case TransitionStep::Kind::Sequence:
      for (auto& child : step.steps_) offset = schedule(child, offset, tails, run);
      return offset;
    case TransitionStep::Kind::Parallel: {
      // It ends with its longest steps; an empty one ends where it begins.
      const Entries before = std::move(tails);
      tails = before;
      double end = offset;
      for (auto& child : step.steps_) {
        Entries ending = before;
        const double childEnd = schedule(child, offset, ending, run);
        if (childEnd > end) {
          end = childEnd;
          tails.clear();
        }
        if (childEnd < end) continue;
        for (auto& t : ending) {
          if (std::find(tails.begin(), tails.end(), t) == tails.end()) tails.push_back(t);
        }
      }
      return end;
    }
  }
  return offset;
}

void Transitions::cancelAll(const DisplayObject& object) {
  for (const auto& s : running_) {
    if (s->object.lock().get() == &object || s->run->object.lock().get() == &object) {
      finish(*s, false);
    }
  }
}

void Transitions::cancelTagged(std::string_view tag) {
  if (tag.empty()) return;
  for (const auto& s : running_) {
    if (s->run->tag == tag) s->run->cancelled = true;
  }
}

void Transitions::advance() {
  // A copy: transitions started by an onComplete begin with the next step, and an onComplete that
  // steps the runtime advances and sweeps the list itself.
  const Entries current = running_;
  ++pass_;
  const double begun = clock_.nowMs();
  // Every transition that begins now takes its start values before any of this frame's writes,
  // so that two begun together both start from where the object was.
  for (const auto& s : current) {
    if (s->done || s->started || s->chained || s->run->cancelled || begun < s->beginMs) continue;
    const auto object = s->object.lock();
    if (!object) continue;
    takeStartValues(*s, *object);
  }
  for (const auto& s : current) {
    if (s->done) continue;
    const auto object = s->object.lock();
    if (!object || object->isRemoved() || s->run->endedIn(pass_, object.get())) {
      finish(*s, false);  // lets go of onComplete and what it holds, even before the delay is over
      continue;
    }
    // Read for each: an earlier onComplete may have stepped the clock on.
    const double now = clock_.nowMs();
    if (!s->started) {
      // A chained step starts from what the steps before it wrote last, just above.
      if (!s->chained || s->waitingFor > 0) continue;
      takeStartValues(*s, *object);
    }
    // A `from` has its start values from the beginning but waits out its delay like any other.
    if (!s->chained && now < s->beginMs) continue;
    const double elapsed = std::max(0.0, now - s->beginMs);
    const bool finished = s->time <= 0.0 || elapsed >= s->time;
    const double f = finished ? 1.0 : s->easing(elapsed / s->time);
    for (int p = 0; p < kPropertyCount; ++p) {
      const auto& ch = s->channels[p];
      if (ch.used) write(*object, p, finished ? ch.to : ch.from + (ch.to - ch.from) * f);
    }
    if (finished) {
      finish(*s, true);
      if (auto cb = std::move(s->onComplete)) {
        cb(*object);
        // What it did may have removed anything: later runs look again.
        ++pass_;
      }
    }
  }
  std::erase_if(running_, [](const auto& s) { return s->done; });
}

std::size_t Transitions::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(running_.begin(), running_.end(),
                    [](const auto& s) { return !s->done && !s->run->cancelled; }));
}

}  // namespace glyphtale::platform
