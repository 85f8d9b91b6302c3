/*
 * Lets the player edit a message on a sheet that slides in over a darkened game and hands the
 * result to the request's `post` function. `showComposePanel` creates the panel, builds it and
 * pushes it on the game's screen stack; `post` and `cancel` both end in `close`, which slides the
 * sheet out and pops the screen when that is done. `message_` follows each edit, so it and not the
 * text box is what gets sent. `closing_` makes the first answer the only one.
 */
#include "social/compose_panel.hpp"

#include <utility>

#include "foundation/fit_to_box.hpp"
#include "foundation/touch_pop.hpp"
#include "game/game_context.hpp"
#include "game/script/game_layers.hpp"
#include "game/script/game_script.hpp"
#include "game/top_bar/top_bar.hpp"
#include "platform/anim/easing.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Color;

namespace {

constexpr double kSheetWidth = 322.5;
constexpr double kSheetHeight = 198.5;
constexpr double kButtonWidth = 66.0;
constexpr double kButtonHeight = 31.5;
// Measured from the sheet's middle, as are the other positions on it: -99.25 + 26 = -73.25, near
// the top edge.
constexpr double kButtonsY = -kSheetHeight / 2.0 + 26.0;
constexpr double kButtonsX = kSheetWidth / 2.0 - 48.0;
constexpr double kBoxHeight = 130.0;
// Stacked below the buttons: they end at -73.25 + 15.75 = -57.5, a gap of 12 follows, and half the
// box's height puts its centre at 19.5.
constexpr double kBoxY = kButtonsY + kButtonHeight / 2.0 + 12.0 + kBoxHeight / 2.0;
constexpr double kFrameSize = 102.0;
constexpr double kPictureSize = 84.0;
constexpr double kPinWidth = 19.0;
constexpr double kPinHeight = 29.0;
constexpr double kShadeAlpha = 0.5;
// The sheet rests in the upper half, clear of a keyboard.
constexpr double kRestAboveMiddle = 70.0;

}  // namespace

// `message_` is copied from the member `request_`, not from the parameter, which has been moved
// from; `request_` must stay declared before it.
ComposePanel::ComposePanel(GameContext& ctx, ComposeRequest request)
    : Screen(ctx.runtime), ctx_(ctx), request_(std::move(request)), message_(request_.message) {}

void ComposePanel::build() {
  const ScreenMetrics& m = ctx_.metrics;
  // The dark layer in two parts that meet at the top bar's lower edge, so that nothing is
  // darkened twice: one over the screens, one over the bar.
  const auto darkLayer = [&](platform::Group& layer, double top, double bottom) {
    auto part = layer.insert(platform::Rect::create(m.sw, bottom - top));
    part->setPosition(m.cx, (top + bottom) / 2.0);
    part->setFillColor(Color::gray(0.0));
    // The part starts fully transparent, so it is made touchable explicitly and takes touches
    // while it is still fading in.
    part->setHitTestable(true);
    part->setTouchHandler([](platform::TouchEvent&) { return true; });
    part->setAlpha(0.0);
    timers().to(part, {.time = kFadeMs, .alpha = kShadeAlpha});
    return part;
  };
  shade = darkLayer(*this, TopBar::kHeight, m.sh);
  // Goes into a layer of the game rather than into this screen, so it does not leave along with
  // the screen.
  barShade = darkLayer(*ctx_.layers.tg, 0.0, TopBar::kHeight);

  sheet = insert(platform::Group::create());
  sheet->insert(
      platform::Image::create("uiFacebook.png", BaseFolder::Resource, kSheetWidth, kSheetHeight));
  cancelButton =
      makeButton("uiCancelar.png", "fbalert_cancel", -kButtonsX, kButtonsY, &ComposePanel::cancel);
  postButton =
      makeButton("uiEnviar.png", "fbalert_post", kButtonsX, kButtonsY, &ComposePanel::post);

  // On Android a picture from the resource folder is not used.
  const bool withPicture =
      request_.picture && !(ctx_.metrics.isAndroid && request_.folder == BaseFolder::Resource);
  // The narrower box leaves room on the right for the picture's frame, whose centre lies at 161.25
  // - 12 - 51 = 98.25.
  const double boxWidth = withPicture ? 200.0 : 300.0;
  if (withPicture) {
    // A picture that is not there shows the launch picture in its place.
    const bool found = ctx_.runtime.files().exists(*request_.picture, request_.folder);
    const double x = kSheetWidth / 2.0 - 12.0 - kFrameSize / 2.0;
    auto frame = sheet->insert(
        platform::Image::create("uiFoto.png", BaseFolder::Resource, kFrameSize, kFrameSize));
    frame->setPosition(x, kBoxY);
    // Name and folder switch together, as the launch picture is found in the resource folder
    // whatever folder the request names.
    auto picture = sheet->insert(platform::Image::create(
        found ? *request_.picture : "Default.png", found ? request_.folder : BaseFolder::Resource,
        kPictureSize, kPictureSize));
    picture->setPosition(x, kBoxY);
    auto pin = sheet->insert(
        platform::Image::create("uiPin.png", BaseFolder::Resource, kPinWidth, kPinHeight));
    // Centred on the frame's upper edge and inserted last, so the pin lies over both frame and
    // picture.
    pin->setPosition(x + 24.0, kBoxY - kFrameSize / 2.0);
  }
  textBox =
      sheet->insert(platform::TextBox::create(ctx_.runtime, {.text = message_,
                                                             .size = 16.0,
                                                             .color = Color::gray(0.1),
                                                             .width = boxWidth,
                                                             .height = kBoxHeight,
                                                             .maxLength = kMaxMessageLength}));
  // Keeps the left margin at 12 for both widths: the centre is -49.25 for a box of 200 and 0.75
  // for one of 300.
  textBox->setPosition(-kSheetWidth / 2.0 + 12.0 + boxWidth / 2.0, kBoxY);
  // The panel holds the text box and the box holds this callback; a strong pointer here would
  // close the circle and neither would be freed. It also means that `build` needs a panel already
  // owned by a shared pointer, so it cannot run in the constructor.
  const std::weak_ptr<ComposePanel> weak =
      std::static_pointer_cast<ComposePanel>(shared_from_this());
  textBox->setOnChange([weak](const std::string& text) {
    if (const auto self = weak.lock()) self->message_ = text;
  });
  textBox->focus();

  // Starts with its lower edge at -99.25, wholly above the screen, and comes to rest 70 above the
  // middle.
  sheet->setPosition(m.cx, -kSheetHeight);
  timers().to(
      sheet, {.time = kSlideMs, .easing = platform::easing::outExpo, .y = m.cy - kRestAboveMiddle});
}

