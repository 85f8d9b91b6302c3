#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ui_context.hpp"
#include "platform/display/color.hpp"
#include "platform/display/group.hpp"

namespace glyphtale {

struct WrappedTextSettings {
  std::string text{};
  std::string font{};  // empty: the system font
  double size = 12.0;
  platform::Color color{};
  std::optional<double> width{};  // unset: the stage's content width
  bool leftAligned = false;
  std::optional<double> lineHeight{};  // unset: 1.3 times the size
};

struct WrappedBoxedTextSettings {
  std::string text{};
  std::string font{};
  double size = 12.0;
  platform::Color color{};
  std::optional<double> width{};
  bool leftAligned = false;
  std::optional<double> lineHeight{};
  platform::Color boxColor = platform::Color::gray(0.0);
};

// One line of wrapped text. `overflowGap` marks the empty line that a first word too wide for
// the width leaves in front of itself.
struct WrappedLine {
  std::string text{};
  bool overflowGap = false;

  friend bool operator==(const WrappedLine&, const WrappedLine&) = default;
};

// Word-wraps a text to a width, measuring candidates with `measureWidth` only when a running
// estimate of characters per line does not already allow them. Paragraphs break at line
// breaks (empty ones are dropped); lines may break after blanks and hyphens. Lengths are in
// UTF-8 characters.
std::vector<WrappedLine> wrapLines(std::string_view text, double width,
                                   const std::function<double(std::string_view)>& measureWidth);

// A group of text lines wrapped to the width, each line with two blanks at either end, centred
// on half the screen width or left-aligned at 0; anchored at its centre. Nothing for an empty
// text.
std::shared_ptr<platform::Group> autoWrappedText(const UiContext& ui, WrappedTextSettings settings);

// The same wrapping with each line a boxed caption; the first line lies on top of the later
// ones, and the gap a too-wide first word leaves takes no room. Nothing for an empty text.
std::shared_ptr<platform::Group> wrappedBoxedText(const UiContext& ui,
                                                  WrappedBoxedTextSettings settings);

}  // namespace glyphtale
