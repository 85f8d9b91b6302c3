/*
 * Builds the button that opens the text slides, and runs the screen that shows them one at a time.
 * A tap on the button calls open(), which lays the dim layer and the share bar and lets
 * nextSlide() put up the first slide. A tap on a slide calls nextSlide() again, until slideText()
 * has no more text and the screen closes itself. screen_ tells these steps whether a screen is up,
 * and close() empties it before the fade starts. The touch handlers hold a bare `this`, so the
 * InfoScreen has to outlive the taps they answer.
 */
#include "promotion/info_screen.hpp"

#include <cmath>

#include "foundation/effects.hpp"
#include "foundation/fit_to_box.hpp"
#include "foundation/plates.hpp"
#include "foundation/text_layout.hpp"
#include "platform/display/shapes.hpp"

namespace glyphtale {

using platform::TouchEvent;
using platform::TouchPhase;

namespace {

constexpr double kDimAlpha = 0.6;
constexpr double kButtonPress = 2.0;
constexpr double kTextAbovePlate = 6.0;
constexpr double kTextSize = 22.0;

// A single space ends the series as well: with " " as the third text, a fourth one is never
// reached.
bool endsSlides(const std::string& text, const std::string& key) {
  // A key missing from the tables reads as its own name.
  return text == " " || text == key;
}

}  // namespace

InfoScreen::~InfoScreen() {
  // Removes an open screen at once. One that is already fading is no longer in screen_ and removes
  // itself when its fade ends.
  if (screen_) screen_->removeSelf();
}

std::optional<std::string> InfoScreen::slideText(int n) const {
  const std::string key = "infoscreen-" + std::to_string(n);
  std::string text = context_.ui->lang->get(key);
  if (endsSlides(text, key)) return std::nullopt;
  return text;
}

std::shared_ptr<platform::Image> InfoScreen::createInfoButton(InfoButtonSettings settings) {
  const UiContext& ui = *context_.ui;
  double w = settings.xWidth;
  double h = settings.yHeight;
  if (ui.metrics->isIpad) {
    // The default 56 by 56 at a scale of 0.5 gives 28 by 28; rounding down keeps the size whole.
    w = std::floor(w * settings.ipadScale);
    h = std::floor(h * settings.ipadScale);
  }
  auto button = platform::Image::create(settings.image, platform::BaseFolder::Resource, w, h);
  const AnchorFractions anchor = anchorOf(settings.refPoint);
  button->setAnchor(anchor.x, anchor.y);
  // The button rests 2 above yPos, so the press offset of 2 brings it to yPos itself: for 100 it
  // rests at 98 and is pressed to 100.
  const double restY = settings.yPos - 2.0;
  button->setPosition(settings.xPos, restY);
  // "NO STRING" needs its own test, as slideText() would take it for a real slide. The choice is
  // made once, from the language in force when the button is made.
  const std::string first = ui.lang->get("infoscreen-1");
  // Without slides the button is invisible, and so takes no touches.
  const bool noSlides = first == "NO STRING" || !slideText(1);
  button->setAlpha(noSlides ? 0.0 : settings.objAlpha);
  // The button owns its handler, so a shared pointer in there would keep the button alive for
  // good.
  const std::weak_ptr<platform::Image> weak = button;
  button->setTouchHandler([this, weak, restY](TouchEvent& event) {
    const auto self = weak.lock();
    if (!self || shown_) return false;
    if (event.phase == TouchPhase::Began) {
      self->setY(restY + kButtonPress);
    } else {
      // Any phase but Began puts the button back, so it does not stay pressed when a touch
      // finishes without Ended.
      self->setY(restY);
      if (event.phase == TouchPhase::Ended) open();
    }
    return true;
  });
  return button;
}

void InfoScreen::open() {
  const UiContext& ui = *context_.ui;
  const ScreenMetrics& m = *ui.metrics;
  shown_ = true;
  slideNumber_ = 0;
  context_.events->trackEvent("opened", "infoscreen");
  // Opening over an open screen replaces it without a fade.
  if (screen_) screen_->removeSelf();
  screen_ = ui.runtime->root()->insert(platform::Group::create());
  auto dim = screen_->insert(platform::Rect::create(m.sw, m.sh));
  dim->setPosition(m.cx, m.cy);
  dim->setFillColor(platform::Color::gray(0.0));
  dim->setAlpha(kDimAlpha);
  // Returning true in every phase claims the touch, so that it does not go on to the game beneath.
  dim->setTouchHandler([this](TouchEvent& event) {
    if (event.phase == TouchPhase::Ended) close();
    return true;
  });
  shareBar_ = context_.createShareBar ? context_.createShareBar() : nullptr;
  if (shareBar_) screen_->insert(shareBar_);
  nextSlide();
  // Without a first slide nextSlide() has already closed the screen, and there is nothing left to
  // fade in.
  if (!screen_) return;
  animateAlpha(ui, screen_, {.time = kFadeInMs, .target = 1.0});
  // The banner keeps its room below.
  screen_->setYScale((m.sh - ui.options->adHeight - 10.0) / m.sh);
}

void InfoScreen::nextSlide() {
  if (!screen_) return;
  const UiContext& ui = *context_.ui;
  const ScreenMetrics& m = *ui.metrics;
  // open() starts the count at 0, so the first call asks for slide 1. After the last slide the
  // number stays one past it.
  ++slideNumber_;
  const auto text = slideText(slideNumber_);
  if (!text) {
    close();
    return;
  }
  if (slide_) slide_->removeSelf();
  slide_ = screen_->insert(platform::Group::create());

  const double wrapWidth = std::floor(0.8 * m.sw);
  auto block = platform::Group::create();
  // Shadow and face go through the same layout, so their lines break at the same words.
  const auto lines = [&](platform::Color color) {
    return block->insert(autoWrappedText(ui, {.text = *text,
                                              .font = ui.options->textFont,
                                              .size = kTextSize,
                                              .color = color,
                                              .width = wrapWidth}));
  };
  const auto shadow = lines(platform::Color::gray(1.0, 0.4));
  const auto face = lines(platform::Color::gray(0.0, 0.7));
  if (shadow && face) shadow->setY(face->y() + 1.0);
  block->setAnchor(0.5, 0.5);
  block->setPosition(m.cx, m.cy - kTextAbovePlate);
  // Too wide a word squeezes the block to the wrap width.
  scaleToBox(block, wrapWidth);
  // The plate takes its height from the block, so the text must be laid out and squeezed first. It
  // goes into the slide before the block, so that the text lies over it.
  auto plate = slide_->insert(
      createInfoPlate(ui, {.width = wrapWidth, .height = block->height(), .useImage = true}));
  plate->setPosition(m.cx, m.cy);
  slide_->insert(block);
  slide_->setTouchHandler([this](TouchEvent& event) {
    if (event.phase == TouchPhase::Ended) nextSlide();
    return true;
  });

  // Squeezed and placed about its centre, in the screen's own units: the screen is scaled
  // to keep the banner's room once the first slide is up.
  slide_->setAnchor(0.5, 0.5);
  scaleToBox(slide_, std::nullopt, kMaxSlideHeight);
  // With a banner of 50 and a share bar 40 high the lift is 25 - 10 + 10 = 25. With neither it is
  // -10, and the slide sits 10 below the centre.
  const double lift =
      ui.options->adHeight / 2.0 - 10.0 + (shareBar_ ? shareBar_->height() / 4.0 : 0.0);
  slide_->setPosition(m.cx, m.cy - lift);
  context_.events->trackEvent("slide_" + std::to_string(slideNumber_), "infoscreen");
}

void InfoScreen::close() {
  shown_ = false;
  if (!screen_) return;
  // The local pointer carries the old group through the fade while the members are already empty,
  // so open() can build a new screen meanwhile.
  const auto closing = screen_;
  screen_.reset();
  slide_.reset();
  shareBar_.reset();
  // Nothing on it answers touches any more while it fades.
  closing->setTouchHandler([](TouchEvent&) { return true; });
  // The callback captures nothing of this object, so the fade can end after the InfoScreen is
  // gone.
  context_.ui->runtime->transitions().to(
      closing, {.time = kFadeOutMs, .alpha = 0.0, .onComplete = [](platform::DisplayObject& faded) {
                  faded.removeSelf();
                }});
}

}  // namespace glyphtale
