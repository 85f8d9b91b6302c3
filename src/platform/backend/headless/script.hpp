#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphtale::platform {

enum class ScriptOp {
  Wait,
  Tap,
  Drag,
  TapText,
  WaitFor,
  Alert,
  OpenNotification,
  Suspend,
  Resume,
  Screenshot,
  Dump,
  Quit
};

// One line of a driver script. `numbers` holds the line's numbers in order; `argument` the
// text or file name of tapText, waitFor, screenshot and dump.
struct ScriptCommand {
  ScriptOp op = ScriptOp::Wait;
  std::vector<double> numbers{};
  std::string argument{};
  int line = 0;
};

// Reads a whole script, one command a line:
//   wait MS | tap X Y | drag X1 Y1 X2 Y2 MS | tapText TEXT | waitFor TEXT MS | alert N |
//   openNotification | suspend | resume | screenshot FILE.png | dump FILE.json | quit
// Blank lines and lines starting with "#" are skipped; TEXT may be in double quotes. Nothing
// (and the first fault, with its line number, in `error`) when a line is not one of these.
std::optional<std::vector<ScriptCommand>> parseScript(std::string_view text, std::string* error);

// A script's text as it may be shown in a message: bytes that are not printable text become "?".
std::string printableScriptText(std::string_view text);

}  // namespace glyphtale::platform
