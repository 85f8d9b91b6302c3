/*
 * Fills the "bar_status" text with the rank values and shows it in a box inserted into the rank
 * bar. showStatusBox starts the fade-in and the delayed fade-out together and leaves a weak
 * reference on the rank bar, by which a later call finds the box. A touch that ends on the box
 * leads to hide, which replaces those fades with a quick one. Either way the box removes itself
 * when its fade-out completes.
 */
#include "game/top_bar/status_box.hpp"

#include <utility>

#include "foundation/text_layout.hpp"
#include "game/game_context.hpp"
#include "game/top_bar/rank_bar.hpp"
#include "platform/display/shapes.hpp"

namespace glyphtale {
namespace {

// The search goes on behind the inserted value, so a value that contains its own placeholder is
// not expanded again. The placeholder must not be empty: it would match everywhere and the loop
// would not end.
void replaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

constexpr double kRankBarFoot = 22.0;

}  // namespace

std::string statusText(const Texts& lang, const RankValues& rank) {
  std::string text = lang.get("bar_status");
  // The closing X keeps a short name from matching the start of a longer one, such as XLEVELX in
  // XLEVELSLEFTX. The pairs are applied in turn to the same text, so a rank name containing
  // XLEVELX would have it filled in too.
  const std::pair<std::string_view, std::string> values[] = {
      {"XQUESTIONSX", std::to_string(rank.currentObjectNo)},
      {"XQUESTIONSTOTALX", std::to_string(rank.totalObjectsNo)},
      {"XRANKX", lang.get("bar_rank_" + std::to_string(rank.currentRank))},
      {"XLEVELX", std::to_string(rank.currentLevel)},
      {"XLEVELSTOTALX", std::to_string(rank.totalLevels)},
      {"XLEVELSLEFTX", std::to_string(rank.levelsNeeded)},
  };
  for (const auto& [placeholder, value] : values) replaceAll(text, placeholder, value);
  return text;
}

void StatusBox::hide() {
  // Further taps during the quick fade must not start it over.
  if (hiding_) return;
  hiding_ = true;
  // The fade-in, if it still runs, and the pending fade-out.
  transitions_.cancelAll(*this);
  transitions_.to(shared_from_this(),
                  {.time = kQuickFadeOutMs,
                   .alpha = 0.0,
                   .onComplete = [](platform::DisplayObject& box) { box.removeSelf(); }});
}

std::shared_ptr<StatusBox> showStatusBox(GameContext& ctx, RankBar& rankBar) {
  // Someone may still hold a box that has left the display, so a successful lock alone does not
  // prove it is shown.
  if (const auto shown = rankBar.statusBox.lock(); shown && !shown->isRemoved()) return shown;
  const ScreenMetrics& m = ctx.metrics;
  platform::Transitions& transitions = ctx.runtime.transitions();
  auto box = std::make_shared<StatusBox>(transitions);

  const WrappedTextSettings text{.text = statusText(ctx.lang, ctx.state.rank),
                                 .font = ctx.options.appFont,
                                 .size = 12,
                                 .color = platform::Color::gray(1.0),
                                 .width = 300.0,
                                 .lineHeight = 18.0};
  WrappedTextSettings shadowText = text;
  shadowText.color = platform::Color::gray(0.0, 0.6);
  auto shadow = autoWrappedText(ctx.ui, shadowText);
  auto lines = autoWrappedText(ctx.ui, text);
  // Without a layout the height counts as 0 and the plate is 20 high.
  const double textHeight = lines ? lines->height() : 0.0;

  auto plate = box->insert(platform::Rect::create(m.sw + 4.0, textHeight + 20.0));
  plate->setFillColor(platform::Color::bytes(0, 0, 0, 160));
  plate->setStrokeColor(platform::Color::bytes(255, 255, 255, 160));
  plate->setStrokeWidth(1.0);
  // Adding half the height keeps the top edge at 22 for any number of lines: a text 36 high gives
  // a plate of 56, centred at 50.
  plate->setPosition(m.cx, kRankBarFoot + plate->height() / 2.0);
  if (shadow) {
    box->insert(shadow);
    shadow->setPosition(m.cx + 1.0, plate->y() + 2.0);
  }
  if (lines) {
    box->insert(lines);
    lines->setPosition(m.cx, plate->y());
  }

  // The box owns its handler, so a shared pointer captured there would keep the box alive through
  // itself.
  std::weak_ptr<StatusBox> weak = box;
  box->setTouchHandler([weak](platform::TouchEvent& event) {
    if (event.phase == platform::TouchPhase::Ended) {
      if (const auto self = weak.lock()) self->hide();
    }
    return true;
  });

  rankBar.insert(box);
  box->setAlpha(0.0);
  transitions.to(box, {.time = StatusBox::kFadeInMs, .alpha = 1.0});
  // The delay counts from now, not from the end of the fade-in: the fade-out starts at 5000 ms and
  // the box goes at 5600 ms.
  transitions.to(box, {.time = StatusBox::kFadeOutMs,
                       .delay = StatusBox::kShownMs,
                       .alpha = 0.0,
                       .onComplete = [](platform::DisplayObject& gone) { gone.removeSelf(); }});
  rankBar.statusBox = box;
  return box;
}

}  // namespace glyphtale
