#pragma once

namespace glyphtale {

// A release build, or a test build (fresh save store at every start, events printed, test app
// codes, developer tools).
enum class BuildKind { Release, Test };

}  // namespace glyphtale
