/*
 * Turns a text into display groups of wrapped lines, plain or boxed. wrapLines splits the text
 * into paragraphs, and each is cut into words that are packed greedily into lines, with the width
 * measured through a callback so that the wrapping itself needs no display. Both group builders
 * get their lines through wrapInFont, which ties that callback to the runtime's text measurer, and
 * then stack them by line height.
 */
#include "foundation/text_layout.hpp"

#include <cmath>
#include <utility>

#include "foundation/boxed_text.hpp"
#include "platform/display/text.hpp"
#include "platform/text/utf8.hpp"

namespace glyphtale {

namespace {

namespace utf8 = platform::utf8;

// A line break is not listed because wrapLines has already split the text there.
bool isBreak(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '-';
}

bool isBlank(char c) {
  return c != '-' && isBreak(c);
}

// Words, each with the blanks and hyphens after it. Blanks before the first word are dropped.
// Bytes suffice: no byte of a multi-byte UTF-8 character is a blank or a hyphen.
std::vector<std::string_view> tokens(std::string_view paragraph) {
  // A leading hyphen is kept, unlike leading blanks: "- well-known fact" gives "- ", "well-",
  // "known " and "fact". The views point into the paragraph, so its text must outlive them.
  std::size_t pos = 0;
  while (pos < paragraph.size() && isBlank(paragraph[pos])) ++pos;
  std::vector<std::string_view> out;
  while (pos < paragraph.size()) {
    const std::size_t start = pos;
    while (pos < paragraph.size() && !isBreak(paragraph[pos])) ++pos;
    while (pos < paragraph.size() && isBreak(paragraph[pos])) ++pos;
    out.push_back(paragraph.substr(start, pos - start));
  }
  return out;
}

// Adds words to the line while they fit; blanks after a word count towards its width and stay in
// the line's text. The estimate carries over from line to line but starts afresh with each
// paragraph.
void wrapParagraph(std::string_view paragraph, double width,
                   const std::function<double(std::string_view)>& measureWidth,
                   std::vector<WrappedLine>& out) {
  std::string line;
  std::size_t estimate = 0;  // characters that surely fit
  for (const std::string_view token : tokens(paragraph)) {
    std::string candidate = line + std::string(token);
    const std::size_t length = utf8::length(candidate);
    if (length < estimate) {
      line = std::move(candidate);
      continue;
    }
    const double measured = measureWidth(candidate);
    if (measured <= width) {
      line = std::move(candidate);
      // A text that measures nothing says nothing about how many characters fit.
      if (measured > 0.0) {
        // Nine tenths of the width over the average character width so far; the tenth is a margin
        // for wider characters to come. With width 200 and 10 characters measuring 80, the average
        // is 8 and the estimate 22, so candidates of up to 21 characters are taken unmeasured.
        estimate = static_cast<std::size_t>(std::floor(width * 0.9 / (measured / length)));
      }
      continue;
    }
    // The line is empty here only when the paragraph's first word is itself too wide. The word
    // that did not fit starts the next line unmeasured and is not split, so a line can be wider
    // than the width.
    out.push_back({.text = line, .overflowGap = line.empty()});
    line = std::string(token);
  }
  // A paragraph of blanks alone has no words and leaves one empty line here, not marked as a gap.
  out.push_back({.text = std::move(line)});
}

// Wrapped to the width (default: the stage's), measured in the font and size.
std::vector<WrappedLine> wrapInFont(const UiContext& ui, const std::string& text,
                                    const std::string& font, double size,
                                    std::optional<double> width) {
  const auto& measurer = ui.runtime->textMeasurer();
  return wrapLines(text, width.value_or(ui.runtime->stage().contentWidth()),
                   [&](std::string_view candidate) {
                     return measurer->measure(candidate, font, size, 0.0, 0.0).width;
                   });
}

}  // namespace

std::vector<WrappedLine> wrapLines(std::string_view text, double width,
                                   const std::function<double(std::string_view)>& measureWidth) {
  std::vector<WrappedLine> lines;
  std::size_t from = 0;
  while (from <= text.size()) {
    // Without a further line break find gives npos, which the minimum turns into the end of the
    // text; from then becomes size + 1 and ends the loop.
    const std::size_t end = std::min(text.find('\n', from), text.size());
    const std::string_view paragraph = text.substr(from, end - from);
    if (!paragraph.empty()) wrapParagraph(paragraph, width, measureWidth, lines);
    from = end + 1;
  }
  return lines;
}

std::shared_ptr<platform::Group> autoWrappedText(const UiContext& ui,
                                                 WrappedTextSettings settings) {
  if (settings.text.empty()) return nullptr;
  const auto& measurer = ui.runtime->textMeasurer();
  const double lineHeight = settings.lineHeight.value_or(1.3 * settings.size);
  const auto lines = wrapInFont(ui, settings.text, settings.font, settings.size, settings.width);

  auto group = platform::Group::create();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The blanks are added after wrapping, so a drawn line can be wider than the width asked for.
    // An overflow gap is drawn too and keeps its row.
    auto line = group->insert(platform::Text::create(measurer, {.text = "  " + lines[i].text + "  ",
                                                                .font = settings.font,
                                                                .size = settings.size,
                                                                .color = settings.color}));
    // Lines hang from their top edge, the first one line height above 0: at size 12 the line
    // height is 15.6 and the tops are -15.6, 0, 15.6.
    line->setAnchor(settings.leftAligned ? 0.0 : 0.5, 0.0);
    line->setPosition(settings.leftAligned ? 0.0 : ui.metrics->cx,
                      (static_cast<double>(i) - 1.0) * lineHeight);
  }
  group->setAnchor(0.5, 0.5);
  return group;
}

std::shared_ptr<platform::Group> wrappedBoxedText(const UiContext& ui,
                                                  WrappedBoxedTextSettings settings) {
  if (settings.text.empty()) return nullptr;
  const double lineHeight = settings.lineHeight.value_or(1.3 * settings.size);
  const auto lines = wrapInFont(ui, settings.text, settings.font, settings.size, settings.width);

  auto group = platform::Group::create();
  // Counts the lines drawn, not those wrapped, so a skipped gap leaves no hole.
  int row = 0;
  for (const WrappedLine& wrapped : lines) {
    if (wrapped.overflowGap) continue;
    auto line = boxedText(ui, {.text = wrapped.text,
                               .font = settings.font,
                               .size = settings.size,
                               .color = settings.color,
                               .boxColor = settings.boxColor});
    const double top = (row - 1) * lineHeight;
    // The position names the centre of the caption, so half the box size is added to bring its top
    // to the row and, when left-aligned, its left edge to 0.
    line->setPosition(settings.leftAligned ? line->box->width() / 2 : ui.metrics->cx,
                      top + line->box->height() / 2);
    // Index 0 is the back of the group, so each later line goes behind the earlier ones. The move
    // empties the pointer, so the line must be placed before this.
    group->insertAt(0, std::move(line));
    ++row;
  }
  group->setAnchor(0.5, 0.5);
  return group;
}

}  // namespace glyphtale
