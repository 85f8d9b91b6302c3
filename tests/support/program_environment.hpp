#pragma once

namespace glyphtale::test_support {

// Put before a command that starts the game binary: its remote documents and services go to a
// closed port on this machine, never to the maker's hosts.
inline constexpr const char* kLocalServicesOnly =
    "GLYPHTALE_CONTENT_HOST=http://127.0.0.1:1 GLYPHTALE_SOCIAL_HOST=http://127.0.0.1:1/social ";

}  // namespace glyphtale::test_support
