/*
 * Turns the text of a driver script into a list of commands, or into the first fault with its line
 * number. parseScript cuts the text into lines, looks up each line's first word in the table of
 * shapes, and lets that shape decide whether numbers are taken from the front or from the back and
 * whether a text is left over. The numbers then go through checkNumbers, which relies on their
 * count being right already. While a line is being read its pieces are views into the caller's
 * text; what the finished command keeps is copied.
 */
#include "platform/backend/headless/script.hpp"

#include <charconv>
#include <cmath>
#include <map>

#include "platform/text/utf8.hpp"

namespace glyphtale::platform {

namespace {

struct Shape {
  ScriptOp op;
  int numbers;     // how many numbers follow the word, or the text when it takes one
  bool takesText;  // the rest of the line (before those numbers) is its argument
};

// Built on the first call and kept; the keys are views of string literals, so they stay valid. A
// command missing here is refused as unknown, and the count given here is what makes the indexing
// in checkNumbers valid.
const std::map<std::string_view, Shape>& shapes() {
  static const std::map<std::string_view, Shape> kShapes{
      {"wait", {ScriptOp::Wait, 1, false}},
      {"tap", {ScriptOp::Tap, 2, false}},
      {"drag", {ScriptOp::Drag, 5, false}},
      {"tapText", {ScriptOp::TapText, 0, true}},
      {"waitFor", {ScriptOp::WaitFor, 1, true}},
      {"alert", {ScriptOp::Alert, 1, false}},
      {"openNotification", {ScriptOp::OpenNotification, 0, false}},
      {"suspend", {ScriptOp::Suspend, 0, false}},
      {"resume", {ScriptOp::Resume, 0, false}},
      {"screenshot", {ScriptOp::Screenshot, 0, true}},
      {"dump", {ScriptOp::Dump, 0, true}},
      {"quit", {ScriptOp::Quit, 0, false}},
  };
  return kShapes;
}

// Carriage return counts as blank, so a script with Windows line ends reads the same.
std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  // A blank string has to leave here, since substr from npos would throw.
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// The next blank-separated word of `rest`, which moves past it.
std::string_view nextWord(std::string_view& rest) {
  rest = trim(rest);
  const auto end = rest.find_first_of(" \t");
  const std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
  return word;
}

// The whole word must be a number: "12px" stops short of the end and is refused. An empty word
// fails too, which is how parseScript notices that a number is missing. from_chars also reads
// "inf" and "nan", so the finite test is needed.
std::optional<double> number(std::string_view word) {
  double v = 0.0;
  const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc() || ptr != word.data() + word.size() || !std::isfinite(v)) {
    return std::nullopt;
  }
  return v;
}

// The last blank-separated word of `rest`, which loses it.
std::string_view lastWord(std::string_view& rest) {
  rest = trim(rest);
  // From `"Play now" 2000` this takes 2000 and leaves the quoted text whole, blanks included.
  const auto start = rest.find_last_of(" \t");
  const std::string_view word = start == std::string_view::npos ? rest : rest.substr(start + 1);
  rest = start == std::string_view::npos ? std::string_view{} : rest.substr(0, start);
  return word;
}

// The longest wait and drag a script may ask for: an hour of game time.
constexpr double kMaxScriptMs = 3'600'000.0;

// Checks what a command's numbers mean; empty when they are fine.
std::string checkNumbers(ScriptOp op, const std::vector<double>& n) {
  // Indexes without looking at the size: parseScript has already stored as many numbers as the
  // shape asks for. A drag is X1 Y1 X2 Y2 MS, so its time is n[4].
  switch (op) {
    case ScriptOp::Wait:
      return n[0] < 0 || n[0] > kMaxScriptMs ? "a wait lasts from 0 to 3600000 ms" : "";
    case ScriptOp::Drag:
      return n[4] < 0 || n[4] > kMaxScriptMs ? "a drag lasts from 0 to 3600000 ms" : "";
    case ScriptOp::WaitFor:
      return n[0] < 0 || n[0] > kMaxScriptMs ? "a waitFor lasts from 0 to 3600000 ms" : "";
    case ScriptOp::Alert:
      return n[0] < 1 || n[0] != std::floor(n[0]) ? "alert buttons count from 1" : "";
    default:
      return "";
  }
}

}  // namespace

std::string printableScriptText(std::string_view text) {
  std::string shown = utf8::sanitize(text);
  for (char& c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes of multi-byte UTF-8 characters are 0x80 or above, so they stay whole. The unsigned
    // copy matters because a signed char would make them negative and thus below 0x20.
    if (byte < 0x20 || byte == 0x7f) c = '?';
  }
  return shown;
}

std::optional<std::vector<ScriptCommand>> parseScript(std::string_view text, std::string* error) {
  std::vector<ScriptCommand> commands;
  int lineNo = 0;
  auto fail = [&](const std::string& why) -> std::optional<std::vector<ScriptCommand>> {
    if (error) *error = "script line " + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  std::size_t from = 0;
  // With <= the last line is read even without a line break, and from = end + 1 then passes the
  // size and ends the loop. A text ending in a break yields one more, empty line, which is
  // skipped. An empty text gives an empty list, not a fault.
  while (from <= text.size()) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    std::string_view rest = trim(text.substr(from, end - from));
    from = end + 1;
    // Counted before the skip, so blank and comment lines keep the numbers in step with the file.
    ++lineNo;
    if (rest.empty() || rest.front() == '#') continue;

    // Taken before nextWord eats into the line, so messages can show it in full.
    const std::string line = printableScriptText(rest);
    const std::string_view word = nextWord(rest);
    const auto it = shapes().find(word);
    if (it == shapes().end()) return fail("unknown command: " + line);
    const Shape& shape = it->second;

    ScriptCommand command{shape.op, {}, {}, lineNo};
    // Numbers taken from the back would arrive in reverse; waitFor, the one text command with a
    // number, has a single one, so the order holds.
    for (int i = 0; i < shape.numbers; ++i) {
      // A text comes first and its numbers last ("waitFor "Play" 2000").
      const std::string_view w = shape.takesText ? lastWord(rest) : nextWord(rest);
      const auto v = number(w);
      if (!v)
        return fail(std::string(word) + " needs " + std::to_string(shape.numbers) +
                    " number(s): " + line);
      command.numbers.push_back(*v);
    }
    if (shape.takesText) {
      std::string_view arg = trim(rest);
      // The size test keeps a lone quote from serving as both ends. Quotes preserve outer blanks,
      // and there are no escapes: inner quotes stay as they are.
      if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"') {
        arg = arg.substr(1, arg.size() - 2);
      }
      // Tested after the quotes are gone, so `tapText ""` is refused as well.
      if (arg.empty()) return fail(std::string(word) + " needs a text: " + line);
      command.argument = std::string(arg);
    } else if (!trim(rest).empty()) {
      return fail("unexpected words after " + std::string(word) + ": " + line);
    }
    if (const std::string why = checkNumbers(shape.op, command.numbers); !why.empty()) {
      return fail(why + ": " + line);
    }
    commands.push_back(std::move(command));
  }
  return commands;
}

}  // namespace glyphtale::platform
