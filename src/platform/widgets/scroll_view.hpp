#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/color.hpp"
#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/touch_event.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale::platform {

struct ScrollViewSettings {
  double left = 0.0;
  double top = 0.0;
  double width = 320.0;
  double height = 568.0;
  // Unset: no background; the view still takes drags anywhere inside it.
  std::optional<Color> backgroundColor{};
};

// A vertically scrolling list, clipped to its box: rows go into content(); a drag anywhere on
// the view scrolls it, and on release it glides on and slows down. A row that takes its own
// touches hands a touch over with takeFocus once the finger has moved far enough, so dragging a
// row scrolls too.
class ScrollView : public Group {
 public:
  // Friction of the glide per millisecond, and the speed (units per ms) at which it stops.
  static constexpr double kFrictionPerMs = 0.997;
  static constexpr double kStopSpeed = 0.02;

  ScrollView(Runtime& runtime, ScrollViewSettings settings);
  static std::shared_ptr<ScrollView> create(Runtime& runtime, ScrollViewSettings settings = {});

  const std::shared_ptr<Group>& content() const { return content_; }
  double viewWidth() const { return settings_.width; }
  double viewHeight() const { return settings_.height; }

  // How far the content is scrolled up, from 0 to maxScroll().
  double scrollY() const { return scrollY_; }
  double maxScroll() const;
  void scrollTo(double y);

  // Takes over the rest of a touch that began on a row: from here on it scrolls the list.
  void takeFocus(const TouchEvent& event);
  bool isDragging() const { return dragId_.has_value(); }

 private:
  struct Sample {
    double timeMs = 0.0;
    double y = 0.0;
  };

  void build();
  bool onTouch(TouchEvent& event);
  void beginDrag(const TouchEvent& event);
  void release(const TouchEvent& event);
  void glide();

  Runtime& runtime_;
  ScrollViewSettings settings_;
  std::shared_ptr<Rect> background_;
  std::shared_ptr<Group> content_;
  double scrollY_ = 0.0;
  // The touch that scrolls, and where it took hold.
  std::optional<int> dragId_;
  std::optional<int> pendingId_;  // began on the view; scrolls once it moves
  double grabY_ = 0.0;
  double grabScroll_ = 0.0;
  std::vector<Sample> samples_;
  double speed_ = 0.0;  // units per ms, positive scrolling down the list
  double lastGlideMs_ = 0.0;
  TimerHandle glider_;
};

}  // namespace glyphtale::platform
