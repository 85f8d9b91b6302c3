#pragma once

#include <array>

namespace glyphtale::platform::utf8 {

// A case mapping of one code point to two or three (unused slots hold 0).
struct MultiCharMapping {
  char32_t from;
  std::array<char32_t, 3> to;
};

// The full upper-case form of c when it is longer than one code point (ß -> SS), else nullptr.
const MultiCharMapping* upperExpansion(char32_t c);
// The same for lower case (only İ expands).
const MultiCharMapping* lowerExpansion(char32_t c);

}  // namespace glyphtale::platform::utf8
