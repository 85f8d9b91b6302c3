/*
 * Builds the rank bar in the top bar and animates its fill. The fill starts transparent and at
 * zero width; `scaleBar` stretches it from a fixed left edge and moves the right cap along with
 * its end. A tap on a transparent area at the centre shows the status box, or hides the one that
 * is open.
 */
#include "game/top_bar/rank_bar.hpp"

#include <string>

#include "foundation/text_case.hpp"
#include "game/game_context.hpp"
#include "game/top_bar/status_box.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Image;

// `percent` runs on a scale of 100: 25 gives an x scale of 0.25 and puts the right cap's centre a
// quarter of the fill width, plus half a cap, from `fillLeft_`.
void RankBar::scaleBar(platform::Transitions& transitions, double percent) {
  const double share = percent / 100.0;
  const auto easing = platform::easing::inOutQuad;
  transitions.to(fill, {.easing = easing, .xScale = share});
  transitions.to(rightCap,
                 {.easing = easing, .x = fillLeft_ + kFillWidth * share + kCapWidth / 2.0});
  // Below 1 percent the caps would meet with almost no fill between them, so all three parts fade
  // out: 0.5 hides them, 1 shows them.
  const double alpha = percent < 1.0 ? 0.0 : 1.0;
  for (const auto& part : {fill, leftCap, rightCap}) {
    transitions.to(part, {.easing = easing, .alpha = alpha});
  }
}

std::shared_ptr<platform::Text> makeLevelText(GameContext& ctx, int level) {
  auto text = platform::Text::create(
      ctx.runtime.textMeasurer(),
      {.text = makeUppercase(ctx.lang.get("bar_level") + "  " + std::to_string(level)),
       .font = ctx.options.headlineFont,
       .size = 10});
  text->setX(ctx.metrics.cx);
  return text;
}

std::shared_ptr<RankBar> createRankBar(GameContext& ctx) {
  const double sw = ctx.metrics.sw;
  const double cx = ctx.metrics.cx;
  auto rb = std::make_shared<RankBar>();
  rb->plate = rb->insert(Image::create("images/rank_plate.png", BaseFolder::Resource, sw, 44));
  rb->plate->setX(cx);
  rb->frame = rb->insert(Image::create("images/rank_barplate.png", BaseFolder::Resource, 112, 22));
  rb->frame->setX(cx);

  rb->fillLeft_ = cx - RankBar::kFillWidth / 2.0;
  rb->fill = rb->insert(
      Image::create("images/rank_bar.png", BaseFolder::Resource, RankBar::kFillWidth, 16));
  // Anchored at its left edge, so that scaling widens it to the right only.
  rb->fill->setAnchor(0.0, 0.5);
  rb->fill->setX(rb->fillLeft_);
  rb->fill->setXScale(0.0);
  rb->leftCap = rb->insert(
      Image::create("images/rank_barend.png", BaseFolder::Resource, RankBar::kCapWidth, 16));
  rb->leftCap->setX(rb->fillLeft_ - RankBar::kCapWidth / 2.0);
  rb->rightCap = rb->insert(
      Image::create("images/rank_barend.png", BaseFolder::Resource, RankBar::kCapWidth, 16));
  // The same picture as the left cap, mirrored.
  rb->rightCap->setXScale(-1.0);
  rb->rightCap->setX(rb->fillLeft_ + RankBar::kCapWidth / 2.0);
  for (const auto& part : {rb->fill, rb->leftCap, rb->rightCap}) part->setAlpha(0.0);

  rb->levelText = rb->insert(makeLevelText(ctx, ctx.state.rank.currentLevel));
  rb->levelArea = rb->insert(platform::Rect::create(120, 28));
  rb->levelArea->setX(cx);
  rb->levelArea->setAlpha(0.0);
  rb->levelArea->setHitTestable(true);
  // The handler is kept by a child of the bar; a shared pointer in it would form a cycle and keep
  // the bar alive.
  std::weak_ptr<RankBar> weak = rb;
  rb->levelArea->setTouchHandler([&ctx, weak](platform::TouchEvent& event) {
    const auto bar = weak.lock();
    if (bar == nullptr || event.phase != platform::TouchPhase::Ended) return true;
    // A box that was taken off the display may still be held elsewhere, so a live pointer alone
    // does not mean it is open.
    if (const auto shown = bar->statusBox.lock(); shown && !shown->isRemoved()) {
      shown->hide();
    } else {
      bar->statusBox = showStatusBox(ctx, *bar);
    }
    return true;
  });
  return rb;
}

}  // namespace glyphtale
