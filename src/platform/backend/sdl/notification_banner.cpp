/*
 * Keeps a small display tree for the newest notification and moves it by the clock. The center's
 * listener leads to centerChanged, which builds a tree for a newer id or hides one whose
 * notification is gone; sync then sets its place at each call and hides it when its time is up.
 * showing_ and root_ change together in build and hide, so an id of 0 means that there is no tree.
 */
#include "platform/backend/sdl/notification_banner.hpp"

#include <algorithm>

#include "platform/anim/easing.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"
#include "platform/text/utf8.hpp"

namespace glyphtale::platform {

namespace {

constexpr double kMargin = 8.0;
constexpr double kPadding = 10.0;
// A sender may put a whole page in the alert: the banner shows its start.
constexpr std::size_t kMaxCharacters = 140;

}  // namespace

std::string notificationLine(std::string_view text) {
  // No character is longer than 4 bytes, so this head holds all the banner may show.
  const std::string head = utf8::sanitize(text.substr(0, 4 * kMaxCharacters));
  std::string cut = utf8::substring(head, 0, kMaxCharacters);
  // Bytes of multi-byte characters are 0x80 or more, so this loop touches single-byte characters
  // alone; a line break becomes a space.
  for (char& c : cut) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) c = ' ';
  }
  // 200 ASCII letters fit the 560-byte head but pass 140 characters; 600 letters already pass the
  // head. Both are cut to 140 and marked as going on.
  const bool more = text.size() > 4 * kMaxCharacters || utf8::length(head) > kMaxCharacters;
  return more ? cut + "\xE2\x80\xA6" : cut;
}

NotificationBanner::NotificationBanner(NotificationCenter& center, const Clock& clock,
                                       std::shared_ptr<const TextMeasurer> measurer,
                                       double contentWidth)
    : center_(center),
      clock_(clock),
      measurer_(std::move(measurer)),
      width_(contentWidth),
      listener_(center_.addListener([this] { centerChanged(); })) {
  // What was posted before the window opened (the missed ones at start) still gets its banner.
  centerChanged();
}

NotificationBanner::~NotificationBanner() {
  // The listener holds a bare `this`, so it must go before the banner does, and the center must
  // still be alive here.
  center_.removeListener(listener_);
}

void NotificationBanner::centerChanged() {
  const auto& shown = center_.shown();
  // Ids have to rise with each post. When the newest one is dismissed, an older one moves to the
  // back, but its id is not above newestSeen_, so its banner does not come again.
  if (!shown.empty() && shown.back().id > newestSeen_) {
    newestSeen_ = shown.back().id;
    build(shown.back());
    return;
  }
  // Opened or dismissed elsewhere: its banner has nothing left to open.
  const bool stillThere =
      std::any_of(shown.begin(), shown.end(), [this](const auto& n) { return n.id == showing_; });
  if (showing_ != 0 && !stillThere) hide();
}

void NotificationBanner::build(const ShownNotification& notification) {
  // Replaces a banner still on show and starts its time anew.
  showing_ = notification.id;
  shownAt_ = clock_.nowMs();
  root_ = Group::create();

  // A content width of 320 leaves 320 - 2 * 18 = 284 for the text.
  const double textWidth = width_ - 2 * (kMargin + kPadding);
  auto title = Text::create(measurer_, {.text = notificationLine(notification.title),
                                        .size = 13,
                                        .color = Color::gray(0.05),
                                        .wrapWidth = textWidth});
  auto message = Text::create(measurer_, {.text = notificationLine(notification.alert),
                                          .size = 13,
                                          .color = Color::gray(0.2),
                                          .wrapWidth = textWidth});
  // The same padding and gap of 2 as the placing loop below uses; the two have to change together.
  height_ = 2 * kPadding + title->height() + 2 + message->height();

  panel_ = root_->insert(RoundedRect::create(width_ - 2 * kMargin, height_, 12));
  panel_->setAnchor(0, 0);
  panel_->setPosition(kMargin, kMargin);
  panel_->setFillColor(Color::gray(0.97, 0.97));
  panel_->setStrokeColor(Color::gray(0.78));
  panel_->setStrokeWidth(0.5);
  double y = kMargin + kPadding;
  for (const auto& text : {title, message}) {
    text->setAnchor(0, 0);
    text->setPosition(kMargin + kPadding, y);
    root_->insert(text);
    y += text->height() + 2;
  }
}

void NotificationBanner::hide() {
  showing_ = 0;
  root_.reset();
  panel_.reset();
}

const std::shared_ptr<Group>& NotificationBanner::sync() {
  if (!root_) return root_;
  const double t = clock_.nowMs() - shownAt_;
  const double total = 2 * kSlideMs + kStayMs;
  if (t >= total) {
    hide();
    return root_;
  }
  // Rises over the first 250 ms, stays at 1 and falls over the last 250 of 4500 ms: it is 0.5 at
  // 125 ms and again at 4375 ms.
  const double in = std::min({1.0, t / kSlideMs, (total - t) / kSlideMs});
  // Fully out, the group is moved up by the panel's height and its top margin, so the panel's
  // lower edge lies on the window's top edge.
  root_->setPosition(0, -(height_ + kMargin) * (1.0 - easing::outQuad(in)));
  return root_;
}

bool NotificationBanner::contains(Point content) const {
  return panel_ && panel_->contentBounds().contains(content);
}

bool NotificationBanner::open() {
  // Copied first because hide clears showing_. The banner is gone before the center is called, so
  // a listener call from there finds nothing to hide.
  const std::uint64_t id = showing_;
  if (id == 0) return false;
  hide();
  return center_.open(id);
}

}  // namespace glyphtale::platform
