/*
 * Keeps the two sides of the tree in step: the group's owning child list and each child's weak
 * parent link and removed flag. Insertion goes through adopt(), which detaches the child from its
 * old group first. Bounds are gathered from the children on each call, without regard to the clip.
 */
#include "platform/display/group.hpp"

#include <algorithm>

namespace glyphtale::platform {

Group::~Group() {
  // Children that outlive their group (held elsewhere) count as removed with it.
  for (auto& c : children_) c->removed_ = true;
}

bool Group::adopt(std::size_t index, std::shared_ptr<DisplayObject> child) {
  if (!child) return false;
  auto self = std::static_pointer_cast<Group>(weak_from_this().lock());
  if (!self) return false;
  // Climbs from this group to the root; adopting itself or an ancestor would make an ownership
  // cycle.
  for (std::shared_ptr<DisplayObject> g = self; g; g = g->parent()) {
    if (g == child) return false;
  }
  if (auto old = child->parent()) {
    auto& siblings = old->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), child));
  }
  child->parent_ = self;
  child->removed_ = false;
  // Marked itself, so that it stays under a marked parent whatever it was before.
  child->changed_ = true;
  // Clamped after the erase, since a move within the same group has shortened the list: with three
  // children, insert() asks for 3 and gets 2.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
  markChanged();
  return true;
}

bool Group::remove(const DisplayObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c.get() == &child; });
  if (it == children_.end()) return false;
  // The list may hold the last reference, so keep holds the child alive until its fields are
  // updated.
  const std::shared_ptr<DisplayObject> keep = std::move(*it);
  children_.erase(it);
  keep->removed_ = true;
  keep->parent_.reset();
  markChanged();
  return true;
}

void Group::toFront(const DisplayObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c.get() == &child; });
  if (it == children_.end() || it + 1 == children_.end()) return;
  // Moves the child last and keeps the others' order: A, B, C becomes B, C, A.
  std::rotate(it, it + 1, children_.end());
  markChanged();
}

std::optional<std::size_t> Group::indexOf(const DisplayObject& child) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == &child) return i;
  }
  return std::nullopt;
}

Bounds Group::localBox() const {
  Bounds out;
  for (const auto& c : children_) c->addBoundsTo(c->localTransform(), out);
  return out;
}

void Group::addBoundsTo(const Affine& toTarget, Bounds& out) const {
  // Mapping each child separately gives a tighter box under rotation than mapping the group's own
  // box.
  for (const auto& c : children_) c->addBoundsTo(toTarget * c->localTransform(), out);
}

}  // namespace glyphtale::platform
