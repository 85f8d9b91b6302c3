/*
 * Builds the view of one promotion, adds it to the root and starts its entrance animation. The
 * style decides the layout: a strip that slides in, a full picture that zooms in, or a popup that
 * fades in over a dimmed screen. Each gets the downloaded picture and a close button, covered by a
 * countdown plate when the entry has a lock time. Touches only call the given onTap and onClose,
 * so taking the view down is left to the caller.
 */
#include "promotion/promo_view.hpp"

#include <cmath>
#include <string>

#include "platform/anim/easing.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Group;
using platform::Image;
using platform::TouchEvent;
using platform::TouchPhase;

namespace {

constexpr double kPressedScale = 1.05;
constexpr double kStripInset = 6.0;
constexpr double kCornerInset = 2.0;
constexpr double kBigCloseDown = 24.0;

// Every phase is swallowed; `action` runs when the touch ends.
platform::TouchHandler onEnded(std::function<void()> action) {
  return [action = std::move(action)](TouchEvent& event) {
    if (event.phase == TouchPhase::Ended && action) action();
    return true;
  };
}

// The close button; with a lock time it lies under a plate that counts the seconds down.
void addCloseButton(const UiContext& ui, Group& view, double x, double y, double lockSeconds,
                    std::function<void()> onClose) {
  const double size = PromoView::kCloseSize;
  auto close = view.insert(Image::create("t_promo/close.png", BaseFolder::Resource, size, size));
  close->setPosition(x, y);
  // The image owns this handler, so a strong pointer in it would keep the image alive for good.
  const std::weak_ptr<Image> weakClose = close;
  close->setTouchHandler([weakClose, onClose = std::move(onClose)](TouchEvent& event) {
    const auto button = weakClose.lock();
    if (!button) return true;
    if (event.phase == TouchPhase::Began) {
      button->setScale(kPressedScale, kPressedScale);
    } else {
      button->setScale(1.0, 1.0);
      // Called last, because closing may take the button's view down. The locked pointer keeps the
      // image alive until the handler returns.
      if (event.phase == TouchPhase::Ended && onClose) onClose();
    }
    return true;
  });

  // Part seconds are rounded up, so 2.3 locks for 3 seconds; 0 adds no plate at all.
  const int seconds = static_cast<int>(std::ceil(lockSeconds));
  if (seconds <= 0) return;
  auto plate = view.insert(Group::create());
  plate->setPosition(x, y);
  plate->insert(Image::create("t_promo/closeplate.png", BaseFolder::Resource, size, size));
  auto count = plate->insert(
      platform::Text::create(ui.runtime->textMeasurer(), {.text = std::to_string(seconds),
                                                          .font = ui.options->appFont,
                                                          .size = size / 2.0,
                                                          .color = platform::Color::gray(1.0)}));
  // The plate lies over the button and swallows touches, which is what locks it. Removing the
  // plate is all that is needed to unlock.
  plate->setTouchHandler([](TouchEvent&) { return true; });
  const std::weak_ptr<Group> weakPlate = plate;
  ui.runtime->timers().after(1000.0,
                             [weakPlate, count, seconds](const platform::TimerEvent& tick) {
                               const auto shown = weakPlate.lock();
                               if (!shown) return;
                               // With 3 seconds the text starts at 3, ticks 1 and 2 set it to 2
                               // and 1, and tick 3 removes the plate. The iteration count matches,
                               // so that tick is also the last.
                               if (tick.count >= seconds) {
                                 shown->removeSelf();
                               } else {
                                 count->setText(std::to_string(seconds - tick.count));
                               }
                             },
                             {.iterations = seconds, .owner = plate});
}

}  // namespace

