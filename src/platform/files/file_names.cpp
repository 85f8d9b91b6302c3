/*
 * Decides by a whitelist whether a name may be used in a path. A relative path is cut at its
 * slashes and each segment must pass the file-name check.
 */
#include "platform/files/file_names.hpp"

#include <algorithm>

namespace glyphtale::platform {

namespace {

// '@' has no meaning to the file system and names the double-size pictures ("...@2x.png").
bool isAllowed(char c) {
  // Plain ASCII ranges do not depend on the locale, as isalnum would; the bytes of non-ASCII UTF-8
  // characters are refused.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-' || c == '@';
}

}  // namespace

bool isSafeFileName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxFileNameLength && name.front() != '.' &&
         std::all_of(name.begin(), name.end(), isAllowed);
}

bool isSafeRelativePath(std::string_view path) {
  if (path.empty() || path.size() > kMaxRelativePathLength) return false;
  for (std::size_t start = 0;;) {
    const auto slash = path.find('/', start);
    // For the last segment `slash` is npos, and substr cuts the oversized count at the end. Empty
    // segments fail, which rules out "/a", "a//b" and "a/".
    if (!isSafeFileName(path.substr(start, slash - start))) return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

}  // namespace glyphtale::platform
