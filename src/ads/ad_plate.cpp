/*
 * Builds the strip behind the banner and moves it in and out at the foot of the screen.
 * createAdPlate makes the object, fills it through createAdBg and leaves a hook under that name,
 * so a language change rebuilds the picture and the text while the arrow stays. The movements go
 * through slide, which keeps the running one in transition_.
 */
#include "ads/ad_plate.hpp"

#include <utility>

#include "foundation/fit_to_box.hpp"
#include "foundation/text_case.hpp"
#include "platform/anim/easing.hpp"
#include "platform/display/text.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Group;
using platform::Image;

namespace {

constexpr double kTextWidth = 240.0;
constexpr double kTextHeight = 40.0;
constexpr double kTextInset = 20.0;
constexpr double kTextDrop = 2.0;

}  // namespace

AdPlate::AdPlate(AdPlateContext context, double height) : context_(context), plateHeight_(height) {}

std::shared_ptr<AdPlate> createAdPlate(AdPlateContext context, double height) {
  auto plate = std::make_shared<AdPlate>(context, height);
  plate->inner_ = plate->insert(Group::create());
  plate->createAdBg();
  plate->arrow_ =
      plate->inner_->insert(Image::create("t_ads/adarrow.png", BaseFolder::Resource, 20, 20));
  plate->arrow_->setPosition(context.metrics->screenWidth - 190.0, 0.0);
  plate->setAnchor(0.5, 1.0);
  if (context.language != nullptr) {
    // The hook holds the plate weakly, so the language menu does not keep it alive; a later plate
    // takes over the same key.
    context.language->languageChangeFunctions["createAdBg"] = [weak =
                                                                   std::weak_ptr<AdPlate>(plate)] {
      if (const auto alive = weak.lock()) alive->createAdBg();
    };
  }
  return plate;
}

void AdPlate::createAdBg() {
  // The weak lock in the hook still succeeds while someone holds a removed plate, so removal is
  // tested here too.
  if (isRemoved() || !inner_ || inner_->isRemoved()) return;
  const double width = context_.metrics->screenWidth;
  if (background_) background_->removeSelf();
  // Positions 0 and 1 keep a rebuilt picture and text beneath the arrow, which is added after the
  // first call.
  background_ = inner_->insertAt(
      0, Image::create("t_ads/adplate.png", BaseFolder::Resource, width, plateHeight_));

  if (textGroup_) textGroup_->removeSelf();
  textGroup_ = inner_->insertAt(1, Group::create());
  textGroup_->insert(platform::Text::create(
      context_.runtime->textMeasurer(), {.text = makeUppercase(context_.lang->get("bannertext")),
                                         .font = context_.options->adTxtFont,
                                         .size = 12.0,
                                         .color = platform::Color::gray(1.0),
                                         .wrapWidth = kTextWidth,
                                         .align = platform::TextAlign::Left,
                                         .lineHeight = 12.0}));
  scaleToBox(textGroup_, kTextWidth, kTextHeight);
  // The group's origin is the text's centre; put its left edge 20 in from the plate's.
  const double shownWidth = textGroup_->width() * textGroup_->xScale();
  // On a 320 wide plate with text shown 200 wide this gives -160 + 20 + 100 = -40, so the text
  // runs from -140 to 60.
  textGroup_->setPosition(-width / 2.0 + kTextInset + shownWidth / 2.0, kTextDrop);
}

void AdPlate::animateIn() {
  const double bottom = context_.metrics->screenHeight;
  setAlpha(1.0);
  setY(bottom + height());
  slide({.time = kSlideMs,
         .delay = kSlideInDelayMs,
         .easing = platform::easing::inOutQuad,
         .y = bottom});
}

void AdPlate::animateOutWithoutRemoving() {
  slideOut(false);
}

void AdPlate::animateOut() {
  slideOut(true);
}

void AdPlate::slideOut(bool remove) {
  platform::TransitionParams params{.time = kSlideMs,
                                    .easing = platform::easing::inOutQuad,
                                    .y = context_.metrics->screenHeight + height()};
  if (remove) params.onComplete = [](platform::DisplayObject& plate) { plate.removeSelf(); };
  slide(std::move(params));
}

void AdPlate::slide(platform::TransitionParams params) {
  // Without this an earlier slide would go on moving y against the new one, and an unfinished
  // animateOut could remove a plate that animateIn has just brought back.
  transition_.cancel();
  transition_ = context_.runtime->transitions().to(shared_from_this(), std::move(params));
}

void AdPlate::remover() {
  transition_.cancel();
  removeSelf();
}

}  // namespace glyphtale
