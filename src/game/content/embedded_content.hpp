#pragma once

#include <span>
#include <string_view>

#include "platform/files/embedded_file.hpp"

namespace glyphtale {

// Every content file built into the binary, by stem ("en" for en.tsv, "pictures").
std::span<const EmbeddedFile> embeddedContentFiles();

// The text of one of them; empty when no such file was built in.
std::string_view embeddedContentFile(std::string_view name);

}  // namespace glyphtale