// `press` is the member function that a tap runs, and `label` is a language key, not the text
// itself. The sheet must exist before this is called, as the button is put into it.
std::shared_ptr<platform::DisplayObject> ComposePanel::makeButton(const char* image,
                                                                  const char* label, double x,
                                                                  double y,
                                                                  void (ComposePanel::*press)()) {
  auto button = sheet->insert(platform::Group::create());
  button->setPosition(x, y);
  button->insert(platform::Image::create(image, BaseFolder::Resource, kButtonWidth, kButtonHeight));
  auto text = button->insert(
      platform::Text::create(ctx_.runtime.textMeasurer(), {.text = ctx_.lang.get(label),
                                                           .font = ctx_.options.appFont,
                                                           .size = 18.0,
                                                           .color = Color::gray(1.0)}));
  // Longer words of other languages shrink to stay on their button.
  scaleToUniformBox(text, kButtonWidth - 8.0);
  const std::weak_ptr<ComposePanel> weak =
      std::static_pointer_cast<ComposePanel>(shared_from_this());
  // The panel is looked up again when the action runs, so a tap whose panel has gone by then does
  // nothing.
  button->setTouchHandler([weak, press](platform::TouchEvent& event) {
    return touchPop(event, {.scale = 1.1, .func = [weak, press] {
                              if (const auto self = weak.lock()) (self.get()->*press)();
                            }});
  });
  return button;
}

// The bar's part of the dark layer lies outside the screen's view, so it goes by hand.
ComposePanel::~ComposePanel() {
  removeBarShade();
}

void ComposePanel::onExit() {
  removeBarShade();
}

// Can run twice, from `onExit` and again from the destructor; the reset turns the second run into
// a no-op. A panel that was never built has no bar shade, hence the test.
void ComposePanel::removeBarShade() {
  if (barShade) barShade->removeSelf();
  barShade.reset();
}

void ComposePanel::post() {
  // The sheet stays on screen for another second while it slides out; without this test a second
  // tap would send the message again.
  if (closing_) return;
  // What the box holds, even with no edit: the message as it was offered.
  if (request_.post) request_.post(message_);
  close();
}

void ComposePanel::cancel() {
  if (closing_) return;
  close();
}

// Both answers come through here, and `closing_` is set first so that no later tap starts a second
// exit.
void ComposePanel::close() {
  closing_ = true;
  textBox->blur();
  textBox->setVisible(false);
  // The dark layer is clear after 300 ms, but the sheet needs 1000 ms, and the screen stays on the
  // stack until then.
  for (const auto& layer : {shade, barShade}) timers().to(layer, {.time = kFadeMs, .alpha = 0.0});
  const std::weak_ptr<ComposePanel> weak =
      std::static_pointer_cast<ComposePanel>(shared_from_this());
  timers().to(sheet, {.time = kSlideMs,
                      .easing = platform::easing::outExpo,
                      .y = -kSheetHeight,
                      .onComplete = [weak](platform::DisplayObject&) {
                        const auto self = weak.lock();
                        // `self` keeps the panel alive through the pop, which may drop the stack's
                        // own pointer to it.
                        if (self && self->ctx_.game) self->ctx_.game->screens().pop(*self);
                      }});
}

void showComposePanel(GameContext& ctx, ComposeRequest request) {
  // Without a running game there is no stack to push on, so the request is dropped and its `post`
  // is not called.
  if (ctx.game == nullptr) return;
  auto panel = std::make_shared<ComposePanel>(ctx, std::move(request));
  // Built before it is pushed, so the stack receives a panel whose parts all exist.
  panel->build();
  ctx.game->screens().push(panel);
}

}  // namespace glyphtale
