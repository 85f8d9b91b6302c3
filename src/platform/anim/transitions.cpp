#include "platform/anim/transitions.hpp"

#include <algorithm>
#include <array>
#include <cmath>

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

struct TransitionState {
  struct Channel {
    bool used = false;
    double from = 0.0;
    double to = 0.0;
  };
  std::weak_ptr<DisplayObject> object;
  double beginMs;  // when the delay is over
  double time;
  Easing easing;
  std::array<Channel, kPropertyCount> channels;
  bool started = false;
  bool done = false;
  std::function<void(DisplayObject&)> onComplete;
};

void TransitionHandle::cancel() const {
  if (auto s = state_.lock()) s->done = true;
}

bool TransitionHandle::isActive() const {
  auto s = state_.lock();
  return s && !s->done;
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
  auto finite = [](double v, double fallback) { return std::isfinite(v) ? v : fallback; };
  auto s = std::make_shared<TransitionState>();
  s->object = object;
  s->beginMs = clock_.nowMs() + std::max(0.0, finite(params.delay, 0.0));
  s->time = std::max(0.0, finite(params.time, 0.0));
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
      ch.to = read(*object, p);
      ch.from = **given[p];
      write(*object, p, ch.from);
    } else {
      ch.to = **given[p];
    }
  }
  s->started = isFrom;
  running_.push_back(s);
  return TransitionHandle(s);
}

void Transitions::cancelAll(const DisplayObject& object) {
  for (const auto& s : running_) {
    if (s->object.lock().get() == &object) s->done = true;
  }
}

void Transitions::advance() {
  // A copy: transitions started by an onComplete begin with the next step, and an onComplete that
  // steps the runtime advances and sweeps the list itself.
  const std::vector<std::shared_ptr<TransitionState>> current = running_;
  const double begun = clock_.nowMs();
  // Every transition that begins now takes its start values before any of this frame's writes,
  // so that two begun together both start from where the object was.
  for (const auto& s : current) {
    if (s->done || s->started || begun < s->beginMs) continue;
    const auto object = s->object.lock();
    if (!object) continue;
    for (int p = 0; p < kPropertyCount; ++p) {
      if (s->channels[p].used) s->channels[p].from = read(*object, p);
    }
    s->started = true;
  }
  for (const auto& s : current) {
    if (s->done) continue;
    const auto object = s->object.lock();
    if (!object || object->isRemoved()) {
      s->done = true;  // lets go of onComplete and what it holds, even before the delay is over
      continue;
    }
    // Read for each: an earlier onComplete may have stepped the clock on.
    const double now = clock_.nowMs();
    // A `from` has its start values from the beginning but waits out its delay like any other.
    if (!s->started || now < s->beginMs) continue;
    const double elapsed = now - s->beginMs;
    const bool finished = s->time <= 0.0 || elapsed >= s->time;
    const double f = finished ? 1.0 : s->easing(elapsed / s->time);
    for (int p = 0; p < kPropertyCount; ++p) {
      const auto& ch = s->channels[p];
      if (ch.used) write(*object, p, finished ? ch.to : ch.from + (ch.to - ch.from) * f);
    }
    if (finished) {
      s->done = true;
      if (auto cb = std::move(s->onComplete)) cb(*object);
    }
  }
  std::erase_if(running_, [](const auto& s) { return s->done; });
}

std::size_t Transitions::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(running_.begin(), running_.end(), [](const auto& s) { return !s->done; }));
}

}  // namespace glyphtale::platform
