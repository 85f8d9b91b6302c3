/*
 * Turns raw touch samples into handler calls on the display tree. dispatch finds or makes the
 * track of a touch id, then sends the sample to the focused object or, without a focus, through
 * hitTest and deliverByHit. Handlers run inside deliver and may call back into the stage, so
 * tracks are shared pointers, objects in a track are weak pointers, and cancels asked for by
 * setFocus queue up until the outermost handler has returned.
 */
#include "platform/display/stage.hpp"

#include <algorithm>
#include <cmath>

namespace glyphtale::platform {

namespace {

// Appends the objects under `inParent` (a point in o's parent's coordinates) front to back, a
// group after what was hit inside it. `shown` tells whether every ancestor is visible.
bool collectHits(const std::shared_ptr<DisplayObject>& o, Point inParent, bool shownAbove,
                 std::vector<std::shared_ptr<DisplayObject>>& out) {
  const bool shown = shownAbove && o->isVisible() && o->alpha() > 0.0;
  // A hidden object goes on only if it is hit-testable. For a group this prunes the whole subtree;
  // the children of a hidden but hit-testable group get shown == false and must be hit-testable
  // themselves.
  if (!shown && !o->isHitTestable()) return false;
  const Affine m = o->localTransform();
  // A collapsed transform, such as a scale of zero, has no inverse to map the point with.
  if (std::abs(m.determinant()) < 1e-12) return false;
  const Point local = m.inverse().apply(inParent);
  if (o->kind() == DisplayKind::Group) {
    const auto& group = static_cast<const Group&>(*o);
    if (group.clip() && !group.clip()->contains(local)) return false;
    const auto& children = group.children();
    bool any = false;
    // Later children come first, so the front of the result is the topmost object.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      // The call stands left of the || so that it runs even after a hit; swapped, the siblings
      // behind the first hit would be skipped.
      any = collectHits(*it, local, shown, out) || any;
    }
    if (any) out.push_back(o);
    return any;
  }
  if (!o->containsLocal(local)) return false;
  out.push_back(o);
  return true;
}

}  // namespace

Stage::Stage(double contentWidth, double contentHeight)
    : root_(Group::create()), contentWidth_(contentWidth), contentHeight_(contentHeight) {
  root_->stageRoot_ = true;
}

std::vector<std::shared_ptr<DisplayObject>> Stage::hitTest(Point content) const {
  std::vector<std::shared_ptr<DisplayObject>> out;
  collectHits(root_, content, true, out);
  return out;
}

std::shared_ptr<DisplayObject> Stage::focus(int touchId) const {
  auto it = touches_.find(touchId);
  // nullptr stands for an unknown touch, a touch without focus and a focus that has been
  // destroyed.
  if (it == touches_.end() || !it->second->focused) return nullptr;
  return it->second->focus.lock();
}

TouchEvent Stage::eventFor(const TouchTrack& track, TouchPhase phase, int id) const {
  TouchEvent e;
  e.phase = phase;
  e.x = track.last.x;
  e.y = track.last.y;
  e.xStart = track.start.x;
  e.yStart = track.start.y;
  e.id = id;
  e.timeMs = track.lastTimeMs;
  return e;
}

bool Stage::deliver(const std::shared_ptr<DisplayObject>& object, const TouchEvent& event) {
  // A copy: the handler may replace itself or free its object's other references.
  const TouchHandler handler = object->touchHandler();
  if (!handler) return false;
  TouchEvent e = event;
  e.target = object;
  // The depth counts nested handlers, since a handler can cause another deliver. Only the
  // outermost one brings it back to 0 and lets flushCancels work.
  ++dispatchDepth_;
  const bool consumed = handler(e);
  --dispatchDepth_;
  flushCancels();
  return consumed;
}

void Stage::flushCancels() {
  if (dispatchDepth_ > 0) return;
  while (!pendingCancels_.empty()) {
    PendingCancel next = std::move(pendingCancels_.front());
    // The entry leaves the queue before its handler runs: deliver calls flushCancels again, which
    // would otherwise send the same cancel twice.
    pendingCancels_.erase(pendingCancels_.begin());
    if (auto o = next.object.lock(); o && o->isOnStage()) deliver(o, next.event);
  }
}

