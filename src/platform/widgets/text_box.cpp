#include "platform/widgets/text_box.hpp"

#include <utility>

#include "platform/display/shapes.hpp"
#include "platform/text/utf8.hpp"

namespace glyphtale::platform {

namespace {

// Typed text as the box keeps it: valid UTF-8 without control characters (a line break or a
// tab from the system's input method would not show as typed).
std::string printable(std::string_view typed) {
  std::string out;
  for (const char c : utf8::sanitize(typed)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) out += c;
  }
  return out;
}

}  // namespace

TextBox::TextBox(Runtime& runtime, TextBoxSettings settings)
    : runtime_(runtime), settings_(std::move(settings)), text_(utf8::sanitize(settings_.text)) {}

TextBox::~TextBox() {
  runtime_.textInput().release(focus_);
}

std::shared_ptr<TextBox> TextBox::create(Runtime& runtime, TextBoxSettings settings) {
  auto box = std::make_shared<TextBox>(runtime, std::move(settings));
  box->build();
  return box;
}

void TextBox::build() {
  // An invisible plate over the whole box, so that a tap anywhere in it gives the focus.
  auto plate = insert(Rect::create(settings_.width, settings_.height));
  plate->setAlpha(0.0);
  plate->setHitTestable(true);
  const std::weak_ptr<TextBox> weak = std::static_pointer_cast<TextBox>(shared_from_this());
  plate->setTouchHandler([weak](TouchEvent& event) {
    const auto box = weak.lock();
    if (box && event.phase == TouchPhase::Ended) box->focus();
    return true;
  });
  shown_ = insert(Text::create(runtime_.textMeasurer(), {.text = text_,
                                                         .font = settings_.font,
                                                         .size = settings_.size,
                                                         .color = settings_.color,
                                                         .wrapWidth = settings_.width,
                                                         .align = TextAlign::Left}));
  show();
}

void TextBox::focus() {
  if (hasFocus()) return;
  const std::weak_ptr<TextBox> weak = std::static_pointer_cast<TextBox>(shared_from_this());
  focus_ = runtime_.textInput().focus([weak](const TextInputEvent& event) {
    if (const auto box = weak.lock()) box->apply(event);
  });
  show();
}

void TextBox::blur() {
  runtime_.textInput().release(focus_);
  focus_ = 0;
  show();
}

bool TextBox::hasFocus() const {
  // Another box may have taken the focus since.
  return runtime_.textInput().holds(focus_);
}

void TextBox::apply(const TextInputEvent& event) {
  const std::string before = text_;
  if (event.kind == TextInputEvent::Kind::Backspace) {
    auto clusters = utf8::graphemes(text_);
    if (!clusters.empty()) text_.resize(text_.size() - clusters.back().size());
  } else {
    // Whole characters only: an emoji is not cut from its modifier at the cap.
    std::size_t length = utf8::length(text_);
    for (const std::string& cluster : utf8::graphemes(printable(event.text))) {
      length += utf8::length(cluster);
      if (length > settings_.maxLength) break;
      text_ += cluster;
    }
  }
  if (text_ == before) return;
  show();
  if (onChange_) onChange_(text_);
}

void TextBox::show() {
  shown_->setText(hasFocus() ? text_ + kCaret : text_);
  // The first line starts at the box's top.
  shown_->setPosition(0.0, (shown_->height() - settings_.height) / 2.0);
}

}  // namespace glyphtale::platform
