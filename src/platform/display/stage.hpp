#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/display/group.hpp"
#include "platform/display/touch_event.hpp"

namespace glyphtale::platform {

// The root of the display tree and the touch dispatcher.
//
// Each phase of a touch is delivered front to back to the objects under its point that have a
// handler (a group after the objects in it), until one consumes it. Every object that got the
// began gets the end of the touch: as "ended" when the release reaches it, as "cancelled"
// otherwise. setFocus sends the rest of a touch to one object only; the others that got the
// began are cancelled. Handlers may remove any object, themselves included.
class Stage {
 public:
  Stage(double contentWidth, double contentHeight);

  const std::shared_ptr<Group>& root() const { return root_; }
  double contentWidth() const { return contentWidth_; }
  double contentHeight() const { return contentHeight_; }

  void dispatch(const TouchInput& input, double timeMs);
  // nullptr gives the touch back to hit testing.
  void setFocus(const std::shared_ptr<DisplayObject>& object, int touchId);
  std::shared_ptr<DisplayObject> focus(int touchId) const;

  // Every object under a content point that can take a touch, front to back (handler or not).
  std::vector<std::shared_ptr<DisplayObject>> hitTest(Point content) const;

 private:
  struct TouchTrack {
    Point start;
    Point last;
    double lastTimeMs = 0.0;
    std::weak_ptr<DisplayObject> focus;
    bool focused = false;
    std::vector<std::weak_ptr<DisplayObject>> beganReceivers;
    bool over = false;  // ended, perhaps by a handler that stepped the runtime
  };
  struct PendingCancel {
    std::weak_ptr<DisplayObject> object;
    TouchEvent event;
  };

  TouchEvent eventFor(const TouchTrack& track, TouchPhase phase, int id) const;
  // Calls the handler on a copy of `event`; the object is kept alive by the caller.
  bool deliver(const std::shared_ptr<DisplayObject>& object, const TouchEvent& event);
  // Front to back until one consumes or focus is taken; returns who got the phase.
  std::vector<std::shared_ptr<DisplayObject>> deliverByHit(TouchTrack& track,
                                                           const TouchEvent& event);
  // Sends the cancel to the focus, or else to what got the began, except what is in `reached`.
  void cancel(const TouchTrack& track, int id,
              const std::vector<std::shared_ptr<DisplayObject>>& reached = {});
  // Forgets the touch and returns it, if there was one.
  std::shared_ptr<TouchTrack> end(int id);
  // Cancels that setFocus asks for wait until the handler that asked has returned.
  void flushCancels();

  std::shared_ptr<Group> root_;
  double contentWidth_;
  double contentHeight_;
  // Shared, so a dispatch keeps its touch while a handler ends it.
  std::map<int, std::shared_ptr<TouchTrack>> touches_;
  std::vector<PendingCancel> pendingCancels_;
  int dispatchDepth_ = 0;
};

}  // namespace glyphtale::platform
