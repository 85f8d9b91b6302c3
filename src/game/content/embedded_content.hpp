#pragma once

#include <string_view>

namespace glyphtale {

// The text of a content file built into the binary, by stem: "en" for en.tsv, "pictures" for the
// picture table. Empty when no such file was built in.
std::string_view embeddedContentFile(std::string_view name);

}  // namespace glyphtale
