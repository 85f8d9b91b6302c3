#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/color.hpp"
#include "platform/display/geometry.hpp"

namespace glyphtale::platform {

class Group;
class Stage;
struct TouchEvent;

// What an object draws as; a renderer switches on it. Subclasses of Group report Group.
enum class DisplayKind { Group, Rect, RoundedRect, Circle, Image, Text };

// Returns true when the handler consumed the touch; false lets it go on to what lies below.
using TouchHandler = std::function<bool(TouchEvent&)>;

// Base of everything in the display tree. Objects are always owned by std::shared_ptr (make them
// with the types' create() or std::make_shared); a group owns its children and a child knows its
// parent only weakly.
//
// Geometry: an object has a box in its own local coordinates (localBox(); [0,w]x[0,h] for shapes,
// the children's bounds for a group). Its anchor names a point of that box as a fraction (0..1);
// (x, y) is where that point sits in the parent, and scale and rotation turn around it. Changing
// the anchor keeps the object where it is on screen. A group has no anchor until one is set: its
// (x, y) is then the place of its local origin.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  DisplayKind kind() const { return kind_; }

  // What the game calls this object ("puzzle.kb") and which thing of its content it shows (a
  // puzzle's id), for scripts and tests to find it by; neither is drawn.
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& id() const { return id_; }
  void setId(std::string id) { id_ = std::move(id); }

  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double x) { assign(x_, x); }
  void setY(double y) { assign(y_, y); }
  void setPosition(double x, double y) {
    assign(x_, x);
    assign(y_, y);
  }
  double alpha() const { return alpha_; }
  void setAlpha(double alpha);  // clamped to 0..1
  double xScale() const { return xScale_; }
  double yScale() const { return yScale_; }
  void setXScale(double s) { assign(xScale_, s); }
  void setYScale(double s) { assign(yScale_, s); }
  void setScale(double sx, double sy) {
    assign(xScale_, sx);
    assign(yScale_, sy);
  }
  // Degrees, clockwise on screen.
  double rotation() const { return rotation_; }
  void setRotation(double degrees) { assign(rotation_, degrees); }
  bool isVisible() const { return isVisible_; }
  void setVisible(bool v) { assign(isVisible_, v); }
  // A hidden or fully transparent object takes touches only when this is set.
  bool isHitTestable() const { return isHitTestable_; }
  void setHitTestable(bool v) { isHitTestable_ = v; }

  double anchorX() const { return anchorX_; }
  double anchorY() const { return anchorY_; }
  bool hasAnchor() const { return hasAnchor_; }
  // Moves (x, y) so that nothing moves on screen.
  void setAnchor(double ax, double ay);

  // Size before the object's own scale.
  virtual double width() const { return localBox().width(); }
  virtual double height() const { return localBox().height(); }
  // Objects with a size of their own (rects, images) are resized; the others (groups, texts,
  // circles) are scaled so that they show at that size, and width()/height() stay as they were.
  virtual void setWidth(double w);
  virtual void setHeight(double h);
  virtual bool hasOwnSize() const { return false; }

  // The fill of a shape, the tint of an image, the colour of a text.
  const Color& fillColor() const { return fill_; }
  void setFillColor(const Color& c) { assign(fill_, c); }
  const Color& strokeColor() const { return stroke_; }
  void setStrokeColor(const Color& c) { assign(stroke_, c); }
  double strokeWidth() const { return strokeWidth_; }
  void setStrokeWidth(double w) { assign(strokeWidth_, w); }

  std::shared_ptr<Group> parent() const { return parent_.lock(); }
  // Takes the object (and everything in it) out of the tree. Timers and transitions on it stop.
  void removeSelf();
  // Puts the object above its siblings.
  void toFront();
  // True once removeSelf (or a parent's remove) took this object or one of its ancestors out.
  // Moving an object to another group is not a removal.
  bool isRemoved() const;
  // True while the object hangs under a stage's root.
  bool isOnStage() const;

  const TouchHandler& touchHandler() const { return touchHandler_; }
  void setTouchHandler(TouchHandler h) { touchHandler_ = std::move(h); }

  virtual Bounds localBox() const = 0;
  // The anchor point in local coordinates (the origin for a group without anchor).
  Point pivot() const;
  // Local coordinates to the parent's.
  Affine localTransform() const;
  // Local coordinates to content (stage) coordinates, through every ancestor.
  Affine contentTransform() const;
  // Axis-aligned box of what the object covers, in content coordinates.
  Bounds contentBounds() const;
  Point localToContent(Point p) const { return contentTransform().apply(p); }
  // A point of a zero-scaled object maps to its pivot.
  Point contentToLocal(Point p) const;

  // Whether a local point lies on the object's shape (groups are hit through their children).
  virtual bool containsLocal(Point p) const { return localBox().contains(p); }
  // Unites into `out` the box of what this object covers, mapped by `toTarget` (local to target).
  virtual void addBoundsTo(const Affine& toTarget, Bounds& out) const;

  // Whether anything this object or one under it shows changed since takeChanges() was last
  // called on it or an ancestor: a frame that shows the same tree need not be drawn again.
  // A new object counts as changed.
  bool hasChanges() const { return changed_; }
  // Returns hasChanges() and clears it here and in everything below.
  bool takeChanges() const;

 protected:
  DisplayObject(DisplayKind kind, bool hasAnchor);

  // Marks this object and its ancestors changed. Every setter of what is drawn calls it (through
  // assign), so that an ancestor that is marked has all its marked descendants under it.
  void markChanged();
  template <class T>
  void assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    markChanged();
  }

 private:
  friend class Group;
  friend class Stage;

  DisplayKind kind_;
  std::string name_{};
  std::string id_{};
  double x_ = 0.0;
  double y_ = 0.0;
  double alpha_ = 1.0;
  double xScale_ = 1.0;
  double yScale_ = 1.0;
  double rotation_ = 0.0;
  double anchorX_ = 0.5;
  double anchorY_ = 0.5;
  bool hasAnchor_;
  bool isVisible_ = true;
  bool isHitTestable_ = false;
  bool removed_ = false;
  bool stageRoot_ = false;
  // Bookkeeping for whoever draws the tree, so that a const tree can be drawn and taken.
  mutable bool changed_ = true;
  Color fill_;
  Color stroke_{0.0, 0.0, 0.0, 1.0};
  double strokeWidth_ = 0.0;
  std::weak_ptr<Group> parent_;
  TouchHandler touchHandler_;
};

}  // namespace glyphtale::platform
