/*
 * Places display objects in their parents and on the stage, tracks what changed since the last
 * draw, and answers whether an object is still in the tree. Every position goes through
 * localTransform(), which turns and scales around pivot(); contentTransform() chains it up the
 * parents, and bounds and point conversion build on that. Change marks travel up the tree when set
 * and down when cleared.
 */
#include "platform/display/display_object.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/group.hpp"

namespace glyphtale::platform {

namespace {

// Exact for quarter turns, so that rotated layouts land on whole units.
void rotationCosSin(double degrees, double& c, double& s) {
  // Double fmod also brings negative turns into 0..3: -90 degrees gives -1, then 3, so c = 0 and s
  // = -1.
  const double turns = degrees / 90.0;
  if (std::isfinite(turns) && turns == std::floor(turns)) {
    static constexpr double kCos[] = {1, 0, -1, 0};
    static constexpr double kSin[] = {0, 1, 0, -1};
    const auto q = static_cast<int>(std::fmod(std::fmod(turns, 4.0) + 4.0, 4.0));
    c = kCos[q];
    s = kSin[q];
    return;
  }
  const double rad = degrees * std::numbers::pi / 180.0;
  c = std::cos(rad);
  s = std::sin(rad);
}

}  // namespace

DisplayObject::DisplayObject(DisplayKind kind, bool hasAnchor)
    : kind_(kind), hasAnchor_(hasAnchor) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::setAlpha(double alpha) {
  // NaN would pass through clamp and never compare equal to itself, so it becomes 0.
  assign(alpha_, std::isnan(alpha) ? 0.0 : std::clamp(alpha, 0.0, 1.0));
}

void DisplayObject::setWidth(double w) {
  const double base = width();
  // The base excludes the object's own scale: a group 50 wide set to 100 gets xScale 2. An empty
  // box is left alone, as no scale could give it a size.
  if (base > 0.0 && std::isfinite(w)) assign(xScale_, w / base);
}

void DisplayObject::setHeight(double h) {
  const double base = height();
  if (base > 0.0 && std::isfinite(h)) assign(yScale_, h / base);
}

void DisplayObject::markChanged() {
  if (changed_) return;
  changed_ = true;
  // Stopping at the first marked ancestor is enough, because everything above it is marked
  // already.
  for (auto p = parent(); p && !p->changed_; p = p->parent()) p->changed_ = true;
}

bool DisplayObject::takeChanges() const {
  // An unmarked object has no marked descendants, so the whole subtree can be skipped.
  if (!changed_) return false;
  changed_ = false;
  if (kind_ == DisplayKind::Group) {
    for (const auto& child : static_cast<const Group&>(*this).children()) child->takeChanges();
  }
  return true;
}

void DisplayObject::setAnchor(double ax, double ay) {
  const Point before = pivot();
  anchorX_ = ax;
  anchorY_ = ay;
  hasAnchor_ = true;
  const Point after = pivot();
  // The pivot moved inside the object; move the object the same way in its parent.
  const Affine m = localTransform();
  const double dx = after.x - before.x;
  const double dy = after.y - before.y;
  // Only the linear part of m is used, so its translation does not matter. An unscaled, unrotated
  // 100x50 rect going from anchor (0.5, 0.5) to (0, 0) moves by (-50, -25).
  x_ += m.a * dx + m.c * dy;
  y_ += m.b * dx + m.d * dy;
  markChanged();
}

Point DisplayObject::pivot() const {
  if (!hasAnchor_) return {};
  const Bounds box = localBox();
  return {box.xMin + anchorX_ * box.width(), box.yMin + anchorY_ * box.height()};
}

Affine DisplayObject::localTransform() const {
  double c = 1.0;
  double s = 0.0;
  rotationCosSin(rotation_, c, s);
  Affine m{c * xScale_, s * xScale_, -s * yScale_, c * yScale_, 0.0, 0.0};
  const Point p = pivot();
  // The translation is chosen so that the pivot lands exactly on (x_, y_).
  m.tx = x_ - (m.a * p.x + m.c * p.y);
  m.ty = y_ - (m.b * p.x + m.d * p.y);
  return m;
}

Affine DisplayObject::contentTransform() const {
  Affine m = localTransform();
  for (auto p = parent(); p; p = p->parent()) m = p->localTransform() * m;
  return m;
}

Bounds DisplayObject::contentBounds() const {
  Bounds out;
  addBoundsTo(contentTransform(), out);
  return out;
}

Point DisplayObject::contentToLocal(Point p) const {
  const Affine m = contentTransform();
  if (std::abs(m.determinant()) < 1e-12) return pivot();
  return m.inverse().apply(p);
}

void DisplayObject::addBoundsTo(const Affine& toTarget, Bounds& out) const {
  out.unite(toTarget.applyBox(localBox()));
}

void DisplayObject::removeSelf() {
  if (auto p = parent()) {
    p->remove(*this);  // may free this object: touch nothing after it
  } else {
    removed_ = true;
  }
}

void DisplayObject::toFront() {
  if (auto p = parent()) p->toFront(*this);
}

bool DisplayObject::isRemoved() const {
  std::shared_ptr<Group> hold;
  // Removal flags only the object taken out, so its descendants find out by climbing. hold keeps
  // the current ancestor alive while o points at it.
  for (const DisplayObject* o = this; o != nullptr; o = hold.get()) {
    if (o->removed_) return true;
    hold = o->parent_.lock();
  }
  return false;
}

bool DisplayObject::isOnStage() const {
  std::shared_ptr<Group> hold;
  const DisplayObject* o = this;
  while (auto p = o->parent_.lock()) {
    hold = std::move(p);
    o = hold.get();
  }
  return o->stageRoot_;
}

}  // namespace glyphtale::platform
