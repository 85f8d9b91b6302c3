/*
 * Turns touches into scrolling of a clipped content group, and a quick release into a glide that
 * slows down. A touch is pending from its beginning until its first vertical move, when takeFocus
 * makes it the dragging touch. While it drags, the position follows from the grab point and recent
 * samples are kept, from which release works out a speed. A timer then calls glide until the speed
 * runs out or the list stops moving.
 */
#include "platform/widgets/scroll_view.hpp"

#include <algorithm>
#include <cmath>

namespace glyphtale::platform {

namespace {

// How far back the release speed is measured.
constexpr double kSpeedWindowMs = 100.0;

}  // namespace

ScrollView::ScrollView(Runtime& runtime, ScrollViewSettings settings)
    : runtime_(runtime), settings_(settings) {}

std::shared_ptr<ScrollView> ScrollView::create(Runtime& runtime, ScrollViewSettings settings) {
  auto view = std::make_shared<ScrollView>(runtime, settings);
  // Kept out of the constructor because build calls shared_from_this, which works only once a
  // shared_ptr owns the view. Until it has run, content_ is null and scrolling is not possible.
  view->build();
  return view;
}

void ScrollView::build() {
  setPosition(settings_.left, settings_.top);
  setClip(Bounds::of(0.0, 0.0, settings_.width, settings_.height));
  background_ = insert(Rect::create(settings_.width, settings_.height));
  background_->setPosition(settings_.width / 2, settings_.height / 2);
  if (settings_.backgroundColor) {
    background_->setFillColor(*settings_.backgroundColor);
  } else {
    background_->setAlpha(0.0);
    background_->setHitTestable(true);
  }
  content_ = insert(Group::create());
  // The view stores this handler itself, so capturing a shared_ptr would keep the view alive
  // forever.
  std::weak_ptr<ScrollView> weak = std::static_pointer_cast<ScrollView>(shared_from_this());
  setTouchHandler([weak](TouchEvent& event) {
    const auto view = weak.lock();
    return view ? view->onTouch(event) : false;
  });
}

double ScrollView::maxScroll() const {
  const Bounds box = content_->localBox();
  if (box.isEmpty()) return 0.0;
  // Content reaching down to 900 in a view 568 high can scroll by 332. Shorter content gives 0,
  // which also keeps the upper bound of the clamp in scrollTo from falling below its lower one.
  return std::max(0.0, box.yMax - settings_.height);
}

void ScrollView::scrollTo(double y) {
  scrollY_ = std::clamp(y, 0.0, maxScroll());
  content_->setY(-scrollY_);
}

void ScrollView::takeFocus(const TouchEvent& event) {
  runtime_.stage().setFocus(shared_from_this(), event.id);
  pendingId_.reset();
  // The grab point is the finger's present position, so the list does not jump by the distance the
  // finger already covered on a row.
  beginDrag(event);
}

void ScrollView::beginDrag(const TouchEvent& event) {
  glider_.cancel();
  dragId_ = event.id;
  grabY_ = event.y;
  grabScroll_ = scrollY_;
  samples_.assign(1, {event.timeMs, event.y});
}

bool ScrollView::onTouch(TouchEvent& event) {
  switch (event.phase) {
    case TouchPhase::Began:
      glider_.cancel();
      pendingId_ = event.id;
      grabY_ = event.y;
      return true;
    case TouchPhase::Moved:
      if (pendingId_ == event.id && event.y != grabY_) {
        // The drag starts here; rows that saw the touch begin let go of it.
        const double startY = grabY_;
        takeFocus(event);
        // beginDrag has just moved the grab point to this event, which would swallow the first
        // move. With the touch begun at 300, now at 290, and a scroll of 50, restoring 300 scrolls
        // to 60 at once.
        grabY_ = startY;
      }
      if (dragId_ != event.id) return false;
      scrollTo(grabScroll_ - (event.y - grabY_));
      samples_.push_back({event.timeMs, event.y});
      // The sample just added always survives, so samples_ is never empty when release reads its
      // front.
      std::erase_if(samples_,
                    [&](const Sample& s) { return s.timeMs < event.timeMs - kSpeedWindowMs; });
      return true;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      if (pendingId_ == event.id) pendingId_.reset();
      if (dragId_ != event.id) return false;
      release(event);
      return true;
  }
  return false;
}

void ScrollView::release(const TouchEvent& event) {
  dragId_.reset();
  scrollTo(grabScroll_ - (event.y - grabY_));
  samples_.push_back({event.timeMs, event.y});
  const Sample& first = samples_.front();
  const double dt = event.timeMs - first.timeMs;
  // From y 300 at 1000 ms to y 260 at 1080 ms gives 40 / 80 = 0.5 units per ms down the list. Old
  // samples are not dropped here, so a finger that rests before lifting stretches dt and lowers
  // the speed.
  speed_ = dt > 0.0 ? -(event.y - first.y) / dt : 0.0;
  samples_.clear();
  if (std::abs(speed_) < kStopSpeed) return;
  // Set before the timer starts, so that the first glide step measures its time from the release.
  lastGlideMs_ = runtime_.nowMs();
  std::weak_ptr<ScrollView> weak = std::static_pointer_cast<ScrollView>(shared_from_this());
  glider_ = runtime_.timers().after(0.0,
                                    [weak] {
                                      if (const auto view = weak.lock()) view->glide();
                                    },
                                    {.iterations = 0, .owner = shared_from_this()});
}

void ScrollView::glide() {
  const double now = runtime_.nowMs();
  const double dt = now - lastGlideMs_;
  lastGlideMs_ = now;
  const double before = scrollY_;
  scrollTo(scrollY_ + speed_ * dt);
  // Raising the friction to dt makes the slowing independent of the frame rate. At 0.5 units per
  // ms, a 16 ms step moves 8 units and leaves a speed of about 0.477.
  speed_ *= std::pow(kFrictionPerMs, dt);
  // An unchanged position means that an end was reached, but only if time has passed: a call at
  // the same clock reading moves nothing either.
  const bool stuck = dt > 0.0 && scrollY_ == before;
  if (stuck || std::abs(speed_) < kStopSpeed) glider_.cancel();
}

}  // namespace glyphtale::platform
