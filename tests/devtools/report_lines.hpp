#pragma once

#include <string>
#include <vector>

namespace glyphtale::test_support {

// The frame and rule lines of the developer tools' reports, and a report's lines as it writes
// them: each after a line break.
inline const std::string kFrame(46, '-');
inline const std::string kRule(47, '_');

inline std::string lines(const std::vector<std::string>& all) {
  std::string text;
  for (const auto& line : all) text += "\n" + line;
  return text;
}

}  // namespace glyphtale::test_support
