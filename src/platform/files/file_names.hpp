#pragma once

#include <cstddef>
#include <string_view>

// Checks that a name may become a path under one of the app's folders.
namespace glyphtale::platform {

inline constexpr std::size_t kMaxFileNameLength = 128;
inline constexpr std::size_t kMaxRelativePathLength = 1024;

// One file name, for names that come from outside (document keys, ids, payloads): only
// A-Z a-z 0-9 . _ - @, not starting with a dot (which also rules out "." and ".." and keeps clear
// of the hidden temporary names of atomic writes), at most kMaxFileNameLength bytes.
bool isSafeFileName(std::string_view name);

// A relative path of the app's own, such as "images/x_btn.png": "/"-separated segments that are
// each a safe file name. Never absolute, never empty, no "..", no "\".
bool isSafeRelativePath(std::string_view path);

}  // namespace glyphtale::platform
