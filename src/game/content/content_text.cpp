/*
 * Cuts text at a separator into views of the original buffer, which must outlive them.
 */
#include "game/content/content_text.hpp"

namespace glyphtale {

std::vector<std::string_view> splitFields(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      // The result is never empty: empty text gives one empty part.
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace glyphtale
