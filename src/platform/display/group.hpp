#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/display_object.hpp"

namespace glyphtale::platform {

// A container that owns its children and draws them in order (the last one on top). Removing a
// group removes everything in it. Subclass it for screens and controls that carry fields.
class Group : public DisplayObject {
 public:
  Group() : DisplayObject(DisplayKind::Group, false) {}
  ~Group() override;
  static std::shared_ptr<Group> create() { return std::make_shared<Group>(); }

  // Adds `child` on top (or at `index`, clamped) and returns it; an object already in another
  // group moves here. Returns nullptr and changes nothing when the child is this group or one of
  // its ancestors, or when this group is not owned by a std::shared_ptr.
  template <class T>
  std::shared_ptr<T> insert(std::shared_ptr<T> child) {
    return insertAt(children_.size(), std::move(child));
  }
  template <class T>
  std::shared_ptr<T> insertAt(std::size_t index, std::shared_ptr<T> child) {
    if (!adopt(index, child)) return nullptr;
    return child;
  }
  // Takes a child out of the tree; false when it is not a child of this group.
  bool remove(const DisplayObject& child);
  void toFront(const DisplayObject& child);

  std::size_t numChildren() const { return children_.size(); }
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
  const std::shared_ptr<DisplayObject>& child(std::size_t i) const { return children_.at(i); }
  std::optional<std::size_t> indexOf(const DisplayObject& child) const;

  // Clips what the group shows, and the touches its children take, to a box in its own
  // coordinates: the mask of a scroll view. Unset: nothing is clipped.
  void setClip(std::optional<Bounds> box) { assign(clip_, box); }
  const std::optional<Bounds>& clip() const { return clip_; }

  Bounds localBox() const override;
  bool containsLocal(Point) const override { return false; }
  void addBoundsTo(const Affine& toTarget, Bounds& out) const override;

 private:
  bool adopt(std::size_t index, std::shared_ptr<DisplayObject> child);

  std::vector<std::shared_ptr<DisplayObject>> children_;
  std::optional<Bounds> clip_;
};

}  // namespace glyphtale::platform
