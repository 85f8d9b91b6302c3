/*
 * Builds a modal panel as one group of display objects under the runtime's root and reports a
 * single yes or no. The constructor lays everything out from the centre of the stage, and the
 * touch handlers of the two buttons lead to `press`, which takes the group off the screen and then
 * calls the stored callback. The group pointer doubles as the open flag: once it is empty, `press`
 * and `raise` do nothing. Destroying an open panel removes it without calling back.
 */
#include "platform/services/social_panel.hpp"

#include <utility>

#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale::platform {
namespace {

constexpr double kPanelWidth = 280.0;
constexpr double kPanelHeight = 300.0;
constexpr double kPictureSize = 72.0;
constexpr double kButtonWidth = 110.0;
constexpr double kButtonHeight = 36.0;
constexpr Color kInk = Color::bytes(40, 40, 48);
constexpr Color kAccent = Color::bytes(59, 89, 152);

}  // namespace

SocialPanel::SocialPanel(Runtime& runtime, PanelContent content, Done done)
    : runtime_(runtime), content_(std::move(content)), done_(std::move(done)) {
  const double w = runtime_.stage().contentWidth();
  const double h = runtime_.stage().contentHeight();
  const double cx = w / 2.0;
  const double cy = h / 2.0;
  const double top = cy - kPanelHeight / 2.0;
  const auto& measurer = runtime_.textMeasurer();
  group_ = runtime_.root()->insert(Group::create());

  // Goes in before the rest of the panel, so that the plate and the buttons lie above it and can
  // still be touched.
  auto shade = group_->insert(Rect::create(w, h));
  shade->setPosition(cx, cy);
  shade->setFillColor(Color::bytes(0, 0, 0, 150));
  shade->setHitTestable(true);
  shade->setTouchHandler([](TouchEvent&) { return true; });

  auto plate = group_->insert(RoundedRect::create(kPanelWidth, kPanelHeight, 12.0));
  plate->setPosition(cx, cy);
  plate->setFillColor(Color::bytes(250, 250, 252));

  auto bar = group_->insert(Rect::create(kPanelWidth - 24.0, 34.0));
  bar->setPosition(cx, top + 29.0);
  bar->setFillColor(kAccent);
  auto title = group_->insert(Text::create(
      measurer, {.text = content_.title, .size = 17.0, .color = Color::bytes(255, 255, 255)}));
  title->setPosition(cx, top + 29.0);

  // The running top edge of the content. The bar covers 12 to 46 below the panel's top, so content
  // starts at 62; a picture moves the message down to 62 + 72 + 8 = 142.
  double textTop = top + 62.0;
  if (content_.pictureFile) {
    auto picture = group_->insert(
        Image::create(*content_.pictureFile, BaseFolder::Temporary, kPictureSize, kPictureSize));
    picture->setPosition(cx, textTop + kPictureSize / 2.0);
    textTop += kPictureSize + 8.0;
  }
  auto message = group_->insert(Text::create(measurer, {.text = content_.message,
                                                        .size = 14.0,
                                                        .color = kInk,
                                                        .wrapWidth = kPanelWidth - 40.0,
                                                        .align = TextAlign::Center}));
  // Positions are centres, so half of the wrapped height is added to keep the first line at
  // `textTop` however long the message is.
  message->setPosition(cx, textTop + message->height() / 2.0);
  if (!content_.link.empty()) {
    auto link = group_->insert(Text::create(measurer, {.text = content_.link,
                                                       .size = 11.0,
                                                       .color = kAccent,
                                                       .wrapWidth = kPanelWidth - 40.0,
                                                       .align = TextAlign::Center}));
    link->setPosition(cx, top + kPanelHeight - 78.0);
  }
  const double buttonY = top + kPanelHeight - 34.0;
  // Centres 65 to either side with a width of 110 leave 20 between the buttons and 20 to each edge
  // of the panel.
  makeButton(content_.cancelLabel, cx - 65.0, buttonY, 1);
  makeButton(content_.confirmLabel, cx + 65.0, buttonY, 2);
}

SocialPanel::~SocialPanel() {
  if (group_) group_->removeSelf();
}

std::shared_ptr<Group> SocialPanel::makeButton(const std::string& label, double x, double y,
                                               int button) {
  auto holder = group_->insert(Group::create());
  auto plate = holder->insert(RoundedRect::create(kButtonWidth, kButtonHeight, 8.0));
  plate->setPosition(x, y);
  plate->setFillColor(button == 2 ? kAccent : Color::bytes(220, 222, 228));
  // The handler keeps a bare pointer to the panel, which is why the destructor has to take the
  // group out of the scene. Only the release presses; the other phases are taken without effect.
  plate->setTouchHandler([this, button](TouchEvent& event) {
    if (event.phase == TouchPhase::Ended) press(button);
    return true;
  });
  auto text = holder->insert(Text::create(
      runtime_.textMeasurer(),
      {.text = label, .size = 15.0, .color = button == 2 ? Color::bytes(255, 255, 255) : kInk}));
  text->setPosition(x, y);
  return holder;
}

bool SocialPanel::press(int button) {
  if (!group_ || (button != 1 && button != 2)) return false;
  // The group goes first, so a second press made from inside the callback finds the panel ended
  // and returns false.
  group_->removeSelf();
  group_.reset();
  // The listener may start another panel or free this one: nothing of it is touched after.
  if (auto done = std::exchange(done_, nullptr)) done(button == 2);
  return true;
}

void SocialPanel::raise() {
  if (group_) group_->DisplayObject::toFront();
}

}  // namespace glyphtale::platform
