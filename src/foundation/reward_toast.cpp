/*
 * Builds the toast as one group on the runtime's root, so position, fade and removal act on the
 * plate, picture, count and caption together. The whole life of the toast is laid out in a single
 * call: two transitions are queued, and the second one removes the group. Nothing here keeps a
 * handle to it, so toasts from calls close together overlap.
 */
#include "foundation/reward_toast.hpp"

#include <string>

#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "platform/text/utf8.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Group;
using platform::Image;
using platform::Text;
using platform::TextOptions;

RewardToast::RewardToast(platform::Runtime& runtime, const Texts& lang, const Options& options,
                         const ScreenMetrics& metrics)
    : runtime_(&runtime), lang_(&lang), options_(&options), metrics_(&metrics) {}

void RewardToast::showPurchasePopup(std::string_view type, std::optional<int> amount) const {
  const std::string item = type.empty() ? "reveal" : std::string(type);
  const auto toast = runtime_->root()->insert(Group::create());
  toast->setPosition(metrics_->cx, metrics_->cy - 40.0);

  toast->insert(Image::create("images/purchased_plate.png", BaseFolder::Resource, 160, 160));
  const auto picture = toast->insert(
      Image::create("images/purchased_" + item + ".png", BaseFolder::Resource, 100, 100));
  picture->setPosition(0.0, -20.0);

  const auto makeText = [&](std::string text, double size) {
    return toast->insert(Text::create(
        runtime_->textMeasurer(),
        TextOptions{.text = std::move(text), .font = options_->headlineFont, .size = size}));
  };
  // A missing, zero or negative amount leaves the picture centred and at full size, with no count
  // beside it.
  if (amount && *amount > 0) {
    picture->setX(picture->x() - 30.0);
    picture->setScale(0.8, 0.8);
    const auto times = makeText("X", 10);
    times->setAnchor(0.0, 0.5);
    times->setPosition(0.0, 0.0);
    const auto number = makeText(std::to_string(*amount), 20);
    // Only the width is squeezed, so the digits keep their height: a number 80 wide gets an x
    // scale of 0.5.
    if (number->width() > 40.0) number->setXScale(40.0 / number->width());
    number->setAnchor(0.0, 0.5);
    number->setPosition(14.0, 0.0);
  }

  // The picture follows the item's own name, but every type other than "reveal" and "bomb" shares
  // the coins caption.
  const std::string key =
      item == "reveal" || item == "bomb" ? "purchased_" + item : std::string("purchased_coins");
  const auto caption = makeText(platform::utf8::toUpper(lang_->get(key)), 20);
  if (caption->width() > 110.0) {
    const double scale = 110.0 / caption->width();
    caption->setScale(scale, scale);
  }
  caption->setPosition(4.0, 30.0);

  toast->setAlpha(0.0);
  runtime_->transitions().to(toast, {.time = kFadeMs, .alpha = 1.0});
  // The delay counts from now, not from the end of the fade-in: opaque at 600, fading from 2000,
  // removed at 2600.
  runtime_->transitions().to(
      toast, {.time = kFadeMs,
              .delay = kFadeOutAtMs,
              .alpha = 0.0,
              .onComplete = [](platform::DisplayObject& object) { object.removeSelf(); }});
}

}  // namespace glyphtale
