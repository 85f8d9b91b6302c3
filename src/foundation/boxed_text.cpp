/*
 * Builds a caption group by measuring the uppercased text first and sizing two equal rectangles
 * from it.
 */
#include "foundation/boxed_text.hpp"

#include <utility>

#include "foundation/text_case.hpp"

namespace glyphtale {

using platform::Color;
using platform::Rect;
using platform::Text;

std::shared_ptr<BoxedText> boxedText(const UiContext& ui, BoxedTextSettings settings) {
  auto group = std::make_shared<BoxedText>();
  auto txt =
      Text::create(ui.runtime->textMeasurer(), {.text = makeUppercase(settings.text),
                                                .font = settings.font.value_or(ui.options->appFont),
                                                .size = settings.size,
                                                .color = settings.color});
  // Margins are totals, not per side: a text 80 by 14 with the default 10 gives a box of 90 by 24.
  const double w = txt->width() + settings.horizontalMargin.value_or(settings.verticalMargin);
  const double h = txt->height() + settings.verticalMargin;

  // Insertion order is drawing order: shadow at the back, then the box, then the text.
  group->shadow = group->insert(Rect::create(w, h));
  group->shadow->setFillColor(Color::bytes(0, 0, 0, 50));
  group->shadow->setPosition(settings.shadowOffset, settings.shadowOffset);
  group->box = group->insert(Rect::create(w, h));
  group->box->setFillColor(settings.boxColor);
  group->txt = group->insert(std::move(txt));
  return group;
}

}  // namespace glyphtale
