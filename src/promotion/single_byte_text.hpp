#pragma once

#include <string>
#include <string_view>

namespace glyphtale {

// The more-apps texts on Android keep only the letters of the single-byte range: the text is
// read as UTF-8 leniently (a stray continuation byte stands for itself, a lead byte takes as
// many following bytes as it announces, as far as the text goes), every code point below 255
// is kept and the rest dropped. The result is UTF-8 again, for the text layer.
std::string toSingleByteText(std::string_view text);

}  // namespace glyphtale
