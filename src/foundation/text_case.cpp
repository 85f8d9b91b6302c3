/*
 * Changes case through the UTF-8 helpers, which cut by characters and not bytes, so "émile"
 * becomes "Émile".
 */
#include "foundation/text_case.hpp"

#include "platform/text/utf8.hpp"

namespace glyphtale {

namespace utf8 = platform::utf8;

std::string makeUppercase(std::string_view text) {
  return utf8::toUpper(text);
}

std::string capitalizeWord(std::optional<std::string_view> text) {
  // The fallback is for a missing text; an empty one is not replaced.
  const std::string_view word = text.value_or("empty");
  return utf8::toUpper(utf8::substring(word, 0, 1)) + utf8::substring(word, 1);
}

}  // namespace glyphtale
