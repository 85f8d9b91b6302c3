/*
 * Builds a small display tree for the alert shown now and maps points on it back to buttons. sync
 * compares the alert's id with the one the tree was built for, then keeps, rebuilds or drops the
 * tree. buttonAt and setPressed work on the rectangles that build leaves in buttons_, so they
 * speak of the alert of the last sync. Button numbers are the index in buttons_ plus one, which
 * leaves 0 for none.
 */
#include "platform/backend/sdl/alert_overlay.hpp"

#include <algorithm>

#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace glyphtale::platform {

namespace {

constexpr double kPanelWidth = 270.0;
constexpr double kPadding = 18.0;
constexpr double kButtonHeight = 44.0;
constexpr Color kButtonText = Color::bytes(0, 122, 255);
constexpr Color kRule = Color::bytes(200, 200, 204);
constexpr Color kPanel = Color::bytes(248, 248, 248);
constexpr Color kHeld = Color::bytes(222, 222, 226);

}  // namespace

// Keeps a reference to the alerts, which must outlive the overlay.
AlertOverlay::AlertOverlay(const Alerts& alerts, std::shared_ptr<const TextMeasurer> measurer,
                           double contentWidth, double contentHeight)
    : alerts_(alerts),
      measurer_(std::move(measurer)),
      width_(contentWidth),
      height_(contentHeight) {}

const Group* AlertOverlay::sync() {
  const Alert* shown = alerts_.shown();
  if (shown == nullptr) {
    root_.reset();
    buttons_.clear();
    // 0 marks that no tree is built, so an alert needs a nonzero id to get one.
    builtFor_ = 0;
    return nullptr;
  }
  // Only the id is compared: new text under the same id does not rebuild the dialog.
  if (shown->id != builtFor_) build(*shown);
  return root_.get();
}

void AlertOverlay::build(const Alert& alert) {
  builtFor_ = alert.id;
  root_ = Group::create();
  buttons_.clear();

  auto dim = root_->insert(Rect::create(width_, height_));
  dim->setPosition(width_ / 2, height_ / 2);
  dim->setFillColor(Color::gray(0.0, 0.4));

  const double textWidth = kPanelWidth - 2 * kPadding;
  auto title = Text::create(measurer_, {.text = alert.title,
                                        .size = 17,
                                        .color = Color::gray(0.05),
                                        .wrapWidth = textWidth,
                                        .align = TextAlign::Center});
  auto message = Text::create(measurer_, {.text = alert.message,
                                          .size = 13,
                                          .color = Color::gray(0.15),
                                          .wrapWidth = textWidth,
                                          .align = TextAlign::Center});
  // An empty title or message adds no height and is not inserted; the gap of 6 counts only when
  // both are there.
  const bool hasTitle = !alert.title.empty();
  const bool hasMessage = !alert.message.empty();
  const double textHeight = (hasTitle ? title->height() : 0) +
                            (hasMessage ? message->height() : 0) + (hasTitle && hasMessage ? 6 : 0);
  const bool sideBySide = alert.buttons.size() == 2;
  const double buttonsHeight =
      kButtonHeight * static_cast<double>(sideBySide ? 1 : alert.buttons.size());
  // With a title 20 high, a message 16 high and two buttons, this is 36 + 42 + 44 = 122. In a
  // content height of 480 the top is 179, the texts run from 197 to 239, and the button row starts
  // at 257, 18 below them.
  const double panelHeight = 2 * kPadding + textHeight + buttonsHeight;
  const double top = (height_ - panelHeight) / 2;
  const double left = (width_ - kPanelWidth) / 2;

  auto panel = root_->insert(RoundedRect::create(kPanelWidth, panelHeight, 13));
  panel->setPosition(width_ / 2, height_ / 2);
  panel->setFillColor(kPanel);

  double y = top + kPadding;
  for (const auto& [text, shown] : {std::pair{title, hasTitle}, std::pair{message, hasMessage}}) {
    if (!shown) continue;
    text->setAnchor(0.5, 0);
    text->setPosition(width_ / 2, y);
    root_->insert(text);
    y += text->height() + 6;
  }

  y = top + panelHeight - buttonsHeight;
  const double buttonWidth = sideBySide ? kPanelWidth / 2 : kPanelWidth;
  for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
    const double bx = left + (sideBySide ? buttonWidth * static_cast<double>(i) : 0);
    const double by = sideBySide ? y : y + kButtonHeight * static_cast<double>(i);
    // The held-down highlight, hidden until setPressed shows it. It goes in for each button in
    // order, so that its index in buttons_ matches the alert's, and ahead of the rule and label
    // that share its place.
    auto area = root_->insert(Rect::create(buttonWidth, kButtonHeight));
    area->setAnchor(0, 0);
    area->setPosition(bx, by);
    area->setFillColor(kHeld);
    area->setVisible(false);
    buttons_.push_back(area);
    auto rule = root_->insert(Rect::create(buttonWidth, 0.5));
    rule->setAnchor(0, 0);
    rule->setPosition(bx, by);
    rule->setFillColor(kRule);
    if (sideBySide && i == 1) {
      auto divider = root_->insert(Rect::create(0.5, kButtonHeight));
      divider->setAnchor(0, 0);
      divider->setPosition(bx, by);
      divider->setFillColor(kRule);
    }
    auto label = root_->insert(
        Text::create(measurer_, {.text = alert.buttons[i], .size = 17, .color = kButtonText}));
    label->setPosition(bx + buttonWidth / 2, by + kButtonHeight / 2);
  }
}

int AlertOverlay::buttonAt(Point content) const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    // The first match wins, so a point that two neighbours both contain goes to the earlier
    // button.
    if (buttons_[i]->contentBounds().contains(content)) return static_cast<int>(i + 1);
  }
  return 0;
}

void AlertOverlay::setPressed(int button) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    // Sets each button both ways, so the one held before is released in the same pass; 0 matches
    // none and hides them all.
    buttons_[i]->setVisible(static_cast<int>(i + 1) == button);
  }
}

}  // namespace glyphtale::platform
