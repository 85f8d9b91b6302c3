#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace glyphtale::platform {

// Bounds of what a web popup lays out: an ad page is small, so anything far beyond is refused
// rather than left to eat the frame or the stack.
inline constexpr std::size_t kMaxHtmlPageBytes = 512 * 1024;
inline constexpr int kMaxHtmlDepth = 200;
// The same read from the tags before parsing, which counts unclosed elements too.
inline constexpr int kMaxHtmlTagDepth = 1000;

// Why a page may not be shown (too large, nested too deep), or nullopt when it may.
std::optional<std::string> htmlPageRefusal(std::string_view html);

// Whether an address may be fetched from outside: http or https.
bool isWebAddress(std::string_view url);

// The popup's own user-agent stylesheet: the engine ships none.
const char* htmlBaseStylesheet();

}  // namespace glyphtale::platform