std::vector<std::shared_ptr<DisplayObject>> Stage::deliverByHit(TouchTrack& track,
                                                                const TouchEvent& event) {
  std::vector<std::shared_ptr<DisplayObject>> reached;
  for (const auto& o : hitTest({event.x, event.y})) {
    if (!o->touchHandler() || !o->isOnStage()) continue;  // an earlier handler may remove it
    // Recorded before the handler runs, so that a setFocus inside it already finds this object
    // among the receivers.
    if (event.phase == TouchPhase::Began) track.beganReceivers.push_back(o);
    reached.push_back(o);
    // Besides consuming, a handler can stop the walk by taking focus or by ending the touch
    // through a nested dispatch.
    if (deliver(o, event) || track.focused || track.over) break;
  }
  return reached;
}

void Stage::cancel(const TouchTrack& track, int id,
                   const std::vector<std::shared_ptr<DisplayObject>>& reached) {
  const TouchEvent event = eventFor(track, TouchPhase::Cancelled, id);
  if (track.focused) {
    if (auto f = track.focus.lock(); f && f->isOnStage()) deliver(f, event);
    return;
  }
  // A copy, because a handler called below may use setFocus on this touch, which clears the list
  // being walked.
  const auto receivers = track.beganReceivers;
  for (const auto& w : receivers) {
    auto o = w.lock();
    if (!o || !o->isOnStage()) continue;
    if (std::find(reached.begin(), reached.end(), o) == reached.end()) deliver(o, event);
  }
}

std::shared_ptr<Stage::TouchTrack> Stage::end(int id) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return nullptr;
  auto track = std::move(it->second);
  touches_.erase(it);
  // Whoever still holds the track, such as a dispatch further up the stack, learns from this flag
  // that the touch is finished.
  track->over = true;
  return track;
}

void Stage::dispatch(const TouchInput& input, double timeMs) {
  const Point at{input.x, input.y};
  // A touch that begins again lost its end: what it reached hears that it is over first.
  if (input.phase == TouchPhase::Began) {
    if (const auto lost = end(input.id)) cancel(*lost, input.id);
  }
  auto& slot = touches_[input.id];
  if (!slot) {
    slot = std::make_shared<TouchTrack>();
    slot->start = at;
  }
  // Own the track from here on: a handler may erase the map entry, which would leave `slot`
  // dangling.
  const std::shared_ptr<TouchTrack> track = slot;
  track->last = at;
  track->lastTimeMs = timeMs;

  if (input.phase == TouchPhase::Cancelled) {
    cancel(*track, input.id);  // the system cancels: no hit test
  } else if (track->focused) {
    // The touch belongs to the focus; when that is gone, so is the rest of the touch.
    if (auto f = track->focus.lock(); f && f->isOnStage()) {
      deliver(f, eventFor(*track, input.phase, input.id));
    }
  } else {
    const auto reached = deliverByHit(*track, eventFor(*track, input.phase, input.id));
    // Receivers of the began that the release missed are cancelled. If A and B got the began and
    // the release reaches only A, A hears "ended" and B "cancelled".
    if (input.phase == TouchPhase::Ended && !track->focused && !track->over) {
      cancel(*track, input.id, reached);
    }
  }
  const bool ends = input.phase == TouchPhase::Ended || input.phase == TouchPhase::Cancelled;
  // If a handler already ended this touch, the id may by now belong to a new one, which must not
  // be erased.
  if (ends && !track->over) end(input.id);
}

void Stage::setFocus(const std::shared_ptr<DisplayObject>& object, int touchId) {
  auto it = touches_.find(touchId);
  if (it == touches_.end()) return;
  TouchTrack& track = *it->second;
  if (!object) {
    track.focused = false;
    track.focus.reset();
    return;
  }
  // Kept apart from the weak pointer: when the object dies, the flag still holds the touch back
  // from hit testing.
  track.focused = true;
  track.focus = object;
  const TouchEvent cancel = eventFor(track, TouchPhase::Cancelled, touchId);
  for (const auto& w : track.beganReceivers) {
    auto o = w.lock();
    if (o && o != object) pendingCancels_.push_back({o, cancel});
  }
  // They have their cancel queued, so neither a later focus change nor the release may cancel them
  // again.
  track.beganReceivers.clear();
  flushCancels();
}

}  // namespace glyphtale::platform