std::shared_ptr<Group> PromoView::build(const UiContext& ui, PromoViewSettings settings) {
  const ScreenMetrics& m = *ui.metrics;
  const double banner = ui.options->adHeight;
  const PromoEntry& entry = settings.entry;
  platform::Transitions& transitions = ui.runtime->transitions();

  auto view = ui.runtime->root()->insert(Group::create());
  // Captures locals by reference, so it may be used only inside build; the touch handler gets its
  // own copy of onTap. The picture file must already be in place when this runs.
  const auto picture = [&](double width, double height) {
    auto image = Image::create(kPicture, BaseFolder::Documents, width, height);
    image->setTouchHandler(onEnded(settings.onTap));
    return image;
  };

  switch (entry.style) {
    case PromoStyle::Top:
    case PromoStyle::Bottom: {
      const bool top = entry.style == PromoStyle::Top;
      const double h = entry.height;
      // On a screen 568 high with a banner of 50, a bottom strip 100 high is centred at 468 and
      // covers 418 to 518, right above the banner.
      const double centreY = top ? h / 2.0 : m.sh - banner - h / 2.0;
      auto strip = view->insert(picture(m.sw, h));
      strip->setPosition(m.cx, centreY);
      // The button sits at the strip's inner edge, the one facing the middle of the screen: the
      // lower edge for a top strip, the upper edge for a bottom one.
      const double edge = top ? centreY + h / 2.0 - kStripInset - kCloseSize / 2.0
                              : centreY - h / 2.0 + kStripInset + kCloseSize / 2.0;
      addCloseButton(ui, *view, m.sw - kStripInset - kCloseSize / 2.0, edge, entry.lockSeconds,
                     settings.onClose);
      // Slides in from beyond its own edge of the screen.
      const double away = top ? -(h + kCloseSize) : h + banner + kCloseSize;
      // The children already have their final places; only the group is moved, and it slides back
      // to 0. The distance includes the banner for a bottom strip, so that it starts wholly below
      // the screen.
      view->setY(away);
      transitions.to(view, {.time = kEntranceMs, .easing = platform::easing::outQuad, .y = 0.0});
      break;
    }
    case PromoStyle::Big: {
      const double height = settings.puzzleInFront ? m.sh - banner : m.sh;
      // Zooms out of the picture's own centre.
      view->setPosition(m.cx, height / 2.0);
      // The group's origin is now the picture's centre, so the picture needs no position and the
      // button's is counted from there, with negative y pointing up.
      view->insert(picture(m.sw, height));
      addCloseButton(ui, *view, m.sw / 2.0 - kCornerInset - kCloseSize / 2.0,
                     -height / 2.0 + kBigCloseDown + kCloseSize / 2.0, entry.lockSeconds,
                     settings.onClose);
      view->setScale(0.2, 0.2);
      view->setAlpha(0.0);
      transitions.to(view, {.time = kEntranceMs,
                            .easing = platform::easing::inOutQuad,
                            .alpha = 1.0,
                            .xScale = 1.0,
                            .yScale = 1.0});
      break;
    }
    case PromoStyle::Popup: {
      auto backdrop =
          view->insert(Image::create("t_promo/fade.png", BaseFolder::Resource, m.sw, m.sh));
      backdrop->setPosition(m.cx, m.cy);
      // The picture is opaque: at half strength it dims the screen instead of hiding it.
      backdrop->setAlpha(0.5);
      // Inserted before the popup so that it lies behind it: a tap beside the picture closes the
      // promotion.
      backdrop->setTouchHandler(onEnded(settings.onClose));
      auto popup = view->insert(picture(entry.width, entry.height));
      popup->setPosition(m.cx, m.cy);
      addCloseButton(ui, *view, m.sw - kCornerInset - kCloseSize / 2.0,
                     kCornerInset + kCloseSize / 2.0, entry.lockSeconds, settings.onClose);
      // The banner keeps its room below.
      view->setYScale((m.sh - banner) / m.sh);
      view->setAlpha(0.0);
      transitions.to(view, {.time = kEntranceMs, .alpha = 1.0});
      break;
    }
  }
  return view;
}

}  // namespace glyphtale
